/*
 * Builds a SQLite register of 2,000 payers and 100,000 open DP titles in a temporary folder and
 * hands its TDTM to the benchmarks. The constructor opens the database and fills it before dm()
 * can be called. All inserts run in one transaction, and a failure to open or to commit ends the
 * process with qFatal. The folder and the database live and die with the object.
 */
#pragma once

// A real SQLite file with 100,000 open duplicatas (and 2,000 payers, each
// title joined to its payer by code and by document), for the benchmarks
// that read a long register: the title register's grid and the reports.
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "data/TDTM.h"
#include "data/Transacao.h"

namespace cobrantex::bench {

class CadastroGrande {
public:
    static constexpr int kTitulos = 100'000;
    static constexpr int kSacados = 2'000;

    // pasta_ is declared before dm_, so the temporary folder exists when dm_ is built from its
    // path. Members are destroyed in reverse order, so the database goes before the folder is
    // removed.
    CadastroGrande() : dm_(pasta_.path()) {
        if (const Resultado<> aberto = dm_.open(); !aberto) qFatal("%s", qPrintable(aberto.mensagem()));
        Preencher();
    }
    TDTM& dm() { return dm_; }

private:
    void Preencher() {
        Transacao transacao(dm_.Conn());
        QSqlQuery sacado(dm_.Conn());
        sacado.prepare(QStringLiteral("INSERT INTO sacado (nome_sacado, cpf_cnpj, status) VALUES (:nome, :doc, 'A')"));
        // Payer i gets document i zero-padded to 11 digits, so 7 becomes 00000000007.
        for (int i = 1; i <= kSacados; ++i) {
            sacado.bindValue(QStringLiteral(":nome"), QStringLiteral("SACADO %1").arg(i));
            sacado.bindValue(QStringLiteral(":doc"), QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
            sacado.exec();
        }
        QSqlQuery titulo(dm_.Conn());
        titulo.prepare(QStringLiteral(
            "INSERT INTO titulo (num_titulo, tipo_titulo, data_entrada, vencimento, valor_titulo, cod_sacado, "
            "cpf_cnpj, nota_fiscal, status, remessa) "
            "VALUES (:num, 'DP', :entrada, :venc, :valor, :sacado, :doc, :nf, 'A', 0)"));
        const QDate entrada(2026, 1, 2);
        for (int i = 1; i <= kTitulos; ++i) {
            // Titles go round the payers: i = 1 gives code 2, i = 1999 gives 2000 and i = 2000
            // gives 1.
            const int codSacado = 1 + i % kSacados;
            titulo.bindValue(QStringLiteral(":num"), QStringLiteral("%1/1").arg(i));
            // Entry dates spread over 300 days from 2026-01-02, and each due date falls 30 days
            // after its title's entry date.
            TDTM::bindDate(titulo, QStringLiteral(":entrada"), entrada.addDays(i % 300));
            TDTM::bindDate(titulo, QStringLiteral(":venc"), entrada.addDays(30 + i % 300));
            // Values run from 1,001 cents (i = 1) to 101,000 cents (i = 100,000).
            dm_.bindMoney(titulo, QStringLiteral(":valor"), boleto::Money::fromCents(1000 + i));
            titulo.bindValue(QStringLiteral(":sacado"), codSacado);
            // The document is padded the same way as payer number codSacado's was. The title
            // therefore names the same payer by code and by document when payer codes follow
            // insertion order from 1.
            titulo.bindValue(QStringLiteral(":doc"), QStringLiteral("%1").arg(codSacado, 11, 10, QLatin1Char('0')));
            titulo.bindValue(QStringLiteral(":nf"), QString::number(i));
            titulo.exec();
        }
        // Nothing is kept unless this commit succeeds, and a failed commit stops the process.
        if (const Resultado<> gravado = transacao.commit(); !gravado) qFatal("%s", qPrintable(gravado.mensagem()));
    }

    QTemporaryDir pasta_;
    TDTM dm_;
};

}  // namespace cobrantex::bench
