/*
 * Reads and writes the receivables database through QSqlQuery, binding every value as a parameter
 * and limiting every query to the configured company and branch. Lookups by many keys go through
 * emLotes, which splits the keys into batches of kLote and feeds each result row to a callback
 * that builds the result map. Any failing query or row ends the whole lookup with a Falha. Amounts
 * come in through valor, which accepts integer, real and text columns, and go out through
 * textoValor as two-decimal text. The write path (saldoParaBaixa, existeBaixaDoRetorno,
 * gravarBaixa) runs inside a transaction the caller holds, and TabelasReceber creates the schema
 * and a sample SQLite file.
 */
#include "collection/RepositorioReceber.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

#include "data/DatabaseConnection.h"
#include "data/Transacao.h"

using boleto::Money;

namespace {

// Keys per query: below every engine's limit on bound parameters.
constexpr int kLote = 400;

// Builds the comma-separated placeholders for an IN list; 3 gives "?,?,?".
QString marcadores(int quantidade) {
    QStringList m;
    m.reserve(quantidade);
    for (int i = 0; i < quantidade; ++i) m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

Falha falhaConsulta(const QSqlQuery& q) {
    return Falha{QStringLiteral("O banco de contas a receber recusou a consulta.\n%1")
                     .arg(DatabaseConnection::describe(q.lastError()))};
}

bool ehPostgres(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL");
}

// Runs `sql` (with "%1" for the placeholders of one batch) over the keys in
// batches; `linha` gets each result row.
template <typename Chave, typename Linha>
Resultado<> emLotes(const QSqlDatabase& db, const QString& sql, const ConexaoReceber::Empresa& e,
                    const QVector<Chave>& chaves, Linha&& linha) {
    // With 1000 keys the batches are 400, 400 and 200. With no keys no query runs and the call
    // succeeds.
    for (qsizetype inicio = 0; inicio < chaves.size(); inicio += kLote) {
        const qsizetype n = std::min<qsizetype>(kLote, chaves.size() - inicio);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql.arg(marcadores(int(n))))) return falhaConsulta(q);
        // The two company values fill the placeholders that come before the IN list, so they must
        // be bound before the keys.
        q.addBindValue(e.idEmpresa);
        q.addBindValue(e.idFilial);
        for (qsizetype i = 0; i < n; ++i) q.addBindValue(chaves[inicio + i]);
        if (!q.exec()) return falhaConsulta(q);
        // A callback failure stops every later row and batch.
        while (q.next())
            if (Resultado<> r = linha(q); !r) return r;
    }
    return {};
}

// Reads a row in the column order of kSelecao. A null client name from the LEFT JOIN reads as an
// empty string. A non-numeric saldo is a failure that names the receivable and the stored text.
Resultado<Recebivel> recebivel(const QSqlQuery& q) {
    Recebivel r;
    r.idReceber = q.value(0).toLongLong();
    r.idCliente = q.value(1).toLongLong();
    r.nossoNumero = q.value(2).toString().trimmed();
    const std::optional<Money> saldo = RepositorioReceber::valor(q.value(3));
    if (!saldo)
        return Falha{QStringLiteral("O saldo (vlsaldo) do título a receber %1 não é um valor: \"%2\".")
                         .arg(r.idReceber)
                         .arg(q.value(3).toString())};
    r.saldo = *saldo;
    r.nomeCliente = q.value(4).toString().trimmed();
    return r;
}

// Ends with "AND " so each caller appends its own condition.
const QString kSelecao = QStringLiteral(
    "SELECT r.idreceber, r.idcliente, r.NossoNumero, r.vlsaldo, c.nomecliente FROM careceber r "
    "LEFT JOIN clientes c ON c.idempresa = r.idempresa AND c.idcliente = r.idcliente "
    "WHERE r.idempresa = ? AND r.idfilial = ? AND ");

}  // namespace

RepositorioReceber::RepositorioReceber(QSqlDatabase db, ConexaoReceber::Empresa empresa)
    : db_(std::move(db)), empresa_(empresa) {}

std::optional<Money> RepositorioReceber::valor(const QVariant& armazenado) {
    // A null amount counts as zero.
    if (armazenado.isNull()) return Money();
    const auto deDouble = [](double d) -> std::optional<Money> {
        // Non-finite values and magnitudes above 9e14 are refused before they are scaled and
        // rounded to Money's raw integer.
        if (!std::isfinite(d) || std::fabs(d) > 9e14) return std::nullopt;
        return Money::fromRaw(std::llround(d * double(Money::kScale)));
    };
    switch (armazenado.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return deDouble(armazenado.toDouble());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            // Integer columns are read as whole reais.
            return Money::fromReais(armazenado.toLongLong());
        default:
            break;
    }
    const QString texto = armazenado.toString().trimmed();
    if (const Money::Reading lido = Money::parseMachine(texto.toStdString(), 4); lido.value) return lido.value;
    bool ok = false;
    const double d = texto.toDouble(&ok);
    return ok ? deDouble(d) : std::nullopt;
}

