/*
 * Drives the return-file tab through its buttons and popup actions against a real Itaú return
 * file. init() builds a fresh SQLite billing scenario, makes the itau account carry the agency and
 * account of that file, and creates a separate SQLite receivables database holding one receivable
 * (id 29, balance 12,00, nosso número 00000029) whose driver and path go into the "Receber"
 * section of the settings file. abre() then builds the tab with a callback standing in for the
 * account chooser and fills in the file path. ModalCatcher records and answers each message box,
 * and saldo() reads balances back on its own connection. relatorioEmPdf builds the conference
 * report directly and checks the text pdftotext extracts from the PDF.
 */
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "CenarioCobranca.h"
#include "collection/AbaRetorno.h"
#include "collection/ConexaoReceber.h"
#include "collection/ContasCobranca.h"
#include "collection/RelatorioConferenciaRetorno.h"
#include "collection/RepositorioReceber.h"
#include "collection/TitulosRetornoModel.h"
#include "data/DatabaseConnection.h"
#include "data/IniFile.h"
#include "print/base/SaidaArquivo.h"
#include "support/ModalCatcher.h"

using boleto::Money;

// The "Retorno" tab driven as a clerk would: a real Itaú return file, the
// system's own database and a SQLite receivables database named in
// "Cobrantex.ini".
class AbaRetornoTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps QStandardPaths away from the user's own folders for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void semContaEscolhida();
    void importaMarcaEBaixa();
    void arquivoDeOutraContaPergunta();
    void relatorioEmPdf();

private:
    QString retorno() const {
        return QDir(qEnvironmentVariable("COBRANTEX_FIXTURES"))
            .filePath(QStringLiteral("peer-returns/341/341-cnab400-opencnabphp-CN07116A.RET"));
    }
    void abre(std::optional<int> conta);
    Money saldo(qint64 id) const;
    QPushButton* botao(const char* nome) const { return aba_->findChild<QPushButton*>(QLatin1String(nome)); }

    std::unique_ptr<CenarioCobranca> c_;
    std::unique_ptr<AbaRetorno> aba_;
    QString receber_;
};

void AbaRetornoTest::init() {
    // Without the fixtures folder there is no return file to import, so each test is skipped
    // rather than failed.
    if (qEnvironmentVariable("COBRANTEX_FIXTURES").isEmpty()) QSKIP("shared/fixtures ausente");
    QString erro;
    c_ = CenarioCobranca::abre(TestDatabase::Engine::SQLite, &erro);
    QVERIFY2(c_, qPrintable(erro));
    // The return file carries account 13700 (as the message in arquivoDeOutraContaPergunta shows),
    // so only itau is changed to match; itau2 keeps account 54321 so that the mismatch question
    // can be asked.
    c_->exec(QStringLiteral("UPDATE bancos SET agencia = '1464', conta = '13700' WHERE codigo = %1").arg(c_->itau));
    c_->exec(QStringLiteral("UPDATE parametros SET cnpj_empresa = '04137174000151'"));
    // The parameters are cached by the data module, so they are reloaded for the tab to see the
    // new CNPJ.
    QVERIFY(c_->dm->reloadParametros());
    receber_ = QDir(c_->db->dataFolder()).filePath(QStringLiteral("receber.db"));
    QVERIFY(TabelasReceber::criarExemplo(receber_));
    DatabaseSettings s;
    s.database = receber_;
    {
        // The braces end the handle and the query before the named connection is closed.
        Resultado<QSqlDatabase> db = DatabaseConnection::open(s, QStringLiteral("aba-teste"));
        QVERIFY(db);
        // This receivable is the title the return file settles: importaMarcaEBaixa expects its row
        // to show 12,00 and its balance to fall to zero.
        QVERIFY(QSqlQuery(*db).exec(QStringLiteral(
            "INSERT INTO careceber (idempresa, idfilial, idreceber, idcliente, vlreceber, vlsaldo, NossoNumero) "
            "VALUES (1, 1, 29, 2, 12.00, 12.00, '00000029')")));
    }
    DatabaseConnection::close(QStringLiteral("aba-teste"));
    // The tab finds the receivables database only through these two settings, so they must be
    // written before abre() builds it.
    const IniFile ini(c_->dm->settingsPath());
    QVERIFY(ini.write(QStringLiteral("Receber"), QStringLiteral("Driver"), QStringLiteral("QSQLITE")));
    QVERIFY(ini.write(QStringLiteral("Receber"), QStringLiteral("Banco"), receber_));
}

