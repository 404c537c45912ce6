// The report windows driven as a clerk drives them: filters chosen with the
// mouse, "Imprimir" into the preview (replaced by a PDF where the test reads
// the pages, the real one where the test looks at the preview), "Salvar
// CSV", "Cancelar", and the duplicatas of the title register's list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "CenarioRelatorios.h"
#include "print/base/SaidaArquivo.h"
#include "reports/ImpressaoDuplicatas.h"
#include "reports/TFRelStatusSacado.h"
#include "reports/TFRelTitulos.h"
#include "support/FerramentasPdf.h"
#include "support/ModalCatcher.h"
#include "widgets/ErrorBox.h"
#include "widgets/NullableDateEdit.h"
#include "widgets/print/FolhasRelatorio.h"
#include "widgets/print/VisualizacaoRelatorio.h"

using namespace cobrantex::relatorios;
using namespace cobrantex::teste;

namespace {

QStringList SacadosListados(const QString& texto) {
    QStringList nomes;
    static const QRegularExpression linha(QStringLiteral("^\\s*\\d+\\s+([A-ZÃÉÍÓÚÇ][A-ZÃÉÍÓÚÇ ]+?)\\s{2,}\\d"),
                                          QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(texto); it.hasNext();) nomes << it.next().captured(1);
    return nomes;
}

class TelasRelatoriosTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        GarantirAplicacao();
        if (!ProgramaDisponivel(QStringLiteral("pdftotext"))) GTEST_SKIP() << "poppler-utils ausente";
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        QString erro;
        cenario_ = CenarioRelatorios::abre(GetParam(), &erro);
        ASSERT_TRUE(cenario_) << erro.toStdString();
        ErrorBox::setReporter([this](QWidget*, const QString& mensagem) { erros_ << mensagem; });
    }
    void TearDown() override {
        ErrorBox::setReporter({});
        delete tela_;
        cenario_.reset();
    }

    // The window with a preview that writes the document into a PDF and
    // keeps its text.
    template <typename Tela>
    Tela* Abre() {
        auto* tela = new Tela(*cenario_->dm, CenarioRelatorios::relogio());
        tela_ = tela;
        tela->setVisualizador([this](QWidget*, const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes) {
            opcoes_ << opcoes;
            const QString pdf = cenario_->arquivo(QStringLiteral("visualizado.pdf"));
            ASSERT_TRUE(GravarPdf(documento, pdf));
            textos_ << TextoPdf(pdf, true);
        });
        tela->show();
        return tela;
    }
    template <typename T>
    T* Controle(const char* nome) {
        T* w = tela_->findChild<T*>(QLatin1String(nome));
        if (!w) ADD_FAILURE() << "controle " << nome << " não encontrado";
        return w;
    }
    // On the box of a radio button or tick box, as a clerk clicks it: the
    // middle of a button stretched by its column may be blank, and a click
    // there changes nothing.
    void Clica(const char* nome) {
        QAbstractButton* botao = Controle<QAbstractButton>(nome);
        if (!botao) return;
        const bool caixa = qobject_cast<QRadioButton*>(botao) || qobject_cast<QCheckBox*>(botao);
        const QPoint ponto =
            caixa ? QPoint(std::min(8, botao->width() - 1), botao->height() / 2) : botao->rect().center();
        QTest::mouseClick(botao, Qt::LeftButton, {}, ponto);
    }

    std::unique_ptr<CenarioRelatorios> cenario_;
    QPointer<QWidget> tela_;
    QList<OpcoesVisualizacao> opcoes_;
    QStringList textos_;
    QStringList erros_;
};

