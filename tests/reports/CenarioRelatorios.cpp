/*
 * Builds the fixed scenario that the report tests start from: a TestDatabase of the given engine,
 * a TDTM opened on it, the company parameters, three payers and seven titles. abre does these
 * steps in order and returns null, with the reason in *erro, when opening or saving the parameters
 * fails. A failed insert throws std::runtime_error instead. titulo and exec work through the
 * scenario's TDTM, so they need abre to have succeeded, and the destructor releases the module
 * before the database. NumerosListados pulls title numbers out of a report's extracted text.
 */
#include "CenarioRelatorios.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

#include "data/DataFolder.h"

namespace {

void Executa(QSqlQuery& q) {
    // A failed seeding statement throws with the SQL text and the driver's error, so the test
    // stops with the reason instead of running on partial data.
    if (!q.exec()) throw std::runtime_error((q.lastQuery() + ": " + q.lastError().text()).toStdString());
}

// One payer row as UTF-8 C strings. InsereSacado binds the fields in the order of its two arrays.
struct Sacado {
    const char* nome;
    const char* documento;
    const char* status;
    const char* endereco;
    const char* numero;
    const char* bairro;
    const char* cidade;
    const char* estado;
    const char* cep;
    const char* complemento;
    const char* fone;
    const char* inscest;
};

qint64 InsereSacado(TDTM& dm, const Sacado& s) {
    QSqlQuery q = dm.prepare(QStringLiteral(
        "INSERT INTO sacado (nome_sacado, cpf_cnpj, status, endereco, numero, bairro, cidade, estado, cep, "
        "complemento, fone, inscest) VALUES (:nome, :doc, :status, :endereco, :numero, :bairro, :cidade, :estado, "
        ":cep, :complemento, :fone, :inscest)"));
    // valores and nomes are parallel arrays: valores[i] is bound to nomes[i]. The field order here
    // must match the placeholder order, and the loop bound of 12 is the length of both.
    const char* valores[] = {s.nome,   s.documento, s.status, s.endereco,    s.numero, s.bairro,
                             s.cidade, s.estado,    s.cep,    s.complemento, s.fone,   s.inscest};
    const char* nomes[] = {":nome",   ":doc",    ":status", ":endereco",    ":numero", ":bairro",
                           ":cidade", ":estado", ":cep",    ":complemento", ":fone",   ":inscest"};
    for (int i = 0; i < 12; ++i) q.bindValue(QLatin1String(nomes[i]), QString::fromUtf8(valores[i]));
    Executa(q);
    // The key the database gave the new row. titulo receives it as the payer code.
    return dm.lastInsertKey(q);
}

}  // namespace

const boleto::Clock& CenarioRelatorios::relogio() {
    // Function-local static, so every test shares one clock. It is fixed at 15/12/2026 and 10 *
    // 3600 + 30 * 60 = 37800 seconds, i.e. 10:30:00. The fromYmd result is dereferenced, so the
    // date must be valid.
    static const boleto::FixedClock relogio(*boleto::Date::fromYmd(2026, 12, 15), 10 * 3600 + 30 * 60);
    return relogio;
}

