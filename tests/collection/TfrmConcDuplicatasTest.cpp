/*
 * Drives the collection screen through its widgets on a real database, once per engine: SQLite
 * always, and PostgreSQL when configured. Each test opens a fresh scenario and writes Boleto.Ini
 * with the account and its remittance settings. It then opens the screen with the question,
 * warning, problem-list and file hooks replaced by recorders, and clicks the named controls. The
 * recorded texts, the model rows, the database state read through the scenario and the files
 * written are compared with expected values. cleanup deletes the screen before the scenario it
 * reads from.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "CenarioCobranca.h"
#include "collection/ParametrosCobranca.h"
#include "collection/TfrmConcDuplicatas.h"
#include "data/IniFile.h"
#include "support/KeyboardInput.h"
#include "support/TestDatabase.h"
#include "widgets/MoneyEdit.h"
#include "widgets/NullableDateEdit.h"
#include "widgets/TfrmObsNota.h"

using boleto::Money;

// The collection screen driven as a clerk would, on a real database.
class TfrmConcDuplicatasTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps anything written through QStandardPaths away from the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Declares the engine column with one row per database. Each test's own _data function
    // forwards here, so every test runs twice.
    void init_data();
    void init();
    void cleanup();

    // QtTest takes data only from a function named after the test, so each test forwards to
    // init_data to get the engine rows that init reads.
    void abreComAContaGuardada_data() { init_data(); }
    void abreComAContaGuardada();
    void semContaEscolhida_data() { init_data(); }
    void semContaEscolhida();
    void visualizarMarcarEGerar_data() { init_data(); }
    void visualizarMarcarEGerar();
    void nadaMarcadoENadaEncontrado_data() { init_data(); }
    void nadaMarcadoENadaEncontrado();
    void situacaoMudadaDepoisDaLista_data() { init_data(); }
    void situacaoMudadaDepoisDaLista();
    void problemasListadosAntesDeGravar_data() { init_data(); }
    void problemasListadosAntesDeGravar();
    void arquivoExistentePergunta_data() { init_data(); }
    void arquivoExistentePergunta();
    void segundoCliqueNaoIniciaOutraGeracao_data() { init_data(); }
    void segundoCliqueNaoIniciaOutraGeracao();
    void observacoesDoTitulo_data() { init_data(); }
    void observacoesDoTitulo();
    void retirarDaRemessa_data() { init_data(); }
    void retirarDaRemessa();
    void parametrosGravaContaEBoletoIni_data() { init_data(); }
    void parametrosGravaContaEBoletoIni();
    void parametrosDiminuirContadorPergunta_data() { init_data(); }
    void parametrosDiminuirContadorPergunta();
    void senhaDoEmailSoRegravadaQuandoEditada_data() { init_data(); }
    void senhaDoEmailSoRegravadaQuandoEditada();

private:
    void abreTela();
    template <typename T>
    T* controle(const char* nome) {
        T* w = tela_->findChild<T*>(QLatin1String(nome));
        if (!w) qFatal("controle %s não encontrado", nome);
        return w;
    }
    void clica(const char* botao) { QTest::mouseClick(controle<QPushButton>(botao), Qt::LeftButton); }
    // The January period holds the scenario's three open titles; the default period of today finds
    // none.
    void periodoDeJaneiro() {
        controle<NullableDateEdit>("DateEdit1")->setNullableDate({2027, 1, 1});
        controle<NullableDateEdit>("DateEdit2")->setNullableDate({2027, 1, 31});
    }
    // Reads Boleto.Ini from the data folder through a new IniFile on each call.
    QString ini(const QString& secao, const QString& chave) const {
        return IniFile(QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boleto.Ini"))).read(secao, chave);
    }
    void gravaIni(const QString& secao, const QString& chave, const QString& valor) {
        QVERIFY(IniFile(QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boleto.Ini"))).write(secao, chave, valor));
    }
    QTabWidget* paginas() { return controle<QTabWidget>("PageControl1"); }
    // Returns the texts of the visible tabs in order. The tests use it to tell the normal
    // Remessa/Retorno view from the Parametros view.
    QStringList abasVisiveis() {
        QStringList r;
        for (int i = 0; i < paginas()->count(); ++i)
            if (paginas()->isTabVisible(i)) r << paginas()->tabText(i);
        return r;
    }

    std::unique_ptr<CenarioCobranca> c_;
    QPointer<TfrmConcDuplicatas> tela_;
    // Each question is stored as "title|text".
    QStringList perguntas_;
    QStringList avisos_;
    // Problems handed to the list hook; replaced on each call.
    QVector<GeracaoRemessa::Problema> problemas_;
    QStringList arquivosMostrados_;
    // The answer the default hook gives to every question; init sets it back to yes.
    bool resposta_ = true;
};

void TfrmConcDuplicatasTest::init_data() {
    QTest::addColumn<TestDatabase::Engine>("engine");
    QTest::newRow("SQLite") << TestDatabase::Engine::SQLite;
    QTest::newRow("PostgreSQL") << TestDatabase::Engine::PostgreSQL;
}

void TfrmConcDuplicatasTest::init() {
    // PostgreSQL rows are skipped unless the test database is configured; SQLite always runs.
    QFETCH(TestDatabase::Engine, engine);
    if (engine == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
        QSKIP("COBRANTEX_TEST_PG not set");
    QString erro;
    c_ = CenarioCobranca::abre(engine, &erro);
    QVERIFY2(c_, qPrintable(erro));
    perguntas_.clear();
    avisos_.clear();
    problemas_.clear();
    arquivosMostrados_.clear();
    resposta_ = true;
    // The account chosen last time, and its remittance folder and layout.
    gravaIni(QStringLiteral("Boleto"), QStringLiteral("Conta"), QString::number(c_->itau));
    // The section for the itau account names its remittance folder, with a trailing slash, and
    // layout 1.
    gravaIni(QStringLiteral("341_123456"), QStringLiteral("PathRemessa"), c_->pastaRemessa() + QLatin1Char('/'));
    gravaIni(QStringLiteral("341_123456"), QStringLiteral("Layout"), QStringLiteral("1"));
}

// Questions are recorded and answered with resposta_. Warnings, problem lists and shown files are
// recorded, so nothing modal opens.
void TfrmConcDuplicatasTest::abreTela() {
    tela_ = new TfrmConcDuplicatas(*c_->dm, c_->relogio);
    tela_->setPergunta([this](QWidget*, const QString& titulo, const QString& texto) {
        perguntas_ << titulo + QStringLiteral("|") + texto;
        return resposta_;
    });
    tela_->setAviso([this](QWidget*, QMessageBox::Icon, const QString& texto) { avisos_ << texto; });
    tela_->setMostraProblemas(
        [this](QWidget*, const QVector<GeracaoRemessa::Problema>& problemas) { problemas_ = problemas; });
    tela_->setMostraArquivo([this](QWidget*, const QString& arquivo) { arquivosMostrados_ << arquivo; });
    tela_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tela_));
}

// The screen goes first because it was built on *c_->dm.
void TfrmConcDuplicatasTest::cleanup() {
    delete tela_;
    c_.reset();
}

// A stored account code is chosen on opening and described in cxBancoDados. Before any list,
// remittance, printing and return import are disabled, and the e-mail button is hidden.
void TfrmConcDuplicatasTest::abreComAContaGuardada() {
    gravaIni(QStringLiteral("Boleto"), QStringLiteral("Conta"), QString::number(c_->itau2));
    abreTela();
    QCOMPARE(tela_->windowTitle(), QStringLiteral("Conciliação de Duplicatas"));
    QCOMPARE(tela_->contaEscolhida()->codigo, c_->itau2);
    QCOMPARE(controle<QLabel>("cxBancoDados")->text(),
             QStringLiteral("BANCO ITAU SA   Conta: 54321   Agencia: 0057   Convenio: 654321"));
    QCOMPARE(controle<QComboBox>("edtBanco")->count(), 2);
    QCOMPARE(abasVisiveis(), (QStringList{QStringLiteral("Remessa"), QStringLiteral("Retorno")}));
    QCOMPARE(controle<NullableDateEdit>("DateEdit1")->nullableDate(), c_->hoje);
    QCOMPARE(controle<NullableDateEdit>("DateEdit2")->nullableDate(), c_->hoje);
    QVERIFY(!controle<QPushButton>("btnRemessa")->isEnabled());
    QVERIFY(!controle<QPushButton>("BtnImpBoleto")->isEnabled());
    QVERIFY(controle<QPushButton>("btnGeraEmail")->isHidden());
    QVERIFY(!controle<QPushButton>("btnImportaRetorno")->isEnabled());
    // Return import is disabled, but its tooltip is not empty, so the clerk sees why.
    QVERIFY(!controle<QPushButton>("btnImportaRetorno")->toolTip().isEmpty());
    // "Nova Remessa" leaves the remittance number and Seu Número closed.
    QVERIFY(!controle<QLineEdit>("EdtRemessa")->isEnabled());
    // The radio buttons drive cbRemessa: RadioButton3 selects "Consulta Remessa" and opens
    // EdtRemessa, and RadioButton1 goes back to "Nova Remessa".
    QTest::mouseClick(controle<QRadioButton>("RadioButton3"), Qt::LeftButton);
    QCOMPARE(controle<QComboBox>("cbRemessa")->currentText(), QStringLiteral("Consulta Remessa"));
    QVERIFY(controle<QLineEdit>("EdtRemessa")->isEnabled());
    QTest::mouseClick(controle<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QCOMPARE(controle<QComboBox>("cbRemessa")->currentText(), QStringLiteral("Nova Remessa"));

    // Closing keeps the account, by its own key and by its bank.
    tela_->close();
    // close() saved both the account code and its bank number, 341.
    QCOMPARE(ini(QStringLiteral("Boleto"), QStringLiteral("Conta")), QString::number(c_->itau2));
    QCOMPARE(ini(QStringLiteral("Boleto"), QStringLiteral("Banco")), QStringLiteral("341"));
    delete tela_;

    // A settings file that holds only a bank number brings back the first
    // account of that bank.
    QFile::remove(QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boleto.Ini")));
    gravaIni(QStringLiteral("Boleto"), QStringLiteral("Banco"), QStringLiteral("341"));
    abreTela();
    QCOMPARE(tela_->contaEscolhida()->codigo, c_->itau);
}

// Without a stored account, Visualizar (BitBtn6) and the parameters (BitBtn4) each warn once, and
// the tabs stay as they were.
void TfrmConcDuplicatasTest::semContaEscolhida() {
    QFile::remove(QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boleto.Ini")));
    abreTela();
    QVERIFY(!tela_->contaEscolhida());
    clica("BitBtn6");
    clica("BitBtn4");
    QCOMPARE(avisos_, (QStringList{QStringLiteral("Selecionar o Banco e Convênio"),
                                   QStringLiteral("Selecionar o Banco e Convênio")}));
    QCOMPARE(abasVisiveis(), (QStringList{QStringLiteral("Remessa"), QStringLiteral("Retorno")}));
}

// Lists the January titles, leaves one out and generates. It then checks the file, the numbers
// given, the database and the next listing.
void TfrmConcDuplicatasTest::visualizarMarcarEGerar() {
    abreTela();
    periodoDeJaneiro();
    clica("BitBtn6");
    QVERIFY(avisos_.isEmpty());
    TitulosRemessaModel* m = tela_->model();
    QCOMPARE(m->rowCount(), 3);
    // Every listed title starts marked. The value column uses the Brazilian format, 1.234,56.
    QCOMPARE(m->quantidadeMarcada(), 3);
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nome do Cliente (Sacado)"));
    QCOMPARE(m->index(1, TitulosRemessaModel::Valor).data().toString(), QStringLiteral("1.234,56"));
    QCOMPARE(m->index(1, TitulosRemessaModel::DescricaoComando).data().toString(), QStringLiteral("Registrar Remessa"));
    // The first row is current after the list, so its client fills the side fields.
    QCOMPARE(controle<QLineEdit>("edtSacadoNome")->text(), QStringLiteral("ANA PAULA DE SOUZA"));
    QVERIFY(controle<QPushButton>("btnRemessa")->isEnabled());
    QVERIFY(controle<QLabel>("lblTotal")->text().contains(QStringLiteral("Marcados: 3")));

    // The clerk leaves the second title out and moves to the third row.
    auto* grade = controle<QTableView>("cxGrid1");
    // The check is set through the model, as the grid's checkbox would set it. Moving the current
    // row to 2 refreshes the client fields, and the total then counts 2 marked.
    QVERIFY(m->setData(m->index(1, TitulosRemessaModel::Ok), Qt::Unchecked, Qt::CheckStateRole));
    grade->setCurrentIndex(m->index(2, TitulosRemessaModel::NomeCliente));
    QCOMPARE(controle<QLineEdit>("edtSacadoNome")->text(), QStringLiteral("COMERCIAL BOA VISTA LTDA"));
    QCOMPARE(controle<QPlainTextEdit>("edtSacadoObservacoes")->toPlainText(), QStringLiteral("CLIENTE DESDE 2010"));
    QVERIFY(controle<QLabel>("lblTotal")->text().contains(QStringLiteral("Marcados: 2")));

    clica("btnRemessa");
    // One confirmation names remittance number 1. The file is then written in the account's
    // remittance folder, shown through the hook and named in lblArquivo.
    QCOMPARE(perguntas_, QStringList{QStringLiteral("Confirmação|Confirma a Geração da Remessa de Número: 1")});
    QVERIFY2(avisos_.isEmpty(), qPrintable(avisos_.join('\n')));
    const QString arquivo = QDir(c_->pastaRemessa()).filePath(QStringLiteral("IT14121.REM"));
    QCOMPARE(arquivosMostrados_, QStringList{arquivo});
    QCOMPARE(tela_->ultimoArquivo(), arquivo);
    QVERIFY(QFile::exists(arquivo));
    QVERIFY(controle<QLabel>("lblArquivo")->text().contains(QDir::toNativeSeparators(arquivo)));
    QVERIFY(controle<QPushButton>("btnAbrirPasta")->isVisible());
    // The list shows the numbers just given; "Gerar Remessa" waits for the
    // next "Visualizar".
    QCOMPARE(m->index(0, TitulosRemessaModel::NossoNumero).data().toString(), QStringLiteral("42"));
    QCOMPARE(m->index(1, TitulosRemessaModel::NossoNumero).data().toString(), QString());
    QCOMPARE(m->index(2, TitulosRemessaModel::NossoNumero).data().toString(), QStringLiteral("43"));
    QCOMPARE(m->index(2, TitulosRemessaModel::Remessa).data().toInt(), 1);
    QVERIFY(!controle<QPushButton>("btnRemessa")->isEnabled());
    QCOMPARE(c_->estado(c_->t1).status, QStringLiteral("R"));
    QCOMPARE(c_->estado(c_->t2).status, QStringLiteral("A"));
    QCOMPARE(c_->estado(c_->t3).nossoNumero, QStringLiteral("43"));
    QCOMPARE(c_->contadores(c_->itau).sequencial, 1);

    // The title left out is listed again, alone.
    clica("BitBtn6");
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->titulo(0)->titulo, c_->t2);
    QVERIFY(controle<QPushButton>("btnRemessa")->isEnabled());
}

void TfrmConcDuplicatasTest::nadaMarcadoENadaEncontrado() {
    abreTela();
    // Today's default period finds nothing: one warning and an empty list that cannot be
    // generated.
    clica("BitBtn6");
    QCOMPARE(avisos_, QStringList{QStringLiteral("Registros não localizado")});
    QCOMPARE(tela_->model()->rowCount(), 0);
    QVERIFY(!controle<QPushButton>("btnRemessa")->isEnabled());

    periodoDeJaneiro();
    clica("BitBtn6");
    // With every title unmarked, Gerar Remessa warns, asks nothing and leaves the file sequence at
    // 0. actMarcarTodos then marks all three again.
    tela_->findChild<QAction*>(QStringLiteral("actDesmarcarTodos"))->trigger();
    QCOMPARE(tela_->model()->quantidadeMarcada(), 0);
    clica("btnRemessa");
    QCOMPARE(avisos_.last(), QStringLiteral("Nenhum título marcado"));
    QVERIFY(perguntas_.isEmpty());
    QCOMPARE(c_->contadores(c_->itau).sequencial, 0);
    tela_->findChild<QAction*>(QStringLiteral("actMarcarTodos"))->trigger();
    QCOMPARE(tela_->model()->quantidadeMarcada(), 3);
}

void TfrmConcDuplicatasTest::situacaoMudadaDepoisDaLista() {
    abreTela();
    periodoDeJaneiro();
    clica("BitBtn6");
    QVERIFY(controle<QPushButton>("btnRemessa")->isEnabled());
    // The list was made for a new remittance: with the mode changed nothing
    // is generated from it until it is made again.
    controle<QComboBox>("cbRemessa")->setCurrentIndex(1);
    QVERIFY(!controle<QPushButton>("btnRemessa")->isEnabled());
    QVERIFY(controle<QLabel>("cxMensagem")->text().contains(QStringLiteral("Visualizar")));
    tela_->gerarRemessa();
    QVERIFY(perguntas_.isEmpty());
    controle<QComboBox>("cbRemessa")->setCurrentIndex(0);
    QVERIFY(controle<QPushButton>("btnRemessa")->isEnabled());

    // A remittance's titles, listed by its number.
    clica("btnRemessa");
    controle<QComboBox>("cbRemessa")->setCurrentIndex(1);
    QTest::keyClicks(controle<QLineEdit>("EdtRemessa"), QStringLiteral("1"));
    clica("BitBtn6");
    QCOMPARE(tela_->model()->rowCount(), 3);
    QCOMPARE(tela_->model()->modo(), ModoRemessa::Consulta);
    QVERIFY(!controle<QPushButton>("btnRemessa")->isEnabled());
    controle<QLineEdit>("EdtRemessa")->setText(QStringLiteral("2"));
    clica("BitBtn6");
    QCOMPARE(avisos_.last(), QStringLiteral("Registros não localizado"));
}

void TfrmConcDuplicatasTest::problemasListadosAntesDeGravar() {
    // Carteira A09 makes the titles fail validation, and the problems go to the list hook before
    // anything is written.
    c_->exec(QStringLiteral("UPDATE bancos SET carteira = 'A09' WHERE codigo = %1").arg(c_->itau));
    abreTela();
    periodoDeJaneiro();
    clica("BitBtn6");
    clica("btnRemessa");
    QVERIFY(arquivosMostrados_.isEmpty());
    // There is at least one problem per title. The first names t1 by its note number and Seu
    // Número and quotes the carteira.
    QVERIFY(problemas_.size() >= 3);
    QCOMPARE(problemas_.first().titulo, QStringLiteral("Nº NF1001 (Seu Número %1)").arg(c_->t1));
    QVERIFY2(problemas_.first().mensagem.contains(QStringLiteral("A09")), qPrintable(problemas_.first().mensagem));
    // Nothing was stored: t1 has no remittance, the file sequence stays 0 and the Nosso Número
    // counter stays 41.
    QCOMPARE(c_->estado(c_->t1).remessa, 0);
    QCOMPARE(c_->contadores(c_->itau).sequencial, 0);
    QCOMPARE(c_->contadores(c_->itau).nossoNumero, QStringLiteral("41"));
    // Nothing changed: the clerk corrects and tries again.
    QVERIFY(controle<QPushButton>("btnRemessa")->isEnabled());
}

// A file with the name the run will use already exists. The clerk confirms the number but refuses
// to replace the file.
void TfrmConcDuplicatasTest::arquivoExistentePergunta() {
    QVERIFY(QDir().mkpath(c_->pastaRemessa()));
    const QString arquivo = QDir(c_->pastaRemessa()).filePath(QStringLiteral("IT14121.REM"));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("anterior");
    f.close();
    abreTela();
    periodoDeJaneiro();
    clica("BitBtn6");
    int perguntas = 0;
    // The hook is replaced after the list, so only the generation questions are counted: the first
    // gets yes and the second gets no.
    tela_->setPergunta([&](QWidget*, const QString&, const QString& texto) {
        perguntas_ << texto;
        return ++perguntas == 1;  // yes to the number, no to replacing the file
    });
    clica("btnRemessa");
    QCOMPARE(perguntas_.size(), 2);
    QVERIFY(perguntas_.last().startsWith(QStringLiteral("Já existe o arquivo de remessa")));
    // Refusing the replacement stops the run before the counter moves, and the old file keeps its
    // content.
    QCOMPARE(c_->contadores(c_->itau).sequencial, 0);
    QFile lido(arquivo);
    QVERIFY(lido.open(QIODevice::ReadOnly));
    QCOMPARE(lido.readAll(), QByteArray("anterior"));
}

// The run lets events through while it works, so the zero-time timer fires during it. Inside, the
// screen reports executando() and the button is off, and another click, a direct gerarRemessa(),
// visualizar() and close() are all ignored. Afterwards there is one question, one file, sequence
// 1, the window is still open and the list is unchanged at 3 rows.
void TfrmConcDuplicatasTest::segundoCliqueNaoIniciaOutraGeracao() {
    abreTela();
    periodoDeJaneiro();
    clica("BitBtn6");
    // While the run goes on the screen handles events: a second click, a
    // direct request and closing the window all come in.
    bool executandoDurante = false;
    bool botaoHabilitado = true;
    // The timer is tied to tela_, so it does not fire if the screen is already gone.
    QTimer::singleShot(0, tela_, [&] {
        executandoDurante = tela_->executando();
        botaoHabilitado = controle<QPushButton>("btnRemessa")->isEnabled();
        clica("btnRemessa");
        tela_->gerarRemessa();
        tela_->visualizar();
        tela_->close();
    });
    clica("btnRemessa");
    QVERIFY(executandoDurante);
    QVERIFY(!botaoHabilitado);
    QCOMPARE(perguntas_.size(), 1);
    QCOMPARE(arquivosMostrados_.size(), 1);
    QCOMPARE(c_->contadores(c_->itau).sequencial, 1);
    QVERIFY(tela_);
    QVERIFY(tela_->isVisible());
    QCOMPARE(tela_->model()->rowCount(), 3);
}

void TfrmConcDuplicatasTest::observacoesDoTitulo() {
    abreTela();
    periodoDeJaneiro();
    clica("BitBtn6");
    // EdtObservacoes opens a TfrmObsNota child dialog modally. The zero-time timer runs inside its
    // event loop, finds the dialog, sets two lines and accepts.
    QTimer::singleShot(0, tela_, [&] {
        auto* dialogo = tela_->findChild<TfrmObsNota*>();
        QVERIFY(dialogo);
        QCOMPARE(dialogo->texto(), QString());
        dialogo->setTexto(QStringLiteral("LIGAR ANTES\nDE ENTREGAR"));
        dialogo->accept();
    });
    clica("EdtObservacoes");
    // The note goes to the current row, row 0, and to the side field.
    QCOMPARE(tela_->model()->titulo(0)->observacoes, QStringLiteral("LIGAR ANTES\nDE ENTREGAR"));
    QCOMPARE(controle<QPlainTextEdit>("edtSacadoObservacoes")->toPlainText(),
             QStringLiteral("LIGAR ANTES\nDE ENTREGAR"));
    clica("btnRemessa");
    // Stored with the title; the boleto carries it on one line.
    QCOMPARE(c_->estado(c_->t1).obs, QStringLiteral("LIGAR ANTES\nDE ENTREGAR"));
    // The note holds a newline, yet each nonempty piece of the file split on '\n' must be 401
    // bytes long, so the note cannot have split a record in two.
    QFile arquivo(tela_->ultimoArquivo());
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    for (const QByteArray& l : linhas)
        if (!l.isEmpty()) QCOMPARE(l.size(), 401);
}

void TfrmConcDuplicatasTest::retirarDaRemessa() {
    // Generates remittance 1, consults it, unmarks row 0 and withdraws the rest. There is one
    // question, warning that 2 titles will lose their Nosso Número, and a notice that 2 went back
    // to the portfolio.
    abreTela();
    periodoDeJaneiro();
    clica("BitBtn6");
    clica("btnRemessa");
    controle<QComboBox>("cbRemessa")->setCurrentIndex(1);
    clica("BitBtn6");
    QCOMPARE(tela_->model()->rowCount(), 3);
    QVERIFY(tela_->model()->setData(tela_->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    perguntas_.clear();
    tela_->findChild<QAction*>(QStringLiteral("actRetirar"))->trigger();
    QCOMPARE(perguntas_.size(), 1);
    QVERIFY(perguntas_.first().startsWith(
        QStringLiteral("Confirmação|Tem certeza que deseja retirar os Títulos da Remessa e retornar para Carteira? ")));
    QVERIFY2(perguntas_.first().contains(QStringLiteral("2 deles perderão o Nosso Número")),
             qPrintable(perguntas_.first()));
    QCOMPARE(avisos_, QStringList{QStringLiteral("2 título(s) voltaram para a carteira.")});
    // t2 and t3 left the remittance; t1, unmarked, stays in it with status R.
    QCOMPARE(c_->estado(c_->t2).status, QStringLiteral("A"));
    QCOMPARE(c_->estado(c_->t3).remessa, 0);
    QCOMPARE(c_->estado(c_->t1).status, QStringLiteral("R"));
    // "Visualizar" ran again: only the title left in the remittance.
    QCOMPARE(tela_->model()->rowCount(), 1);

    // With the question answered no, withdrawing changes nothing.
    resposta_ = false;
    tela_->findChild<QAction*>(QStringLiteral("actRetirar"))->trigger();
    QCOMPARE(c_->estado(c_->t1).status, QStringLiteral("R"));
}

void TfrmConcDuplicatasTest::parametrosGravaContaEBoletoIni() {
    // The parameters view hides the other tabs and locks the button panel and account box while
    // editing. It opens with the account's stored values and the choice lists filled.
    abreTela();
    clica("BitBtn4");
    QCOMPARE(abasVisiveis(), QStringList{QStringLiteral("Parametros")});
    QVERIFY(!controle<QWidget>("pnBotoes")->isEnabled());
    QVERIFY(!controle<QComboBox>("edtBanco")->isEnabled());
    QCOMPARE(controle<QLineEdit>("edtCarteira")->text(), QStringLiteral("109"));
    QCOMPARE(controle<MoneyEdit>("edtTarifa")->text(), QStringLiteral("2,50"));
    QCOMPARE(controle<QComboBox>("edtInstrucao")->count(), 69);
    QCOMPARE(controle<QComboBox>("cbLayout")->currentText(), QStringLiteral("Cnab-400"));
    QCOMPARE(controle<QComboBox>("cbxLayOut")->count(), 8);
    // The Internet sub-tab starts disabled here.
    QVERIFY(!controle<QWidget>("TbInternet")->isEnabled());

    // Saving writes the instruction index and demonstrative line to the account's own section and
    // keeps Layout 1. The view stays open after saving.
    controle<MoneyEdit>("edtTarifa")->setText(QStringLiteral("3,75"));
    controle<QComboBox>("edtInstrucao")->setCurrentIndex(5);
    controle<QLineEdit>("edtDem01")->setText(QStringLiteral("NÃO ACEITAR APÓS 30 DIAS, CONFORME CONTRATO"));
    clica("Salva");
    QVERIFY2(avisos_.isEmpty(), qPrintable(avisos_.join('\n')));
    QCOMPARE(ini(QStringLiteral("341_123456"), QStringLiteral("edtInstrucao")), QStringLiteral("5"));
    QCOMPARE(ini(QStringLiteral("341_123456"), QStringLiteral("Dem01")),
             QStringLiteral("NÃO ACEITAR APÓS 30 DIAS, CONFORME CONTRATO"));
    QCOMPARE(ini(QStringLiteral("341_123456"), QStringLiteral("Layout")), QStringLiteral("1"));
    // The other agreement of the bank keeps its own section.
    QVERIFY(ini(QStringLiteral("341_654321"), QStringLiteral("edtInstrucao")).isEmpty());
    QCOMPARE(abasVisiveis(), QStringList{QStringLiteral("Parametros")});

    // Edits not saved are dropped by "Voltar".
    controle<QComboBox>("edtInstrucao")->setCurrentIndex(9);
    clica("BitBtn1");
    QCOMPARE(abasVisiveis(), (QStringList{QStringLiteral("Remessa"), QStringLiteral("Retorno")}));
    QVERIFY(controle<QWidget>("pnBotoes")->isEnabled());
    QCOMPARE(controle<QComboBox>("edtInstrucao")->currentIndex(), 5);

    // The run uses what was saved: fee, instruction, demonstrative line.
    periodoDeJaneiro();
    clica("BitBtn6");
    clica("btnRemessa");
    QCOMPARE(c_->contadores(c_->itau).sequencial, 1);
    QFile arquivo(tela_->ultimoArquivo());
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // The amount is written as 13 digits of cents: 153,75 becomes 0000000015375.
    QVERIFY(bytes.contains("0000000015375"));  // 150,00 + 3,75

    // Another account of the same bank starts from the defaults.
    controle<QComboBox>("edtBanco")->setCurrentIndex(1);
    clica("BitBtn4");
    QCOMPARE(controle<QComboBox>("edtInstrucao")->currentIndex(), 0);
    QCOMPARE(controle<QLineEdit>("edtDem01")->text(), QString());
}

void TfrmConcDuplicatasTest::parametrosDiminuirContadorPergunta() {
    // Lowering the file sequence from 8 to 3 asks first, and with no as the answer nothing is
    // saved.
    c_->exec(QStringLiteral("UPDATE bancos SET sequencial = 8 WHERE codigo = %1").arg(c_->itau));
    abreTela();
    clica("BitBtn4");
    controle<QLineEdit>("edtSequencial")->setText(QStringLiteral("3"));
    resposta_ = false;
    clica("Salva");
    QCOMPARE(perguntas_.size(), 1);
    QVERIFY(perguntas_.first().contains(QStringLiteral("Sequencial Arquivo vai diminuir de 8 para 3")));
    QCOMPARE(c_->contadores(c_->itau).sequencial, 8);

    // Counters moved by a remittance of another workstation meanwhile.
    c_->exec(QStringLiteral("UPDATE bancos SET sequencial = 9 WHERE codigo = %1").arg(c_->itau));
    // The screen still holds 8 while the database now has 9. Saving 8 is refused with a warning
    // about another workstation, and 9 is kept, so a save cannot undo a remittance made elsewhere.
    controle<QLineEdit>("edtSequencial")->setText(QStringLiteral("8"));
    clica("Salva");
    QCOMPARE(avisos_.size(), 1);
    QVERIFY2(avisos_.first().contains(QStringLiteral("outra estação")), qPrintable(avisos_.first()));
    QCOMPARE(c_->contadores(c_->itau).sequencial, 9);

    // A money field that is not an amount.
    clica("BitBtn1");
    // Reopening the parameters loads the values again. "1,2,3" is not an amount, and the warning
    // names the field by its label.
    clica("BitBtn4");
    controle<MoneyEdit>("edtJuros")->setText(QStringLiteral("1,2,3"));
    clica("Salva");
    QCOMPARE(avisos_.last(), QStringLiteral("Informe um valor válido em \"Juros / Mês\"."));
}

void TfrmConcDuplicatasTest::senhaDoEmailSoRegravadaQuandoEditada() {
    abreTela();
    clica("BitBtn4");
    // Editable once boletos go by e-mail; the storing rule is already this.
    controle<QWidget>("TbInternet")->setEnabled(true);
    // The password is typed key by key into a masked field and stored with the enc1: prefix,
    // without the typed text.
    auto* senha = controle<QLineEdit>("edtPassword");
    QCOMPARE(senha->echoMode(), QLineEdit::Password);
    senha->setFocus();
    typeText(senha, QStringLiteral("segredo"));
    clica("Salva");
    const QString guardada = ini(QStringLiteral("Internet"), QStringLiteral("Password"));
    QVERIFY2(guardada.startsWith(QStringLiteral("enc1:")), qPrintable(guardada));
    QVERIFY(!guardada.contains(QStringLiteral("segredo")));

    // Saving again after changing only the host leaves the stored password string exactly as it
    // was.
    controle<QLineEdit>("edtHost")->setText(QStringLiteral("smtp.exemplo.com.br"));
    clica("Salva");
    QCOMPARE(ini(QStringLiteral("Internet"), QStringLiteral("Password")), guardada);
    QCOMPARE(ini(QStringLiteral("Internet"), QStringLiteral("Host")), QStringLiteral("smtp.exemplo.com.br"));

    // A password left in clear by an older installation is protected on the
    // next save; one protected on another machine is kept as it is.
    gravaIni(QStringLiteral("Internet"), QStringLiteral("Password"), QStringLiteral("antiga"));
    // Voltar followed by reopening makes the screen load the value just written to the file before
    // it saves.
    clica("BitBtn1");
    clica("BitBtn4");
    clica("Salva");
    QVERIFY(ini(QStringLiteral("Internet"), QStringLiteral("Password")).startsWith(QStringLiteral("enc1:")));
    const QString outraMaquina = QStringLiteral("enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    gravaIni(QStringLiteral("Internet"), QStringLiteral("Password"), outraMaquina);
    clica("BitBtn1");
    clica("BitBtn4");
    clica("Salva");
    QCOMPARE(ini(QStringLiteral("Internet"), QStringLiteral("Password")), outraMaquina);
}

QTEST_MAIN(TfrmConcDuplicatasTest)
#include "TfrmConcDuplicatasTest.moc"