QString RepositorioReceber::textoValor(Money valor) {
    // The amount is rounded to two places by roundAbnt2 before formatting, matching the
    // NUMERIC(15,2) columns.
    return QString::fromStdString(valor.roundAbnt2().toDecimalString(2));
}

Resultado<QHash<qint64, Recebivel>> RepositorioReceber::porIdReceber(const QVector<qint64>& chaves) const {
    QHash<qint64, Recebivel> achados;
    Resultado<> r = emLotes(db_, kSelecao + QStringLiteral("r.idreceber IN (%1)"), empresa_, chaves,
                            [&achados](const QSqlQuery& q) -> Resultado<> {
                                Resultado<Recebivel> lido = recebivel(q);
                                if (!lido) return lido.falha();
                                // Results are keyed by idReceber. Keys with no row are simply
                                // absent, and a repeated key keeps the last row read.
                                achados.insert(lido->idReceber, *lido);
                                return {};
                            });
    if (!r) return r.falha();
    return achados;
}

Resultado<QHash<QString, QVector<Recebivel>>> RepositorioReceber::porFinalNossoNumero(const QStringList& finais) const {
    QHash<QString, QVector<Recebivel>> achados;
    if (finais.isEmpty()) return achados;
    // The tail length comes from the first key, so all keys must share it; a key of another length
    // never matches.
    const int tamanho = int(finais.first().size());
    QSet<QString> procurados(finais.begin(), finais.end());
    // The tail cannot use an index, so the company's receivables with a nosso
    // número are read once, in one pass, and the tails compared here; a LIKE
    // per key would scan the table once per title.
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(kSelecao + QStringLiteral("r.NossoNumero IS NOT NULL"))) return falhaConsulta(q);
    q.addBindValue(empresa_.idEmpresa);
    q.addBindValue(empresa_.idFilial);
    if (!q.exec()) return falhaConsulta(q);
    while (q.next()) {
        // Filtering happens here on the trimmed value. With 8-character tails, "1230000004" yields
        // "30000004"; a nosso número shorter than the tail is skipped.
        const QString nosso = q.value(2).toString().trimmed();
        if (nosso.size() < tamanho) continue;
        const QString final = nosso.right(tamanho);
        if (!procurados.contains(final)) continue;
        Resultado<Recebivel> lido = recebivel(q);
        if (!lido) return lido.falha();
        // Each receivable joins only the group of its own tail, and receivables sharing a tail all
        // go into that one group.
        achados[final].append(*lido);
    }
    return achados;
}

Resultado<QHash<qint64, QVector<BaixaRegistrada>>> RepositorioReceber::baixas(const QVector<qint64>& chaves) const {
    QHash<qint64, QVector<BaixaRegistrada>> achadas;
    Resultado<> r = emLotes(
        db_,
        QStringLiteral("SELECT idreceber, dtbaixa, vlbaixa, chaveretorno FROM careceberbaixa "
                       "WHERE idempresa = ? AND idfilial = ? AND idreceber IN (%1) ORDER BY idreceber, sequencia"),
        empresa_, chaves, [&achadas](const QSqlQuery& q) -> Resultado<> {
            BaixaRegistrada b;
            b.idReceber = q.value(0).toLongLong();
            b.data = q.value(1).toDate();
            // A driver that returns the date as text gives an invalid QDate here. In that case the
            // first ten characters are parsed as yyyy-MM-dd.
            if (!b.data.isValid())
                b.data = QDate::fromString(q.value(1).toString().left(10), QStringLiteral("yyyy-MM-dd"));
            // An amount that is not a number is read as zero instead of failing the lookup.
            b.valor = valor(q.value(2)).value_or(Money());
            b.chaveRetorno = q.value(3).toString();
            achadas[b.idReceber].append(b);
            return {};
        });
    if (!r) return r.falha();
    return achadas;
}

Resultado<std::optional<Money>> RepositorioReceber::saldoParaBaixa(qint64 idReceber) const {
    QSqlQuery q(db_);
    QString sql =
        QStringLiteral("SELECT vlsaldo FROM careceber WHERE idempresa = ? AND idfilial = ? AND idreceber = ?");
    // Only on PostgreSQL is the row locked until the caller's transaction ends; other engines read
    // it without a lock.
    if (ehPostgres(db_)) sql += QStringLiteral(" FOR UPDATE");
    if (!q.prepare(sql)) return falhaConsulta(q);
    q.addBindValue(empresa_.idEmpresa);
    q.addBindValue(empresa_.idFilial);
    q.addBindValue(idReceber);
    if (!q.exec()) return falhaConsulta(q);
    // A missing receivable is a success with an empty optional, whereas a non-numeric saldo is a
    // failure.
    if (!q.next()) return std::optional<Money>();
    const std::optional<Money> saldo = valor(q.value(0));
    if (!saldo) return Falha{QStringLiteral("O saldo (vlsaldo) do título a receber %1 não é um valor.").arg(idReceber)};
    return std::optional<Money>(*saldo);
}

