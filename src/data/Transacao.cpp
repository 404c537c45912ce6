/*
 * Starts a transaction in the constructor and ends it exactly once: commit(), rollback() or the
 * destructor, which rolls back anything still open. finished_ turns every later end into a no-op.
 */
#include "data/Transacao.h"

#include <QSqlError>

#include "data/DatabaseConnection.h"

Transacao::Transacao(QSqlDatabase db) : db_(std::move(db)) {
    started_ = db_.transaction();
    if (!started_) error_ = DatabaseConnection::describe(db_.lastError());
}

Transacao::~Transacao() {
    rollback();
}

Resultado<> Transacao::commit() {
    // A failed start reports its own error; a second commit gets the generic message.
    if (!started_ || finished_) return Falha{error_.isEmpty() ? QStringLiteral("Transação não iniciada.") : error_};
    finished_ = true;
    if (db_.commit()) return {};
    error_ = DatabaseConnection::describe(db_.lastError());
    db_.rollback();
    return Falha{error_};
}

void Transacao::rollback() {
    if (started_ && !finished_) db_.rollback();
    finished_ = true;
}
