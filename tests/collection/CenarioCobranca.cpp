/*
 * Seeds a billing scenario in a fresh test database. abre() opens the data module on it, then
 * inserts the company parameters, two payers, two Itaú accounts that differ only in agreement and
 * account number, and six titles, keeping the generated keys in the scenario's fields. Inserts use
 * prepared statements with money bound through the data module, and a failed statement throws
 * std::runtime_error carrying the SQL and the driver error, so a broken seed stops the test at
 * once. The other methods run ad hoc SQL, list titles for January 2027, build a CNAB 400 account
 * configuration, and read back a title's state or an account's counters.
 */
#include "CenarioCobranca.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

#include "data/DataFolder.h"

using boleto::Money;

namespace {

void executa(QSqlQuery& q) {
    // The message joins the last query and the driver error, so a failed seed says which statement
    // broke.
    if (!q.exec()) throw std::runtime_error((q.lastQuery() + ": " + q.lastError().text()).toStdString());
}

// Only name, document and notes vary; the address, e-mail and active status are the same for every
// payer.
int sacado(TDTM& dm, const QString& nome, const QString& doc, const QString& obs) {
    QSqlQuery q = dm.prepare(QStringLiteral(
        "INSERT INTO sacado (nome_sacado, cpf_cnpj, endereco, numero, bairro, cep, cidade, estado, email, status, obs) "
        "VALUES (:nome, :doc, 'RUA SETE DE SETEMBRO', '10', 'CENTRO', '29015000', 'VITÓRIA', 'ES', "
        "'financeiro@exemplo.com.br', 'A', :obs)"));
    q.bindValue(QStringLiteral(":nome"), nome);
    q.bindValue(QStringLiteral(":doc"), doc);
    q.bindValue(QStringLiteral(":obs"), obs);
    executa(q);
    return int(dm.lastInsertKey(q));
}

// Only agreement and account number vary; interest 3,00, fine 2,00, fee 2,50 and discount zero are
// the same for both accounts.
int conta(TDTM& dm, const QString& convenio, const QString& numeroConta) {
    QSqlQuery q = dm.prepare(QStringLiteral(
        "INSERT INTO bancos (cod_banco, nome_banco, status, agencia, dg, conta, dc, carteira, cod_cedente, esp_doc, "
        "convenio, aceite, sac_avalista, tipo_avalista, juros, multa, dias_pro, resp_emissao, nosso_numero, tarifa, "
        "desconto, sequencial) VALUES ('341', 'BANCO ITAU SA', 'A', '0057', '', :conta, '7', '109', '0', 'DM', "
        ":convenio, 'Não', 'N', 'E', :juros, :multa, 5, '4', '41', :tarifa, :desconto, 0)"));
    q.bindValue(QStringLiteral(":conta"), numeroConta);
    q.bindValue(QStringLiteral(":convenio"), convenio);
    dm.bindMoney(q, QStringLiteral(":juros"), Money::fromReais(3));
    dm.bindMoney(q, QStringLiteral(":multa"), Money::fromReais(2));
    // Money::parse takes the comma as decimal separator; its result is dereferenced, so the
    // literal must parse.
    dm.bindMoney(q, QStringLiteral(":tarifa"), *Money::parse("2,50"));
    dm.bindMoney(q, QStringLiteral(":desconto"), Money());
    executa(q);
    return int(dm.lastInsertKey(q));
}

}  // namespace

std::unique_ptr<CenarioCobranca> CenarioCobranca::abre(TestDatabase::Engine engine, QString* erro) {
    auto c = std::make_unique<CenarioCobranca>();
    c->db = std::make_unique<TestDatabase>(engine);
    // The current data folder is set before the data module is built on the same folder.
    DataFolder::setCurrent(c->db->dataFolder());
    c->dm = std::make_unique<TDTM>(c->db->dataFolder());
    // On failure the message goes to *erro only when a pointer was passed, and null is returned.
    if (const Resultado<> aberto = c->dm->open(c->db->settings()); !aberto) {
        if (erro) *erro = aberto.mensagem();
        return nullptr;
    }
    TDTM& dm = *c->dm;
    QSqlQuery empresa = dm.prepare(QStringLiteral(
        "INSERT INTO parametros (nome_empresa, cnpj_empresa, endereco, numero, bairro, cidade, estado, cep, "
        "sequencial) VALUES ('COBRANTEX COMERCIO LTDA', :cnpj, 'AVENIDA PAULISTA', '1000', 'BELA VISTA', "
        "'SÃO PAULO', 'SP', '01310100', 0)"));
    empresa.bindValue(QStringLiteral(":cnpj"), kCnpjEmpresa);
    executa(empresa);
    c->ana = sacado(dm, QStringLiteral("ANA PAULA DE SOUZA"), kCpfAna, {});
    c->boaVista =
        sacado(dm, QStringLiteral("COMERCIAL BOA VISTA LTDA"), kCnpjBoaVista, QStringLiteral("CLIENTE DESDE 2010"));
    c->itau = conta(dm, QStringLiteral("123456"), QStringLiteral("12345"));
    c->itau2 = conta(dm, QStringLiteral("654321"), QStringLiteral("54321"));
    // Every title falls due in January 2027 except em2028, which falls outside the range listar()
    // uses.
    c->t1 = c->titulo(QStringLiteral("NF1001"), c->ana, {2027, 1, 10}, *Money::parse("150,00"));
    c->t2 = c->titulo(QStringLiteral("NF1002/1"), c->boaVista, {2027, 1, 20}, *Money::parse("1234,56"),
                      QStringLiteral("DP"), QStringLiteral("A"),
                      QStringLiteral("ENTREGAR NA FILIAL\nAOS CUIDADOS DE JOSÉ"));
    c->t3 = c->titulo(QStringLiteral("NP77"), c->boaVista, {2027, 1, 30}, Money::fromReais(10), QStringLiteral("NP"));
    c->cheque = c->titulo(QStringLiteral("CH5"), c->ana, {2027, 1, 15}, Money::fromReais(80), QStringLiteral("CH"));
    c->quorel = c->titulo(QStringLiteral("NF900"), c->ana, {2027, 1, 16}, Money::fromReais(90), QStringLiteral("DP"),
                          QStringLiteral("E"));
    c->em2028 = c->titulo(QStringLiteral("NF2028"), c->ana, {2028, 1, 10}, Money::fromReais(70));
    return c;
}

