// cobrantex-boleto pdf: the real program, without a display.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/FerramentasPdf.h"

using namespace cobrantex;

namespace {

// Exit code of the process, with stdout and stderr decoded as UTF-8.
struct Resultado {
    int status;
    QString saida;
    QString erro;
};

// Runs the built binary with DISPLAY and QT_QPA_PLATFORM removed from a copy of the environment,
// so the command must work headless. It waits up to 60 seconds.
Resultado Rodar(const QStringList& argumentos) {
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("DISPLAY"));
    ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(COBRANTEX_BOLETO_BIN), argumentos);
    processo.waitForFinished(60000);
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

// ITAU_DADOS is a path supplied at compile time; both tests read the same run file.
const QString kExecucao = QStringLiteral(ITAU_DADOS "/execucao-itau.json");

TEST(ComandoPdf, BoletosDaExecucaoNoLayoutPedido) {
    teste::GarantirAplicacao();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("carne.pdf"));
    // --hoje pins "today", so the date-dependent fields in the digitable line stay fixed.
    const Resultado r = Rodar({"pdf", kExecucao, "-o", pdf, "--layout", "lCarne", "--hoje", "2026-12-14"});
    ASSERT_EQ(r.status, 0) << r.erro.toStdString();
    // On success the command prints the path of the PDF it wrote on stdout.
    EXPECT_EQ(r.saida.trimmed(), pdf);
    EXPECT_EQ(teste::PaginasPdf(pdf), 1) << "two instalments on one carnê page";
    const QString texto = teste::TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("Autenticar no Verso"));
    EXPECT_TRUE(texto.contains("34191.09123 34567.800056 71234.570001 7 16920000150075")) << texto.toStdString();
    const QStringList codigos = teste::CodigosLidos(teste::PaginaPdfComoPng(pdf, 1, 200, pasta.path()));
    EXPECT_EQ(codigos.size(), 2);
    // The code string is compared with the "I2/5:" prefix that CodigosLidos adds.
    EXPECT_TRUE(codigos.contains("I2/5:34197169200001500751091234567800057123457000"));

    // Without a name the layout is lPadrao; the extension is always .pdf.
    const Resultado padrao = Rodar({"pdf", kExecucao, "-o", pasta.filePath("padrao")});
    ASSERT_EQ(padrao.status, 0) << padrao.erro.toStdString();
    EXPECT_EQ(teste::PaginasPdf(pasta.filePath("padrao.pdf")), 2);
}

TEST(ComandoPdf, ErrosDeUsoEDoMotor) {
    QTemporaryDir pasta;
    struct Caso {
        QStringList argumentos;
        int status;
        const char* mensagem;
    };
    const QString pdf = pasta.filePath("x.pdf");
    // Usage errors exit with status 2; a failure to write the output exits with 1. Each case is
    // checked for both its status and its stderr text.
    for (const Caso& caso :
         {Caso{{"pdf", kExecucao}, 2, "informe o arquivo PDF com -o"},
          Caso{{"pdf", kExecucao, "-o", pdf, "--layout", "lA5"}, 2, "layout desconhecido \"lA5\""},
          Caso{{"pdf", pasta.filePath("nao.json"), "-o", pdf}, 2, "arquivo não encontrado"},
          Caso{{"pdf", kExecucao, "-o", pasta.filePath("sem/pasta/x.pdf")}, 1, "Não foi possível gravar o arquivo"}}) {
        const Resultado r = Rodar(caso.argumentos);
        EXPECT_EQ(r.status, caso.status) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.erro.contains(QString::fromUtf8(caso.mensagem))) << r.erro.toStdString();
    }
    // None of the failing runs may leave x.pdf behind.
    EXPECT_FALSE(QFile::exists(pdf));

    // A beneficiary without a name: the engine's message, status 1.
    QFile execucao(kExecucao);
    ASSERT_TRUE(execucao.open(QIODevice::ReadOnly));
    QByteArray json = execucao.readAll();
    // The match is on the exact text in the run file. If that text changes, nothing is replaced,
    // and the check on status 1 fails.
    json.replace("\"Nome\": \"Cobrantex Comércio Ltda\"", "\"Nome\": \"\"");
    const QString semNome = pasta.filePath("sem-nome.json");
    QFile f(semNome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
    f.close();
    const Resultado r = Rodar({"pdf", semNome, "-o", pdf});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erro.contains("Nome do cedente não informado")) << r.erro.toStdString();
}

}  // namespace
