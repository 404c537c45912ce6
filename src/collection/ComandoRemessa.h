#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "collection/SelecaoTitulos.h"
#include "data/Resultado.h"

class QTextStream;
class TDTM;

namespace boleto {
class Clock;
}

// "cobrantex remessa": the remittance of the collection screen without a
// window, for a scheduled job or a script:
//
//   cobrantex remessa --conta CODIGO --de AAAA-MM-DD --ate AAAA-MM-DD
//                     [--por vencimento|emissao] [--data PASTA]
//
// Lists as "Visualizar" does in "Nova Remessa" (account bancos.codigo, the
// period by due date unless told otherwise), marks every title listed and
// generates the remittance through the screen's own service, with the
// account's settings of "Boleto.Ini". Prints the written file's path.
namespace ComandoRemessa {

inline constexpr auto kNome = "remessa";

// Exit statuses: done; the run failed (nothing changed); bad command line.
enum Saida { Ok = 0, Falhou = 1, UsoIncorreto = 2 };

struct Opcoes {
    int conta = 0;
    QDate de;
    QDate ate;
    DataSelecao por = DataSelecao::Vencimento;
};

// The options after the subcommand's name; "--data" is the start-up's.
Resultado<Opcoes> lerOpcoes(const QStringList& argumentos);
QString uso();

// Runs on an open data module; the path or the message go to the streams.
int executar(const TDTM& dm, const Opcoes& opcoes, const boleto::Clock& relogio, QTextStream& saida, QTextStream& erro);

}  // namespace ComandoRemessa
