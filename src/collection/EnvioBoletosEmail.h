#pragma once

#include <QString>
#include <QVector>
#include <functional>

#include "collection/BoletoIni.h"
#include "collection/ConfiguracaoEmail.h"
#include "collection/TituloRemessa.h"
#include "data/Resultado.h"

class TDTM;

namespace boleto {
class Clock;
}

// One row of the sending log ("Envio de Emails"): a payer and what became
// of the message carrying its boletos.
struct LinhaEnvioEmail {
    enum class Situacao { Enviado, SemEndereco, NaoEnviado, Recusado, Falhou, Cancelado };

    int cliente = 0;      // sacado.cod_sacado
    QString nomeCliente;  // "Cliente"
    QString email;        // "Email"
    int titulos = 0;      // "Titulos": boletos in the PDF
    Situacao situacao = Situacao::NaoEnviado;
    QString status;   // "Status": the outcome, with the server's answer when it gave one
    QString arquivo;  // "Arquivo": the PDF attached (kept in the data folder)

    bool enviado() const { return situacao == Situacao::Enviado; }
};

// The marked titles of one payer, in list order.
struct GrupoPagador {
    int cliente = 0;
    QVector<TituloRemessa> titulos;
};

// "Boletos por Email": one message per payer with an address, carrying all
// of that payer's marked boletos as one PDF in the account's print layout.
// Payers without an address, titles without a nosso número, refusals and
// dropped connections become rows of the log and the run goes on; a server
// that cannot be used at all (host, login, certificate) ends the run and
// the payers not reached are logged as not sent. Nothing is logged as sent
// that the server did not accept.
class EnvioBoletosEmail {
public:
    EnvioBoletosEmail(const TDTM& dm, const boleto::Clock& relogio) : dm_(dm), relogio_(relogio) {}

    struct Pedido {
        int conta = 0;                   // bancos.codigo
        QVector<TituloRemessa> titulos;  // the marked rows
        ConfiguracaoConta configuracao;  // print layout, logos, demonstrative lines
        ConfiguracaoInternet internet;
        ConfiguracaoEmail email;
        QString pastaPdf;  // empty: <data folder>/Boletos/Email/<date and time>
    };

    // Called after each payer, with its row, as the run goes.
    using Andamento = std::function<void(const LinhaEnvioEmail& linha, int feitos, int total)>;

    // The log, one row per payer in the list's order. A Falha only when
    // nothing could be sent at all (no marked title, no server or sender,
    // an account or company the engine refuses): then nothing was sent.
    Resultado<QVector<LinhaEnvioEmail>> enviar(const Pedido& pedido, const Andamento& andamento = {},
                                               const std::function<bool()>& cancelado = {}) const;

    static QVector<GrupoPagador> agrupar(const QVector<TituloRemessa>& titulos);
    // The subject or body with {nome}, {documento}, {vencimento}, {valor},
    // {empresa} and {titulos} (one line per title) filled for the payer.
    static QString preencher(const QString& modelo, const GrupoPagador& grupo, const QString& empresa);

private:
    const TDTM& dm_;
    const boleto::Clock& relogio_;
};
