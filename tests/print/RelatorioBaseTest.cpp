// The report base: the same pages to PDF, images, HTML, the printer and the
// preview, each read back the way a user's program would read it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "print/base/DocumentoRelatorio.h"
#include "print/base/PaginaMm.h"
#include "print/base/SaidaArquivo.h"
#include "support/FerramentasPdf.h"
#include "widgets/print/ImpressaoRelatorio.h"
#include "widgets/print/VisualizacaoRelatorio.h"

using namespace cobrantex::relatorios;
using namespace cobrantex::teste;

namespace {

// A few A4 pages and, optionally, a last page of thermal paper; a frame and
// a title drawn as a reused drawing, the page number, a right-aligned text
// and a black block.
class DocumentoTeste : public DocumentoRelatorio {
public:
    // tiraNoFim makes the last page an 80 x 150 mm thermal strip; every other page is A4.
    explicit DocumentoTeste(int paginas, bool tiraNoFim = false) : paginas_(paginas), tira_(tiraNoFim) {}

    int QuantidadePaginas() const override { return paginas_; }
    // Sizes are in millimetres, and p is zero-based, so paginas_ - 1 is the last page.
    QSizeF TamanhoPagina(int p) const override { return tira_ && p == paginas_ - 1 ? QSizeF(80, 150) : kA4Mm; }
    QString Titulo() const override { return QStringLiteral("Relatório de teste"); }
    QString TextoPagina(int p) const override { return QStringLiteral("Página %1").arg(p + 1); }

    // Records which pages were painted, and how often, so the preview test can check that
    // off-screen pages are never drawn.
    void PintarPagina(int p, QPainter& pintor) const override {
        pintadas.insert(p);
        ++vezes;
        PaginaMm pagina(pintor);
        // The frame and title are drawn through Fixo under the key "moldura". The 40-page test
        // expects exactly one form object in the PDF for this drawing.
        pagina.Fixo(QStringLiteral("moldura"), [&] {
            pagina.Retangulo(QRectF(10, 10, 60, 120), 0.5);
            pagina.Texto(20, 20, QStringLiteral("Relatório de ação"), {10, true});
        });
        pagina.Texto(20, 30, QStringLiteral("Página %1").arg(p + 1), {12});
        // Right-aligned at x = 70 mm, so the text ends at 70 mm rather than starting there.
        pagina.Texto(70, 50, QStringLiteral("fim à direita"), {8}, Qt::AlignRight);
        // The block spans 20–60 mm across and 60–70 mm down. The tests probe (40, 65) inside it
        // and (40, 75) just below it.
        pagina.Preencher(QRectF(20, 60, 40, 10));
    }

    // Mutable because PintarPagina is const.
    mutable std::set<int> pintadas;
    mutable int vezes = 0;

private:
    int paginas_;
    bool tira_;
};

class RelatorioBase : public ::testing::Test {
protected:
    void SetUp() override {
        GarantirAplicacao();
        ASSERT_TRUE(pasta_.isValid());
    }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }

    QTemporaryDir pasta_;
};

// Converts millimetres to pixels as mm / 25.4 × dpi. For example, 40 mm at 100 dpi gives 157.48,
// rounded to pixel 157. Lightness below 80 counts as ink.
bool Escuro(const QImage& imagem, double xMm, double yMm, int dpi) {
    const QColor c = imagem.pixelColor(qRound(xMm / 25.4 * dpi), qRound(yMm / 25.4 * dpi));
    return c.lightness() < 80;
}

// Position of a word in the PDF, in points, from pdftotext -bbox.
QRectF CaixaDaPalavra(const QString& pdf, const QString& palavra) {
    const QString html = Executar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                               "yMax=\"([0-9.]+)\">%1</word>")
                                    .arg(QRegularExpression::escape(palavra)));
    const auto m = re.match(html);
    if (!m.hasMatch()) return {};
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// Points per millimetre, about 2.835; for example, 20 mm is 56.69 pt.
constexpr double kPt = 72.0 / 25.4;

}  // namespace

