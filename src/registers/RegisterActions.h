#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

// The six function-key actions of a register. The payer and bank registers
// order them "F2-Incluir" ... "F5-Sair", "F6-Salvar", "F7-Cancelar"; the
// title register puts "F5-Salvar", "F6-Cancelar", "F7-Sair" last.
class RegisterActions : public QObject {
    Q_OBJECT
public:
    enum class Order { SairOnF5, SairOnF7 };

    // The actions are added to the owner so their keys work anywhere on it.
    RegisterActions(QWidget* owner, Order order);

    QAction* incluir() const { return incluir_; }
    QAction* editar() const { return editar_; }
    QAction* excluir() const { return excluir_; }
    QAction* salvar() const { return salvar_; }
    QAction* cancelar() const { return cancelar_; }
    QAction* sair() const { return sair_; }

    // Browsing enables Incluir/Editar/Excluir and disables Salvar/Cancelar;
    // editing does the reverse. "Sair" belongs to the list page when it sits
    // on F5 and is always available when it sits on F7.
    void setBrowsing(bool browsing);

    // In the order of their keys, F2 first.
    QList<QAction*> inKeyOrder() const;

private:
    QAction* make(QWidget* owner, const QString& caption, int functionKey);

    Order order_;
    QAction* incluir_;
    QAction* editar_;
    QAction* excluir_;
    QAction* salvar_;
    QAction* cancelar_;
    QAction* sair_;
};
