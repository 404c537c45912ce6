#pragma once

// The data module: the one connection to the system's database and the
// company settings row, shared by every screen. Qt Core and Qt SQL only: it
// never shows anything; failures go back to the caller as Resultado (see
// data/Resultado.h) and the screen shows them (widgets/ErrorBox.h).
//
// For a screen or service author:
//
//   TDTM& dm = TDTM::instance();
//   QSqlQuery q = dm.prepare(QStringLiteral(
//       "SELECT cod_titulo, valor_titulo, vencimento FROM titulo"
//       " WHERE status = :status AND data_entrada BETWEEN :ini AND :fim"));
//   q.bindValue(QStringLiteral(":status"), QStringLiteral("A"));   // texts: bindValue
//   dm.bindDate(q, QStringLiteral(":ini"), inicio);                // dates: QDate, by calendar day
//   dm.bindDate(q, QStringLiteral(":fim"), fim);
//   if (!q.exec()) return Falha{TDTM::databaseMessage(q.lastError())};
//   while (q.next()) {                                             // never q.size(): SQLite answers -1
//       boleto::Money valor = dm.money(q.value(1));               // money: never toDouble()
//       QDate vencimento = TDTM::date(q.value(2));                // invalid QDate when empty
//   }
//
// - Every value typed by the user or read from a file is bound, never pasted
//   into the SQL text. Table and column names are lower case and bare.
// - Money goes in with dm.bindMoney(q, ":v", money) and comes out with
//   dm.money(value); the same SQL serves SQLite and PostgreSQL.
// - Before storing a text, check it against its column:
//     if (QString m = TDTM::widthError("sacado", "nome_sacado", nome, "Nome do Sacado"); !m.isEmpty())
//         return Falha{m};
//   and give the edit its width with Schema::width("sacado", "nome_sacado").
// - A command that writes several rows runs inside a Transacao(dm.Conn()).
// - A function that can fail returns Resultado<T>: the value, or a Falha
//   with the whole Portuguese message. The screen shows it with
//   ErrorBox::show(this, resultado.falha()).
// - New keys: dm.lastInsertKey(q) after the INSERT.
// - The settings row: dm.qyParametros() (empty values and codigo 0 while the
//   table has no row); dm.saveParametros(p) stores it.

#include <QDate>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "boleto/Money.h"
#include "data/DatabaseSettings.h"
#include "data/Parametros.h"
#include "data/Resultado.h"
#include "data/SqlDialect.h"

class TDTM : public QObject {
    Q_OBJECT
public:
    // The database file in the data folder.
    static constexpr auto kDatabaseFile = "Cobrantex.db";
    static constexpr auto kSettingsFile = "Cobrantex.ini";

    // `dataFolder` holds the database file and "Cobrantex.ini". The first
    // data module created becomes instance().
    explicit TDTM(QString dataFolder, QObject* parent = nullptr);
    ~TDTM() override;

    static TDTM& instance();
    static bool hasInstance();

    // Opens the database chosen in "Cobrantex.ini" (SQLite in the data
    // folder unless it names PostgreSQL), creates the four tables on a first
    // run and reads the settings row. A database file that existed before
    // and is now missing is an error, not a reason to start an empty one.
    Resultado<> open();
    Resultado<> open(const DatabaseSettings& settings);
    void close();
    bool isOpen() const;

    QSqlDatabase Conn() const;
    const SqlDialect& dialect() const { return dialect_; }
    const QString& dataFolder() const { return dataFolder_; }
    QString settingsPath() const;
    // "Banco SQLite" or "Banco PostgreSQL", for the status bar.
    QString engineCaption() const;
    // Where the data is, for messages and the About box.
    QString location() const { return location_; }

    // A query on the connection, prepared with `sql`.
    QSqlQuery prepare(const QString& sql) const;

    void bindMoney(QSqlQuery& query, const QString& placeholder, boleto::Money value) const;
    // NULL reads as zero.
    boleto::Money money(const QVariant& stored) const;
    static void bindDate(QSqlQuery& query, const QString& placeholder, const QDate& day);
    static QDate date(const QVariant& stored);
    // The key the database gave the row just inserted by `query`.
    qint64 lastInsertKey(const QSqlQuery& query) const;

    // Empty when `value` fits the column; otherwise the Portuguese message
    // naming the field (`label`, or the column when no label is given).
    static QString widthError(const QString& table, const QString& column, const QString& value,
                              const QString& label = {});

    // The settings row as last read or stored.
    const Parametros& qyParametros() const { return parametros_; }
    Resultado<> reloadParametros();
    // Inserts the row when the table has none, updates it otherwise; on
    // success `p.codigo` holds the row's key and qyParametros() returns the
    // row as stored. The batch counter `sequencial` is never written: only
    // the export run raises it (`p.sequencial` comes back as stored).
    Resultado<> saveParametros(Parametros& p);

    // "Erro no banco de dados: " and the database's own text.
    static QString databaseMessage(const QSqlError& error);

private:
    Resultado<> createSchema();

    QString dataFolder_;
    QString connectionName_;
    QString location_;
    SqlDialect dialect_;
    Parametros parametros_;
};