Resultado<bool> RepositorioReceber::existeBaixaDoRetorno(const QString& chaveRetorno) const {
    QSqlQuery q(db_);
    if (!q.prepare(
            QStringLiteral("SELECT 1 FROM careceberbaixa WHERE idempresa = ? AND idfilial = ? AND chaveretorno = ?")))
        return falhaConsulta(q);
    q.addBindValue(empresa_.idEmpresa);
    q.addBindValue(empresa_.idFilial);
    q.addBindValue(chaveRetorno);
    if (!q.exec()) return falhaConsulta(q);
    // True as soon as one entry carries this return key.
    return q.next();
}

Resultado<> RepositorioReceber::gravarBaixa(const NovaBaixa& b, Money novoSaldo) const {
    QSqlQuery seq(db_);
    if (!seq.prepare(QStringLiteral("SELECT COALESCE(MAX(sequencia), 0) FROM careceberbaixa "
                                    "WHERE idempresa = ? AND idfilial = ? AND idreceber = ?")))
        return falhaConsulta(seq);
    seq.addBindValue(empresa_.idEmpresa);
    seq.addBindValue(empresa_.idFilial);
    seq.addBindValue(b.idReceber);
    if (!seq.exec() || !seq.next()) return falhaConsulta(seq);
    // This is the receivable's next sequence: 1 for its first entry, otherwise max + 1.
    const qint64 sequencia = seq.value(0).toLongLong() + 1;

    QSqlQuery ins(db_);
    if (!ins.prepare(QStringLiteral(
            "INSERT INTO careceberbaixa (idempresa, idfilial, idreceber, sequencia, dtbaixa, vlbaixa, vlcredito, "
            "vljuros, vldespesas, vldesconto, historico, chaveretorno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return falhaConsulta(ins);
    ins.addBindValue(empresa_.idEmpresa);
    ins.addBindValue(empresa_.idFilial);
    ins.addBindValue(b.idReceber);
    ins.addBindValue(sequencia);
    // The date and the amounts are bound as text (ISO date, two-decimal amounts), in the column
    // order of the INSERT.
    ins.addBindValue(b.data.toString(Qt::ISODate));
    for (const Money m : {b.valor, b.credito, b.juros, b.despesas, b.desconto}) ins.addBindValue(textoValor(m));
    // The history is cut to 200 characters, the width of the historico column.
    ins.addBindValue(b.historico.left(200));
    ins.addBindValue(b.chaveRetorno);
    // The unique index on (idempresa, idfilial, chaveretorno) makes a second insert with the same
    // return key fail here.
    if (!ins.exec()) return falhaConsulta(ins);

    // The balance update runs after the insert, within the caller's transaction.
    QSqlQuery upd(db_);
    if (!upd.prepare(
            QStringLiteral("UPDATE careceber SET vlsaldo = ? WHERE idempresa = ? AND idfilial = ? AND idreceber = ?")))
        return falhaConsulta(upd);
    upd.addBindValue(textoValor(novoSaldo));
    upd.addBindValue(empresa_.idEmpresa);
    upd.addBindValue(empresa_.idFilial);
    upd.addBindValue(b.idReceber);
    if (!upd.exec()) return falhaConsulta(upd);
    // Exactly one row must change; if none does, the receivable was not found and a failure is
    // returned.
    if (upd.numRowsAffected() != 1)
        return Falha{QStringLiteral("O título a receber %1 não foi encontrado ao gravar o saldo.").arg(b.idReceber)};
    return {};
}

namespace TabelasReceber {

// The commands run in list order, so the unique index comes after the table it indexes.
QStringList comandosCriacao() {
    return {
        QStringLiteral("CREATE TABLE clientes (\n"
                       "  idempresa INTEGER NOT NULL,\n"
                       "  idcliente INTEGER NOT NULL,\n"
                       "  nomecliente VARCHAR(50) NOT NULL,\n"
                       "  PRIMARY KEY (idempresa, idcliente))"),
        QStringLiteral("CREATE TABLE careceber (\n"
                       "  idempresa INTEGER NOT NULL,\n"
                       "  idfilial INTEGER NOT NULL,\n"
                       "  idreceber INTEGER NOT NULL,\n"
                       "  idcliente INTEGER NOT NULL,\n"
                       "  documento VARCHAR(20),\n"
                       "  dtemissao DATE,\n"
                       "  dtvencimento DATE,\n"
                       "  vlreceber NUMERIC(15,2) NOT NULL DEFAULT 0,\n"
                       "  vlsaldo NUMERIC(15,2) NOT NULL DEFAULT 0,\n"
                       "  NossoNumero VARCHAR(20),\n"
                       "  PRIMARY KEY (idempresa, idfilial, idreceber))"),
        QStringLiteral("CREATE TABLE careceberbaixa (\n"
                       "  idempresa INTEGER NOT NULL,\n"
                       "  idfilial INTEGER NOT NULL,\n"
                       "  idreceber INTEGER NOT NULL,\n"
                       "  sequencia INTEGER NOT NULL,\n"
                       "  dtbaixa DATE NOT NULL,\n"
                       "  vlbaixa NUMERIC(15,2) NOT NULL,\n"
                       "  vlcredito NUMERIC(15,2),\n"
                       "  vljuros NUMERIC(15,2),\n"
                       "  vldespesas NUMERIC(15,2),\n"
                       "  vldesconto NUMERIC(15,2),\n"
                       "  historico VARCHAR(200),\n"
                       "  chaveretorno VARCHAR(80),\n"
                       "  PRIMARY KEY (idempresa, idfilial, idreceber, sequencia))"),
        QStringLiteral("CREATE UNIQUE INDEX careceberbaixa_retorno ON careceberbaixa (idempresa, idfilial, "
                       "chaveretorno)"),
    };
}

Resultado<> criar(QSqlDatabase db) {
    // A failing command returns before the commit, so the commit is reached only after every
    // command has succeeded.
    Transacao t(db);
    for (const QString& sql : comandosCriacao()) {
        QSqlQuery q(db);
        if (!q.exec(sql)) return falhaConsulta(q);
    }
    return t.commit();
}

Resultado<> criarExemplo(const QString& arquivo) {
    // An existing file is refused before any connection is opened, so it is left unchanged.
    if (QFileInfo::exists(arquivo))
        return Falha{QStringLiteral("O arquivo %1 já existe: escolha outro nome (nada foi alterado).").arg(arquivo)};
    DatabaseSettings s;
    s.driver = QStringLiteral("QSQLITE");
    s.database = arquivo;
    const QString nome = QStringLiteral("receber-exemplo");
    // The work runs in a lambda so that the connection is closed on every path, success or
    // failure.
    Resultado<> feito = [&]() -> Resultado<> {
        Resultado<QSqlDatabase> db = ConexaoReceber::abrir(s, nome);
        if (!db) return db.falha();
        if (Resultado<> r = criar(*db); !r) return r;
        Transacao t(*db);
        QSqlQuery q(*db);
        // Receivables 1 to 3 are open, with saldo equal to their value. Receivable 4 has saldo 0
        // and one manual entry with no return key.
        const QStringList linhas{
            QStringLiteral("INSERT INTO clientes VALUES (1, 1, 'ANA PAULA DE SOUZA')"),
            QStringLiteral("INSERT INTO clientes VALUES (1, 2, 'BOA VISTA COMERCIO DE ALIMENTOS LTDA')"),
            QStringLiteral("INSERT INTO clientes VALUES (1, 3, 'CASA DAS FERRAGENS SILVA ME')"),
            QStringLiteral("INSERT INTO careceber VALUES (1, 1, 1, 1, 'NF-101', '2026-12-01', '2027-01-10', "
                           "150.00, 150.00, '00000001')"),
            QStringLiteral("INSERT INTO careceber VALUES (1, 1, 2, 2, 'NF-102', '2026-12-01', '2027-01-20', "
                           "1234.56, 1234.56, '00000002')"),
            QStringLiteral("INSERT INTO careceber VALUES (1, 1, 3, 2, 'NF-103', '2026-12-01', '2027-01-30', "
                           "89.90, 89.90, '00000003')"),
            QStringLiteral("INSERT INTO careceber VALUES (1, 1, 4, 3, 'NF-104', '2026-11-01', '2026-12-10', "
                           "300.00, 0, '00000004')"),
            QStringLiteral("INSERT INTO careceberbaixa VALUES (1, 1, 4, 1, '2026-12-10', 300.00, 297.50, 0, 2.50, "
                           "0, 'Baixa manual no caixa', NULL)"),
        };
        for (const QString& sql : linhas)
            if (!q.exec(sql)) return falhaConsulta(q);
        return t.commit();
    }();
    DatabaseConnection::close(nome);
    // After a failure the partly written file is removed.
    if (!feito) QFile::remove(arquivo);
    return feito;
}

}  // namespace TabelasReceber
