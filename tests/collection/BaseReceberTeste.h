#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "boleto/Money.h"
#include "collection/ConexaoReceber.h"
#include "support/TestDatabase.h"

// A real outside receivables database with the three tables, empty, of its
// own for each test: a SQLite file, the same kind of file reached through
// unixODBC's SQLite driver, or a schema of the test PostgreSQL server.
class BaseReceberTeste {
public:
    enum class Motor { SQLite, Odbc, PostgreSQL };

    // Null, with the reason in *erro, when it cannot be made (PostgreSQL not
    // configured, driver missing).
    static std::unique_ptr<BaseReceberTeste> cria(Motor motor, QString* erro);
    ~BaseReceberTeste();

    DatabaseSettings configuracao() const { return configuracao_; }
    QSqlDatabase db() const;
    // A client and a receivable of company 1, branch 1.
    void cliente(qint64 id, const QString& nome) const;
    void recebivel(qint64 id, qint64 cliente, const QString& nossoNumero, boleto::Money saldo, qint64 filial = 1) const;
    void exec(const QString& sql) const;
    boleto::Money saldo(qint64 idReceber) const;
    int quantidadeBaixas() const;

    static QString nome(Motor motor);

private:
    Motor motor_ = Motor::SQLite;
    std::unique_ptr<TestDatabase> base_;
    DatabaseSettings configuracao_;
    QString conexao_;
};
