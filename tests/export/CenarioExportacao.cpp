/*
 * Builds the shared export fixture. It creates a test database, points DataFolder at its folder
 * and opens TDTM with its settings. It then inserts the company, two payers and three titles
 * through DadosExportacao. Failure to open returns null with the reason; the destructor releases
 * the helpers before the database.
 */
#include "CenarioExportacao.h"

#include <QDir>

#include "data/DataFolder.h"

using boleto::Money;

std::unique_ptr<CenarioExportacao> CenarioExportacao::abre(TestDatabase::Engine engine, QString* erro) {
    auto c = std::make_unique<CenarioExportacao>();
    c->db = std::make_unique<TestDatabase>(engine);
    DataFolder::setCurrent(c->db->dataFolder());
    c->dm = std::make_unique<TDTM>(c->db->dataFolder());
    // If opening fails, the partly built fixture is dropped and only the message is passed back.
    if (const Resultado<> aberto = c->dm->open(c->db->settings()); !aberto) {
        if (erro) *erro = aberto.mensagem();
        return nullptr;
    }
    c->dados = std::make_unique<DadosExportacao>(*c->dm);
    // Batch counter starts at 6.
    c->dados->empresa(kCnpjEmpresa, 6);
    c->dados->sacado(QStringLiteral("ANA PAULA DE SOUZA"), kCpfAna);
    c->dados->sacado(QStringLiteral("COMERCIAL BOA VISTA LTDA"), kCnpjBoaVista);
    // Money::parse yields an optional, dereferenced here because the literal is known to parse.
    c->t1 = c->dados->titulo(QStringLiteral("1001"), kCpfAna, {2026, 12, 1}, {2027, 1, 10}, *Money::parse("0,50"));
    c->t2 =
        c->dados->titulo(QStringLiteral("1002"), kCnpjBoaVista, {2026, 12, 2}, {2027, 1, 20}, *Money::parse("1234,56"));
    c->t3 = c->dados->titulo(QStringLiteral("1003"), kCnpjBoaVista, {2026, 12, 3}, {2027, 1, 30}, Money::fromReais(10));
    return c;
}

CenarioExportacao::~CenarioExportacao() {
    // dados was built on *dm and dm on db's settings, so they are released in that order.
    dados.reset();
    dm.reset();
    db.reset();
}

QString CenarioExportacao::pasta(const char* nome) const {
    return QDir(db->dataFolder()).filePath(QLatin1String(nome));
}
