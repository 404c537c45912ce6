#pragma once

#include <QString>
#include <QStringList>

#include "data/Resultado.h"

class QTextStream;
class TDTM;

namespace boleto {
class Clock;
}

// "cobrantex email": the boletos of one remittance sent by e-mail to each
// payer without a window, for a scheduled job:
//
//   cobrantex email --conta CODIGO --remessa NUMERO [--data PASTA]
//
// Every title of the remittance, as "Consulta Remessa" lists it, goes
// through the screen's own service with the account's settings and the
// e-mail settings of "Boleto.Ini". The log is printed as text, one line per
// payer with tab-separated columns.
namespace ComandoEmail {

inline constexpr auto kNome = "email";

// Exit statuses: every payer sent; nothing could be sent (the message says
// why); bad command line; the run went through but some payers were not
// sent (their lines say why).
enum Saida { Ok = 0, Falhou = 1, UsoIncorreto = 2, AlgunsNaoEnviados = 3 };

struct Opcoes {
    int conta = 0;
    qint64 remessa = 0;
};

Resultado<Opcoes> lerOpcoes(const QStringList& argumentos);
QString uso();

int executar(const TDTM& dm, const Opcoes& opcoes, const boleto::Clock& relogio, QTextStream& saida, QTextStream& erro);

}  // namespace ComandoEmail
