#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "collection/BaixaRetorno.h"
#include "collection/ConexaoReceber.h"
#include "collection/ItemRetorno.h"
#include "data/DatabaseSettings.h"
#include "data/Resultado.h"

class QTextStream;
class TDTM;

// Where the receivables database is and which company and branch the
// lookups use: the "Receber" section of "Cobrantex.ini", unless a
// connection, company or branch is given (command line).
struct DestinoReceber {
    DatabaseSettings configuracao;
    ConexaoReceber::Empresa empresa;
};
Resultado<DestinoReceber> destinoReceber(const TDTM& dm, const QString& conexao = {}, const QString& idEmpresa = {},
                                         const QString& idFilial = {});

// A row of the return list as JSON, with the names of the list's fields.
QJsonObject itemRetornoJson(const ItemRetorno& item);

// "cobrantex retorno" and "cobrantex receber-exemplo": the return import of
// the collection screen without a window.
//
//   cobrantex retorno --conta CODIGO ARQUIVO [--receber CONEXAO]
//                     [--empresa N --filial N] [--executar] [--data PASTA]
//   cobrantex receber-exemplo ARQUIVO
namespace ComandoRetorno {

inline constexpr auto kNome = "retorno";
inline constexpr auto kNomeExemplo = "receber-exemplo";

enum Saida { Ok = 0, Falhou = 1, UsoIncorreto = 2 };

struct Opcoes {
    int conta = 0;
    QString arquivo;
    QString receber;  // CONEXAO; empty: the settings
    QString empresa;
    QString filial;
    bool executar = false;
};

Resultado<Opcoes> lerOpcoes(const QStringList& argumentos);
QString uso();

// Prints the result list (and, with --executar, the entries written) as
// JSON on `saida`; messages go to `erro`.
int executar(const TDTM& dm, const Opcoes& opcoes, QTextStream& saida, QTextStream& erro);

// receber-exemplo: creates the sample database and prints how to use it.
int criarExemplo(const QStringList& argumentos, QTextStream& saida, QTextStream& erro);

}  // namespace ComandoRetorno
