#pragma once

#include <QSqlDatabase>
#include <QString>

#include "data/Resultado.h"

// One transaction on a connection, for commands that write several rows
// (an export batch, a remittance run): everything is stored by commit(), and
// anything not committed is rolled back when the object goes away, including
// on an early return.
class Transacao {
public:
    explicit Transacao(QSqlDatabase db);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    // False when the transaction could not be started (see error()).
    bool started() const { return started_; }
    // Stores everything; on failure the transaction is rolled back.
    Resultado<> commit();
    void rollback();
    QString error() const { return error_; }

private:
    QSqlDatabase db_;
    bool started_ = false;
    bool finished_ = false;
    QString error_;
};
