/*
 * Checks how ArquivoCsv turns values into spreadsheet fields and writes a file. The static helpers
 * Texto, Valor and Data each return one finished field. Linha takes a row of such fields, and
 * Concluir returns a Resultado whose mensagem explains a failure. The target path keeps its
 * previous content until Concluir succeeds, so a writer dropped without concluding leaves the old
 * file as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/ArquivoCsv.h"

using boleto::Money;

namespace {

// Returns the file's bytes, or the marker text "(sem arquivo)" when the file cannot be opened, so
// a missing file never matches an expected empty content.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

TEST(ArquivoCsvTest, CamposComoUmaPlanilhaBrasileiraLe) {
    struct Caso {
        QString texto;
        QString campo;
    };
    // Each case pairs an input with the exact field expected. Text without special characters
    // passes through unchanged, accents included. A semicolon, double quote or line break wraps
    // the field in quotes, with inner quotes doubled. A leading =, +, - or @ gets an apostrophe in
    // front. In the =HYPERLINK case both rules apply: the apostrophe goes on first and the quoting
    // then wraps it. A null QString yields an empty field.
    const Caso casos[] = {
        {QStringLiteral("JOSÉ DA CONCEIÇÃO"), QStringLiteral("JOSÉ DA CONCEIÇÃO")},
        {QStringLiteral("A;B"), QStringLiteral("\"A;B\"")},
        {QStringLiteral("O \"BOM\" PREÇO"), QStringLiteral("\"O \"\"BOM\"\" PREÇO\"")},
        {QStringLiteral("LINHA\nNOVA"), QStringLiteral("\"LINHA\nNOVA\"")},
        {QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\"")},
        {QStringLiteral("+55"), QStringLiteral("'+55")},
        {QStringLiteral("-1"), QStringLiteral("'-1")},
        {QStringLiteral("@SOMA"), QStringLiteral("'@SOMA")},
        {QString(), QString()},
    };
    for (const Caso& c : casos) EXPECT_EQ(ArquivoCsv::Texto(c.texto), c.campo) << c.texto.toStdString();

    // Valor keeps two decimals after a comma and adds no thousands separator, so 1234567,891
    // becomes 1234567,89.
    EXPECT_EQ(ArquivoCsv::Valor(*Money::parse("1234567,891")), QStringLiteral("1234567,89"));
    // 0,005 lies exactly halfway between 0,00 and 0,01, and rounding to the even cent gives 0,00.
    EXPECT_EQ(ArquivoCsv::Valor(*Money::parse("0,005")), QStringLiteral("0,00"));  // half-even, as printed
    // A negative amount keeps its sign and is padded to two decimals, so -12,5 gives -12,50.
    EXPECT_EQ(ArquivoCsv::Valor(*Money::parse("-12,5")), QStringLiteral("-12,50"));
    // Data writes day/month/year with a two-digit day and month, and an invalid QDate gives an
    // empty field.
    EXPECT_EQ(ArquivoCsv::Data(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
    EXPECT_EQ(ArquivoCsv::Data(QDate()), QString());
}

TEST(ArquivoCsvTest, Utf8ComBomPontoEVirgulaECrLf) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("títulos.csv"));
    ArquivoCsv csv(caminho);
    csv.Linha({ArquivoCsv::Texto(QStringLiteral("Número")), ArquivoCsv::Texto(QStringLiteral("Valor"))});
    csv.Linha({ArquivoCsv::Texto(QStringLiteral("Ação")), ArquivoCsv::Valor(Money::fromCents(150))});
    ASSERT_TRUE(csv.Concluir());
    // The expected bytes start with the UTF-8 byte order mark, separate fields with a semicolon
    // and end every row with CRLF; Money::fromCents(150) appears as 1,50.
    EXPECT_EQ(conteudo(caminho), QByteArray("\xEF\xBB\xBFN\xC3\xBAmero;Valor\r\nA\xC3\xA7\xC3\xA3o;1,50\r\n"));
}

TEST(ArquivoCsvTest, ArquivoAnteriorFicaAteOFim) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("r.csv"));
    {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    {
        // Lines given to Linha stay out of the target: the old content is still there after Linha,
        // and also after the object is destroyed without Concluir.
        ArquivoCsv abandonado(caminho);
        abandonado.Linha({QStringLiteral("novo")});
        EXPECT_EQ(conteudo(caminho), QByteArray("antigo"));
    }  // never concluded
    EXPECT_EQ(conteudo(caminho), QByteArray("antigo"));

    const QString semPasta = pasta.filePath(QStringLiteral("nao/existe/r.csv"));
    // When the target's folder does not exist, Concluir fails. The message starts with fixed text,
    // names the path with the platform's native separators, and nothing is created at that path.
    ArquivoCsv impossivel(semPasta);
    impossivel.Linha({QStringLiteral("x")});
    const Resultado<> r = impossivel.Concluir();
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo ")))
        << r.mensagem().toStdString();
    EXPECT_TRUE(r.mensagem().contains(QDir::toNativeSeparators(semPasta)));
    EXPECT_FALSE(QFile::exists(semPasta));
}

}  // namespace
