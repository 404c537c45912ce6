// The SMTP sender against a real server on 127.0.0.1: the three security
// modes with and without authentication, one connection for a run, accents
// in every header and the body, and each failure a clerk can meet.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QSet>

#include "ServidorSmtpTeste.h"
#include "email/EnvioSmtp.h"

namespace {

// A subject that is long and carries accents, a dash and an ampersand. It is compared exactly
// after the server parses it, so whatever encoding and folding the sender applies must come back
// unchanged.
const QString kAssunto = QStringLiteral(
    "Boletos de cobrança — Açúcar & Cia. Ltda. (vencimento em março, não esqueça): "
    "confirmação nº 7 com mais texto para dobrar a linha");
// A body line that starts with a dot must come back intact, so the SMTP dot rule has to be handled
// in both directions. The trailing space after "Fim" must also survive the exact comparison.
const QString kCorpo = QStringLiteral(
    "Prezado(a) JOSÉ ANTÔNIO DA CONCEIÇÃO,\n\nSeguem os boletos. Preço: R$ 1.234,56 = à vista.\n.linha que começa "
    "com ponto\nFim ");

// A PDF header followed by 5000 bytes cycling through every value from 0 to 255, NUL, CR and LF
// included. The attachment read back must match it byte for byte.
QByteArray pdfFalso() {
    QByteArray b("%PDF-1.4\n");
    for (int i = 0; i < 5000; ++i) b.append(static_cast<char>(i % 256));
    return b;
}

// Builds the same message for every test; only the recipient address varies.
MensagemEmail mensagem(const QString& para) {
    MensagemEmail m;
    m.remetente = QStringLiteral("cobranca@acucar.com.br");
    m.nomeRemetente = QStringLiteral("Açúcar & Cia.");
    m.destinatarios = {para};
    m.nomeDestinatario = QStringLiteral("JOSÉ ANTÔNIO DA CONCEIÇÃO");
    m.assunto = kAssunto;
    m.corpo = kCorpo;
    m.anexos = {AnexoEmail{QStringLiteral("boletos-José Conceição.pdf"), pdfFalso()}};
    return m;
}

// Returns an empty array when the file cannot be opened, so a missing attachment fails the
// comparison with pdfFalso() instead of stopping the test.
QByteArray lerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One parameter row. opcaoTls and the certificate paths go to the server, and seguranca is what
// the client is asked to use.
struct Modo {
    const char* nome;
    SegurancaSmtp seguranca;
    const char* opcaoTls;  // servidor_smtp.py's option, or nullptr
    bool autenticacao;
};

class EnvioSmtpModos : public ::testing::TestWithParam<Modo> {};

// For each mode, three messages go through one EnvioSmtp. The test checks that they used a single
// connection and that every header, the body and the attachment arrive unchanged.
TEST_P(EnvioSmtpModos, UmaConexaoParaTodasAsMensagensComAcentosIntactos) {
    const Modo modo = GetParam();
    CertificadoTeste certificado;
    ASSERT_TRUE(certificado.ok());
    QStringList opcoes;
    // The TLS option is followed by the certificate and key paths it needs.
    if (modo.opcaoTls) opcoes << QString::fromLatin1(modo.opcaoTls) << certificado.certificado() << certificado.chave();
    if (modo.autenticacao)
        opcoes << QStringLiteral("--usuario") << QStringLiteral("cobrança") << QStringLiteral("--senha")
               << QStringLiteral("s3nh@ç");
    ServidorSmtpTeste servidor(opcoes);
    ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();

    ServidorSmtp s;
    s.host = QStringLiteral("127.0.0.1");
    s.porta = servidor.porta();
    s.seguranca = modo.seguranca;
    s.autoridades = certificado.certificado();
    s.autenticacao = modo.autenticacao;
    s.usuario = QStringLiteral("cobrança");
    s.senha = QStringLiteral("s3nh@ç");
    EnvioSmtp envio(s);
    const QStringList para{QStringLiteral("a@cliente.com.br"), QStringLiteral("b@cliente.com.br"),
                           QStringLiteral("c@cliente.com.br")};
    for (const QString& p : para) {
        const ResultadoEnvio r = envio.enviar(mensagem(p));
        ASSERT_TRUE(r.aceita()) << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("250"))) << r.mensagem.toStdString();
    }
    // Three sends on one EnvioSmtp must have opened exactly one connection.
    EXPECT_EQ(envio.conexoesAbertas(), 1);

    const auto recebidas = servidor.recebidas();
    ASSERT_EQ(recebidas.size(), 3);
    QSet<QString> conexoes;
    for (int i = 0; i < 3; ++i) {
        const auto& r = recebidas[i];
        // Collects the second element of each recorded peer. Exactly one distinct value over the
        // three messages shows that they shared a connection.
        conexoes << r.envelope[QStringLiteral("peer")].toArray()[1].toVariant().toString();
        EXPECT_EQ(r.envelope[QStringLiteral("to")].toArray()[0].toString(), para[i]);
        // The server records TLS as true exactly when it was started with a TLS option.
        EXPECT_EQ(r.envelope[QStringLiteral("tls")].toBool(), modo.opcaoTls != nullptr);
        if (modo.autenticacao) {
            EXPECT_EQ(r.envelope[QStringLiteral("login")].toString(), QStringLiteral("cobrança"));
        }
        EXPECT_EQ(r.lida[QStringLiteral("assunto")].toString(), kAssunto);
        EXPECT_EQ(r.lida[QStringLiteral("nomePara")].toString(), QStringLiteral("JOSÉ ANTÔNIO DA CONCEIÇÃO"));
        EXPECT_TRUE(r.lida[QStringLiteral("de")].toString().contains(QStringLiteral("Açúcar & Cia.")))
            << r.lida[QStringLiteral("de")].toString().toStdString();
        // Compared as std::string so that a mismatch prints readable text.
        EXPECT_EQ(r.lida[QStringLiteral("corpo")].toString().toStdString(), kCorpo.toStdString());
        const QJsonArray anexos = r.lida[QStringLiteral("anexos")].toArray();
        ASSERT_EQ(anexos.size(), 1);
        const QJsonObject anexo = anexos[0].toObject();
        EXPECT_EQ(anexo[QStringLiteral("nome")].toString().toStdString(), "boletos-José Conceição.pdf");
        EXPECT_EQ(anexo[QStringLiteral("tipo")].toString(), QStringLiteral("application/pdf"));
        EXPECT_EQ(lerArquivo(anexo[QStringLiteral("arquivo")].toString()), pdfFalso());
    }
    EXPECT_EQ(conexoes.size(), 1) << "cada mensagem abriu uma conexão";
}

