/*
 * A scoped transaction: begun on construction and rolled back on destruction unless commit() ran
 * first. A failed begin keeps its reason, which commit() then reports; commit() or rollback()
 * finishes it, and later calls do nothing.
 */
#include "Transacao.h"

#include <QSqlError>

#include "DatabaseConnection.h"

Transacao::Transacao(QSqlDatabase db) : db_(std::move(db)) {
    started_ = db_.transaction();
    if (!started_) error_ = DatabaseConnection::describe(db_.lastError());
}

Transacao::~Transacao() {
    rollback();
}

bool Transacao::commit(QString* error) {
    if (!started_ || finished_) {
        if (error) *error = error_.isEmpty() ? QStringLiteral("Transação não iniciada.") : error_;
        return false;
    }
    finished_ = true;
    if (db_.commit()) return true;
    error_ = DatabaseConnection::describe(db_.lastError());
    // A failed commit is rolled back so the connection is not left inside the open transaction.
    db_.rollback();
    if (error) *error = error_;
    return false;
}

void Transacao::rollback() {
    if (started_ && !finished_) db_.rollback();
    finished_ = true;
}
