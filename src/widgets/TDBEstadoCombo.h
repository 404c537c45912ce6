#pragma once

#include <QComboBox>
#include <QStringList>

// The state-code selector: a drop-down of the 28 two-letter codes ("FN"
// among them) that the user can only pick from. It starts with no
// selection; setEstado selects the stored code (an unknown or empty code
// clears the selection) and estado() answers the selected code or empty
// text.
class TDBEstadoCombo : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString estado READ estado WRITE setEstado NOTIFY estadoChanged USER true)
public:
    explicit TDBEstadoCombo(QWidget* parent = nullptr);

    static const QStringList& codigos();

    QString estado() const;
    void setEstado(const QString& codigo);

signals:
    void estadoChanged(const QString& codigo);
};
