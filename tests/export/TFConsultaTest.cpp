/*
 * Drives the TFConsulta export screen through its controls, as a clerk would, on a real database,
 * once per engine. init opens a fresh scenario and shows the screen, with its question, warning
 * and file-message hooks replaced by lambdas. These record text into perguntas_, avisos_ and
 * arquivos_ and answer with resposta_, so no modal dialog blocks a test. Controls are found by
 * object name through controle, and cleanup deletes the screen before the scenario it reads from.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "CenarioExportacao.h"
#include "export/TFConsulta.h"
#include "support/ModalCatcher.h"
#include "support/TestDatabase.h"
#include "widgets/NullableDateEdit.h"

using boleto::Money;

// The export screen driven as a clerk would, on a real database.
class TFConsultaTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the standard locations at test directories, away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init_data();
    void init();
    void cleanup();

    // Each test's _data slot reuses init_data, so each test runs once per engine and init can
    // fetch the engine column.
    void caminhoPrincipal_data() { init_data(); }
    void caminhoPrincipal();
    void validacoesEListaVazia_data() { init_data(); }
    void validacoesEListaVazia();
    void sacadoEDocumentoAndamJuntos_data() { init_data(); }
    void sacadoEDocumentoAndamJuntos();
    void segundoCliqueNaoIniciaOutraGeracao_data() { init_data(); }
    void segundoCliqueNaoIniciaOutraGeracao();
    void mensagemDoArquivoAbreAPasta_data() { init_data(); }
    void mensagemDoArquivoAbreAPasta();

private:
    template <typename T>
    T* controle(const char* nome) {
        // A missing control aborts the whole run, so a renamed control cannot let a test pass
        // silently.
        T* w = tela_->findChild<T*>(QLatin1String(nome));
        if (!w) qFatal("controle %s não encontrado", nome);
        return w;
    }
    void informaPeriodo(const QDate& inicio, const QDate& fim) {
        controle<NullableDateEdit>("edtDataInicial")->setNullableDate(inicio);
        controle<NullableDateEdit>("edtDataFinal")->setNullableDate(fim);
    }
    void clica(const char* botao) { QTest::mouseClick(controle<QPushButton>(botao), Qt::LeftButton); }
    QString pasta(const char* nome) const { return cenario_->pasta(nome); }
    // Finds a title's row by code, or -1 if it is not listed, so the tests do not depend on row
    // order.
    int linhaDoTitulo(qint64 codigo) const {
        const auto& titulos = tela_->model()->titulos();
        for (int i = 0; i < titulos.size(); ++i)
            if (titulos[i].codTitulo == codigo) return i;
        return -1;
    }

    std::unique_ptr<CenarioExportacao> cenario_;
    TDTM* dm_ = nullptr;
    DadosExportacao* dados_ = nullptr;
    const boleto::FixedClock relogio_{*boleto::Date::fromYmd(2026, 12, 15)};
    // A QPointer becomes null if the window is deleted elsewhere;
    // segundoCliqueNaoIniciaOutraGeracao relies on this to check that closing it did not destroy
    // it.
    QPointer<TFConsulta> tela_;
    QStringList perguntas_;
    QStringList avisos_;
    QStringList arquivos_;  // text|folder of each "file generated" message
    // What every question hook answers; true unless a test changes it.
    bool resposta_ = true;
    qint64 t1_ = 0, t2_ = 0, t3_ = 0;
};

void TFConsultaTest::init_data() {
    QTest::addColumn<TestDatabase::Engine>("engine");
    QTest::newRow("SQLite") << TestDatabase::Engine::SQLite;
    QTest::newRow("PostgreSQL") << TestDatabase::Engine::PostgreSQL;
}

void TFConsultaTest::init() {
    QFETCH(TestDatabase::Engine, engine);
    if (engine == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
        QSKIP("COBRANTEX_TEST_PG not set");
    QString erro;
    cenario_ = CenarioExportacao::abre(engine, &erro);
    QVERIFY2(cenario_, qPrintable(erro));
    dm_ = cenario_->dm.get();
    dados_ = cenario_->dados.get();
    t1_ = cenario_->t1;
    t2_ = cenario_->t2;
    t3_ = cenario_->t3;

    perguntas_.clear();
    avisos_.clear();
    resposta_ = true;
    tela_ = new TFConsulta(*dm_, relogio_);
    // The hook stands in for the confirmation box and records "title|text".
    tela_->setPergunta([this](QWidget*, const QString& titulo, const QString& texto) {
        perguntas_ << titulo + QStringLiteral("|") + texto;
        return resposta_;
    });
    tela_->setAviso([this](QWidget*, QMessageBox::Icon, const QString& texto) { avisos_ << texto; });
    arquivos_.clear();
    tela_->setAvisoArquivo([this](QWidget*, const QString& texto, const QString& pasta) {
        arquivos_ << texto + QStringLiteral("|") + pasta;
    });
    // The window is shown and made active so that clicks and key presses reach it.
    tela_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tela_));
    tela_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tela_));
}

void TFConsultaTest::cleanup() {
    // The screen goes first, while the data module it uses still exists.
    delete tela_;
    cenario_.reset();
}

void TFConsultaTest::caminhoPrincipal() {
    QCOMPARE(tela_->windowTitle(), QStringLiteral("Consulta"));
    // Index 0 is Padrão; index 1 is the model whose question mentions CNAB.
    QCOMPARE(controle<QComboBox>("cbModeloArquivo")->currentText(), QStringLiteral("Padrão"));

    informaPeriodo({2026, 12, 1}, {2026, 12, 31});
    clica("btnPesquisar");
    QCOMPARE(avisos_, QStringList());
    QCOMPARE(tela_->model()->rowCount(), 3);
    // The three titles together: 0,50 + 1234,56 + 10,00 = 1.245,06, shown with a thousands dot.
    QCOMPARE(controle<QLabel>("lblTotal")->text(), QStringLiteral("1.245,06"));
    QCOMPARE(tela_->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Gerar Arquivo"));
    const QModelIndex tipo = tela_->model()->index(linhaDoTitulo(t2_), TitulosConsultaModel::Tipo);
    QCOMPARE(tipo.data().toString(), QStringLiteral("Duplicata"));
    QCOMPARE(tela_->model()->index(linhaDoTitulo(t2_), TitulosConsultaModel::Valor).data().toString(),
             QStringLiteral("1234,56"));

    // The clerk holds back 1003 (a click on its tick box) and generates the
    // "Cnab" model; the total follows the ticks.
    const QModelIndex tique = tela_->model()->index(linhaDoTitulo(t3_), TitulosConsultaModel::Gerar);
    QVERIFY(tela_->model()->flags(tique) & Qt::ItemIsUserCheckable);
    auto* grade = controle<QTableView>("grdTitulos");
    grade->setCurrentIndex(tique);
    grade->setFocus();
    // Space on the focused check cell toggles it, as the clerk's key would.
    QTest::keyClick(grade, Qt::Key_Space);
    QVERIFY(!tela_->model()->titulos().at(linhaDoTitulo(t3_)).gerar);
    // 1.245,06 minus t3_'s 10,00.
    QCOMPARE(controle<QLabel>("lblTotal")->text(), QStringLiteral("1.235,06"));
    // A CNPJ is shown whole.
    const int sacado = TitulosConsultaModel::Sacado;
    // The payer column is at least as wide as a 14-digit CNPJ drawn in the grid's font.
    QVERIFY(grade->columnWidth(sacado) >= grade->fontMetrics().horizontalAdvance(QStringLiteral("11222333000181")));
    controle<QComboBox>("cbModeloArquivo")->setCurrentIndex(1);
    clica("btnGerarArquivo");
    QCOMPARE(perguntas_, QStringList{QStringLiteral("ATENÇÃO|Deseja Gerar Arquivo Modelo CNAB o Quorel?")});
    QCOMPARE(avisos_, QStringList());
    // The file message is recorded as text and folder joined by |; the folder is Remessa, where
    // the Cnab file went.
    QCOMPARE(arquivos_, QStringList{QStringLiteral("Lote 7 gerado com 2 título(s).\n\nArquivo: "
                                                   "Remessa11444777000161_7.rem\nPasta: %1|%1")
                                        .arg(pasta("Remessa"))});
    QVERIFY(QFile::exists(QDir(pasta("Remessa")).filePath(QStringLiteral("Remessa11444777000161_7.rem"))));
    QCOMPARE(dados_->estado(t1_).status, QStringLiteral("E"));
    QCOMPARE(dados_->estado(t2_).remessa, 7);
    // The list was searched again: only the held-back title is left, ticked.
    QCOMPARE(tela_->model()->rowCount(), 1);
    QCOMPARE(tela_->model()->titulos().first().codTitulo, int(t3_));
    QVERIFY(tela_->model()->titulos().first().gerar);
    // t3_ on its own: 10,00.
    QCOMPARE(controle<QLabel>("lblTotal")->text(), QStringLiteral("10,00"));

    // The last one in the "Padrão" model empties the period.
    controle<QComboBox>("cbModeloArquivo")->setCurrentIndex(0);
    clica("btnGerarArquivo");
    QCOMPARE(perguntas_.last(), QStringLiteral("ATENÇÃO|Deseja Gerar Arquivo Padrão para o Quorel?"));
    // When a batch leaves the list empty, the screen says that every file was generated.
    QCOMPARE(avisos_, QStringList{QStringLiteral("Foram Gerados Todos os Arquivos!")});
    QCOMPARE(tela_->model()->rowCount(), 0);
    QVERIFY(QFile::exists(QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_8.csv"))));
    // Two batches were made, 7 and 8.
    QCOMPARE(dados_->sequencial(), 8);

    // The generation mark is gone: a new search says there is nothing.
    clica("btnPesquisar");
    QCOMPARE(avisos_.last(), QStringLiteral("Não Existe Títulos com os Dados Informados!"));
}

void TFConsultaTest::validacoesEListaVazia() {
    clica("btnPesquisar");
    QCOMPARE(avisos_, QStringList{QStringLiteral("Informe a Data Inicial!")});
    controle<NullableDateEdit>("edtDataInicial")->setNullableDate({2026, 12, 2});
    clica("btnPesquisar");
    QCOMPARE(avisos_.last(), QStringLiteral("Informe a Data Final!"));

    // Generating with nothing listed: said before any question.
    clica("btnGerarArquivo");
    // Generating with an empty list is refused before any question is asked.
    QCOMPARE(avisos_.last(), QStringLiteral("Não Existe Títulos para Gerar Arquivo!"));
    QCOMPARE(perguntas_, QStringList());

    // Start and end on the same day.
    controle<NullableDateEdit>("edtDataFinal")->setNullableDate({2026, 12, 2});
    clica("btnPesquisar");
    // Only t2_ was entered on 2 December.
    QCOMPARE(tela_->model()->rowCount(), 1);

    // "No" changes nothing.
    resposta_ = false;
    clica("btnGerarArquivo");
    // Answering no leaves the counter at 6 and the list as it was.
    QCOMPARE(dados_->sequencial(), 6);
    QCOMPARE(tela_->model()->rowCount(), 1);

    // Nothing ticked: no batch, and no question.
    resposta_ = true;
    perguntas_.clear();
    tela_->model()->setData(tela_->model()->index(0, TitulosConsultaModel::Gerar), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(controle<QLabel>("lblTotal")->text(), QStringLiteral("0,00"));
    clica("btnGerarArquivo");
    // The same text the generator returns for an empty list of codes, shown without asking first.
    QCOMPARE(avisos_.last(), QStringLiteral("Nenhum título marcado"));
    QCOMPARE(perguntas_, QStringList());
    QCOMPARE(dados_->sequencial(), 6);
    QCOMPARE(dados_->estado(t2_).status, QStringLiteral("A"));
}

void TFConsultaTest::sacadoEDocumentoAndamJuntos() {
    auto* documento = controle<QLineEdit>("edtCPFCNPJ");
    auto* sacado = controle<QComboBox>("cbSacado");
    QCOMPARE(sacado->count(), 2);
    // No payer is selected when the screen opens.
    QCOMPARE(sacado->currentIndex(), -1);
    // Fourteen characters, the digits of a CNPJ.
    QCOMPARE(documento->maxLength(), 14);

    const int boaVista = sacado->findText(QStringLiteral("COMERCIAL BOA VISTA LTDA"));
    sacado->setCurrentIndex(boaVista);
    // setCurrentIndex does not emit activated, which Qt reserves for user choices, so it is
    // emitted by hand to run the screen's handler.
    emit sacado->activated(boaVista);
    QCOMPARE(documento->text(), QStringLiteral("11222333000181"));

    informaPeriodo({2026, 12, 1}, {2026, 12, 31});
    clica("btnPesquisar");
    // The filter keeps Boa Vista's two titles in the period.
    QCOMPARE(tela_->model()->rowCount(), 2);

    documento->clear();
    // Clearing the document clears the payer too.
    QCOMPARE(sacado->currentIndex(), -1);

    documento->setFocus();
    QTest::keyClicks(documento, QStringLiteral("52998224725"));
    QTest::keyClick(documento, Qt::Key_Return);  // Enter leaves the field for the next one
    QVERIFY(!documento->hasFocus());
    // Typing Ana's CPF selects her as the payer.
    QCOMPARE(sacado->currentText(), QStringLiteral("ANA PAULA DE SOUZA"));
    clica("btnPesquisar");
    QCOMPARE(tela_->model()->rowCount(), 1);

    // The shared document check on leaving the field: the number is emptied
    // and the payer cleared, and the screen goes on.
    struct Caso {
        const char* digitado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"52998224700", "CPF Inválido"}, {"11222333000100", "CNPJ Inválido"}, {"123", "CNPJ ou CPF Inválido"}};
    for (const Caso& c : casos) {
        documento->clear();
        tela_->activateWindow();  // the previous box took the activation
        QVERIFY(QTest::qWaitForWindowActive(tela_));
        documento->setFocus();
        QTest::keyClicks(documento, QLatin1String(c.digitado));
        // The document check raises a real modal box; ModalCatcher records its text and answers
        // Ok.
        ModalCatcher caixas(QMessageBox::Ok);
        QTest::keyClick(documento, Qt::Key_Return);
        QTRY_COMPARE(caixas.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        QCOMPARE(documento->text(), QString());
        QCOMPARE(sacado->currentIndex(), -1);
    }
}

void TFConsultaTest::segundoCliqueNaoIniciaOutraGeracao() {
    informaPeriodo({2026, 12, 1}, {2026, 12, 31});
    clica("btnPesquisar");
    QCOMPARE(tela_->model()->rowCount(), 3);

    // While the batch runs the screen handles events; a click on "Gerar
    // Arquivo", a direct second request and closing the window all come in.
    bool gerandoDurante = false;
    bool botaoHabilitado = true;
    // A zero-delay timer fires inside the event loop that the running generation keeps turning, so
    // these actions arrive while the first batch is in progress.
    QTimer::singleShot(0, tela_, [&] {
        gerandoDurante = tela_->gerando();
        botaoHabilitado = controle<QPushButton>("btnGerarArquivo")->isEnabled();
        clica("btnGerarArquivo");
        tela_->gerarArquivo();
        tela_->close();
    });
    // This click starts the batch and returns once the batch is done.
    clica("btnGerarArquivo");
    QVERIFY(gerandoDurante);
    QVERIFY(!botaoHabilitado);
    // One question and one batch (counter 7): neither the second click nor the direct call started
    // another.
    QCOMPARE(perguntas_.size(), 1);
    QCOMPARE(dados_->sequencial(), 7);
    QVERIFY(tela_);
    // The close was refused during the run, and the button is enabled again afterwards.
    QVERIFY(tela_->isVisible());
    QVERIFY(controle<QPushButton>("btnGerarArquivo")->isEnabled());
}

void TFConsultaTest::mensagemDoArquivoAbreAPasta() {
    // The screen's own message box, with its button.
    tela_->setAvisoArquivo({});
    delete tela_;
    // A new screen with no file-message hook, so the screen shows its own box with the folder
    // button.
    tela_ = new TFConsulta(*dm_, relogio_);
    tela_->setPergunta([](QWidget*, const QString&, const QString&) { return true; });
    tela_->setAviso([this](QWidget*, QMessageBox::Icon, const QString& texto) { avisos_ << texto; });
    QStringList abertas;
    // Records the folder asked for instead of opening it.
    tela_->setAbrirPasta([&abertas](const QString& pasta) {
        abertas << pasta;
        return true;
    });
    tela_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tela_));
    // Only t1_ was entered on 1 December, so the batch is 7 with a single title.
    informaPeriodo({2026, 12, 1}, {2026, 12, 1});
    clica("btnPesquisar");
    QString texto;
    // Polls every 10 ms while the modal box runs its own loop, records the visible box's text and
    // presses its btnAbrirPasta button.
    QTimer clique;
    clique.setInterval(10);
    connect(&clique, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) {
                texto = caixa->text();
                if (auto* abrir = caixa->findChild<QPushButton*>(QStringLiteral("btnAbrirPasta"))) abrir->click();
            }
    });
    clique.start();
    clica("btnGerarArquivo");
    clique.stop();
    QVERIFY2(texto.contains(QStringLiteral("Arquivo: 11444777000161_7.csv")), qPrintable(texto));
    // The folder asked for is Pendentes, where the Padrão file went.
    QCOMPARE(abertas, QStringList{pasta("Pendentes")});
    // The file is there, with the name the message gives.
    QVERIFY(QFile::exists(QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_7.csv"))));
}

QTEST_MAIN(TFConsultaTest)
#include "TFConsultaTest.moc"
