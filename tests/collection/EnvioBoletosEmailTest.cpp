// Boletos by e-mail from a remittance, against a real SMTP server on
// 127.0.0.1: one message per payer with its boletos in one PDF whose bar
// codes zbar reads back, and the log row of every payer whatever happened.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CenarioCobranca.h"
#include "ServidorSmtpTeste.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "collection/ContasCobranca.h"
#include "collection/EnvioBoletosEmail.h"
#include "collection/GeracaoRemessa.h"
#include "collection/MontagemBoletos.h"
#include "support/FerramentasPdf.h"

namespace {

using Situacao = LinhaEnvioEmail::Situacao;

// Fixture run once per database engine. Each test starts from a fresh scenario where two payers
// have e-mail addresses and one remittance has already been generated for the itau account, so
// every send works on that remittance's titles.
class EnvioBoletosEmailTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    void SetUp() override {
        // Test mode makes QStandardPaths return locations separate from the user's real ones, so
        // the run does not touch real application folders.
        QStandardPaths::setTestModeEnabled(true);
        cobrantex::teste::GarantirAplicacao();
        // PostgreSQL instances are skipped rather than failed when no server is configured; SQLite
        // instances always run.
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        QString erro;
        c_ = CenarioCobranca::abre(GetParam(), &erro);
        ASSERT_TRUE(c_) << erro.toStdString();
        // Ana gets a name with accented letters so the tests can check that non-ASCII text reaches
        // the subject, the recipient display name and the body unchanged.
        c_->exec(QStringLiteral("UPDATE sacado SET nome_sacado = 'JOSÉ DA CONCEIÇÃO', email = 'jose@cliente.com.br' "
                                "WHERE cod_sacado = %1")
                     .arg(c_->ana));
        // With both payers holding an address, a full run produces two sends: ana first, then Boa
        // Vista.
        c_->exec(QStringLiteral("UPDATE sacado SET email = 'financeiro@boavista.com.br' WHERE cod_sacado = %1")
                     .arg(c_->boaVista));
        // The remittance must exist before any send, because pedido lists its titles by this
        // number in Consulta mode.
        numeroRemessa_ = c_->gerarRemessa(c_->itau);
        ASSERT_GT(numeroRemessa_, 0);
    }

    // Builds a request aimed at the local test server with no TLS and a 5-second limit. Tests
    // change a copy of it. The subject's {empresa}, {nome} and {documento} placeholders are filled
    // per payer, as the prefix check in the first test shows.
    EnvioBoletosEmail::Pedido pedido(const ServidorSmtpTeste& servidor) const {
        EnvioBoletosEmail::Pedido p;
        p.conta = c_->itau;
        p.titulos = c_->listar(ModoRemessa::Consulta, numeroRemessa_);
        p.configuracao = c_->configuracao(c_->itau);
        p.internet.host = QStringLiteral("127.0.0.1");
        p.internet.porta = QString::number(servidor.porta());
        p.internet.email = QStringLiteral("cobranca@cobrantex.com.br");
        p.email.seguranca = SegurancaSmtp::Nenhuma;
        p.email.tempoLimite = 5;
        p.email.assunto = QStringLiteral("Boletos {empresa} - {nome} - Nº {documento}");
        // PDFs go into the fixture's temporary directory, which QTemporaryDir deletes along with
        // the fixture.
        p.pastaPdf = pastas_.path();
        return p;
    }

    // The bar codes of the titles of one payer, as the engine computes them.
    QSet<QString> codigosEsperados(int cliente) const {
        // The expected codes are computed with a separate boleto engine fed from the same
        // database. They therefore do not depend on the PDF the code under test produced.
        DadosCobranca dados;
        dados.conta = *ContasCobranca(*c_->dm).ler(c_->itau);
        dados.empresa = LerEmpresaCobranca(*c_->dm);
        dados.configuracao = c_->configuracao(c_->itau);
        boleto::TBoleto engine;
        MontagemBoletos m(engine, dados, c_->relogio);
        EXPECT_TRUE(m.preparar());
        QVector<TituloRemessa> doCliente;
        for (const TituloRemessa& t : c_->listar(ModoRemessa::Consulta, numeroRemessa_))
            if (t.cliente == cliente) doCliente << t;
        // Only this payer's titles are assembled, so the resulting set matches the single PDF in
        // that payer's message.
        m.montarParaImpressao(doCliente);
        QSet<QString> codigos;
        // Each code is prefixed with "I2/5:" so it compares equal to the reader's output, which
        // puts the symbology name before the data.
        for (int i = 0; i < engine.ListadeBoletos().Count(); ++i)
            codigos << QStringLiteral("I2/5:") +
                           QString::fromStdString(engine.Banco().MontarCodigoBarras(engine.ListadeBoletos()[i]));
        return codigos;
    }