void AbaRetornoTest::cleanup() {
    // The tab is released first because it was built on *c_->dm, which goes away with the
    // scenario.
    aba_.reset();
    c_.reset();
}

void AbaRetornoTest::abre(std::optional<int> conta) {
    // Returning nullopt means no account was picked; otherwise the account row is read and
    // dereferenced, so the code must exist, and it is paired with the scenario's CNAB 400
    // configuration.
    aba_ = std::make_unique<AbaRetorno>(*c_->dm, [this, conta]() -> std::optional<AbaRetorno::Escolha> {
        if (!conta) return std::nullopt;
        return AbaRetorno::Escolha{*ContasCobranca(*c_->dm).ler(*conta), c_->configuracao(*conta)};
    });
    aba_->resize(1100, 500);
    aba_->show();
    // The window must be shown and exposed before QTest clicks reach its buttons.
    QVERIFY(QTest::qWaitForWindowExposed(aba_.get()));
    aba_->findChild<QLineEdit*>(QStringLiteral("FEditRetorno"))->setText(retorno());
}

Money AbaRetornoTest::saldo(qint64 id) const {
    DatabaseSettings s;
    s.database = receber_;
    // A balance of -1 marks a missing or unreadable row, so it cannot be mistaken for the zero
    // balance expected after a write-off.
    Money m = Money::fromReais(-1);
    {
        Resultado<QSqlDatabase> db = DatabaseConnection::open(s, QStringLiteral("aba-saldo"));
        QSqlQuery q(*db);
        if (q.exec(QStringLiteral("SELECT vlsaldo FROM careceber WHERE idreceber = %1").arg(id)) && q.next())
            m = RepositorioReceber::valor(q.value(0)).value_or(m);
    }
    DatabaseConnection::close(QStringLiteral("aba-saldo"));
    return m;
}

// With no account chosen the import stops with one message, and write-off and printing stay
// disabled.
void AbaRetornoTest::semContaEscolhida() {
    abre(std::nullopt);
    ModalCatcher caixas;
    QTest::mouseClick(botao("btnImportaRetorno"), Qt::LeftButton);
    QCOMPARE(caixas.texts(), QStringList{QStringLiteral("Selecionar o Banco e Convênio")});
    QVERIFY(!botao("btnBaixaAutomatica")->isEnabled());
    QVERIFY(!botao("btnImpRetorno")->isEnabled());
}