TEST_P(TelasRelatoriosTest, TitulosComFiltrosEscolhidos) {
    auto* tela = Abre<TFRelTitulos>();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Títulos"));
    EXPECT_TRUE(Controle<QRadioButton>("rbTipo3")->isChecked());  // "Todos"
    EXPECT_EQ(Controle<QRadioButton>("rbTipo3")->text(), QStringLiteral("Todos"));
    EXPECT_FALSE(Controle<QCheckBox>("chkVencidos")->isChecked());
    for (const char* data : {"edtEntradaInicial", "edtEntradaFinal", "edtVencimentoInicial", "edtVencimentoFinal"})
        EXPECT_TRUE(Controle<NullableDateEdit>(data)->isEmpty()) << data;

    Clica("btnImprimir");
    ASSERT_EQ(textos_.size(), 1);
    EXPECT_EQ(NumerosListados(textos_[0]), (QStringList{"1001", "1002", "1003", "1004", "1007"}));
    EXPECT_EQ(opcoes_[0].titulo, QStringLiteral("Títulos"));
    EXPECT_EQ(opcoes_[0].zoomPercentual, 100);
    EXPECT_TRUE(opcoes_[0].arquivoPdf.endsWith(QStringLiteral("/Titulos.pdf"))) << opcoes_[0].arquivoPdf.toStdString();

    Clica("rbTipo1");  // "Duplicata"
    Clica("chkVencidos");
    Clica("btnImprimir");
    ASSERT_EQ(textos_.size(), 2);
    EXPECT_EQ(NumerosListados(textos_[1]), QStringList{"1001"});
    EXPECT_TRUE(textos_[1].contains(QRegularExpression(QStringLiteral("Total\\s+0,50"))));

    Clica("rbTipo3");
    Clica("chkVencidos");
    Controle<NullableDateEdit>("edtEntradaInicial")->setNullableDate({2026, 12, 2});
    Controle<NullableDateEdit>("edtEntradaFinal")->setNullableDate({2026, 12, 3});
    Clica("btnImprimir");
    ASSERT_EQ(textos_.size(), 3);
    EXPECT_EQ(NumerosListados(textos_[2]), (QStringList{"1002", "1003"}));

    // Nothing to show: the message, and no preview.
    Clica("rbTipo2");  // "Nota Promissória"
    Clica("chkVencidos");
    ModalCatcher caixas;
    Clica("btnImprimir");
    EXPECT_EQ(caixas.texts(), QStringList{QStringLiteral("Não há registro para Visualização!")});
    EXPECT_EQ(textos_.size(), 3);
    EXPECT_TRUE(erros_.isEmpty()) << erros_.join('\n').toStdString();
}

TEST_P(TelasRelatoriosTest, SacadosPorStatusEscolhido) {
    auto* tela = Abre<TFRelStatusSacado>();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Sacados por Status"));
    for (const char* opcao : {"rbStatus0", "rbStatus1", "rbStatus2"})
        EXPECT_FALSE(Controle<QRadioButton>(opcao)->isChecked()) << opcao;

    Clica("btnImprimir");
    Clica("rbStatus1");  // "Inativo"
    Clica("btnImprimir");
    Clica("rbStatus0");  // "Ativo"
    Clica("btnImprimir");
    Clica("rbStatus2");  // "Todos"
    Clica("btnImprimir");
    ASSERT_EQ(textos_.size(), 4);
    const QStringList todos{"ANA PAULA DE SOUZA", "COMERCIAL BOA VISTA LTDA", "JOÃO INATIVO"};
    EXPECT_EQ(SacadosListados(textos_[0]), todos) << textos_[0].toStdString();
    EXPECT_EQ(SacadosListados(textos_[1]), QStringList{"JOÃO INATIVO"});
    EXPECT_EQ(SacadosListados(textos_[2]), (QStringList{"ANA PAULA DE SOUZA", "COMERCIAL BOA VISTA LTDA"}));
    EXPECT_EQ(SacadosListados(textos_[3]), todos);
    EXPECT_TRUE(textos_[0].contains(QStringLiteral("Sacados por Status")));
    EXPECT_TRUE(textos_[1].contains(QRegularExpression(QStringLiteral("Total\\s+1\\s"))));
    EXPECT_TRUE(opcoes_[0].arquivoPdf.endsWith(QStringLiteral("/Sacados.pdf")));
}

TEST_P(TelasRelatoriosTest, SalvarCsvCancelarEErros) {
    auto* tela = Abre<TFRelTitulos>();
    QStringList sugeridos;
    QString resposta = cenario_->arquivo(QStringLiteral("títulos de dezembro.csv"));
    tela->setEscolhaArquivo([&](QWidget*, const QString& sugerido) {
        sugeridos << sugerido;
        return resposta;
    });
    Clica("rbTipo0");  // "Cheque"
    {
        ModalCatcher caixas;
        Clica("btnSalvarCsv");
        EXPECT_EQ(caixas.texts(), QStringList{QStringLiteral("Planilha gravada em %1").arg(resposta)});
    }
    ASSERT_EQ(sugeridos.size(), 1);
    EXPECT_TRUE(sugeridos[0].endsWith(QStringLiteral("/Titulos.csv")));
    QFile csv(resposta);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll().mid(3)).split(QStringLiteral("\r\n")).value(1),
              QStringLiteral("3;1003;Cheque;03/12/2026;14/12/2026;COMERCIAL BOA VISTA LTDA;11.222.333/0001-81;10,00"));

    // The user gives up choosing the file: nothing written, nothing said.
    resposta.clear();
    {
        ModalCatcher caixas;
        Clica("btnSalvarCsv");
        EXPECT_TRUE(caixas.texts().isEmpty());
    }
    // A folder that does not exist.
    resposta = cenario_->arquivo(QStringLiteral("não/existe.csv"));
    Clica("btnSalvarCsv");
    ASSERT_EQ(erros_.size(), 1);
    EXPECT_TRUE(erros_[0].startsWith(QStringLiteral("Não foi possível gravar o arquivo "))) << erros_[0].toStdString();

    // A database error: shown, and no preview opens.
    cenario_->exec(QStringLiteral("DROP TABLE titulo"));
    Clica("btnImprimir");
    ASSERT_EQ(erros_.size(), 2);
    EXPECT_TRUE(erros_[1].startsWith(QStringLiteral("Erro no banco de dados: "))) << erros_[1].toStdString();
    EXPECT_TRUE(textos_.isEmpty());

    // "Cancelar" closes the window, which is destroyed.
    Clica("btnCancelar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela_.isNull());
}

