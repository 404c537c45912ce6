// "Boletos por Email" on the collection screen, driven as a clerk would:
// the editable "Internet" sub-tab with its test message, the run from the
// list of a remittance into the "Envio de Emails" tab, and the report
// "Conferência de Emails Enviados" read back from its PDF.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "CenarioCobranca.h"
#include "ServidorSmtpTeste.h"
#include "collection/AbaEnvioEmails.h"
#include "collection/LogEnvioEmailModel.h"
#include "collection/RelatorioEmailsEnviados.h"
#include "collection/TfrmConcDuplicatas.h"
#include "data/IniFile.h"
#include "print/base/SaidaArquivo.h"
#include "widgets/NullableDateEdit.h"

// Each test gets a new SQLite scenario from init and a new screen from abreTela, and cleanup
// destroys both, so no test sees another's database or Boleto.Ini.
class TelaBoletosPorEmailTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test-only locations, so anything written through it stays
    // out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    // The screen is deleted before the scenario because it was built on *c_->dm. QPointer holds
    // null if the widget is already gone, and deleting null does nothing.
    void cleanup() {
        delete tela_;
        c_.reset();
    }

    void enviaOsBoletosDaRemessaPelaTela();
    void internetEditavelGravadaEComTeste();
    void relatorioComCabecalhoEmCadaPagina();

