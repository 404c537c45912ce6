#pragma once

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "boleto/Money.h"
#include "collection/ConexaoReceber.h"
#include "data/Resultado.h"

// A receivable of the outside database (careceber with its client's name).
struct Recebivel {
    qint64 idReceber = 0;
    qint64 idCliente = 0;
    QString nomeCliente;
    QString nossoNumero;  // as stored, trimmed
    boleto::Money saldo;  // vlsaldo
};

// A settlement entry already in careceberbaixa.
struct BaixaRegistrada {
    qint64 idReceber = 0;
    QDate data;
    boleto::Money valor;   // vlbaixa
    QString chaveRetorno;  // the return line that wrote it; empty for entries of other programs
};

// An entry the settlement run writes.
struct NovaBaixa {
    qint64 idReceber = 0;
    QDate data;
    boleto::Money valor;  // lowers vlsaldo
    boleto::Money credito;
    boleto::Money juros;
    boleto::Money despesas;
    boleto::Money desconto;
    QString historico;
    QString chaveRetorno;
};

// The three tables of the outside receivables database, read with the key
// always bound as a parameter and in batches (one query per few hundred
// keys, never one per title), so a return of thousands of titles costs a
// handful of round trips to a remote server.
class RepositorioReceber {
public:
    RepositorioReceber(QSqlDatabase db, ConexaoReceber::Empresa empresa);

    // The receivables of the company and branch with these idreceber.
    Resultado<QHash<qint64, Recebivel>> porIdReceber(const QVector<qint64>& chaves) const;
    // The receivables whose nosso número, trimmed, ends exactly with one of
    // the keys (all of the same length), grouped by that key.
    Resultado<QHash<QString, QVector<Recebivel>>> porFinalNossoNumero(const QStringList& finais) const;
    // The settlement entries of these receivables.
    Resultado<QHash<qint64, QVector<BaixaRegistrada>>> baixas(const QVector<qint64>& chaves) const;

    // Inside the caller's transaction: the current open balance (locked
    // against other writers on servers that can), the entry and the new
    // balance.
    Resultado<std::optional<boleto::Money>> saldoParaBaixa(qint64 idReceber) const;
    Resultado<bool> existeBaixaDoRetorno(const QString& chaveRetorno) const;
    Resultado<> gravarBaixa(const NovaBaixa& baixa, boleto::Money novoSaldo) const;

    QSqlDatabase db() const { return db_; }

    // A stored amount of any numeric column type (integer, real, numeric
    // text) to ten-thousandths; nullopt when it is not a number.
    static std::optional<boleto::Money> valor(const QVariant& armazenado);
    // An amount to bind: "1234.56".
    static QString textoValor(boleto::Money valor);

private:
    QSqlDatabase db_;
    ConexaoReceber::Empresa empresa_;
};

// The SQL of the three tables, for a test or sample database (SQLite,
// PostgreSQL, or any server through ODBC).
namespace TabelasReceber {

QStringList comandosCriacao();
Resultado<> criar(QSqlDatabase db);
// A SQLite file with the three tables and a few clients and receivables of
// company 1, branch 1, for a newcomer to try the whole road. Refuses to
// touch an existing file.
Resultado<> criarExemplo(const QString& arquivo);

}  // namespace TabelasReceber