void AbaRetornoTest::importaMarcaEBaixa() {
    abre(c_->itau);
    QVERIFY(!botao("btnBaixaAutomatica")->isEnabled());
    {
        ModalCatcher caixas;
        QTest::mouseClick(botao("btnImportaRetorno"), Qt::LeftButton);
        // An empty list means the import raised no message box at all.
        QCOMPARE(caixas.texts(), QStringList{});
    }
    TitulosRetornoModel* m = aba_->modelo();
    QCOMPARE(m->rowCount(), 1);
    // A title the file settles comes in already checked for write-off.
    QCOMPARE(m->data(m->index(0, TitulosRetornoModel::Ok), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m->data(m->index(0, TitulosRetornoModel::Nome), Qt::DisplayRole).toString(),
             QStringLiteral("BOA VISTA COMERCIO DE ALIMENTOS LTDA"));
    QCOMPARE(m->data(m->index(0, TitulosRetornoModel::Valor), Qt::DisplayRole).toString(), QStringLiteral("12,00"));
    QVERIFY(botao("btnBaixaAutomatica")->isEnabled());
    QVERIFY(botao("btnImpRetorno")->isEnabled());

    // The grid's popup unmarks and marks every row.
    auto* desmarcar = aba_->findChild<QAction*>(QStringLiteral("actDesmarcarTodosRetorno"));
    auto* marcar = aba_->findChild<QAction*>(QStringLiteral("actMarcarTodosRetorno"));
    desmarcar->trigger();
    QCOMPARE(m->marcados(), 0);
    {
        ModalCatcher caixas;
        QTest::mouseClick(botao("btnBaixaAutomatica"), Qt::LeftButton);
        // With every row unchecked the write-off is refused with a message instead of asking for
        // confirmation.
        QCOMPARE(caixas.texts(), QStringList{QStringLiteral("Nenhum título marcado")});
    }
    marcar->trigger();
    QCOMPARE(m->marcados(), 1);

    {
        // Yes answers the confirmation, so two boxes appear: the question, then the summary with
        // count and total.
        ModalCatcher caixas(QMessageBox::Yes);
        QTest::mouseClick(botao("btnBaixaAutomatica"), Qt::LeftButton);
        QCOMPARE(caixas.texts().size(), 2);
        QVERIFY(caixas.texts().at(1).startsWith(QStringLiteral("1 títulos baixados, total R$ 12,00.")));
    }
    // A default Money is zero: the whole 12,00 was written off.
    QCOMPARE(saldo(29), Money());
    QCOMPARE(m->marcados(), 0);
    // After booking, the row is unchecked and flagged as written off, so a second click cannot
    // book it twice.
    QCOMPARE(m->data(m->index(0, TitulosRetornoModel::Baixado), Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // Imported again: already booked, nothing marked.
    QTest::mouseClick(botao("btnImportaRetorno"), Qt::LeftButton);
    QCOMPARE(m->marcados(), 0);
    QVERIFY(m->data(m->index(0, TitulosRetornoModel::Situacao), Qt::DisplayRole)
                .toString()
                .startsWith(QStringLiteral("Já baixado por este retorno")));
}

void AbaRetornoTest::arquivoDeOutraContaPergunta() {
    abre(c_->itau2);
    // No answers the question about the other account; the rows are still loaded but none is
    // checked, and the balance stays at 12,00.
    ModalCatcher caixas(QMessageBox::No);
    QTest::mouseClick(botao("btnImportaRetorno"), Qt::LeftButton);
    QCOMPARE(caixas.texts().size(), 1);
    QVERIFY(caixas.texts().at(0).contains(QStringLiteral("não é da conta escolhida")));
    QVERIFY(caixas.texts().at(0).contains(QStringLiteral("Conta do arquivo: 13700; da conta escolhida: 54321.")));
    QCOMPARE(aba_->modelo()->rowCount(), 1);
    QCOMPARE(aba_->modelo()->marcados(), 0);
    QCOMPARE(saldo(29), Money::fromReais(12));
}

void AbaRetornoTest::relatorioEmPdf() {
    // 80 rows: three landscape pages, the summary and the payment made twice
    // on the last.
    QVector<ItemRetorno> itens;
    // 80 titles of 10,00 each give the 800,00 total looked for below.
    for (int i = 0; i < 80; ++i) {
        ItemRetorno r;
        r.cliente = 100 + i;
        r.nomeCliente = QStringLiteral("CLIENTE %1").arg(i);
        r.documento = QStringLiteral("NF-%1").arg(i);
        r.valor = Money::fromReais(10);
        r.nossoNumero = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        r.descricaoOcorrencia = QStringLiteral("06-Liquidação Normal");
        r.situacao = SituacaoRetorno::Liquidar;
        itens << r;
    }
    // The last row is a second payment of a title already settled with 10,00 on 01/12/2026, the
    // text checked at the end.
    itens[79].situacao = SituacaoRetorno::PagoEmDuplicidade;
    itens[79].valorAnterior = Money::fromReais(10);
    itens[79].dataAnterior = QDate(2026, 12, 1);
    const RelatorioConferenciaRetorno relatorio(itens, QStringLiteral("BANCO ITAU SA   Conta: 13700"),
                                                QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
    // Three pages: the report title appears once, while the per-page header and the column header
    // appear on each page.
    QCOMPARE(relatorio.QuantidadePaginas(), 3);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("conferencia.pdf"));
    QVERIFY(cobrantex::relatorios::GravarPdf(relatorio, pdf));
    QProcess p;
    // pdftotext must be on the PATH; with -layout and "-" it writes the laid-out text to standard
    // output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(texto.count(QStringLiteral("RELATÓRIO DE CONFERÊNCIA DE RETORNO: BANCO ITAU SA")), 1);
    QCOMPARE(texto.count(QStringLiteral("Relatório de conferência de Retorno")), 3);
    QVERIFY(texto.contains(QStringLiteral("Emissão: 14/12/2026 10:30:00")));
    QVERIFY(texto.contains(QStringLiteral("Pag: 3")));
    QCOMPARE(texto.count(QStringLiteral("N. Número Bco")), 3);
    QVERIFY(texto.contains(QStringLiteral("CLIENTE 79")));
    QVERIFY(texto.contains(QStringLiteral("Total de Registros na Remessa:")));
    QVERIFY(texto.contains(QStringLiteral("800,00")));
    QVERIFY(texto.contains(QStringLiteral("PAGO EM DUPLICIDADE")));
    QVERIFY(texto.contains(QStringLiteral("R$ 10,00 baixados em 01/12/2026")));
}

QTEST_MAIN(AbaRetornoTest)
#include "AbaRetornoTest.moc"