    // Each page is rendered, counting from 1, to a PNG at resolution 200 in the temporary folder,
    // and every code read is collected. Because the result is a set, a code that appears on two
    // pages counts once.
    QSet<QString> codigosDoPdf(const QString& pdf) const {
        QSet<QString> lidos;
        for (int p = 1; p <= cobrantex::teste::PaginasPdf(pdf); ++p)
            for (const QString& c :
                 cobrantex::teste::CodigosLidos(cobrantex::teste::PaginaPdfComoPng(pdf, p, 200, pastas_.path())))
                lidos << c;
        return lidos;
    }

    std::unique_ptr<CenarioCobranca> c_;
    QTemporaryDir pastas_;
    int numeroRemessa_ = 0;
};

TEST_P(EnvioBoletosEmailTest, UmaMensagemPorClienteComOsBoletosNumPdf) {
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();
    // The callback runs once after each payer. Recording feitos and expecting {1, 2} shows the
    // count rises by one per payer, while total stays at 2 throughout.
    QVector<int> andamento;
    const auto log = EnvioBoletosEmail(*c_->dm, c_->relogio)
                         .enviar(pedido(servidor), [&](const LinhaEnvioEmail&, int feitos, int total) {
                             andamento << feitos;
                             EXPECT_EQ(total, 2);
                         });
    ASSERT_TRUE(log) << log.mensagem().toStdString();
    EXPECT_EQ(andamento, (QVector<int>{1, 2}));
    // Rows follow payer order: ana with one title first, then Boa Vista with two.
    ASSERT_EQ(log->size(), 2);
    EXPECT_EQ(log->at(0).nomeCliente, QStringLiteral("JOSÉ DA CONCEIÇÃO"));
    EXPECT_EQ(log->at(0).titulos, 1);
    EXPECT_EQ(log->at(1).titulos, 2);
    for (const LinhaEnvioEmail& l : *log) {
        EXPECT_EQ(l.situacao, Situacao::Enviado) << l.status.toStdString();
        EXPECT_EQ(l.status, QStringLiteral("Enviado"));
        EXPECT_TRUE(QFile::exists(l.arquivo)) << l.arquivo.toStdString();
    }

    // For each received message, envelope holds what the server saw in the SMTP exchange, and lida
    // holds the parsed headers, body and attachments.
    const auto recebidas = servidor.recebidas();
    ASSERT_EQ(recebidas.size(), 2);
    EXPECT_EQ(recebidas[0].envelope[QStringLiteral("to")].toArray()[0].toString(),
              QStringLiteral("jose@cliente.com.br"));
    EXPECT_EQ(recebidas[0].lida[QStringLiteral("nomePara")].toString(), QStringLiteral("JOSÉ DA CONCEIÇÃO"));
    EXPECT_TRUE(recebidas[0].lida[QStringLiteral("assunto")].toString().startsWith(
        QStringLiteral("Boletos COBRANTEX COMERCIO LTDA - JOSÉ DA CONCEIÇÃO - Nº ")))
        << recebidas[0].lida[QStringLiteral("assunto")].toString().toStdString();
    EXPECT_TRUE(
        recebidas[0].lida[QStringLiteral("corpo")].toString().contains(QStringLiteral("Prezado(a) JOSÉ DA CONCEIÇÃO")));
    // The order ana, Boa Vista is the same in the log and in the received list, so index i pairs a
    // message, its log row and its payer.
    const int clientes[] = {c_->ana, c_->boaVista};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QJsonArray anexos = recebidas[i].lida[QStringLiteral("anexos")].toArray();
        ASSERT_EQ(anexos.size(), 1);
        const QString pdf = anexos[0].toObject()[QStringLiteral("arquivo")].toString();
        QFile recebido(pdf), gravado(log->at(i).arquivo);
        ASSERT_TRUE(recebido.open(QIODevice::ReadOnly) && gravado.open(QIODevice::ReadOnly));
        // The attachment that arrived must be byte-for-byte equal to the PDF kept at the log row's
        // path.
        EXPECT_EQ(recebido.readAll(), gravado.readAll());
        const QSet<QString> esperados = codigosEsperados(clientes[i]);
        EXPECT_EQ(esperados.size(), i == 0 ? 1 : 2);
        // The codes read from the PDF must equal the independently computed ones. This shows each
        // PDF holds exactly that payer's boletos: one for ana, two for Boa Vista.
        EXPECT_EQ(codigosDoPdf(pdf), esperados);
    }
}