std::unique_ptr<CenarioRelatorios> CenarioRelatorios::abre(TestDatabase::Engine engine, QString* erro) {
    auto c = std::make_unique<CenarioRelatorios>();
    c->db = std::make_unique<TestDatabase>(engine);
    // As in RegisterTestDatabase::open, DataFolder is set before the TDTM exists, so the module
    // works against the scenario's folder.
    DataFolder::setCurrent(c->db->dataFolder());
    c->dm = std::make_unique<TDTM>(c->db->dataFolder());
    if (const Resultado<> aberto = c->dm->open(c->db->settings()); !aberto) {
        if (erro) *erro = aberto.mensagem();
        return nullptr;
    }
    // The company data that the report headers and the duplicata forms print. It is saved before
    // any payer or title is inserted.
    Parametros p;
    p.nome_empresa = QStringLiteral("DISTRIBUIDORA ÉPSILON LTDA");
    p.cnpj_empresa = QStringLiteral("11444777000161");
    p.endereco = QStringLiteral("AV. JERÔNIMO MONTEIRO");
    p.numero = QStringLiteral("1000");
    p.bairro = QStringLiteral("CENTRO");
    p.cidade = QStringLiteral("VITÓRIA");
    p.estado = QStringLiteral("ES");
    p.cep = QStringLiteral("29010002");
    if (const Resultado<> gravado = c->dm->saveParametros(p); !gravado) {
        if (erro) *erro = gravado.mensagem();
        return nullptr;
    }

    TDTM& dm = *c->dm;
    // The payers go in this order on a fresh database. The CSV test expects their codes to be 1, 2
    // and 3 in this order.
    c->ana = InsereSacado(dm, {"ANA PAULA DE SOUZA", "52998224725", "A", "RUA SETE", "10", "PRAIA DO CANTO", "VITÓRIA",
                               "ES", "29055000", "APTO 101", "2733330000", "1234567"});
    c->boaVista = InsereSacado(dm, {"COMERCIAL BOA VISTA LTDA", "11222333000181", "A", "AV. CENTRAL", "", "CENTRO",
                                    "SERRA", "ES", "29160000", "", "2732220000", "082111222"});
    c->joao = InsereSacado(
        dm, {"JOÃO INATIVO", "12345678909", "I", "RUA B", "5", "JARDIM", "CARIACICA", "ES", "29140000", "", "", ""});

    const QString dp = QStringLiteral("DP"), a = QStringLiteral("A");
    // Amounts are strings with a decimal comma, e.g. "1234,56", parsed in titulo. Each title
    // covers a filter case: 1005 has status I, and 1007 falls due on the clock's day.
    c->titulo(QStringLiteral("1001"), dp, QStringLiteral("52998224725"), c->ana, {2026, 12, 1}, {2026, 12, 10}, "0,50",
              a, QStringLiteral("NF-10"));
    c->titulo(QStringLiteral("1002"), QStringLiteral("NP"), QStringLiteral("11222333000181"), c->boaVista,
              {2026, 12, 2}, {2027, 1, 20}, "1234,56", QStringLiteral("R"), {});
    c->titulo(QStringLiteral("1003"), QStringLiteral("CH"), QStringLiteral("11222333000181"), c->boaVista,
              {2026, 12, 3}, {2026, 12, 14}, "10", QStringLiteral("E"), {});
    c->titulo(QStringLiteral("1004"), dp, QStringLiteral("12345678909"), c->joao, {2026, 12, 5}, {2027, 2, 1}, "100", a,
              QStringLiteral("NF-40"));
    c->titulo(QStringLiteral("1005"), dp, QStringLiteral("52998224725"), c->ana, {2026, 12, 6}, {2026, 12, 1}, "999,99",
              QStringLiteral("I"), QStringLiteral("NF-50"));
    // No payer has code 9999, and no payer has this document, so 1006 has no payer.
    c->titulo(QStringLiteral("1006"), dp, QStringLiteral("99999999999"), 9999, {2026, 12, 7}, {2026, 12, 31}, "50", a,
              QStringLiteral("NF-60"));
    c->titulo(QStringLiteral("1007"), dp, QStringLiteral("11222333000181"), c->boaVista, {2026, 11, 30}, {2026, 12, 15},
              "2000000", a, QStringLiteral("NF-70"));
    return c;
}

CenarioRelatorios::~CenarioRelatorios() {
    // The module goes first because its connection is on the database that db owns.
    dm.reset();
    db.reset();
}

QString CenarioRelatorios::arquivo(const QString& nome) const {
    // The path of `nome` inside the scenario's data folder, where the tests write their PDF and
    // CSV files.
    return QDir(db->dataFolder()).filePath(nome);
}

qint64 CenarioRelatorios::titulo(const QString& numero, const QString& tipo, const QString& cpfCnpj, qint64 codSacado,
                                 const QDate& entrada, const QDate& vencimento, const char* valor,
                                 const QString& status, const QString& notaFiscal) {
    // Every scenario title is inserted with remessa 0.
    QSqlQuery q = dm->prepare(
        QStringLiteral("INSERT INTO titulo (num_titulo, tipo_titulo, cpf_cnpj, cod_sacado, data_entrada, vencimento, "
                       "valor_titulo, status, nota_fiscal, remessa) "
                       "VALUES (:num, :tipo, :doc, :sacado, :entrada, :venc, :valor, :status, :nf, 0)"));
    q.bindValue(QStringLiteral(":num"), numero);
    q.bindValue(QStringLiteral(":tipo"), tipo);
    q.bindValue(QStringLiteral(":doc"), cpfCnpj);
    q.bindValue(QStringLiteral(":sacado"), codSacado);
    TDTM::bindDate(q, QStringLiteral(":entrada"), entrada);
    TDTM::bindDate(q, QStringLiteral(":venc"), vencimento);
    // The result of Money::parse is dereferenced, so `valor` must be a string it accepts.
    dm->bindMoney(q, QStringLiteral(":valor"), *boleto::Money::parse(valor));
    q.bindValue(QStringLiteral(":status"), status);
    q.bindValue(QStringLiteral(":nf"), notaFiscal);
    Executa(q);
    // The new row's key, returned as the title's Seu Número.
    return dm->lastInsertKey(q);
}

void CenarioRelatorios::exec(const QString& sql) const {
    QSqlQuery q(dm->Conn());
    // Throws like Executa. The tests use this for statements such as DROP TABLE that break the
    // scenario on purpose.
    if (!q.exec(sql)) throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
}

QStringList NumerosListados(const QString& texto) {
    QStringList numeros;
    // MultilineOption makes ^ match at each line start. A line counts when, after optional leading
    // blanks, its first token is exactly four digits followed by a blank. For example, "  1001
    // Duplicata ..." gives "1001", while "Pag: 1" or a five-digit number give nothing.
    static const QRegularExpression linha(QStringLiteral("^\\s*(\\d{4})\\s"), QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(texto); it.hasNext();) numeros << it.next().captured(1);
    return numeros;
}
