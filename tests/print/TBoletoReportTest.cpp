// TBoletoReport as the collection screen and the command-line tool use it:
// outputs, file names, logos, the screen's preview and printer, errors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ItauRodada.h"
#include "boleto/EBoleto.h"
#include "print/base/SaidaArquivo.h"
#include "print/base/SaidaInterativa.h"
#include "print/boleto/CodigoBarrasITF.h"
#include "print/boleto/DocumentoBoletos.h"
#include "print/boleto/TBoletoReport.h"
#include "support/FerramentasPdf.h"

using namespace cobrantex;
using boletos::TBoletoReport;

namespace {

// Runs f and returns the message of the boleto::EBoleto it throws, or "(nenhum erro)" when f
// returns normally. Exceptions of any other type are not caught here and reach the test framework
// instead.
std::string erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const boleto::EBoleto& e) {
        return e.what();
    }
    return "(nenhum erro)";
}

// What the screen was asked to do.
class TelaFalsa : public relatorios::SaidaInterativa {
public:
    // Records that a preview was asked for, with the document's page count and the whole options
    // object, so tests can check the title, the PDF path and the print settings the report passed
    // along.
    void Visualizar(const relatorios::DocumentoRelatorio& d, const relatorios::OpcoesVisualizacao& o) override {
        visualizou = true;
        paginas = d.QuantidadePaginas();
        opcoes = o;
    }
    // Replaces only opcoes.impressao, so a title or PDF path left by an earlier Visualizar stays.
    // Returns true, so the report sees a finished print.
    bool Imprimir(const relatorios::DocumentoRelatorio& d, const relatorios::OpcoesImpressao& o) override {
        imprimiu = true;
        paginas = d.QuantidadePaginas();
        opcoes.impressao = o;
        return true;
    }
    // Counts each progress run and runs the work at once. The callback always answers true, so the
    // work never sees a cancellation. The caption is ignored.
    bool ComProgresso(const QString&, const std::function<bool(const relatorios::Progresso&)>& trabalho) override {
        ++progressos;
        return trabalho([](int, int) { return true; });
    }

    // paginas holds the page count from whichever of Visualizar or Imprimir ran last.
    bool visualizou = false;
    bool imprimiu = false;
    int paginas = 0;
    int progressos = 0;
    relatorios::OpcoesVisualizacao opcoes;
};

class TBoletoReportTeste : public ::testing::Test {
protected:
    // The QApplication is created before any Qt drawing. The scenario is filled before the report
    // is bound to its boleto. The logo directory is the temporary folder, so a test that writes
    // 341.bmp there changes the logo.
    void SetUp() override {
        teste::GarantirAplicacao();
        ASSERT_TRUE(pasta_.isValid());
        itau_teste::preencherRodada(c_);
        report_.setBoleto(&c_.boleto);
        report_.setDirLogo(pasta_.path().toStdString());
    }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }
    std::string CaminhoStd(const QString& nome) const { return Caminho(nome).toStdString(); }
    // The colour in the middle of the bank logo's box on the first page.
    QColor CorDoLogo() {
        const auto documento = report_.MontarDocumento();
        const QImage pagina = relatorios::ImagemPagina(*documento, 0, 100);
        // The sampled point is (10+5, 8+5) mm from the page's top-left corner, turned into pixels
        // at the 100 dpi of the render: 15/25.4*100 ≈ 59.06 rounds to 59, and 13/25.4*100 ≈ 51.18
        // rounds to 51.
        return pagina.pixelColor(qRound((10 + 5) / 25.4 * 100), qRound((8 + 5) / 25.4 * 100));
    }

    // Members are destroyed in reverse order, so report_, which holds a pointer to c_.boleto, goes
    // before c_. pasta_ is built first, so SetUp can use it.
    QTemporaryDir pasta_;
    itau_teste::Cenario c_;
    TBoletoReport report_;
};