// Each payer's own failure is its row's status; the others go on.
TEST_P(EnvioBoletosEmailTest, FalhasPorCliente) {
    // One row per failure. Only ana is broken in each case, and the fields give ana's expected
    // situation and status prefix, Boa Vista's situation, and how many messages the server should
    // receive.
    struct Caso {
        const char* nome;
        QStringList opcoesServidor;
        QString emailJose;
        Situacao jose;
        QString statusJose;
        Situacao boaVista;
        int recebidas;
    };
    const Caso casos[] = {
        {"cliente sem e-mail",
         {},
         QString(),
         Situacao::SemEndereco,
         QStringLiteral("Não enviado: cliente sem e-mail"),
         Situacao::Enviado,
         1},
        {"e-mail inválido",
         {},
         QStringLiteral("jose@"),
         Situacao::SemEndereco,
         QStringLiteral("Não enviado: e-mail inválido (jose@)"),
         Situacao::Enviado,
         1},
        {"destinatário recusado",
         {QStringLiteral("--recusar"), QStringLiteral("jose@cliente.com.br")},
         QStringLiteral("jose@cliente.com.br"),
         Situacao::Recusado,
         QStringLiteral("Recusado pelo servidor: 550 5.1.1 Caixa postal inexistente: jose@cliente.com.br"),
         Situacao::Enviado,
         1},
        {"conexão derrubada",
         {QStringLiteral("--derrubar-no"), QStringLiteral("1")},
         QStringLiteral("jose@cliente.com.br"),
         Situacao::Falhou,
         QStringLiteral("Não enviado: A conexão com o servidor caiu"),
         Situacao::Enviado,
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Ana's address is rewritten for each case. The first case sets it to an empty string and
        // the second to an address with no domain.
        c_->exec(QStringLiteral("UPDATE sacado SET email = '%1' WHERE cod_sacado = %2").arg(c.emailJose).arg(c_->ana));
        // Each case starts its own server with its own options, so a refusal or a dropped
        // connection from one case cannot affect the next.
        ServidorSmtpTeste servidor(c.opcoesServidor);
        ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();
        const auto log = EnvioBoletosEmail(*c_->dm, c_->relogio).enviar(pedido(servidor));
        ASSERT_TRUE(log) << log.mensagem().toStdString();
        ASSERT_EQ(log->size(), 2);
        EXPECT_EQ(log->at(0).situacao, c.jose);
        // The check uses startsWith because the status may carry further detail after the expected
        // text.
        EXPECT_TRUE(log->at(0).status.startsWith(c.statusJose)) << log->at(0).status.toStdString();
        EXPECT_EQ(log->at(1).situacao, c.boaVista) << log->at(1).status.toStdString();
        EXPECT_EQ(servidor.recebidas().size(), c.recebidas);
    }
}

// A wrong password does not fail the request as a whole. The log still succeeds, and every row
// becomes NaoEnviado with the login refusal as its status. The same request with the right
// password then sends over STARTTLS.
TEST_P(EnvioBoletosEmailTest, ServidorInutilizavelParaOEnvioEListaTodos) {
    CertificadoTeste certificado;
    ASSERT_TRUE(certificado.ok());
    ServidorSmtpTeste servidor({QStringLiteral("--starttls"), certificado.certificado(), certificado.chave(),
                                QStringLiteral("--usuario"), QStringLiteral("cobranca"), QStringLiteral("--senha"),
                                QStringLiteral("certa")});
    ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();
    EnvioBoletosEmail::Pedido p = pedido(servidor);
    p.email.seguranca = SegurancaSmtp::StartTls;
    // The test certificate is handed over as the trusted authority, so the client can verify the
    // server's certificate.
    p.email.autoridades = certificado.certificado();
    p.internet.autenticacao = true;
    p.internet.user = QStringLiteral("cobranca");
    p.internet.senha = QStringLiteral("errada");
    const auto log = EnvioBoletosEmail(*c_->dm, c_->relogio).enviar(p);
    ASSERT_TRUE(log) << log.mensagem().toStdString();
    ASSERT_EQ(log->size(), 2);
    for (const LinhaEnvioEmail& l : *log) {
        EXPECT_EQ(l.situacao, Situacao::NaoEnviado);
        EXPECT_TRUE(l.status.contains(QStringLiteral("recusou o usuário ou a senha"))) << l.status.toStdString();
    }

    p.internet.senha = QStringLiteral("certa");
    const auto certo = EnvioBoletosEmail(*c_->dm, c_->relogio).enviar(p);
    ASSERT_TRUE(certo);
    for (const LinhaEnvioEmail& l : *certo) EXPECT_EQ(l.situacao, Situacao::Enviado) << l.status.toStdString();
    const auto recebidas = servidor.recebidas();
    ASSERT_EQ(recebidas.size(), 2);
    // The tls and login fields in the envelope show that the message really went through STARTTLS
    // with the configured user.
    EXPECT_TRUE(recebidas[0].envelope[QStringLiteral("tls")].toBool());
    EXPECT_EQ(recebidas[0].envelope[QStringLiteral("login")].toString(), QStringLiteral("cobranca"));
}

// The progress callback sets the flag after the first row, and the cancel predicate is consulted
// before the next payer. The second row is therefore recorded as Cancelado, and only one message
// reaches the server.
TEST_P(EnvioBoletosEmailTest, CanceladoNoMeioOsRestantesFicamComoNaoEnviados) {
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();
    bool cancelar = false;
    const auto log =
        EnvioBoletosEmail(*c_->dm, c_->relogio)
            .enviar(
                pedido(servidor), [&](const LinhaEnvioEmail&, int, int) { cancelar = true; }, [&] { return cancelar; });
    ASSERT_TRUE(log);
    ASSERT_EQ(log->size(), 2);
    EXPECT_EQ(log->at(0).situacao, Situacao::Enviado);
    EXPECT_EQ(log->at(1).situacao, Situacao::Cancelado);
    EXPECT_EQ(servidor.recebidas().size(), 1);
}

// Each of these three requests fails before any connection is made, and the error text names the
// missing piece. semRemetente has a sender address without '@', and semTitulos has every title
// unmarked.
TEST_P(EnvioBoletosEmailTest, NadaEnviadoSemServidorOuRemetente) {
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.iniciado());
    EnvioBoletosEmail::Pedido semHost = pedido(servidor);
    semHost.internet.host.clear();
    EnvioBoletosEmail::Pedido semRemetente = pedido(servidor);
    semRemetente.internet.email = QStringLiteral("cobranca");
    EnvioBoletosEmail::Pedido semTitulos = pedido(servidor);
    for (TituloRemessa& t : semTitulos.titulos) t.ok = false;
    for (const auto& [p, esperado] :
         {std::pair{semHost, QStringLiteral("Smtp")}, std::pair{semRemetente, QStringLiteral("Email Contato")},
          std::pair{semTitulos, QStringLiteral("Nenhum título marcado")}}) {
        const auto r = EnvioBoletosEmail(*c_->dm, c_->relogio).enviar(p);
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.mensagem().contains(esperado)) << r.mensagem().toStdString();
    }
    EXPECT_TRUE(servidor.recebidas().isEmpty());
}