TEST_F(RelatorioBase, PdfComTextoFontesEmbutidasETamanhosDePagina) {
    DocumentoTeste documento(3, true);
    const QString pdf = Caminho(QStringLiteral("saida.pdf"));
    ASSERT_TRUE(GravarPdf(documento, pdf));

    EXPECT_EQ(PaginasPdf(pdf), 3);
    // A4 (210 × 297 mm) is 595.276 × 841.89 pt. The 80 × 150 mm strip is 226.772 × 425.197 pt.
    EXPECT_EQ(TamanhosPaginasPdf(pdf),
              (QStringList{QStringLiteral("595.276 x 841.89"), QStringLiteral("595.276 x 841.89"),
                           QStringLiteral("226.772 x 425.197")}));
    const QString texto = TextoPdf(pdf);
    for (const char* esperado : {"Relatório de ação", "Página 1", "Página 2", "Página 3", "fim à direita"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(Executar(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Relatório de teste")));

    const QStringList fontes = FontesPdf(pdf);
    // Each font line must carry a "+LiberationSans" subset name and "yes yes yes" in its embedded,
    // subset and unicode columns.
    ASSERT_EQ(fontes.size(), 2) << fontes.join('\n').toStdString();
    for (const QString& linha : fontes) {
        EXPECT_TRUE(linha.contains(QLatin1String("+LiberationSans"))) << linha.toStdString();
        EXPECT_TRUE(linha.contains(QRegularExpression(QStringLiteral("yes +yes +yes")))) << linha.toStdString();
    }
}

TEST_F(RelatorioBase, TextoNoLugarPedidoEmMilimetros) {
    DocumentoTeste documento(1);
    const QString pdf = Caminho(QStringLiteral("posicao.pdf"));
    ASSERT_TRUE(GravarPdf(documento, pdf));
    const QRectF pagina = CaixaDaPalavra(pdf, QStringLiteral("Página"));
    EXPECT_NEAR(pagina.left(), 20 * kPt, 0.5);
    // The baseline is at 30 mm: the word's box straddles it.
    EXPECT_LT(pagina.top(), 30 * kPt);
    EXPECT_GT(pagina.bottom(), 29 * kPt);
    const QRectF direita = CaixaDaPalavra(pdf, QStringLiteral("direita"));
    EXPECT_NEAR(direita.right(), 70 * kPt, 0.5) << "right-aligned text ends where asked";
}

TEST_F(RelatorioBase, DesenhoFixoGravadoUmaVezEPostoEmCadaPagina) {
    DocumentoTeste documento(40);
    const QString pdf = Caminho(QStringLiteral("fixo.pdf"));
    ASSERT_TRUE(GravarPdf(documento, pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Forty pages but one form object: the Fixo drawing is written once and placed on each page.
    EXPECT_EQ(f.readAll().count("/Subtype /Form"), 1);
    const QString texto = TextoPdf(pdf);
    EXPECT_EQ(texto.count(QStringLiteral("Relatório de ação")), 40);

    // PaginaPdfComoPng counts pages from 1, so 40 is the last page.
    const QImage ultima(PaginaPdfComoPng(pdf, 40, 100, pasta_.path()));
    ASSERT_FALSE(ultima.isNull());
    // x = 10 mm is the frame's left edge, and y = 70 mm lies within its 10–130 mm height.
    EXPECT_TRUE(Escuro(ultima, 10, 70, 100)) << "frame of the reused drawing on the last page";
    EXPECT_TRUE(Escuro(ultima, 40, 65, 100)) << "black block";
    EXPECT_FALSE(Escuro(ultima, 40, 75, 100));
}

TEST_F(RelatorioBase, ImagemDaPaginaIgualAoPdf) {
    DocumentoTeste documento(1);
    const QImage imagem = ImagemPagina(documento, 0, kDpiImagens);
    // 1654 × 2339 is A4 at 200 dpi: 210 / 25.4 × 200 ≈ 1653.5, and 297 / 25.4 × 200 ≈ 2338.6.
    EXPECT_EQ(imagem.size(), QSize(1654, 2339));
    EXPECT_EQ(imagem.format(), QImage::Format_RGB32);
    EXPECT_TRUE(Escuro(imagem, 40, 65, kDpiImagens));
    EXPECT_TRUE(Escuro(imagem, 10, 70, kDpiImagens));
    EXPECT_FALSE(Escuro(imagem, 40, 75, kDpiImagens));

    // The same page through the PDF and poppler: the ink lands in the same
    // places (text rasterisers differ by a few pixels at the edges).
    const QString pdf = Caminho(QStringLiteral("comparar.pdf"));
    ASSERT_TRUE(GravarPdf(documento, pdf));
    const QImage doPdf = QImage(PaginaPdfComoPng(pdf, 1, 100, pasta_.path())).convertToFormat(QImage::Format_RGB32);
    const QImage daImagem = ImagemPagina(documento, 0, 100);
    // The two rasterisations may round the page size differently by one pixel, so only the shared
    // area is compared.
    ASSERT_LE((doPdf.size() - daImagem.size()).width(), 1) << "pixel sizes differ only by rounding";
    ASSERT_LE(std::abs((doPdf.size() - daImagem.size()).height()), 1);
    const QSize comum = doPdf.size().boundedTo(daImagem.size());
    // Ink is any pixel with lightness below 128. The PDF must have more than 1000 ink pixels, the
    // two totals must agree within 10%, and at least 80% of the PDF's ink must also be ink in the
    // image.
    int tintaPdf = 0, tintaImagem = 0, emComum = 0;
    for (int y = 0; y < comum.height(); ++y)
        for (int x = 0; x < comum.width(); ++x) {
            const bool a = doPdf.pixelColor(x, y).lightness() < 128;
            const bool b = daImagem.pixelColor(x, y).lightness() < 128;
            tintaPdf += a;
            tintaImagem += b;
            emComum += a && b;
        }
    EXPECT_GT(tintaPdf, 1000);
    EXPECT_NEAR(tintaPdf, tintaImagem, tintaPdf * 0.1);
    EXPECT_GT(emComum, tintaPdf * 0.8);
}

// What a report may draw through QPainter alone: a clipped fill, a path,
// a rotated rectangle and a picture, the same in the PDF as on screen.
class DocumentoDesenhos : public DocumentoRelatorio {
public:
    int QuantidadePaginas() const override { return 1; }
    // The painter works in the same millimetre units the tests probe. For example, (35, 35) lies
    // inside the 20–50 mm clip.
    void PintarPagina(int, QPainter& p) const override {
        p.save();
        // The fill covers 100 × 100, but only the 30 × 30 clip should be inked. save/restore keeps
        // the clip from reaching the later drawings.
        p.setClipRect(QRectF(20, 20, 30, 30));
        p.fillRect(QRectF(0, 0, 100, 100), Qt::black);
        p.restore();
        QPainterPath triangulo;
        triangulo.moveTo(120, 20);
        triangulo.lineTo(180, 20);
        triangulo.lineTo(150, 60);
        triangulo.closeSubpath();
        p.fillPath(triangulo, Qt::black);
        p.save();
        // The 20 mm square is turned 45° about (60, 150). A corner then sits 10√2 ≈ 14.1 mm above
        // the centre, so (60, 137) is inked. The point (51, 141) is 9 + 9 = 18 > 14.1 from the
        // centre in the diamond's measure, so it is blank, although it lay inside the unturned
        // square.
        p.translate(60, 150);
        p.rotate(45);
        p.fillRect(QRectF(-10, -10, 20, 20), Qt::black);
        p.restore();
        // A solid red picture, so the test can check that colour survives, not just ink.
        QImage vermelho(40, 20, QImage::Format_RGB32);
        vermelho.fill(Qt::red);
        p.drawImage(QRectF(120, 130, 40, 20), vermelho);
    }
};

TEST_F(RelatorioBase, DesenhosDoQPainterNoPdf) {
    DocumentoDesenhos documento;
    const QString pdf = Caminho(QStringLiteral("desenhos.pdf"));
    ASSERT_TRUE(GravarPdf(documento, pdf));
    const QImage pagina(PaginaPdfComoPng(pdf, 1, 100, pasta_.path()));
    ASSERT_FALSE(pagina.isNull());
    EXPECT_TRUE(Escuro(pagina, 35, 35, 100)) << "inside the clip";
    EXPECT_FALSE(Escuro(pagina, 10, 10, 100)) << "outside the clip";
    EXPECT_FALSE(Escuro(pagina, 60, 60, 100)) << "outside the clip";
    EXPECT_TRUE(Escuro(pagina, 150, 30, 100)) << "inside the triangle";
    EXPECT_FALSE(Escuro(pagina, 125, 55, 100)) << "beside the triangle";
    EXPECT_TRUE(Escuro(pagina, 60, 137, 100)) << "corner of the turned square, straight above its centre";
    EXPECT_FALSE(Escuro(pagina, 51, 141, 100)) << "where the square was before turning";
    // The point at 140 mm, 140 mm lies inside the picture's rectangle of 120–160 × 130–150 mm.
    const QColor imagem = pagina.pixelColor(qRound(140 / 25.4 * 100), qRound(140 / 25.4 * 100));
    EXPECT_GT(imagem.red(), 200);
    EXPECT_LT(imagem.green(), 60);
}

TEST_F(RelatorioBase, ImagensNumeradasComTresDigitos) {
    DocumentoTeste documento(3);
    const QString prefixo = Caminho(QStringLiteral("boleto"));
    // Files are numbered with three digits after the prefix. At 50 dpi, A4 is 413 × 585 pixels
    // (210 / 25.4 × 50 ≈ 413.4, 297 / 25.4 × 50 ≈ 584.6).
    const QStringList arquivos = GravarImagens(documento, prefixo, 50);
    EXPECT_EQ(arquivos, (QStringList{prefixo + "001.bmp", prefixo + "002.bmp", prefixo + "003.bmp"}));
    for (const QString& a : arquivos) {
        const QImage lida(a, "BMP");
        EXPECT_EQ(lida.size(), QSize(413, 585)) << a.toStdString();
    }

    // Cancelled on the second page: the run leaves no file behind.
    const QString outro = Caminho(QStringLiteral("cancelado"));
    // The callback gets the pages done and the total; returning false stops the run. Once two
    // pages are done the run stops, the result is empty, and even the first file must be gone.
    EXPECT_TRUE(GravarImagens(documento, outro, 50, [](int feitas, int) { return feitas < 2; }).isEmpty());
    EXPECT_FALSE(QFile::exists(outro + "001.bmp"));
    EXPECT_FALSE(QFile::exists(outro + "002.bmp"));
}

TEST_F(RelatorioBase, HtmlComUmaImagemETextoPorPagina) {
    DocumentoTeste documento(2);
    const QString html = Caminho(QStringLiteral("saida.html"));
    ASSERT_TRUE(GravarHtml(documento, html));
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(f.readAll());
    // One <img> per page, the document title in <title>, and each page's text alongside.
    EXPECT_EQ(conteudo.count(QStringLiteral("<img")), 2);
    EXPECT_TRUE(conteudo.contains(QStringLiteral("<title>Relatório de teste</title>")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Página 2")));
}

TEST_F(RelatorioBase, ArquivoNaoGravadoOuCanceladoDeixaOQueHavia) {
    DocumentoTeste documento(3);
    // A missing folder must raise ErroRelatorio rather than return. Its message begins with the
    // fixed phrase and then names the path.
    try {
        GravarPdf(documento, Caminho(QStringLiteral("nao/existe/saida.pdf")));
        ADD_FAILURE() << "a folder that does not exist must be refused";
    } catch (const ErroRelatorio& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo:\n"))) << e.what();
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("nao/existe/saida.pdf")));
    }

    const QString pdf = Caminho(QStringLiteral("anterior.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("o que havia");
    }
    // A cancelled run returns false and leaves the earlier contents of the file byte for byte.
    EXPECT_FALSE(GravarPdf(documento, pdf, [](int feitas, int) { return feitas < 2; }));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("o que havia"));
}

TEST_F(RelatorioBase, ImpressoraRecebeCadaPaginaComSeuPapel) {
    DocumentoTeste documento(3, true);
    QPrinter impressora(QPrinter::HighResolution);
    const QString pdf = Caminho(QStringLiteral("impressora.pdf"));
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    // Pages 2 and 3 are requested. The text checks show this range is one-based and inclusive, and
    // its second page is the 80 mm strip.
    ASSERT_TRUE(ImprimirEm(documento, impressora, 2, 3));
    EXPECT_EQ(PaginasPdf(pdf), 2);
    const QStringList tamanhos = TamanhosPaginasPdf(pdf);
    ASSERT_EQ(tamanhos.size(), 2);
    // Qt's printer rounds the paper to whole points.
    EXPECT_NEAR(tamanhos[1].section(QLatin1Char(' '), 0, 0).toDouble(), 80 * kPt, 0.5) << tamanhos[1].toStdString();
    const QString texto = TextoPdf(pdf);
    EXPECT_FALSE(texto.contains(QStringLiteral("Página 1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 2")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 3")));

    // A printer name that does not exist falls back to the default printer.
    EXPECT_EQ(ImpressoraDisponivel(QStringLiteral("Boletos que não existe")), ImpressoraDisponivel(QString()));
}

TEST_F(RelatorioBase, VisualizacaoAbreNaPrimeiraPaginaSemPintarAsOutras) {
    // A thousand pages makes any eager painting show up. At most 3 pages may be painted on
    // opening, and at most 6 after jumping to the last page.
    DocumentoTeste documento(1000);
    VisualizacaoRelatorio janela(documento, {QStringLiteral("Boletos de teste"), Caminho(QStringLiteral("v.pdf")), {}});
    janela.resize(900, 700);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Boletos de teste"));
    EXPECT_EQ(janela.PaginaAtual(), 0);
    EXPECT_TRUE(documento.pintadas.count(0));
    EXPECT_LE(documento.pintadas.size(), 3u) << "only the pages on screen are painted";
    // The page spin box shows the total as its suffix.
    EXPECT_EQ(janela.findChild<QSpinBox*>(QStringLiteral("numeroPagina"))->suffix(), QStringLiteral(" de 1000"));

    // IrParaPagina is zero-based, so 999 is the last page.
    janela.IrParaPagina(999);
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.PaginaAtual(), 999);
    EXPECT_TRUE(documento.pintadas.count(999));
    EXPECT_LE(documento.pintadas.size(), 6u);

    const QString pdf = Caminho(QStringLiteral("da-visualizacao.pdf"));
    // Saving from the preview writes all 1000 pages, not just the painted ones, and the status
    // label then shows the path.
    EXPECT_TRUE(janela.SalvarPdfEm(pdf));
    EXPECT_EQ(PaginasPdf(pdf), 1000);
    EXPECT_TRUE(janela.findChild<QLabel*>(QStringLiteral("situacao"))->text().contains(pdf));

    // With empty options the window falls back to the default title.
    VisualizacaoRelatorio semTitulo(documento, {});
    EXPECT_EQ(semTitulo.windowTitle(), QStringLiteral("Visualização de impressão"));
}