// A PDF of one title (index 2) is written under the configured name with that title's document
// number appended. The configured name itself is neither changed nor created. Only this title's
// payer is in the text. pdfinfo's output carries the bank, agency and account.
TEST_F(TBoletoReportTeste, PdfDeUmTituloComONumeroDoDocumento) {
    report_.setNomeArquivo(CaminhoStd("boleto.pdf"));
    c_.boleto.ListadeBoletos()[2].GerarPDF();
    const QString pdf = Caminho("boleto_DUP-77.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(teste::PaginasPdf(pdf), 1);
    const QString texto = teste::TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("Comércio Irmãos Reis"));
    EXPECT_FALSE(texto.contains("Padaria São João"));
    EXPECT_EQ(report_.NomeArquivo(), CaminhoStd("boleto.pdf"));
    EXPECT_FALSE(QFile::exists(Caminho("boleto.pdf")));
    const QString info = teste::Executar("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains("Boleto - BANCO ITAU SA Ag:0057- Conta:12345-7")) << info.toStdString();
}

// GerarJPG writes one numbered .bmp per title, three here and no fourth. Each is 1654×2339 px:
// 210/25.4*200 ≈ 1653.5 rounds to 1654, and 297/25.4*200 ≈ 2338.6 rounds to 2339. Afterwards
// NomeArquivo reports the name with a .jpg extension.
TEST_F(TBoletoReportTeste, ImagensNumeradasComOCodigoLegivel) {
    report_.setNomeArquivo(CaminhoStd("boleto"));
    c_.boleto.GerarJPG();
    for (const char* nome : {"boleto001.bmp", "boleto002.bmp", "boleto003.bmp"})
        EXPECT_TRUE(QFile::exists(Caminho(nome))) << nome;
    EXPECT_FALSE(QFile::exists(Caminho("boleto004.bmp")));
    const QImage primeira(Caminho("boleto001.bmp"));
    EXPECT_EQ(primeira.size(), QSize(1654, 2339)) << "A4 at 200 dpi";
    const QString png = Caminho("primeira.png");
    ASSERT_TRUE(primeira.save(png));
    // zbarimg reads the PNG copy. Its single I2/5 result must equal the bank's bar code for the
    // first title, digit for digit.
    const std::string codigo = c_.boleto.Banco().MontarCodigoBarras(c_.boleto.ListadeBoletos()[0]);
    EXPECT_EQ(teste::CodigosLidos(png), QStringList{"I2/5:" + QString::fromStdString(codigo)});
    EXPECT_EQ(report_.NomeArquivo(), CaminhoStd("boleto.jpg"));
}

// From a .pdf name, GerarHTML writes a file with the same base name and .html. It holds one <img
// per title (three) and each title's typeable line as text.
TEST_F(TBoletoReportTeste, HtmlComAsLinhasDigitaveis) {
    report_.setNomeArquivo(CaminhoStd("boletos.pdf"));
    c_.boleto.GerarHTML();
    QFile f(Caminho("boletos.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_EQ(html.count("<img"), 3);
    for (const auto& t : c_.boleto.ListadeBoletos()) {
        const std::string linha = boleto::MontarVisaoBoleto(*t).LinhaDigitavel;
        EXPECT_TRUE(html.contains(QString::fromStdString(linha))) << linha;
    }
}

TEST_F(TBoletoReportTeste, LogoDoArquivoDoEventoOuONomeDoBanco) {
    // Without a logo the bank's name stands in its box (the text also
    // appears in the payment place, hence the count).
    const auto vezesONome = [&] {
        // Prints only the first title to PDF and counts the bank name in its text. It then puts
        // the index back to -1, so the later CorDoLogo calls do not inherit it.
        report_.setNomeArquivo(CaminhoStd("logo.pdf"));
        report_.setFiltro(boleto::fiPDF);
        report_.IndiceImprimirIndividual = 0;
        report_.Imprimir();
        report_.IndiceImprimirIndividual = -1;
        return teste::TextoPdf(Caminho("logo.pdf")).count("BANCO ITAU SA");
    };
    const int semLogo = vezesONome();

    // A 60×20 solid red bitmap named after the bank code, in the logo directory, becomes the logo.
    // The sampled pixel turns red, and the name appears two times fewer.
    QImage vermelho(60, 20, QImage::Format_RGB32);
    vermelho.fill(Qt::red);
    ASSERT_TRUE(vermelho.save(Caminho("341.bmp"), "BMP"));
    EXPECT_EQ(CorDoLogo(), QColor(Qt::red));
    EXPECT_EQ(vezesONome(), semLogo - 2) << "the logo replaces the name in both headers";

    int chamadas = 0;
    // Once set, the event supplies the image instead of the file. It receives 341 and paints blue.
    // Building one document calls it exactly once.
    report_.OnObterLogo = [&](QImage& logo, int banco) {
        ++chamadas;
        EXPECT_EQ(banco, 341);
        logo = QImage(60, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
    };
    EXPECT_EQ(CorDoLogo(), QColor(Qt::blue)) << "the event wins over the file";
    EXPECT_EQ(chamadas, 1) << "once per print run";

    // With neither the event nor the file, CarregaLogo leaves the image it was given untouched,
    // here still null.
    QImage semAlterar;
    report_.OnObterLogo = nullptr;
    QFile::remove(Caminho("341.bmp"));
    report_.CarregaLogo(semAlterar, 341);
    EXPECT_TRUE(semAlterar.isNull());
}

TEST_F(TBoletoReportTeste, FaturaIgualAoPadrao) {
    // lFatura must render exactly like lPadrao: the same page count, and pixel-equal pages at 60
    // dpi.
    report_.setLayOut(boleto::lPadrao);
    const auto padrao = report_.MontarDocumento();
    report_.setLayOut(boleto::lFatura);
    const auto fatura = report_.MontarDocumento();
    ASSERT_EQ(padrao->QuantidadePaginas(), fatura->QuantidadePaginas());
    for (int p = 0; p < padrao->QuantidadePaginas(); ++p)
        EXPECT_EQ(relatorios::ImagemPagina(*padrao, p, 60), relatorios::ImagemPagina(*fatura, p, 60)) << p;
}

TEST_F(TBoletoReportTeste, TelaVisualizaOuImprimeComAsConfiguracoes) {
    TelaFalsa tela;
    report_.setSaidaInterativa(&tela);
    report_.setNomeArquivo(CaminhoStd("boleto.pdf"));
    report_.setTituloPreview("Boletos do dia");
    report_.setPrinterName("Boletos");
    report_.setNumCopias(2);
    report_.setMostrarSetup(false);
    // Preview mode with a screen set: Visualizar receives all three pages with the title, PDF
    // path, printer, copies and setup-dialog flag, and Imprimir is not called.
    c_.boleto.Imprimir();
    EXPECT_TRUE(tela.visualizou);
    EXPECT_FALSE(tela.imprimiu);
    EXPECT_EQ(tela.paginas, 3);
    EXPECT_EQ(tela.opcoes.titulo, "Boletos do dia");
    EXPECT_EQ(tela.opcoes.arquivoPdf, Caminho("boleto.pdf"));
    EXPECT_EQ(tela.opcoes.impressao.impressora, "Boletos");
    EXPECT_EQ(tela.opcoes.impressao.copias, 2);
    EXPECT_FALSE(tela.opcoes.impressao.mostrarDialogo);

    TelaFalsa direto;
    report_.setSaidaInterativa(&direto);
    report_.setMostrarPreview(false);
    // With preview off, printing a single title goes straight to Imprimir with one page. The job
    // name repeats the bank/agency/account text.
    c_.boleto.ListadeBoletos()[1].Imprimir();
    EXPECT_TRUE(direto.imprimiu);
    EXPECT_EQ(direto.paginas, 1);
    EXPECT_EQ(direto.opcoes.impressao.nomeTrabalho, "Boleto - BANCO ITAU SA Ag:0057- Conta:12345-7");

    // Files go through the screen's progress window when asked.
    report_.setFiltro(boleto::fiPDF);
    // The PDF run goes through ComProgresso once. After setMostrarProgresso(false), a second run
    // leaves the counter at 1.
    c_.boleto.Imprimir();
    EXPECT_EQ(direto.progressos, 1);
    report_.setMostrarProgresso(false);
    c_.boleto.Imprimir();
    EXPECT_EQ(direto.progressos, 1);
}

TEST_F(TBoletoReportTeste, MensagensDeErro) {
    // With no screen set and no file filter, Imprimir refuses. A report with no boleto bound
    // refuses with its own message.
    EXPECT_EQ(erroDe([&] { c_.boleto.Imprimir(); }),
              "Não há tela para visualizar ou imprimir os boletos: gere um arquivo (PDF, HTML ou imagens).");
    TBoletoReport solto;
    EXPECT_EQ(erroDe([&] { solto.Imprimir(); }), "Componente não está associado a Boleto");

    report_.setNomeArquivo(CaminhoStd("nao/existe/boleto.pdf"));
    const std::string erro = erroDe([&] { c_.boleto.GerarPDF(); });
    // rfind(prefix, 0) == 0 checks that the message starts with the fixed prefix and its newline.
    // Filtro reading fiNenhum afterwards shows that GerarPDF set the filter for its run only, even
    // when it fails.
    EXPECT_EQ(erro.rfind("Não foi possível gravar o arquivo:\n", 0), 0u) << erro;
    EXPECT_NE(erro.find("nao/existe/boleto.pdf"), std::string::npos) << erro;
    EXPECT_EQ(report_.Filtro(), boleto::fiNenhum) << "settings restored after the error";

    c_.boleto.ListadeBoletos().Clear();
    // Once the list is emptied, Imprimir fails with the empty-list message.
    EXPECT_EQ(erroDe([&] { report_.Imprimir(); }), "Lista de Boletos está vazia");

    // A title the bank cannot print stops the run before anything is written.
    itau_teste::Cenario outro;
    // With the account check digit set to "12", GerarPDF throws, and recusado.pdf is never
    // created.
    outro.boleto.Cedente().setContaDigito("12");
    outro.titulo("109", "1", itau_teste::dia(2027, 1, 1), itau_teste::reais("1"));
    TBoletoReport report;
    report.setBoleto(&outro.boleto);
    report.setNomeArquivo(CaminhoStd("recusado.pdf"));
    EXPECT_NE(erroDe([&] { outro.boleto.GerarPDF(); }), "(nenhum erro)");
    EXPECT_FALSE(QFile::exists(Caminho("recusado.pdf")));
}

TEST_F(TBoletoReportTeste, CarneComTresParcelasPorPaginaEFaturaComVerso) {
    auto& lista = c_.boleto.ListadeBoletos();
    lista[0].setVerso(true);
    for (int i = 0; i < 70; ++i) lista[0].Detalhamento().push_back("linha " + std::to_string(i + 1));
    report_.setLayOut(boleto::lFaturaDetal);
    // Title 0 with a back page and 70 detail lines gives a lines page, the boleto and the back
    // page (3), plus one page for each of the other two titles: 5. At 120 lines there are 6 pages,
    // so one lines page holds at least 70 lines and fewer than 120.
    EXPECT_EQ(report_.MontarDocumento()->QuantidadePaginas(), 3 + 1 + 1)
        << "70 lines: a page of lines, the boleto page, the back page; then one page for each other title";
    for (int i = 0; i < 50; ++i) lista[0].Detalhamento().push_back("mais " + std::to_string(i + 1));
    EXPECT_EQ(report_.MontarDocumento()->QuantidadePaginas(), 4 + 1 + 1);
    report_.setLayOut(boleto::lCarne);
    // The carnê puts all three titles on a single page.
    EXPECT_EQ(report_.MontarDocumento()->QuantidadePaginas(), 1);
    report_.setLayOut(boleto::lTermica80mm);
    const auto tira = report_.MontarDocumento();
    // The thermal strip is 80 wide and over 200 tall. Page 0 is taller than page 1, which the
    // message ties to the instructions.
    EXPECT_EQ(tira->TamanhoPagina(0).width(), 80);
    EXPECT_GT(tira->TamanhoPagina(0).height(), 200);
    EXPECT_GT(tira->TamanhoPagina(0).height(), tira->TamanhoPagina(1).height()) << "grows with the instructions";
}

TEST(CodigoBarrasITF, MedidasFebraban) {
    const std::string codigo = "34191234000001234515700000000000000000000001";
    const auto barras = boletos::BarrasItf(codigo, QPointF(5, 10));
    // A 44-digit code is 22 digit pairs of 5 bars each (ITF draws one digit of a pair as bars, the
    // other as spaces), plus 2 start and 2 stop bars: 2+110+2 = 114. Length, by ITF arithmetic:
    // start 4×0.254 = 1.016, digits 44×(2×0.762+3×0.254) = 100.584, stop 0.762+0.254+0.254 = 1.27,
    // total 102.87.
    ASSERT_EQ(barras.size(), 2u + 22 * 5 + 2);
    EXPECT_NEAR(boletos::ComprimentoItf(44), 102.87, 1e-9);
    EXPECT_NEAR(barras.back().right() - barras.front().left(), 102.87, 1e-9);
    for (const QRectF& b : barras) {
        EXPECT_TRUE(std::abs(b.width() - 0.254) < 1e-9 || std::abs(b.width() - 0.762) < 1e-9) << b.width();
        EXPECT_EQ(b.height(), 13);
        EXPECT_EQ(b.top(), 10);
    }
    // Start: narrow bar, narrow space, narrow bar, narrow space.
    EXPECT_NEAR(barras[0].left(), 5, 1e-9);
    // The second bar starts after one narrow bar and one narrow space: 5 + 2×0.254 = 5.508.
    EXPECT_NEAR(barras[1].left(), 5 + 2 * 0.254, 1e-9);
    const auto verticais = boletos::BarrasItf(codigo, QPointF(5, 10), true);
    // The vertical form swaps the axes: each bar is 13 wide and 0.254 tall at the same origin, so
    // bars stack downward.
    EXPECT_EQ(verticais[0], QRectF(5, 10, 13, 0.254));
    // An odd digit count or a non-digit yields no bars at all.
    EXPECT_TRUE(boletos::BarrasItf("123", {}).empty());
    EXPECT_TRUE(boletos::BarrasItf("12a4", {}).empty());
}

}  // namespace