// The lambda gives the instances readable names in the test output.
INSTANTIATE_TEST_SUITE_P(Bancos, EnvioBoletosEmailTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) {
                             return info.param == TestDatabase::Engine::SQLite ? std::string("SQLite")
                                                                               : std::string("PostgreSQL");
                         });

// preencher matches placeholders regardless of case, so {NOME} is filled. The client's name is
// inserted once and not expanded again, so its literal "{nome}" survives. Per-title fields are
// joined with ", ", and {valor} is the sum: 123456 + 123456 = 246912 cents, written as 2.469,12.
TEST(ModeloEmail, CamposDoClientePreenchidosUmaVez) {
    GrupoPagador g;
    TituloRemessa a, b;
    a.nomeCliente = QStringLiteral("JOSÉ {nome}");
    a.documento = QStringLiteral("NF 10/1");
    a.dataVecto = QDate(2027, 1, 10);
    a.valor = boleto::Money::fromCents(123456);
    // b copies a and then changes only the document and the due date, so the name and value are
    // shared.
    b = a;
    b.documento = QStringLiteral("NF 10/2");
    b.dataVecto = QDate(2027, 2, 10);
    g.titulos = {a, b};
    EXPECT_EQ(
        EnvioBoletosEmail::preencher(QStringLiteral("{NOME}: {documento} em {vencimento}, R$ {valor} - {empresa}"), g,
                                     QStringLiteral("AÇÚCAR LTDA")),
        QStringLiteral("JOSÉ {nome}: NF 10/1, NF 10/2 em 10/01/2027, 10/02/2027, R$ 2.469,12 - AÇÚCAR LTDA"));
    // {titulos} expands to one line per title, separated by '\n', each showing that title's own
    // value rather than the total.
    EXPECT_EQ(EnvioBoletosEmail::preencher(QStringLiteral("{titulos}"), g, {}),
              QStringLiteral(
                  "Nº NF 10/1, vencimento 10/01/2027, R$ 1.234,56\nNº NF 10/2, vencimento 10/02/2027, R$ 1.234,56"));
}

}  // namespace