// Runs `olhar` on the print preview once it is on screen, then closes it.
void QuandoAVisualizacaoAbrir(std::function<void(VisualizacaoRelatorio&)> olhar) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, olhar] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* janela = qobject_cast<VisualizacaoRelatorio*>(w);
            if (!janela || !janela->isVisible()) continue;
            timer->stop();
            timer->deleteLater();
            olhar(*janela);
            janela->reject();
            return;
        }
    });
    timer->start();
}

TEST_P(TelasRelatoriosTest, VisualizacaoDeVerdade) {
    auto* tela = new TFRelTitulos(*cenario_->dm, CenarioRelatorios::relogio());
    tela_ = tela;
    tela->show();
    bool viu = false;
    QString primeiro, segundo;
    QuandoAVisualizacaoAbrir([&](VisualizacaoRelatorio& janela) {
        viu = true;
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Títulos"));
        EXPECT_EQ(janela.findChild<QSpinBox*>(QStringLiteral("numeroPagina"))->suffix(), QStringLiteral(" de 1"));
        // Real size: as many pixels per millimetre as the screen has.
        EXPECT_NEAR(janela.findChild<FolhasRelatorio*>()->Zoom(), janela.logicalDpiX() / 25.4, 0.01);
        // Saved twice, as a clerk who previews, saves and saves again: the
        // total starts from zero each time.
        const QString a = cenario_->arquivo(QStringLiteral("a.pdf")), b = cenario_->arquivo(QStringLiteral("b.pdf"));
        EXPECT_TRUE(janela.SalvarPdfEm(a));
        EXPECT_TRUE(janela.SalvarPdfEm(b));
        primeiro = TextoPdf(a, true);
        segundo = TextoPdf(b, true);
    });
    Clica("btnImprimir");
    EXPECT_TRUE(viu);
    EXPECT_EQ(primeiro, segundo);
    EXPECT_TRUE(segundo.contains(QRegularExpression(QStringLiteral("Total\\s+2\\.001\\.345,06"))));
}

// "Duplicatas" of the title register: the list's duplicatas, the preview on
// the page of the title chosen (1007 is the fourth duplicata: page 2).
TEST_P(TelasRelatoriosTest, DuplicatasAbremNaPaginaDoTituloEscolhido) {
    bool viu = false;
    QuandoAVisualizacaoAbrir([&](VisualizacaoRelatorio& janela) {
        viu = true;
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Duplicatas"));
        auto* pagina = janela.findChild<QSpinBox*>(QStringLiteral("numeroPagina"));
        EXPECT_EQ(pagina->suffix(), QStringLiteral(" de 2"));
        EXPECT_EQ(pagina->value(), 2);
        EXPECT_EQ(janela.PaginaAtual(), 1);
    });
    ImprimirDuplicatas(nullptr, *cenario_->dm, 7);
    EXPECT_TRUE(viu);
    EXPECT_TRUE(erros_.isEmpty());

    // No duplicata left in the list.
    cenario_->exec(QStringLiteral("UPDATE titulo SET status = 'R'"));
    ModalCatcher caixas;
    ImprimirDuplicatas(nullptr, *cenario_->dm, 7);
    EXPECT_EQ(caixas.texts(), QStringList{QStringLiteral("Não há duplicatas na lista para imprimir.")});
}

INSTANTIATE_TEST_SUITE_P(Engines, TelasRelatoriosTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) { return engineName(info.param).toStdString(); });

}  // namespace
