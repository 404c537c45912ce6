/*
 * Runs remittance generation against real SQLite and PostgreSQL databases. The scenario has three
 * open titles for the itau account, and the tests compare the produced file with golden files and
 * check the titles, counters and folder afterwards. The fixture's pedido lists titles for a mode,
 * and gerar runs a fresh GeracaoRemessa on the scenario's data module and clock. Most refusal
 * tests end with confereNadaMudou, which shows a rejected run left no title change, no counter
 * advance and no file. Other tests cover reissuing a remittance, withdrawing titles, two
 * agreements of one bank, a bank registered only for tests, and two stations generating at the
 * same time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <atomic>

#include "BancoTeste.h"
#include "CenarioCobranca.h"
#include "collection/GeracaoRemessa.h"
#include "collection/RetiradaTitulos.h"
#include "support/TestApplication.h"

using boleto::Money;

namespace {

// An unreadable or missing file yields an empty array, which compares unequal to any real content.
QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The expected file; with COBRANTEX_GRAVAR_GOLDEN=1 the file produced is
// written there instead (to be read and checked by eye before committing).
QByteArray golden(const char* nome, const QByteArray& produzido) {
    // COLLECTION_TEST_DATA is a compile-time string naming the folder of expected files.
    const QString caminho = QDir(QStringLiteral(COLLECTION_TEST_DATA)).filePath(QLatin1String(nome));
    // Passing empty content skips the write, so callers that only want to read pass {}.
    if (!produzido.isEmpty() && qEnvironmentVariableIntValue("COBRANTEX_GRAVAR_GOLDEN") == 1) {
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly)) f.write(produzido);
    }
    return ler(caminho);
}

// Splitting on '\n' leaves any '\r' at the end of each line. Latin-1 decoding keeps one character
// per byte, so a line's size equals its byte count.
QStringList linhas(const QByteArray& arquivo) {
    QStringList r;
    for (const QByteArray& l : arquivo.split('\n'))
        if (!l.isEmpty()) r << QString::fromLatin1(l);
    return r;
}

// A remittance run on a real database, SQLite and PostgreSQL alike.
class GeracaoRemessaTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    void SetUp() override {
        ensureTestApplication();
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        QString erro;
        c_ = CenarioCobranca::abre(GetParam(), &erro);
        ASSERT_TRUE(c_) << erro.toStdString();
    }
    // Resetting the scenario here releases its database and folders before the next test opens its
    // own.
    void TearDown() override { c_.reset(); }

    // A conta of 0 means the itau account. The titles are listed at the moment pedido is called,
    // so database changes made afterwards act on a list that was already taken.
    GeracaoRemessa::Pedido pedido(ModoRemessa modo = ModoRemessa::Nova, int conta = 0) const {
        GeracaoRemessa::Pedido p;
        p.conta = conta ? conta : c_->itau;
        p.modo = modo;
        p.titulos = c_->listar(modo);
        p.configuracao = c_->configuracao(p.conta);
        return p;
    }
    // Each call builds a new GeracaoRemessa. progresso returns whether to continue, and problemas,
    // when given, receives the per-title errors.
    Resultado<GeracaoRemessa::RemessaGerada> gerar(const GeracaoRemessa::Pedido& p,
                                                   const GeracaoRemessa::Progresso& progresso = {},
                                                   QVector<GeracaoRemessa::Problema>* problemas = nullptr) {
        return GeracaoRemessa(*c_->dm, c_->relogio).gerar(p, progresso, problemas);
    }
    // Hidden files are included, so a leftover temporary file would also make the folder
    // non-empty.
    QStringList arquivosDaPasta() const {
        return QDir(c_->pastaRemessa()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The titles still open and outside any remittance, the counters as the
    // scenario left them, no file.
    void confereNadaMudou() {
        // Baseline: status "A", no remittance, no remittance date and no nosso número on each of
        // the three titles. The account's sequencial is 0 and its nossoNumero is 41, so the next
        // number handed out would be 42.
        for (int t : {c_->t1, c_->t2, c_->t3}) {
            const auto e = c_->estado(t);
            EXPECT_EQ(e.status, QStringLiteral("A")) << t;
            EXPECT_EQ(e.remessa, 0) << t;
            EXPECT_FALSE(e.dataRemessa.isValid()) << t;
            EXPECT_TRUE(e.nossoNumero.isEmpty()) << t;
        }
        const auto contadores = c_->contadores(c_->itau);
        EXPECT_EQ(contadores.sequencial, 0);
        EXPECT_EQ(contadores.nossoNumero, QStringLiteral("41"));
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(' ').toStdString();
    }

    std::unique_ptr<CenarioCobranca> c_;
};

TEST_P(GeracaoRemessaTest, NovaRemessaGravaArquivoTitulosEContadores) {
    const GeracaoRemessa::Pedido p = pedido();
    ASSERT_EQ(p.titulos.size(), 3);
    const auto r = gerar(p);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(r->numero, 1);
    EXPECT_EQ(r->arquivo, QDir(c_->pastaRemessa()).filePath(QStringLiteral("IT14121.REM")));
    EXPECT_TRUE(r->aviso.isEmpty());
    // Counter 41 advances once per title in list order, giving 42, 43 and 44.
    EXPECT_EQ(r->nossoNumeros, (QVector<QString>{QStringLiteral("42"), QStringLiteral("43"), QStringLiteral("44")}));
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("IT14121.REM")});
    // golden receives the produced bytes, so with the environment variable set this same line
    // rewrites the expected file.
    EXPECT_EQ(ler(r->arquivo), golden("IT14121-400.REM", ler(r->arquivo)));

    const struct {
        int titulo;
        const char* nossoNumero;
        QString obs;
    } esperados[] = {
        {c_->t1, "42", QString()},
        {c_->t2, "43", QStringLiteral("ENTREGAR NA FILIAL\nAOS CUIDADOS DE JOSÉ")},
        // A title without observations takes its payer's, and keeps them.
        {c_->t3, "44", QStringLiteral("CLIENTE DESDE 2010")},
    };
    for (const auto& e : esperados) {
        const auto t = c_->estado(e.titulo);
        EXPECT_EQ(t.status, QStringLiteral("R")) << e.titulo;
        EXPECT_EQ(t.remessa, 1) << e.titulo;
        EXPECT_EQ(t.dataRemessa, c_->hoje) << e.titulo;
        EXPECT_EQ(t.nossoNumero, QLatin1String(e.nossoNumero)) << e.titulo;
        EXPECT_EQ(t.obs, e.obs) << e.titulo;
    }
    // The cheque, quorel and em2028 titles are not in the listing, so the run leaves them outside
    // the remittance.
    for (int fora : {c_->cheque, c_->quorel, c_->em2028}) EXPECT_EQ(c_->estado(fora).remessa, 0) << fora;
    const auto contadores = c_->contadores(c_->itau);
    EXPECT_EQ(contadores.sequencial, 1);
    EXPECT_EQ(contadores.nossoNumero, QStringLiteral("44"));
    // The second account's counters stay at their baseline, which shows counters are kept per
    // account.
    const auto outraConta = c_->contadores(c_->itau2);
    EXPECT_EQ(outraConta.sequencial, 0);
    EXPECT_EQ(outraConta.nossoNumero, QStringLiteral("41"));

    // Nothing is left for a new remittance in the period.
    EXPECT_TRUE(c_->listar().isEmpty());
}

// Setting layout to 0 selects the format whose expected file is the 240 one. Each line is 240
// bytes plus the '\r' that linhas leaves, hence 241.
TEST_P(GeracaoRemessaTest, Cnab240) {
    GeracaoRemessa::Pedido p = pedido();
    p.configuracao.layout = 0;
    const auto r = gerar(p);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    const QByteArray arquivo = ler(r->arquivo);
    EXPECT_EQ(arquivo, golden("IT14121-240.REM", arquivo));
    for (const QString& linha : linhas(arquivo)) EXPECT_EQ(linha.size(), 241) << linha.toStdString();
}

// t2 keeps its 77. The other two titles take 42 and 43, so the account counter ends at 43 instead
// of 44.
TEST_P(GeracaoRemessaTest, TituloQueJaTemNossoNumeroOMantem) {
    c_->exec(QStringLiteral("UPDATE titulo SET nosso_numero = '77' WHERE cod_titulo = %1").arg(c_->t2));
    const auto r = gerar(pedido());
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    // Two titles without a number advance the counter twice, in list order.
    EXPECT_EQ(r->nossoNumeros, (QVector<QString>{QStringLiteral("42"), QStringLiteral("77"), QStringLiteral("43")}));
    EXPECT_EQ(c_->estado(c_->t2).nossoNumero, QStringLiteral("77"));
    EXPECT_EQ(c_->estado(c_->t3).nossoNumero, QStringLiteral("43"));
    EXPECT_EQ(c_->contadores(c_->itau).nossoNumero, QStringLiteral("43"));
}

// The oversized value is written in a different literal for each engine. The run keeps checking
// after the first problem and reports all of them. linha is the title's 0-based position in the
// list: t2 at index 1 and the title without a payer at index 2.
TEST_P(GeracaoRemessaTest, ProblemasDeTodosOsTitulosListadosENadaMuda) {
    // A value too large for the bank's amount field in the middle of the
    // list, and a title whose payer was deleted after the listing.
    c_->exec(QStringLiteral("UPDATE titulo SET valor_titulo = %1 WHERE cod_titulo = %2")
                 .arg(GetParam() == TestDatabase::Engine::SQLite ? QStringLiteral("100000000000000000")
                                                                 : QStringLiteral("10000000000000.0000"))
                 .arg(c_->t2));
    GeracaoRemessa::Pedido p = pedido();
    p.titulos[2].temSacado = false;
    QVector<GeracaoRemessa::Problema> problemas;
    const auto r = gerar(p, {}, &problemas);
    ASSERT_FALSE(r);
    EXPECT_FALSE(r.falha().cancelada);
    EXPECT_TRUE(r.mensagem().startsWith(QStringLiteral("Erro ao Gerar Remessa\n"))) << r.mensagem().toStdString();
    ASSERT_GE(problemas.size(), 2);
    EXPECT_EQ(problemas.first().linha, 1);
    EXPECT_EQ(problemas.first().titulo, QStringLiteral("Nº NF1002/1 (Seu Número %1)").arg(c_->t2));
    EXPECT_EQ(problemas.last().linha, 2);
    EXPECT_EQ(problemas.last().mensagem, QStringLiteral("o sacado do título não está cadastrado"));
    for (const auto& problema : problemas) EXPECT_TRUE(r.mensagem().contains(problema.mensagem));
    c_->exec(QStringLiteral("UPDATE titulo SET valor_titulo = 1 WHERE cod_titulo = %1").arg(c_->t2));
    confereNadaMudou();
}

// A plain file sitting at the folder's path makes writing the remittance fail. It is removed
// before confereNadaMudou so the folder listing reflects only what the run left behind.
TEST_P(GeracaoRemessaTest, FalhaAoGravarOArquivoNaoMudaNada) {
    GeracaoRemessa::Pedido p = pedido();
    // The remittance folder is a file.
    QFile bloqueio(c_->pastaRemessa());
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const auto r = gerar(p);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("pasta de remessa"))) << r.mensagem().toStdString();
    QFile::remove(c_->pastaRemessa());
    confereNadaMudou();
}

// The request is built before t3 is taken by remittance 9, so it still lists t3. The whole run is
// refused and the message names t3.
TEST_P(GeracaoRemessaTest, TituloTomadoPorOutraRemessaRecusaTudo) {
    const GeracaoRemessa::Pedido p = pedido();
    c_->exec(QStringLiteral("UPDATE titulo SET remessa = 9, status = 'R' WHERE cod_titulo = %1").arg(c_->t3));
    const auto r = gerar(p);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("não estão mais disponíveis"))) << r.mensagem().toStdString();
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Nº NP77 (Seu Número %1)").arg(c_->t3)));
    // Putting t3 back lets confereNadaMudou check all three titles against the baseline.
    c_->exec(QStringLiteral("UPDATE titulo SET remessa = 0, status = 'A' WHERE cod_titulo = %1").arg(c_->t3));
    confereNadaMudou();
}

// Progress returns false once feitos reaches 2, cancelling the run before the third title.
// falha().cancelada tells this apart from an error.
TEST_P(GeracaoRemessaTest, CanceladaAntesDoFimNaoMudaNada) {
    const auto r = gerar(pedido(), [](int feitos, int) { return feitos < 2; });
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.falha().cancelada);
    confereNadaMudou();
}

// Each case reopens a fresh scenario so the previous case's change does not carry over. The
// request is built before the change, so the refusal must come from data read during the run
// itself.
TEST_P(GeracaoRemessaTest, RecusasAntesDeQualquerGravacao) {
    struct Caso {
        const char* preparo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"UPDATE bancos SET nosso_numero = 'A41' WHERE codigo = %1", "não é um número"},
        {"UPDATE bancos SET cod_banco = '41' WHERE codigo = %1", "Banco 41 (Banrisul) não suportado"},
        {"UPDATE bancos SET cod_banco = '999' WHERE codigo = %1", "Banco 999 não suportado"},
        {"UPDATE parametros SET cnpj_empresa = ''", "Configure os dados da empresa"},
        {"UPDATE parametros SET nome_empresa = NULL", "Configure os dados da empresa"},
    };
    for (const Caso& caso : casos) {
        c_ = CenarioCobranca::abre(GetParam(), nullptr);
        ASSERT_TRUE(c_);
        const GeracaoRemessa::Pedido p = pedido();
        c_->exec(QString::fromLatin1(caso.preparo).arg(c_->itau));
        const auto r = gerar(p);
        ASSERT_FALSE(r) << caso.preparo;
        EXPECT_TRUE(r.mensagem().contains(QString::fromUtf8(caso.mensagem))) << r.mensagem().toStdString();
        const auto e = c_->estado(c_->t1);
        EXPECT_EQ(e.remessa, 0);
        EXPECT_EQ(c_->contadores(c_->itau).sequencial, 0) << caso.preparo;
        EXPECT_TRUE(arquivosDaPasta().isEmpty());
    }
}

TEST_P(GeracaoRemessaTest, NadaMarcado) {
    GeracaoRemessa::Pedido p = pedido();
    p.titulos.clear();
    const auto r = gerar(p);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.mensagem(), QStringLiteral("Nenhum título marcado"));
    confereNadaMudou();
}

// A file with the remittance's name already exists. The run is refused and leaves the file and
// sequencial untouched. With substituirArquivo set, the file is overwritten with the same content
// as the 400 golden file, and no second file appears.
TEST_P(GeracaoRemessaTest, ArquivoExistenteSoESubstituidoQuandoPedido) {
    ASSERT_TRUE(QDir().mkpath(c_->pastaRemessa()));
    const QString existente = QDir(c_->pastaRemessa()).filePath(QStringLiteral("IT14121.REM"));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("remessa anterior\r\n");
    f.close();

    GeracaoRemessa::Pedido p = pedido();
    const auto recusada = gerar(p);
    ASSERT_FALSE(recusada);
    EXPECT_TRUE(recusada.mensagem().startsWith(QStringLiteral("Já existe o arquivo de remessa")));
    EXPECT_EQ(ler(existente), QByteArray("remessa anterior\r\n"));
    EXPECT_EQ(c_->contadores(c_->itau).sequencial, 0);

    p.substituirArquivo = true;
    const auto r = gerar(p);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(ler(existente), golden("IT14121-400.REM", {}));
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("IT14121.REM")});
}

// The counter is already 1 while the request expects to create number 1, as if another station had
// generated it. The run is refused, the counter stays at 1 and t1 gets no remittance.
TEST_P(GeracaoRemessaTest, NumeroConfirmadoTomadoPorOutraEstacao) {
    GeracaoRemessa::Pedido p = pedido();
    p.numeroEsperado = 1;
    c_->exec(QStringLiteral("UPDATE bancos SET sequencial = 1 WHERE codigo = %1").arg(c_->itau));
    const auto r = gerar(p);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().startsWith(QStringLiteral("A remessa número 1 já foi gerada em outra estação")))
        << r.mensagem().toStdString();
    EXPECT_EQ(c_->contadores(c_->itau).sequencial, 1);
    EXPECT_EQ(c_->estado(c_->t1).remessa, 0);
}

// Generating again in Consulta mode over remittance 1 produces file number 2 with the same nosso
// números. The titles stay on remittance 1, sequencial moves to 2 and nossoNumero stays at 44.
TEST_P(GeracaoRemessaTest, ConsultaRemessaGeraDeNovoSemMudarOsTitulos) {
    const auto primeira = gerar(pedido());
    ASSERT_TRUE(primeira) << primeira.mensagem().toStdString();

    GeracaoRemessa::Pedido p = pedido(ModoRemessa::Consulta);
    p.titulos = c_->listar(ModoRemessa::Consulta, 1);
    ASSERT_EQ(p.titulos.size(), 3);
    const auto r = gerar(p);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(r->numero, 2);
    EXPECT_EQ(QFileInfo(r->arquivo).fileName(), QStringLiteral("IT14122.REM"));
    EXPECT_EQ(r->nossoNumeros, primeira->nossoNumeros);
    // The same detail records; only the file number differs.
    const QStringList antes = linhas(ler(primeira->arquivo));
    const QStringList depois = linhas(ler(r->arquivo));
    ASSERT_EQ(antes.size(), depois.size());
    // The first and last lines are left out of the comparison. Every line between them must match
    // exactly.
    for (int i = 1; i + 1 < antes.size(); ++i) EXPECT_EQ(antes[i], depois[i]) << i;

    for (int t : {c_->t1, c_->t2, c_->t3}) EXPECT_EQ(c_->estado(t).remessa, 1);
    const auto contadores = c_->contadores(c_->itau);
    EXPECT_EQ(contadores.sequencial, 2);
    EXPECT_EQ(contadores.nossoNumero, QStringLiteral("44"));
}

// retirar returns 2 because quorel, in status "E", is skipped. t1 and t2 go back to status "A"
// with a NULL nosso número, t3 stays on the remittance, and the next listing finds the two
// withdrawn titles again.
TEST_P(GeracaoRemessaTest, RetirarVoltaOsTitulosParaACarteira) {
    ASSERT_TRUE(gerar(pedido()));
    const auto r = RetiradaTitulos(*c_->dm).retirar({c_->t1, c_->t2, c_->quorel});
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(*r, 2);
    for (int t : {c_->t1, c_->t2}) {
        const auto e = c_->estado(t);
        EXPECT_EQ(e.status, QStringLiteral("A"));
        EXPECT_EQ(e.remessa, 0);
        EXPECT_FALSE(e.dataRemessa.isValid());
        EXPECT_TRUE(e.nossoNumeroNulo);
    }
    EXPECT_EQ(c_->estado(c_->t3).status, QStringLiteral("R"));
    // A title sent to the factoring firm is not touched.
    EXPECT_EQ(c_->estado(c_->quorel).status, QStringLiteral("E"));
    const QVector<TituloRemessa> novamente = c_->listar();
    ASSERT_EQ(novamente.size(), 2);
    EXPECT_EQ(novamente[0].titulo, c_->t1);
}

// The second agreement's first remittance is numbered 1 while itau's counter stays at 0. The file
// must contain a string expected for the itau2 account.
TEST_P(GeracaoRemessaTest, DoisConveniosDoMesmoBancoTemContadoresProprios) {
    const auto primeira = gerar(pedido(ModoRemessa::Nova, c_->itau2));
    ASSERT_TRUE(primeira) << primeira.mensagem().toStdString();
    EXPECT_EQ(primeira->numero, 1);
    EXPECT_EQ(c_->contadores(c_->itau2).sequencial, 1);
    EXPECT_EQ(c_->contadores(c_->itau).sequencial, 0);
    EXPECT_TRUE(ler(primeira->arquivo).contains("0057005432"));
}

// RegistroBancoTeste keeps its bank registered for as long as it exists. Switching the account to
// code 389 makes the run use that bank, which changes both the file name and the first record.
TEST_P(GeracaoRemessaTest, BancoQueChegaAoMotorFuncionaSemMudarATela) {
    boleto::teste::RegistroBancoTeste registro;
    c_->exec(QStringLiteral("UPDATE bancos SET cod_banco = '389', dg = '1' WHERE codigo = %1").arg(c_->itau));
    GeracaoRemessa::Pedido p = pedido();
    const auto r = gerar(p);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(QFileInfo(r->arquivo).fileName(), QStringLiteral("RE14121.REM"));
    EXPECT_TRUE(ler(r->arquivo).startsWith("01REMESSA"));
}

// Two clerks generate for the same account at once, each on its own
// connection: the second run waits for the first and continues the counters,
// or, for titles the first one took, is refused without writing anything.
TEST_P(GeracaoRemessaTest, DuasEstacoesAoMesmoTempo) {
    for (const bool mesmosTitulos : {false, true}) {
        c_ = CenarioCobranca::abre(GetParam(), nullptr);
        ASSERT_TRUE(c_);
        const int extra = c_->titulo(QStringLiteral("NF3001"), c_->ana, {2027, 1, 25}, Money::fromReais(30));
        GeracaoRemessa::Pedido primeira = pedido();
        GeracaoRemessa::Pedido segunda = pedido();
        if (!mesmosTitulos) {
            primeira.titulos.removeIf([&](const TituloRemessa& t) { return t.titulo == extra; });
            segunda.titulos.removeIf([&](const TituloRemessa& t) { return t.titulo != extra; });
        }
        ASSERT_FALSE(segunda.titulos.isEmpty());

        // The semaphore lets the main thread wait until the second connection is open, or has
        // failed to open.
        QSemaphore segundaComecou;
        std::optional<Resultado<GeracaoRemessa::RemessaGerada>> resultadoSegunda;
        const DatabaseSettings configuracao = c_->db->settings();
        const QString pasta = c_->db->dataFolder();
        const boleto::Clock& relogio = c_->relogio;
        // The second station opens its own TDTM on the same settings and folder, so it runs on a
        // separate database connection. An open failure is stored and the semaphore released, so
        // the main thread never blocks forever.
        QThread* outra = QThread::create([&] {
            TDTM dm(pasta);
            if (const Resultado<> aberto = dm.open(configuracao); !aberto) {
                resultadoSegunda = Resultado<GeracaoRemessa::RemessaGerada>(aberto.falha());
                segundaComecou.release();
                return;
            }
            segundaComecou.release();
            resultadoSegunda = GeracaoRemessa(dm, relogio).gerar(segunda);
        });
        bool lancada = false;
        // On the first progress call, while the first run is still in progress, the second thread
        // is started. The main thread waits for its connection and then pauses before letting the
        // first run go on.
        const auto r = gerar(primeira, [&](int, int) {
            if (!lancada) {
                lancada = true;
                outra->start();
                segundaComecou.acquire();
                // Long enough for the second run to reach the account's lock.
                QThread::msleep(400);
            }
            return true;
        });
        // resultadoSegunda is written only by the other thread, so it is read only after wait
        // returns.
        outra->wait();
        delete outra;
        ASSERT_TRUE(r) << r.mensagem().toStdString();
        ASSERT_TRUE(resultadoSegunda.has_value());
        const auto& r2 = *resultadoSegunda;
        // Same titles: the second run finds them taken and is refused. The first run's four titles
        // used 42 to 45, so nossoNumero is 45, sequencial stays at 1 and only one file exists.
        if (mesmosTitulos) {
            ASSERT_FALSE(r2);
            EXPECT_TRUE(r2.mensagem().contains(QStringLiteral("não estão mais disponíveis")))
                << r2.mensagem().toStdString();
            EXPECT_EQ(c_->contadores(c_->itau).sequencial, 1);
            EXPECT_EQ(c_->contadores(c_->itau).nossoNumero, QStringLiteral("45"));
            EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("IT14121.REM")});
        } else {
            ASSERT_TRUE(r2) << r2.mensagem().toStdString();
            EXPECT_EQ(r->numero, 1);
            EXPECT_EQ(r2->numero, 2);
            EXPECT_EQ(r->nossoNumeros,
                      (QVector<QString>{QStringLiteral("42"), QStringLiteral("43"), QStringLiteral("44")}));
            EXPECT_EQ(r2->nossoNumeros, QVector<QString>{QStringLiteral("45")});
            EXPECT_EQ(c_->contadores(c_->itau).sequencial, 2);
            EXPECT_EQ(c_->contadores(c_->itau).nossoNumero, QStringLiteral("45"));
            EXPECT_EQ(arquivosDaPasta(), (QStringList{QStringLiteral("IT14121.REM"), QStringLiteral("IT14122.REM")}));
        }
    }
}

// engineName supplies the readable instance names.
INSTANTIATE_TEST_SUITE_P(Motores, GeracaoRemessaTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) { return engineName(info.param).toStdString(); });

}  // namespace
