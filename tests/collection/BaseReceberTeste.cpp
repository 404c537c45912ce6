/*
 * Builds a receivables database of its own for each test on one of three engines and seeds and
 * reads it through one named connection. cria() first prepares the storage (a new PostgreSQL
 * schema, or a SQLite file reached directly or through the ODBC driver), then opens it with
 * ConexaoReceber::abrir under the name "receber-teste" and creates the tables; the destructor
 * closes that name. Every helper goes through db(), which fetches that connection by name without
 * opening it again.
 */
#include "BaseReceberTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include "collection/RepositorioReceber.h"
#include "data/DatabaseConnection.h"
#include "support/TestApplication.h"

QString BaseReceberTeste::nome(Motor motor) {
    switch (motor) {
        case Motor::SQLite:
            return QStringLiteral("SQLite");
        case Motor::Odbc:
            return QStringLiteral("ODBC");
        case Motor::PostgreSQL:
            return QStringLiteral("PostgreSQL");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

std::unique_ptr<BaseReceberTeste> BaseReceberTeste::cria(Motor motor, QString* erro) {
    ensureTestApplication();
    auto b = std::make_unique<BaseReceberTeste>();
    b->motor_ = motor;
    if (motor == Motor::PostgreSQL) {
        if (!TestDatabase::postgresConfigured()) {
            *erro = QStringLiteral("COBRANTEX_TEST_PG não definido");
            return nullptr;
        }
        b->base_ = std::make_unique<TestDatabase>(TestDatabase::Engine::PostgreSQL);
        b->configuracao_ = b->base_->settings();
        // The schema is cleared so the admin connection can exist before the schema it is about to
        // create.
        DatabaseSettings admin = b->configuracao_;
        admin.schema.clear();
        {
            Resultado<QSqlDatabase> db = DatabaseConnection::open(admin, QStringLiteral("receber-cria"));
            if (!db) {
                *erro = db.mensagem();
                return nullptr;
            }
            // The schema is created under the name the test database settings already carry, so
            // later connections with those settings land in it.
            QSqlQuery(*db).exec(QStringLiteral("CREATE SCHEMA ") + b->configuracao_.schema);
        }
        DatabaseConnection::close(QStringLiteral("receber-cria"));
    } else {
        // Here the test database only supplies a data folder to hold the receivables file.
        b->base_ = std::make_unique<TestDatabase>(TestDatabase::Engine::SQLite);
        const QString arquivo = QDir(b->base_->dataFolder()).filePath(QStringLiteral("receber.db"));
        if (motor == Motor::Odbc) {
            if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
                *erro = QStringLiteral("driver QODBC ausente");
                return nullptr;
            }
            // The file is created by SQLite first: the ODBC driver opens it.
            DatabaseSettings s;
            s.database = arquivo;
            if (auto db = DatabaseConnection::open(s, QStringLiteral("receber-cria")); !db) {
                *erro = db.mensagem();
                return nullptr;
            }
            DatabaseConnection::close(QStringLiteral("receber-cria"));
            b->configuracao_.driver = QStringLiteral("QODBC");
            // The ODBC connection string names the SQLite3 driver and the file created just above.
            b->configuracao_.database = QStringLiteral("DRIVER=SQLite3;Database=%1").arg(arquivo);
        } else {
            b->configuracao_.driver = QStringLiteral("QSQLITE");
            b->configuracao_.database = arquivo;
        }
    }
    b->conexao_ = QStringLiteral("receber-teste");
    Resultado<QSqlDatabase> db = ConexaoReceber::abrir(b->configuracao_, b->conexao_);
    if (!db) {
        *erro = db.mensagem();
        return nullptr;
    }
    // The tables are created through the same named connection the helpers later use.
    if (Resultado<> criadas = TabelasReceber::criar(*db); !criadas) {
        *erro = criadas.mensagem();
        return nullptr;
    }
    return b;
}

BaseReceberTeste::~BaseReceberTeste() {
    DatabaseConnection::close(conexao_);
}

QSqlDatabase BaseReceberTeste::db() const {
    // False looks up the existing connection without opening it again.
    return QSqlDatabase::database(conexao_, false);
}

void BaseReceberTeste::exec(const QString& sql) const {
    QSqlQuery q(db());
    // ASSERT_TRUE in a void helper fails the current test and returns from the helper, not from
    // the test.
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

void BaseReceberTeste::cliente(qint64 id, const QString& nome) const {
    exec(QStringLiteral("INSERT INTO clientes (idempresa, idcliente, nomecliente) VALUES (1, %1, '%2')")
             .arg(id)
             .arg(nome));
}

void BaseReceberTeste::recebivel(qint64 id, qint64 cliente, const QString& nossoNumero, boleto::Money saldo,
                                 qint64 filial) const {
    // %4 is filled once and used twice, so the amount and the balance both start at saldo; a null
    // nossoNumero becomes SQL NULL, any other text is quoted, for example '00000007'.
    exec(QStringLiteral("INSERT INTO careceber (idempresa, idfilial, idreceber, idcliente, vlreceber, vlsaldo, "
                        "NossoNumero) VALUES (1, %1, %2, %3, %4, %4, %5)")
             .arg(filial)
             .arg(id)
             .arg(cliente)
             .arg(RepositorioReceber::textoValor(saldo))
             .arg(nossoNumero.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(nossoNumero)));
}

boleto::Money BaseReceberTeste::saldo(qint64 idReceber) const {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT vlsaldo FROM careceber WHERE idreceber = %1").arg(idReceber)) || !q.next())
        return boleto::Money::fromReais(-999999);
    return RepositorioReceber::valor(q.value(0)).value_or(boleto::Money::fromReais(-999999));
}

int BaseReceberTeste::quantidadeBaixas() const {
    QSqlQuery q(db());
    // -1 marks a failed count, told apart from zero write-offs.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM careceberbaixa")) || !q.next()) return -1;
    return q.value(0).toInt();
}
