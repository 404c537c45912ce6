/*
 * Test helper over a TDTM that inserts company, payer and title rows, reads back a title's status,
 * batch number and batch date and the company counter, and runs any SQL given.
 */
#pragma once

#include <QDate>
#include <QString>

#include "boleto/Money.h"

class TDTM;

// Rows for the export tests, written straight into the tables.
class DadosExportacao {
public:
    explicit DadosExportacao(TDTM& dm) : dm_(dm) {}

    void empresa(const QString& cnpj, int sequencial);
    qint64 sacado(const QString& nome, const QString& cpfCnpj);
    qint64 titulo(const QString& numTitulo, const QString& cpfCnpj, const QDate& entrada, const QDate& vencimento,
                  boleto::Money valor, const QString& status = QStringLiteral("A"));

    struct Estado {
        QString status;
        // Starts at -1 so that it differs from the 0 that open titles hold in the tests.
        int remessa = -1;
        QDate dataRemessa;
    };
    Estado estado(qint64 codTitulo) const;
    int sequencial() const;
    void exec(const QString& sql) const;

private:
    TDTM& dm_;
};