CenarioCobranca::~CenarioCobranca() {
    // The data module is reset before the test database so it is closed while that database still
    // exists.
    dm.reset();
    db.reset();
}

int CenarioCobranca::titulo(const QString& numTitulo, int sacado, const QDate& vencimento, Money valor,
                            const QString& tipo, const QString& status, const QString& obs) {
    QSqlQuery q = dm->prepare(
        QStringLiteral("INSERT INTO titulo (num_titulo, tipo_titulo, data_entrada, vencimento, valor_titulo, "
                       "cod_sacado, status, remessa, obs) VALUES (:num, :tipo, :entrada, :venc, :valor, :sacado, "
                       ":status, 0, :obs)"));
    q.bindValue(QStringLiteral(":num"), numTitulo);
    q.bindValue(QStringLiteral(":tipo"), tipo);
    // Every title enters on 01/12/2026 with remittance number 0.
    TDTM::bindDate(q, QStringLiteral(":entrada"), QDate(2026, 12, 1));
    TDTM::bindDate(q, QStringLiteral(":venc"), vencimento);
    dm->bindMoney(q, QStringLiteral(":valor"), valor);
    q.bindValue(QStringLiteral(":sacado"), sacado);
    q.bindValue(QStringLiteral(":status"), status);
    q.bindValue(QStringLiteral(":obs"), obs);
    executa(q);
    return int(dm->lastInsertKey(q));
}

void CenarioCobranca::exec(const QString& sql) const {
    QSqlQuery q = dm->prepare(sql);
    executa(q);
}

// The range is fixed to January 2027, so only the remittance mode and number vary between calls;
// failure throws with the selection's message.
QVector<TituloRemessa> CenarioCobranca::listar(ModoRemessa modo, std::optional<qint64> numeroRemessa) const {
    FiltroTitulos f;
    f.modo = modo;
    f.de = QDate(2027, 1, 1);
    f.ate = QDate(2027, 1, 31);
    f.numeroRemessa = numeroRemessa;
    Resultado<QVector<TituloRemessa>> r = SelecaoTitulos(*dm).selecionar(f);
    if (!r) throw std::runtime_error(r.mensagem().toStdString());
    return *std::move(r);
}

QString CenarioCobranca::pastaRemessa() const {
    return QDir(db->dataFolder()).filePath(QStringLiteral("Remessa"));
}

ConfiguracaoConta CenarioCobranca::configuracao(int codigo) const {
    ContaCobranca c;
    c.codigo = codigo;
    c.cod_banco = QStringLiteral("341");
    ConfiguracaoConta config = BoletoIni(db->dataFolder()).padrao(c);
    // The default configuration from BoletoIni is overridden with layout 1 and the scenario's own
    // remittance folder.
    config.layout = 1;  // CNAB 400
    config.pathRemessa = pastaRemessa();
    return config;
}

CenarioCobranca::Titulo CenarioCobranca::estado(int codTitulo) const {
    QSqlQuery q = dm->prepare(
        QStringLiteral("SELECT status, remessa, data_remessa, nosso_numero, obs FROM titulo WHERE cod_titulo = :cod"));
    q.bindValue(QStringLiteral(":cod"), codTitulo);
    executa(q);
    // An unknown code yields a default Titulo.
    if (!q.next()) return {};
    // The last field records whether nosso_numero is NULL, because toString() gives empty text for
    // both NULL and an empty value.
    return {q.value(0).toString(), q.value(1).toLongLong(), TDTM::date(q.value(2)),
            q.value(3).toString(), q.value(4).toString(),   q.value(3).isNull()};
}

CenarioCobranca::Contadores CenarioCobranca::contadores(int codigo) const {
    QSqlQuery q = dm->prepare(QStringLiteral("SELECT sequencial, nosso_numero FROM bancos WHERE codigo = :c"));
    q.bindValue(QStringLiteral(":c"), codigo);
    executa(q);
    // An unknown account code yields default counters.
    if (!q.next()) return {};
    return {q.value(0).toInt(), q.value(1).toString()};
}
