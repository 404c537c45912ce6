/*
 * Owns the hidden "Envio de Emails" tab and runs one e-mail send at a time. enviar loads the
 * Internet and e-mail settings, marks itself busy (announced through executandoMudou and undone by
 * a scope guard on every return after that point), shows the tab and drives EnvioBoletosEmail with
 * two callbacks. One appends each payer's log line and advances a modal progress window; the other
 * pumps events and reports "Cancelar". The result is summed up on the tab from its model's counts,
 * and fecharAba hides the tab and returns to the page shown before the run.
 */
#include "collection/BoletosPorEmail.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTabWidget>

#include "boleto/Date.h"
#include "collection/AbaEnvioEmails.h"
#include "collection/EnvioBoletosEmail.h"
#include "collection/LogEnvioEmailModel.h"
#include "data/DateBridge.h"
#include "data/TDTM.h"

BoletosPorEmail::BoletosPorEmail(const TDTM& dm, const boleto::Clock& relogio, QTabWidget* paginas, Aviso aviso,
                                 QObject* parent)
    : QObject(parent), dm_(dm), relogio_(relogio), paginas_(paginas), aviso_(std::move(aviso)) {
    // Created without a parent; addTab below gives ownership to the tab widget.
    aba_ = new AbaEnvioEmails;
    aba_->setRelogio([this] {
        // The tab's clock: today's date from relogio_ at midnight plus secondsOfDay seconds.
        return QDateTime(DateBridge::toQDate(relogio_.today()), QTime(0, 0).addSecs(relogio_.secondsOfDay()));
    });
    paginas_->addTab(aba_, QStringLiteral("Envio de Emails"));
    paginas_->setTabVisible(paginas_->indexOf(aba_), false);
    connect(aba_, &AbaEnvioEmails::fechar, this, &BoletosPorEmail::fecharAba);
}

void BoletosPorEmail::fecharAba() {
    paginas_->setTabVisible(paginas_->indexOf(aba_), false);
    if (anterior_) paginas_->setCurrentWidget(anterior_);
}

bool BoletosPorEmail::enviar(const ContaCobranca& conta, const QVector<TituloRemessa>& marcados,
                             const ConfiguracaoConta& configuracao) {
    // processEvents during a run lets the user trigger enviar again; this refuses a second run
    // without any message.
    if (executando_) return false;
    const BoletoIni ini(dm_.dataFolder());
    EnvioBoletosEmail::Pedido pedido;
    pedido.conta = conta.codigo;
    pedido.titulos = marcados;
    pedido.configuracao = configuracao;
    pedido.internet = ini.lerInternet();
    pedido.email = ConfiguracaoEmail::ler(dm_.dataFolder(), pedido.internet);
    // Payers, not titles, set the progress maximum; std::max(1, …) avoids a 0 to 0 range when no
    // group is formed.
    const int clientes = int(EnvioBoletosEmail::agrupar(marcados).size());

    executando_ = true;
    emit executandoMudou(true);
    const auto fim = qScopeGuard([this] {
        executando_ = false;
        emit executandoMudou(false);
    });
    // The previous page is remembered only when the tab is not already current, so a run started
    // from the tab keeps the earlier page for fecharAba.
    if (paginas_->currentWidget() != aba_) anterior_ = paginas_->currentWidget();
    aba_->iniciar();
    paginas_->setTabVisible(paginas_->indexOf(aba_), true);
    paginas_->setCurrentWidget(aba_);

    QProgressDialog progresso(QStringLiteral("Enviando boletos por e-mail…"), QStringLiteral("Cancelar"), 0,
                              std::max(1, clientes), paginas_->window());
    progresso.setObjectName(QStringLiteral("progressoEmails"));
    progresso.setWindowTitle(QStringLiteral("Boletos por Email"));
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(0);
    progresso.setValue(0);
    // Lets the progress window appear before the first message is sent.
    QCoreApplication::processEvents();
    const auto andamento = [&](const LinhaEnvioEmail& linha, int feitos, int total) {
        aba_->model()->acrescentar(linha);
        progresso.setLabelText(QStringLiteral("Enviando boletos por e-mail… %1 de %2 clientes").arg(feitos).arg(total));
        progresso.setValue(feitos);
    };
    // Asked between payers and while a message goes out, which keeps the
    // window answering and "Cancelar" working during a slow server.
    const auto cancelado = [&] {
        QCoreApplication::processEvents();
        return progresso.wasCanceled();
    };
    const Resultado<QVector<LinhaEnvioEmail>> log =
        EnvioBoletosEmail(dm_, relogio_).enviar(pedido, andamento, cancelado);
    // Hides the progress window before either summary is shown.
    progresso.reset();
    // A failed result shows its message through aviso_ and leaves the tab with the "Nenhum e-mail
    // enviado." note.
    if (!log) {
        aba_->terminar(QStringLiteral("Nenhum e-mail enviado."));
        aviso_(QMessageBox::Warning, log.mensagem());
        return false;
    }
    // Sent and total counts come from the tab's model, so a partial run points the user to each
    // row's Status.
    const int enviados = aba_->model()->enviados();
    const int total = aba_->model()->rowCount();
    aba_->terminar(enviados == total ? QStringLiteral("Boletos enviados a todos os %1 clientes.").arg(total)
                                     : QStringLiteral("Boletos enviados a %1 de %2 clientes; veja o Status dos demais.")
                                           .arg(enviados)
                                           .arg(total));
    return true;
}