// Five modes: plain text, STARTTLS and implicit TLS, the last two with and without login. The
// lambda turns each nome into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Seguranca, EnvioSmtpModos,
                         ::testing::Values(Modo{"SemCriptografia", SegurancaSmtp::Nenhuma, nullptr, false},
                                           Modo{"StartTls", SegurancaSmtp::StartTls, "--starttls", false},
                                           Modo{"StartTlsComSenha", SegurancaSmtp::StartTls, "--starttls", true},
                                           Modo{"TlsImplicito", SegurancaSmtp::TlsImplicito, "--tls", false},
                                           Modo{"TlsImplicitoComSenha", SegurancaSmtp::TlsImplicito, "--tls", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The 3-second limit keeps the mute-server case short and is the figure its expected message
// quotes.
ServidorSmtp servidorEm(int porta, SegurancaSmtp seguranca = SegurancaSmtp::Nenhuma) {
    ServidorSmtp s;
    s.host = QStringLiteral("127.0.0.1");
    s.porta = porta;
    s.seguranca = seguranca;
    s.tempoLimiteSegundos = 3;
    return s;
}

// Failures that make the server unusable stop a run: each says why.
TEST(EnvioSmtp, ServidorInutilizavelDizPorque) {
    CertificadoTeste certificado;
    ASSERT_TRUE(certificado.ok());
    const QStringList starttls{QStringLiteral("--starttls"), certificado.certificado(), certificado.chave()};
    struct Caso {
        const char* nome;
        QStringList opcoes;
        SegurancaSmtp seguranca;
        bool senhaErrada;
        bool confiarNoCertificado;
        QString esperado;
    };
    // Each case breaks one thing. First, the certificate is left untrusted. Second, the password
    // is wrong and the server answers 535. Third, STARTTLS is demanded of a server started without
    // it. Fourth, the server never answers.
    const Caso casos[] = {
        {"certificado desconhecido", starttls, SegurancaSmtp::StartTls, false, false, QStringLiteral("certificado")},
        {"senha errada",
         starttls + QStringList{QStringLiteral("--usuario"), QStringLiteral("u"), QStringLiteral("--senha"),
                                QStringLiteral("certa")},
         SegurancaSmtp::StartTls, true, true, QStringLiteral("recusou o usuário ou a senha: 535")},
        {"sem STARTTLS", {}, SegurancaSmtp::StartTls, false, true, QStringLiteral("não oferece STARTTLS")},
        {"servidor mudo",
         {QStringLiteral("--mudo")},
         SegurancaSmtp::Nenhuma,
         false,
         true,
         QStringLiteral("não respondeu em 3 s")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ServidorSmtpTeste servidor(c.opcoes);
        ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();
        ServidorSmtp s = servidorEm(servidor.porta(), c.seguranca);
        // Only the unknown-certificate case leaves autoridades empty, so the self-signed
        // certificate cannot be verified.
        if (c.confiarNoCertificado) s.autoridades = certificado.certificado();
        if (c.senhaErrada) {
            s.autenticacao = true;
            s.usuario = QStringLiteral("u");
            s.senha = QStringLiteral("errada");
        }
        EnvioSmtp envio(s);
        QElapsedTimer relogio;
        relogio.start();
        const ResultadoEnvio r = envio.enviar(mensagem(QStringLiteral("a@cliente.com.br")));
        EXPECT_EQ(r.tipo, ResultadoEnvio::Tipo::ServidorFora) << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.contains(c.esperado)) << r.mensagem.toStdString();
        // Even the mute server, with its 3 s limit, must give up well inside 15 s.
        EXPECT_LT(relogio.elapsed(), 15000);
        // None of these failures may leave a delivered message behind.
        EXPECT_TRUE(servidor.recebidas().isEmpty());
    }
    // Port 1 with no test server started: the connection itself fails, which is also reported as
    // ServidorFora.
    EnvioSmtp semServidor(servidorEm(1));
    EXPECT_EQ(semServidor.enviar(mensagem(QStringLiteral("a@cliente.com.br"))).tipo,
              ResultadoEnvio::Tipo::ServidorFora);
}

// A refused address and a dropped connection fail that message only; the
// next one goes through.
TEST(EnvioSmtp, FalhaDeUmaMensagemNaoParaAsSeguintes) {
    // The options make the server refuse one address and drop a connection partway through. The
    // run then sees a refusal, an acceptance, an interruption and another acceptance.
    ServidorSmtpTeste servidor({QStringLiteral("--recusar"), QStringLiteral("nao.existe@cliente.com.br"),
                                QStringLiteral("--derrubar-no"), QStringLiteral("2")});
    ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();
    EnvioSmtp envio(servidorEm(servidor.porta()));

    const ResultadoEnvio recusada = envio.enviar(mensagem(QStringLiteral("nao.existe@cliente.com.br")));
    EXPECT_EQ(recusada.tipo, ResultadoEnvio::Tipo::Recusada);
    EXPECT_TRUE(recusada.mensagem.contains(QStringLiteral("550 5.1.1 Caixa postal inexistente")))
        << recusada.mensagem.toStdString();

    EXPECT_TRUE(envio.enviar(mensagem(QStringLiteral("a@cliente.com.br"))).aceita());
    const ResultadoEnvio caiu = envio.enviar(mensagem(QStringLiteral("b@cliente.com.br")));
    EXPECT_EQ(caiu.tipo, ResultadoEnvio::Tipo::Interrompida) << caiu.mensagem.toStdString();
    EXPECT_TRUE(envio.enviar(mensagem(QStringLiteral("c@cliente.com.br"))).aceita());

    const auto recebidas = servidor.recebidas();
    // Only a and c arrive; the refused and the interrupted messages leave nothing behind.
    ASSERT_EQ(recebidas.size(), 2);
    EXPECT_EQ(recebidas[0].envelope[QStringLiteral("to")].toArray()[0].toString(), QStringLiteral("a@cliente.com.br"));
    EXPECT_EQ(recebidas[1].envelope[QStringLiteral("to")].toArray()[0].toString(), QStringLiteral("c@cliente.com.br"));
    // libcurl closes the connection after a refusal, as after a drop: the
    // next message opens a new one.
    EXPECT_EQ(envio.conexoesAbertas(), 3);
}

// The client points at port 1, where no server runs. Getting Recusada instead of ServidorFora
// shows the address was rejected before any connection was tried.
TEST(EnvioSmtp, EnderecosSaoConferidosAntesDeConectar) {
    EnvioSmtp envio(servidorEm(1));
    // The second address embeds CR LF and would add a Bcc header if it reached the message
    // unchecked.
    for (const QString& ruim :
         {QStringLiteral("sem-arroba"), QStringLiteral("a@b.com\r\nBcc: x@y.com"), QStringLiteral("a b@c.com")}) {
        const ResultadoEnvio r = envio.enviar(mensagem(ruim));
        EXPECT_EQ(r.tipo, ResultadoEnvio::Tipo::Recusada) << ruim.toStdString();
    }
    // The separators ';' and ',' split the list, and the blanks around each address are dropped.
    EXPECT_EQ(MimeEmail::enderecos(QStringLiteral(" a@b.com; c@d.com ,e@f.com ")),
              (QStringList{QStringLiteral("a@b.com"), QStringLiteral("c@d.com"), QStringLiteral("e@f.com")}));
}

}  // namespace
