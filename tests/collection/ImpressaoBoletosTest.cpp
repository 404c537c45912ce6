/*
 * Tests how boletos are printed once a remittance run has really taken place on a SQLite scenario
 * database. Each test first remits the January list without NF1002/1. It then asks for the titles
 * of remittance 1 plus that unremitted one, either as a PDF read back with the PDF tools or
 * through a recording preview that stands in for the screen. SetUp opens a fresh scenario for
 * every test, and the refusal test calls TearDown and SetUp itself so that each case starts on an
 * untouched database.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "CenarioCobranca.h"
#include "collection/GeracaoRemessa.h"
#include "collection/ImpressaoBoletos.h"
#include "print/base/DocumentoRelatorio.h"
#include "print/base/SaidaInterativa.h"
#include "support/FerramentasPdf.h"

namespace {

using cobrantex::relatorios::DocumentoRelatorio;
using cobrantex::relatorios::OpcoesImpressao;
using cobrantex::relatorios::OpcoesVisualizacao;
using cobrantex::relatorios::Progresso;

// Stands where the clerk's preview window would: keeps what it was given.
class PreviewGravado : public cobrantex::relatorios::SaidaInterativa {
public:
    // Keeps the page count, the text of every page joined in order, the options and a call count,
    // so a test can check that the preview was shown exactly once and in which layout.
    void Visualizar(const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes) override {
        paginas = documento.QuantidadePaginas();
        for (int i = 0; i < paginas; ++i) texto += documento.TextoPagina(i);
        visualizacao = opcoes;
        ++vezes;
    }
    // The print path here must always go through the preview, so any direct print fails the test
    // and reports failure to the caller.
    bool Imprimir(const DocumentoRelatorio&, const OpcoesImpressao&) override {
        ADD_FAILURE() << "impressão direta, sem a visualização";
        return false;
    }
    // Runs the work at once with a default-built progress value and passes on its result, so no
    // progress is shown and nothing can be cancelled.
    bool ComProgresso(const QString&, const std::function<bool(const Progresso&)>& trabalho) override {
        return trabalho({});
    }

    int vezes = 0;
    int paginas = 0;
    QString texto;
    OpcoesVisualizacao visualizacao;
};

// "Imprimir Boletos" on a real database, after a real remittance run: the
// PDF read back with poppler, the preview through the screen's interface.
class ImpressaoBoletosTest : public ::testing::Test {
protected:
    // Test mode sends QStandardPaths to test locations. The ASSERT stops the test when the
    // scenario cannot be opened, and the message carries the reason.
    void SetUp() override {
        cobrantex::teste::GarantirAplicacao();
        QStandardPaths::setTestModeEnabled(true);
        QString erro;
        c_ = CenarioCobranca::abre(TestDatabase::Engine::SQLite, &erro);
        ASSERT_TRUE(c_) << erro.toStdString();
    }
    // Releasing the scenario is what lets the refusal test start each case over by calling
    // TearDown and then SetUp.
    void TearDown() override { c_.reset(); }

    // The January list with NF1002/1 left out of the remittance: NF1001
    // gets nosso número 42 and NP77 43.
    void remeteMenosOSegundo() {
        GeracaoRemessa::Pedido p;
        p.conta = c_->itau;
        p.modo = ModoRemessa::Nova;
        p.titulos = c_->listar(ModoRemessa::Nova);
        // Index 1 is NF1002/1 in the order that listar returns, so only NF1001 and NP77 take the
        // numbers 42 and 43.
        p.titulos.removeAt(1);
        p.configuracao = c_->configuracao(c_->itau);
        // The run gets empty options and a null callback. Its success moves the account's counters
        // to sequential 1 and nosso número 43, which later checks rely on.
        const auto r = GeracaoRemessa(*c_->dm, c_->relogio).gerar(p, {}, nullptr);
        ASSERT_TRUE(r) << r.mensagem().toStdString();
    }
    // Every title of the January list of remittance 1, and NF1002/1 that
    // was not remitted.
    ImpressaoBoletos::Pedido pedido(bool gerarPdf) const {
        ImpressaoBoletos::Pedido p;
        p.conta = c_->itau;
        // Consulta on remittance 1 returns the two remitted titles, and the Nova list still holds
        // NF1002/1, which makes three titles in all.
        p.titulos = c_->listar(ModoRemessa::Consulta, 1);
        for (const TituloRemessa& t : c_->listar(ModoRemessa::Nova)) p.titulos.append(t);
        p.configuracao = c_->configuracao(c_->itau);
        p.gerarPdf = gerarPdf;
        return p;
    }
    // The expected PDF path is worked out from the database's data folder in the same way the
    // printer works it out, which is Boletos/boleto.pdf there.
    QString pdf() const { return ImpressaoBoletos::arquivoPdf(c_->db->dataFolder()); }

    std::unique_ptr<CenarioCobranca> c_;
};

// Three titles go in and two boletos come out. The title without a nosso número is reported by
// document and Seu Número rather than being given a new number.
TEST_F(ImpressaoBoletosTest, PdfComOsNumerosDaRemessaSemDarNumeroNovo) {
    remeteMenosOSegundo();
    const ImpressaoBoletos::Pedido p = pedido(true);
    ASSERT_EQ(p.titulos.size(), 3);
    const auto r = ImpressaoBoletos(*c_->dm, c_->relogio, nullptr).imprimir(p);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(r->boletos, 2);
    EXPECT_EQ(r->semNossoNumero, QStringList{QStringLiteral("Nº NF1002/1 (Seu Número %1)").arg(c_->t2)});
    EXPECT_EQ(r->arquivoPdf, QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boletos/boleto.pdf")));

    EXPECT_EQ(cobrantex::teste::PaginasPdf(pdf()), 2);
    const QString texto = cobrantex::teste::TextoPdf(pdf());
    EXPECT_TRUE(texto.contains(QStringLiteral("NF1001"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("NP77")));
    EXPECT_FALSE(texto.contains(QStringLiteral("NF1002/1")));
    // Only the carteira and the zero-padded number are matched, because the check digit that
    // follows the dash is not checked.
    EXPECT_TRUE(texto.contains(QStringLiteral("109/00000042-")));
    EXPECT_TRUE(texto.contains(QStringLiteral("109/00000043-")));
    // The fee is in the amount and on its own line.
    EXPECT_TRUE(texto.contains(QStringLiteral("Tarifa Boleto R$ 2,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("152,50")));

    // Printing only reads.
    EXPECT_EQ(c_->contadores(c_->itau).sequencial, 1);
    EXPECT_EQ(c_->contadores(c_->itau).nossoNumero, QStringLiteral("43"));
    EXPECT_TRUE(c_->estado(c_->t2).nossoNumeroNulo);
    EXPECT_EQ(c_->estado(c_->t2).status, QStringLiteral("A"));

    // Printed again, the file is replaced whole.
    ASSERT_TRUE(ImpressaoBoletos(*c_->dm, c_->relogio, nullptr).imprimir(p));
    EXPECT_EQ(cobrantex::teste::PaginasPdf(pdf()), 2);
    // Looks for hidden files in the Boletos folder: none may be left behind when the PDF is
    // replaced.
    EXPECT_TRUE(QDir(QFileInfo(pdf()).absolutePath()).entryList({QStringLiteral(".*")}, QDir::Files).isEmpty());
}

TEST_F(ImpressaoBoletosTest, VisualizacaoNoLeiauteDaConta) {
    remeteMenosOSegundo();
    struct Caso {
        int layout;
        int paginas;
    };
    // lPadrao: a page per boleto; lCarne: three to a page.
    for (const Caso& caso : {Caso{0, 2}, Caso{1, 1}}) {
        PreviewGravado tela;
        ImpressaoBoletos::Pedido p = pedido(false);
        p.configuracao.layoutBoleto = caso.layout;
        // When a screen is given and no PDF is asked for, the result carries no file path and the
        // preview is offered the PDF path for saving.
        const auto r = ImpressaoBoletos(*c_->dm, c_->relogio, &tela).imprimir(p);
        ASSERT_TRUE(r) << r.mensagem().toStdString();
        EXPECT_EQ(tela.vezes, 1);
        EXPECT_EQ(tela.paginas, caso.paginas) << caso.layout;
        EXPECT_TRUE(r->arquivoPdf.isEmpty());
        // The printer named "Boletos" (the default one when there is none),
        // no printer dialog; "Salvar PDF" offers the Boletos folder.
        EXPECT_EQ(tela.visualizacao.impressao.impressora, QStringLiteral("Boletos"));
        EXPECT_FALSE(tela.visualizacao.impressao.mostrarDialogo);
        EXPECT_EQ(tela.visualizacao.arquivoPdf, pdf());
    }
    // Neither preview case writes the PDF file.
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(ImpressaoBoletosTest, RecusasNaoImprimemNada) {
    remeteMenosOSegundo();
    struct Caso {
        const char* nome;
        std::function<void(CenarioCobranca&, ImpressaoBoletos::Pedido&)> prepara;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"nada marcado", [](CenarioCobranca&, ImpressaoBoletos::Pedido& p) { p.titulos.clear(); },
         "Nenhum título marcado"},
        {"só títulos sem nosso número",
         [](CenarioCobranca& c, ImpressaoBoletos::Pedido& p) { p.titulos = c.listar(ModoRemessa::Nova); },
         "Nenhum dos títulos marcados tem Nosso Número"},
        {"conta sem dígito",
         [](CenarioCobranca& c, ImpressaoBoletos::Pedido&) { c.exec(QStringLiteral("UPDATE bancos SET dc = ''")); },
         "Informações do Cedente incompletas: falta o dígito da conta"},
        {"empresa sem CNPJ",
         [](CenarioCobranca& c, ImpressaoBoletos::Pedido&) {
             c.exec(QStringLiteral("UPDATE parametros SET cnpj_empresa = ''"));
         },
         "Configure os dados da empresa"},
        {"um valor que o banco recusa",
         [](CenarioCobranca&, ImpressaoBoletos::Pedido& p) { p.titulos[0].nossoNumero = QStringLiteral("12A"); },
         "O banco recusaria os dados abaixo; corrija-os e imprima de novo. Nenhum boleto foi impresso.\n\n"
         "Título NF1001: NossoNumero \"12A\""},
        {"o PDF não pode ser gravado",
         [](CenarioCobranca& c, ImpressaoBoletos::Pedido&) {
             // A directory created at the PDF's own path makes writing the file fail.
             QDir(c.db->dataFolder()).mkpath(QStringLiteral("Boletos/boleto.pdf"));
         },
         "Não foi possível gravar o arquivo"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case rebuilds the scenario, so the UPDATE made by an earlier case cannot leak into
        // the next one.
        TearDown();
        SetUp();
        remeteMenosOSegundo();
        ImpressaoBoletos::Pedido p = pedido(true);
        caso.prepara(*c_, p);
        const auto r = ImpressaoBoletos(*c_->dm, c_->relogio, nullptr).imprimir(p);
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.mensagem().contains(QString::fromUtf8(caso.mensagem))) << r.mensagem().toStdString();
        EXPECT_FALSE(QFileInfo(pdf()).isFile());
        // The counter is still at 43 from the remittance, so a refused print never uses up a nosso
        // número.
        EXPECT_EQ(c_->contadores(c_->itau).nossoNumero, QStringLiteral("43"));
    }
}

// Without a screen only the PDF can be produced.
TEST_F(ImpressaoBoletosTest, SemTelaSoOPdf) {
    remeteMenosOSegundo();
    // When there is no screen and no PDF is asked for, nothing can be produced, so the request is
    // refused.
    const auto r = ImpressaoBoletos(*c_->dm, c_->relogio, nullptr).imprimir(pedido(false));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Não há tela"))) << r.mensagem().toStdString();
}

}  // namespace
