#pragma once

#include <QMessageBox>
#include <QObject>
#include <QVector>
#include <functional>

#include "collection/BoletoIni.h"
#include "collection/ContaCobranca.h"
#include "collection/TituloRemessa.h"

class AbaEnvioEmails;
class QTabWidget;
class TDTM;

namespace boleto {
class Clock;
}

// "Boletos por Email" on the collection screen: runs the e-mail service on
// the marked rows under a progress window with "Cancelar", fills the
// "Envio de Emails" tab payer by payer and shows it until "Fechar".
class BoletosPorEmail : public QObject {
    Q_OBJECT
public:
    using Aviso = std::function<void(QMessageBox::Icon icone, const QString& texto)>;

    // Adds the hidden tab "Envio de Emails" to `paginas`.
    BoletosPorEmail(const TDTM& dm, const boleto::Clock& relogio, QTabWidget* paginas, Aviso aviso,
                    QObject* parent = nullptr);

    AbaEnvioEmails* aba() const { return aba_; }
    bool executando() const { return executando_; }

    // The run with the settings saved in "Boleto.Ini"; false when nothing
    // was sent at all (the reason was shown).
    bool enviar(const ContaCobranca& conta, const QVector<TituloRemessa>& marcados,
                const ConfiguracaoConta& configuracao);

signals:
    // The run started or ended: the screen's commands follow.
    void executandoMudou(bool executando);

private:
    void fecharAba();

    const TDTM& dm_;
    const boleto::Clock& relogio_;
    QTabWidget* paginas_;
    Aviso aviso_;
    AbaEnvioEmails* aba_;
    QWidget* anterior_ = nullptr;
    bool executando_ = false;
};
