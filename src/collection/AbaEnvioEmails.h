#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>

class LogEnvioEmailModel;
class QLabel;
class QPushButton;
class QTableView;

namespace cobrantex::relatorios {
class DocumentoRelatorio;
}

// The "Envio de Emails" tab: "AGUARDE,   Enviando Emails!" while a run
// goes, the sending log filled payer by payer, "Fechar" back to the list
// and "Imprimir" for the report "Conferência de Emails Enviados" once the
// run is over.
class AbaEnvioEmails : public QWidget {
    Q_OBJECT
public:
    explicit AbaEnvioEmails(QWidget* parent = nullptr);

    // Shows a report; the print preview unless a test replaces it.
    using Visualizar = std::function<void(QWidget* pai, const cobrantex::relatorios::DocumentoRelatorio& relatorio)>;
    void setVisualizar(Visualizar v) { visualizar_ = std::move(v); }
    // The report's "Emissão".
    void setRelogio(std::function<QDateTime()> agora) { agora_ = std::move(agora); }

    LogEnvioEmailModel* model() const { return model_; }
    void iniciar();                        // empties the log, "Imprimir" off
    void terminar(const QString& resumo);  // "Imprimir" on when there is a row

public slots:
    void imprimir();

signals:
    void fechar();

private:
    LogEnvioEmailModel* model_;
    QLabel* aviso_;
    QTableView* grade_;
    QPushButton* btnFechar_;
    QPushButton* btnImprimir_;
    Visualizar visualizar_;
    std::function<QDateTime()> agora_;
};