private:
    // Warnings are collected into avisos_ instead of being shown, and every question is answered
    // yes, so no modal box stops the test. The wait makes sure the window is on screen before any
    // click is sent.
    void abreTela() {
        tela_ = new TfrmConcDuplicatas(*c_->dm, c_->relogio);
        tela_->setAviso([this](QWidget*, QMessageBox::Icon, const QString& texto) { avisos_ << texto; });
        tela_->setPergunta([](QWidget*, const QString&, const QString&) { return true; });
        tela_->show();
        QVERIFY(QTest::qWaitForWindowExposed(tela_));
    }
    template <typename T>
    T* controle(const char* nome) {
        T* w = tela_->findChild<T*>(QLatin1String(nome));
        if (!w) qFatal("controle %s não encontrado", nome);
        return w;
    }
    void clica(const char* botao) { QTest::mouseClick(controle<QPushButton>(botao), Qt::LeftButton); }
    // Boleto.Ini lives in the database's data folder, and a new IniFile is built on each call.
    IniFile boletoIni() const { return IniFile(QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boleto.Ini"))); }
    void gravaIni(const QString& secao, const QString& chave, const QString& valor) {
        QVERIFY(boletoIni().write(secao, chave, valor));
    }
    QTabWidget* paginas() { return controle<QTabWidget>("PageControl1"); }

    std::unique_ptr<CenarioCobranca> c_;
    QPointer<TfrmConcDuplicatas> tela_;
    QStringList avisos_;
};

// Each test starts with the itau account stored as the chosen one, and with its section giving the
// remittance folder (with a trailing slash) and layout 1.
void TelaBoletosPorEmailTest::init() {
    QString erro;
    c_ = CenarioCobranca::abre(TestDatabase::Engine::SQLite, &erro);
    QVERIFY2(c_, qPrintable(erro));
    avisos_.clear();
    gravaIni(QStringLiteral("Boleto"), QStringLiteral("Conta"), QString::number(c_->itau));
    gravaIni(QStringLiteral("341_123456"), QStringLiteral("PathRemessa"), c_->pastaRemessa() + QLatin1Char('/'));
    gravaIni(QStringLiteral("341_123456"), QStringLiteral("Layout"), QStringLiteral("1"));
}

void TelaBoletosPorEmailTest::enviaOsBoletosDaRemessaPelaTela() {
    // Ana gets no e-mail and Boa Vista gets one, so the run below has one client it must skip and
    // one it can send to.
    c_->exec(QStringLiteral("UPDATE sacado SET email = '' WHERE cod_sacado = %1").arg(c_->ana));
    c_->exec(QStringLiteral("UPDATE sacado SET email = 'financeiro@boavista.com.br' WHERE cod_sacado = %1")
                 .arg(c_->boaVista));
    // Remittance number 1 is generated first; the screen lists it again below by that number.
    QCOMPARE(c_->gerarRemessa(c_->itau), 1);
    // The local SMTP server's port is written to the Internet section with security 0, so the
    // screen sends to it.
    ServidorSmtpTeste servidor;
    QVERIFY2(servidor.iniciado(), qPrintable(servidor.erro()));
    const QString i = QStringLiteral("Internet");
    gravaIni(i, QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    gravaIni(i, QStringLiteral("Porta"), QString::number(servidor.porta()));
    gravaIni(i, QStringLiteral("Email"), QStringLiteral("cobranca@cobrantex.com.br"));
    gravaIni(i, QStringLiteral("Seguranca"), QStringLiteral("0"));

    abreTela();
    // Before any list the e-mail button is shown but off. It turns on once Visualizar (BitBtn6)
    // has filled the model.
    QVERIFY(!controle<QPushButton>("btnGeraEmail")->isHidden());
    QVERIFY(!controle<QPushButton>("btnGeraEmail")->isEnabled());
    // RadioButton3 switches to consulting an existing remittance, which opens EdtRemessa for its
    // number.
    QTest::mouseClick(controle<QRadioButton>("RadioButton3"), Qt::LeftButton);
    controle<NullableDateEdit>("DateEdit1")->setNullableDate(c_->hoje);
    controle<NullableDateEdit>("DateEdit2")->setNullableDate(c_->hoje);
    QTest::keyClicks(controle<QLineEdit>("EdtRemessa"), QStringLiteral("1"));
    clica("BitBtn6");
    // Three titles belong to remittance 1.
    QCOMPARE(tela_->model()->rowCount(), 3);
    QVERIFY(controle<QPushButton>("btnGeraEmail")->isEnabled());

    // There is one log row per client, not per title. Ana's row is refused for lack of an e-mail,
    // and Boa Vista's row carries its 2 titles in one message, so the server holds exactly 1
    // message. The partial result goes to the label, not to a warning box.
    clica("btnGeraEmail");
    auto* aba = controle<AbaEnvioEmails>("TbEnvioEmails");
    QCOMPARE(paginas()->currentWidget(), aba);
    QVERIFY(paginas()->isTabVisible(paginas()->indexOf(aba)));
    const LogEnvioEmailModel* log = aba->model();
    QCOMPARE(log->rowCount(), 2);
    QCOMPARE(log->index(0, LogEnvioEmailModel::Cliente).data().toString(), QStringLiteral("ANA PAULA DE SOUZA"));
    QCOMPARE(log->index(0, LogEnvioEmailModel::Status).data().toString(),
             QStringLiteral("Não enviado: cliente sem e-mail"));
    QCOMPARE(log->index(1, LogEnvioEmailModel::Titulos).data().toInt(), 2);
    QCOMPARE(log->index(1, LogEnvioEmailModel::Status).data().toString(), QStringLiteral("Enviado"));
    QCOMPARE(controle<QLabel>("lblEnviandoEmails")->text(),
             QStringLiteral("Boletos enviados a 1 de 2 clientes; veja o Status dos demais."));
    QCOMPARE(servidor.recebidas().size(), 1);
    QVERIFY(avisos_.isEmpty());
    QVERIFY(controle<QPushButton>("btnGeraEmail")->isEnabled());

    QString texto;
    int paginasRelatorio = 0;
    // The preview hook is replaced so the report is caught as a document instead of shown; only
    // its page count and first page text are kept.
    aba->setVisualizar([&](QWidget*, const cobrantex::relatorios::DocumentoRelatorio& r) {
        paginasRelatorio = r.QuantidadePaginas();
        texto = r.TextoPagina(0);
    });
    clica("btnImprimirEmails");
    QCOMPARE(paginasRelatorio, 1);
    QVERIFY2(texto.contains(QStringLiteral("Emissão: 14/12/2026 10:30:15  Pag: 1")), qPrintable(texto));
    // Report rows are joined with " | ": client, e-mail (empty for Ana), status and title count.
    QVERIFY2(texto.contains(QStringLiteral("ANA PAULA DE SOUZA |  | Não enviado: cliente sem e-mail | 1")),
             qPrintable(texto));

    // Closing hides the e-mail tab again and returns to the remittance tab.
    clica("btnFecharEmails");
    QVERIFY(!paginas()->isTabVisible(paginas()->indexOf(aba)));
    QCOMPARE(paginas()->currentWidget()->objectName(), QStringLiteral("TbRemessa"));

    // Without a server nothing is sent and the clerk is told why.
    gravaIni(i, QStringLiteral("Host"), QString());
    // With the host emptied, the second run is refused with one warning naming Smtp, and the
    // server count stays at 1.
    clica("btnGeraEmail");
    QCOMPARE(avisos_.size(), 1);
    QVERIFY2(avisos_.first().contains(QStringLiteral("Smtp")), qPrintable(avisos_.first()));
    QCOMPARE(servidor.recebidas().size(), 1);
}

// Fills the Internet sub-tab by hand, sends a test message and saves. The subject and body hold
// braces, non-ASCII letters, newlines and a backslash, to check how they are stored and read back.
void TelaBoletosPorEmailTest::internetEditavelGravadaEComTeste() {
    ServidorSmtpTeste servidor;
    QVERIFY2(servidor.iniciado(), qPrintable(servidor.erro()));
    abreTela();
    clica("BitBtn4");
    QVERIFY(controle<QWidget>("TbInternet")->isEnabled());
    controle<QLineEdit>("edtHost")->setText(QStringLiteral("127.0.0.1"));
    controle<QLineEdit>("edtPorta")->setText(QString::number(servidor.porta()));
    QTest::keyClicks(controle<QLineEdit>("edtEmail"), QStringLiteral("cobranca@cobrantex.com.br"));
    controle<QComboBox>("cbSeguranca")->setCurrentIndex(0);
    controle<QLineEdit>("edtAssunto")->setText(QStringLiteral("Boletos de {empresa} — ação"));
    controle<QPlainTextEdit>("edtCorpo")->setPlainText(QStringLiteral("Olá {nome},\nsegue C:\\boletos.\n\nAté."));
    // The test message uses its own fixed subject, not the one typed in edtAssunto.
    clica("btnEmailTeste");
    QVERIFY2(controle<QLabel>("lblEmailTeste")->text().startsWith(QStringLiteral("E-mail de teste enviado")),
             qPrintable(controle<QLabel>("lblEmailTeste")->text()));
    const auto recebidas = servidor.recebidas();
    QCOMPARE(recebidas.size(), 1);
    QCOMPARE(recebidas[0].lida[QStringLiteral("assunto")].toString(), QStringLiteral("Cobrantex: e-mail de teste"));

    // Index 2 of the security box is stored as Seguranca 2 and also sets SSL to 1.
    controle<QComboBox>("cbSeguranca")->setCurrentIndex(2);
    clica("Salva");
    QVERIFY2(avisos_.isEmpty(), qPrintable(avisos_.join('\n')));
    const IniFile ini = boletoIni();
    const QString i = QStringLiteral("Internet");
    QCOMPARE(ini.read(i, QStringLiteral("Host")), QStringLiteral("127.0.0.1"));
    QCOMPARE(ini.read(i, QStringLiteral("Seguranca")), QStringLiteral("2"));
    QCOMPARE(ini.read(i, QStringLiteral("SSL")), QStringLiteral("1"));
    QCOMPARE(ini.read(i, QStringLiteral("Assunto")), QStringLiteral("Boletos de {empresa} — ação"));
    // On disk the body is one line: each newline becomes backslash followed by n, and the
    // backslash of C:\boletos is doubled. The C++ literal doubles every backslash again.
    QCOMPARE(ini.read(i, QStringLiteral("Corpo")), QStringLiteral("Olá {nome},\\nsegue C:\\\\boletos.\\n\\nAté."));

    // Read back as the next opening of the screen shows it.
    clica("BitBtn1");
    // A new screen reads Boleto.Ini afresh, so getting the same text back in edtCorpo shows that
    // the escaping round-trips.
    delete tela_;
    abreTela();
    clica("BitBtn4");
    QCOMPARE(controle<QComboBox>("cbSeguranca")->currentIndex(), 2);
    QCOMPARE(controle<QPlainTextEdit>("edtCorpo")->toPlainText(),
             QStringLiteral("Olá {nome},\nsegue C:\\boletos.\n\nAté."));
}

// Builds the report directly, without the screen, with two more rows than fit on a page, and
// checks the PDF text page by page. The fixed 48, 49 and 50 below hold when kLinhasPorPagina is
// 48: rows 1 to 48 fill page one, and rows 49 and 50 go to page two.
void TelaBoletosPorEmailTest::relatorioComCabecalhoEmCadaPagina() {
    QVector<LinhaEnvioEmail> linhas;
    for (int n = 1; n <= RelatorioEmailsEnviados::kLinhasPorPagina + 2; ++n) {
        LinhaEnvioEmail l;
        l.nomeCliente = QStringLiteral("CLIENTE AÇÚCAR %1").arg(n);
        l.email = QStringLiteral("c%1@exemplo.com.br").arg(n);
        // Title counts cycle through 1 to 3. Only row 2 is refused, which gives the 49 sent and 1
        // not sent in the totals.
        l.titulos = n % 3 + 1;
        l.situacao = n == 2 ? LinhaEnvioEmail::Situacao::Recusado : LinhaEnvioEmail::Situacao::Enviado;
        l.status = n == 2 ? QStringLiteral("Recusado pelo servidor: 550 5.1.1 Caixa postal inexistente")
                          : QStringLiteral("Enviado");
        linhas << l;
    }
    // A fixed emission time makes the header text predictable.
    const RelatorioEmailsEnviados relatorio(linhas, QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15)));
    QCOMPARE(relatorio.QuantidadePaginas(), 2);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("conferencia.pdf"));
    QVERIFY(cobrantex::relatorios::GravarPdf(relatorio, pdf));
    QProcess pdftotext;
    // pdftotext must be on PATH. -layout keeps columns on their lines, and "-" sends the text to
    // standard output, where pages are separated by form feeds.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QStringList paginasTexto = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    for (int p = 0; p < 2; ++p) {
        // value() gives an empty string for a missing page, so a short PDF fails the checks
        // instead of indexing past the end.
        const QString& t = paginasTexto.value(p);
        QVERIFY2(t.contains(QStringLiteral("Conferência de Emails Enviados")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Emissão: 14/12/2026 10:30:15")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Pag: %1").arg(p + 1)), qPrintable(t));
        // Every page repeats the title, the emission stamp, its own page number and the column
        // headers. fromUtf8 decodes the accented header.
        for (const char* coluna : {"Cliente", "Email", "Status", "Títulos"})
            QVERIFY2(t.contains(QString::fromUtf8(coluna)), coluna);
    }
    QVERIFY(paginasTexto[0].contains(QStringLiteral("CLIENTE AÇÚCAR 48")));
    QVERIFY(!paginasTexto[0].contains(QStringLiteral("CLIENTE AÇÚCAR 49")));
    // The server's refusal text for row 2 appears on page one.
    QVERIFY(paginasTexto[0].contains(QStringLiteral("Recusado pelo servidor: 550")));
    // The totals line appears on the last page; \s+ lets the layout put any spacing between labels
    // and numbers.
    QVERIFY2(paginasTexto[1].contains(
                 QRegularExpression(QStringLiteral("Clientes:\\s+50\\s+Enviados:\\s+49\\s+Não enviados:\\s+1"))),
             qPrintable(paginasTexto[1]));
}

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TelaBoletosPorEmailTest)
#include "TelaBoletosPorEmailTest.moc"
