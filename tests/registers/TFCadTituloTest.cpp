/*
 * Drives the title register screen TFCadTitulo through Qt Test against a test database, and checks
 * what ends up in the titulo table, which messages the prompter records, which mode the screen is
 * left in and which widget holds focus. Before each test, init opens the database, adds the active
 * payer ANA and opens the screen with a fixed clock whose today is 10/03/2026, so every default
 * entry date is that day. After each test, cleanup closes everything. Small helpers fill a
 * complete duplicata or click and type into fields found by object name. Each data-driven test has
 * a _data table, and the test fetches its columns in the same order the table declares them.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "registers/TFCadTitulo.h"
#include "registers/TituloListModel.h"
#include "support/ScreenDriver.h"
#include "support/ScreenFixture.h"
#include "widgets/MoneyEdit.h"
#include "widgets/NullableDateEdit.h"

namespace {
// CPF of ANA, the payer that init adds; fillDuplicata types it and many checks compare the stored
// document against it.
const QString kCpfAna = QStringLiteral("52998224725");
// No payer holds this CNPJ unless a test adds BETO or LOJA with it, so it also serves as the
// unknown document in the refusal cases.
const QString kCnpjLoja = QStringLiteral("11222333000181");

// Clock handed to the screen so every date derived from today is fixed: today is always 10/03/2026
// and the time is second zero of the day.
class FixedClock : public boleto::Clock {
public:
    // Expected entry dates in the tests, such as 10/03/2026 in the first test and in the
    // early-due-date question, come from this value.
    boleto::Date today() const override { return *boleto::Date::fromYmd(2026, 3, 10); }
    int secondsOfDay() const override { return 0; }
};
}  // namespace

// The private base supplies screen_, db_ and prompter_ together with the field, type, leave,
// choose and search helpers used below.
class TFCadTituloTest : public QObject, private ScreenFixture<TFCadTitulo> {
    Q_OBJECT

    FixedClock clock_;

    // Called from init and again by tests that add rows or payers, so that the list and the name
    // box load what was just inserted.
    void openScreen() { openWith(nullptr, clock_); }
    // The name is spliced into the SQL with arg and is not escaped, so only the plain names the
    // tests add themselves (ANA, BETO) are passed in.
    qint64 payerCode(const QString& nome) {
        return db_.value(QStringLiteral("SELECT cod_sacado FROM sacado WHERE nome_sacado = '%1'").arg(nome))
            .toLongLong();
    }
    // Counts every row of titulo; most tests compare this count after a save, a refusal or a
    // delete.
    int titles() { return db_.value(QStringLiteral("SELECT COUNT(*) FROM titulo")).toInt(); }
    // Looks up a group box by object name: Duplicata, Cheque, Titulo or Sacado.
    QGroupBox* group(const char* name) { return field<QGroupBox>(screen_.get(), QString::fromLatin1(name)); }
    QTableView* grid() { return field<QTableView>(screen_.get(), QStringLiteral("grid")); }

    // A complete duplicata of Ana, ready to save.
    void fillDuplicata() {
        // Starts a new record in Inserting mode; every call below fills a field of that blank
        // record.
        screen_->incluir();
        type(screen_.get(), QStringLiteral("cpf_cnpj"), kCpfAna);
        // Leaving the document field is what triggers the payer lookup; the first test then finds
        // ANA selected in the name box, and thePayerMustBeOneActivePayer relies on this step for
        // its messages.
        leave(screen_.get(), QStringLiteral("cpf_cnpj"));
        type(screen_.get(), QStringLiteral("num_titulo"), QStringLiteral("123/1"));
        // The due date is set on the widget directly, so no typed text is parsed; 10/04/2026 is
        // one month after the fixed today.
        field<NullableDateEdit>(screen_.get(), "vencimento")->setNullableDate(QDate(2026, 4, 10));
        // Brazilian layout with a dot for thousands and a comma for decimals; the first test
        // expects it stored as 150075 cents.
        type(screen_.get(), QStringLiteral("valor_titulo"), QStringLiteral("1.500,75"));
        // Needed because a duplicata with no invoice number is refused with "Informe a Nota
        // Fiscal!" (see saveChecks).
        type(screen_.get(), QStringLiteral("nota_fiscal"), QStringLiteral("4567"));
    }

    // Clicks into a field, as the clerk does, and types into it.
    void clickAndType(const char* name, const QString& keys) {
        auto* edit = field<QLineEdit>(screen_.get(), QString::fromLatin1(name));
        // A click at the centre gives this edit focus the way a mouse would, so the previously
        // focused field is left first and keyClicks reaches this widget.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QTest::keyClicks(edit, keys);
    }

private slots:
    // Global data rows added here make Qt Test run every test function once for each row.
    void initTestCase_data() { RegisterTestDatabase::addEngineRows(); }
    void init() {
        // When the database can't be opened, neither the payer nor the screen is created.
        if (!openDatabase()) return;
        // Each test starts with exactly this one active payer; tests that need more add them and
        // then reopen the screen.
        db_.addPayer(QStringLiteral("ANA"), kCpfAna);
        openScreen();
    }
    void cleanup() { closeAll(); }

    // Saves through salvar, then checks each stored column, the list's first row and the state of
    // the groups after the return to Browsing.
    void insertStoresTheTitleWithItsPayer() {
        fillDuplicata();
        QCOMPARE(field<QComboBox>(screen_.get(), "nome_sacado")->currentText(), QStringLiteral("ANA"));
        // The entry date defaults to the fixed clock's today.
        QCOMPARE(field<NullableDateEdit>(screen_.get(), "data_entrada")->nullableDate(), QDate(2026, 3, 10));
        // The list stays disabled while a record is being inserted and is enabled again once the
        // save succeeds.
        QVERIFY(!grid()->isEnabled());
        screen_->salvar();
        QVERIFY(prompter_.shown.isEmpty());
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        QVERIFY(grid()->isEnabled());
        QCOMPARE(titles(), 1);
        // The stored payer code must be ANA's, resolved from the document typed in fillDuplicata.
        QCOMPARE(db_.value("SELECT cod_sacado FROM titulo").toLongLong(), payerCode(QStringLiteral("ANA")));
        QCOMPARE(db_.value("SELECT cpf_cnpj FROM titulo").toString(), kCpfAna);
        // Status A, kind DP and remessa 0 are never typed by fillDuplicata; they are the values a
        // new title gets by default.
        QCOMPARE(db_.value("SELECT status FROM titulo").toString(), QStringLiteral("A"));
        QCOMPARE(db_.value("SELECT tipo_titulo FROM titulo").toString(), QStringLiteral("DP"));
        QCOMPARE(db_.value("SELECT remessa FROM titulo").toInt(), 0);
        QCOMPARE(TDTM::date(db_.value("SELECT data_entrada FROM titulo")), QDate(2026, 3, 10));
        // The typed 1.500,75 comes back from the database as exactly 150075 cents.
        QCOMPARE(db_.dm().money(db_.value("SELECT valor_titulo FROM titulo")), boleto::Money::fromCents(150075));
        // Collects the display text of every column in the first list row.
        const QStringList row = [&] {
            QStringList texts;
            for (int c = 0; c < grid()->model()->columnCount(); ++c)
                texts << grid()->model()->index(0, c).data().toString();
            return texts;
        }();
        // Only the eight columns starting at index 1 are compared; column 0 is not. The last of
        // these columns is empty for this title.
        QCOMPARE(row.mid(1, 8),
                 (QStringList{"123/1", "Duplicata", "10/03/2026", "10/04/2026", "1.500,75", "ANA", "4567", ""}));
        // Back to browsing, the duplicata's group is shown but closed.
        QVERIFY(group("Duplicata")->isVisibleTo(screen_.get()));
        QVERIFY(!group("Duplicata")->isEnabled());
        QVERIFY(!group("Titulo")->isEnabled());
    }

    // Each row gives the text typed into the entry date, due date and amount, the values expected
    // in storage, and for refused rows the single expected message and the object name that should
    // then have focus. An empty refusal means the save must succeed.
    void typedDatesAndAmountsAreStoredAsMeant_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QDate>("storedEntrada");
        QTest::addColumn<QDate>("storedVencimento");
        QTest::addColumn<qint64>("storedCents");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focused");
        // The plain case: slashed dates and an amount with both separators, 1.234,56 giving 123456
        // cents.
        QTest::newRow("com barras") << "15/01/2027"
                                    << "15/02/2027"
                                    << "1.234,56" << QDate(2027, 1, 15) << QDate(2027, 2, 15) << qint64(123456) << ""
                                    << "";
        // Six digits with a two-digit year, and a due date with one-digit day and month, both land
        // in 2027. 1,5 means one and a half, so 150 cents.
        QTest::newRow("sem barras, ano curto") << "050127"
                                               << "5/2/27"
                                               << "1,5" << QDate(2027, 1, 5) << QDate(2027, 2, 5) << qint64(150) << ""
                                               << "";
        // Eight digits with no slashes, and an amount with no thousands dot, still give
        // 15/01/2027, 15/03/2027 and 123456 cents.
        QTest::newRow("sem separador de milhar")
            << "15012027"
            << "15032027"
            << "1234,56" << QDate(2027, 1, 15) << QDate(2027, 3, 15) << qint64(123456) << ""
            << "";
        // A single dot followed by three digits is taken as a thousands separator, so 1.500 gives
        // 150000 cents and not 150.
        QTest::newRow("1.500 é mil e quinhentos")
            << "15/01/2027"
            << "15/02/2027"
            << "1.500" << QDate(2027, 1, 15) << QDate(2027, 2, 15) << qint64(150000) << ""
            << "";
        // An impossible day is refused. The message names the field and the month's length, and
        // focus goes back to the due date.
        QTest::newRow("31 de fevereiro") << "15/01/2027"
                                         << "31022027"
                                         << "10" << QDate() << QDate() << qint64(0)
                                         << "Data Vencimento: 31/02/2027 não existe (02/2027 tem 28 dias)."
                                         << "vencimento";
        // A lone dot followed by two digits is taken as the decimal point, so 1500.75 gives 150075
        // cents. Compare the 1.500 row, where three digits follow the dot.
        QTest::newRow("ponto decimal") << "15/01/2027"
                                       << "15/02/2027"
                                       << "1500.75" << QDate(2027, 1, 15) << QDate(2027, 2, 15) << qint64(150075) << ""
                                       << "";
        // With the comma before the dot, the amount is refused rather than reinterpreted, and
        // focus goes to the amount.
        QTest::newRow("ponto e vírgula trocados")
            << "15/01/2027"
            << "15/02/2027"
            << "1,500.75" << QDate() << QDate() << qint64(0)
            << "Valor do Documento: em \"1,500.75\" o ponto está no lugar da vírgula; "
               "escreva os centavos depois da vírgula, como 1.234,56."
            << "valor_titulo";
        // A third decimal place is refused instead of rounded.
        QTest::newRow("fração de centavo") << "15/01/2027"
                                           << "15/02/2027"
                                           << "1234,567" << QDate() << QDate() << qint64(0)
                                           << "Valor do Documento: \"1234,567\" tem fração de centavo; use no "
                                              "máximo 2 casas decimais."
                                           << "valor_titulo";
    }
    // Typed key by key into the fields, the dates over the ones shown, and
    // stored with F5.
    void typedDatesAndAmountsAreStoredAsMeant() {
        QFETCH(QString, entrada);
        QFETCH(QString, vencimento);
        QFETCH(QString, valor);
        QFETCH(QDate, storedEntrada);
        QFETCH(QDate, storedVencimento);
        QFETCH(qint64, storedCents);
        QFETCH(QString, refusal);
        QFETCH(QString, focused);
        // Key clicks reach the screen only once its window is active.
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        // F2 starts an insert with focus in the document field, so the CPF goes there and Return
        // leaves it, which looks up ANA.
        QTest::keyClick(screen_.get(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), kCpfAna);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        clickAndType("num_titulo", QStringLiteral("77"));
        clickAndType("data_entrada", entrada);
        clickAndType("vencimento", vencimento);
        clickAndType("valor_titulo", valor);
        clickAndType("nota_fiscal", QStringLiteral("4567"));
        // Saves from the keyboard, just as the clerk does.
        QTest::keyClick(screen_.get(), Qt::Key_F5);
        // A refused save stores nothing, leaves the offending field focused and keeps the screen
        // Inserting.
        if (!refusal.isEmpty()) {
            QCOMPARE(prompter_.texts(), QStringList{refusal});
            QCOMPARE(QApplication::focusWidget()->objectName(), focused);
            QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
            QCOMPARE(titles(), 0);
            return;
        }
        // A successful save shows no message at all.
        QCOMPARE(prompter_.texts(), QStringList());
        QCOMPARE(titles(), 1);
        QCOMPARE(TDTM::date(db_.value("SELECT data_entrada FROM titulo")), storedEntrada);
        QCOMPARE(TDTM::date(db_.value("SELECT vencimento FROM titulo")), storedVencimento);
        QCOMPARE(db_.dm().money(db_.value("SELECT valor_titulo FROM titulo")), boleto::Money::fromCents(storedCents));
    }

    // Four ways out of an edit. Esc and F6 cancel and keep the screen open; F7 and the window's
    // close box also close it.
    void leavingAnEditWithChangesAsksFirst_data() {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc cancela") << WayOut::Esc << 0 << false;
        QTest::newRow("F6-Cancelar") << WayOut::Key << int(Qt::Key_F6) << false;
        QTest::newRow("F7-Sair") << WayOut::Key << int(Qt::Key_F7) << true;
        QTest::newRow("botão fechar") << WayOut::CloseBox << 0 << true;
    }
    void leavingAnEditWithChangesAsksFirst() {
        QFETCH(WayOut, way);
        QFETCH(int, key);
        QFETCH(bool, closes);
        // A stored title to edit, shown and active so that keys and the close box reach it.
        fillDuplicata();
        screen_->salvar();
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        // Drops any messages from the save so that only those from the exit are counted.
        prompter_.clear();
        screen_->editar();
        // With nothing changed, leaving asks no question.
        leaveBy(screen_.get(), way, Qt::Key(key));
        QVERIFY(prompter_.shown.isEmpty());
        QCOMPARE(screen_->isVisible(), !closes);
        // The closing ways hide the screen, so it is shown again before the second round.
        if (closes) {
            screen_->show();
            QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        }
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        screen_->editar();
        // Text set on the due date counts as a change, so the next exit has to ask first.
        field<NullableDateEdit>(screen_.get(), "vencimento")->setText(QStringLiteral("20/04/2026"));
        leaveBy(screen_.get(), way, Qt::Key(key));
        // The answer queue is empty, so the question is answered No and the edit stays open.
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Descartar as alterações?")});
        QVERIFY(screen_->isVisible());
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        // Yes discards the change: the stored due date stays 10/04/2026, not the typed 20/04/2026.
        prompter_.answers = {true};
        leaveBy(screen_.get(), way, Qt::Key(key));
        QCOMPARE(screen_->isVisible(), !closes);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        QCOMPARE(TDTM::date(db_.value("SELECT vencimento FROM titulo")), QDate(2026, 4, 10));
    }

    // Three NP titles are inserted straight into the table, then searched by payer name, number
    // and document and sorted by amount.
    void theListIsSearchedAndSorted() {
        db_.addPayer(QStringLiteral("BETO"), kCnpjLoja);
        const qint64 ana = payerCode(QStringLiteral("ANA"));
        const qint64 beto = payerCode(QStringLiteral("BETO"));
        // The amount is passed through the dialect's money value so that it is written in that
        // database's own form.
        const auto add = [&](const char* numero, qint64 sacado, const QString& documento, qint64 centavos) {
            db_.exec(QStringLiteral("INSERT INTO titulo (num_titulo, tipo_titulo, cod_sacado, cpf_cnpj, valor_titulo, "
                                    "status) VALUES ('%1', 'NP', %2, '%3', %4, 'A')")
                         .arg(QLatin1String(numero))
                         .arg(sacado)
                         .arg(documento)
                         .arg(db_.dm().dialect().moneyValue(boleto::Money::fromCents(centavos)).toString()));
        };
        add("A-100", ana, kCpfAna, 50000);
        add("B-200", beto, kCnpjLoja, 1000);
        add("A-300", ana, kCpfAna, 250000);
        // Reopened after the inserts so the list loads all three rows, shown in insertion order.
        openScreen();
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        // Column index of the document number in the list model.
        const int numero = TituloListModel::Documento;
        QCOMPARE(columnTexts(grid(), numero), (QStringList{"A-100", "B-200", "A-300"}));
        // Each search text paired with the numbers that should remain, in list order; the empty
        // search brings back all three.
        const QList<QPair<QString, QStringList>> searches = {
            {QStringLiteral("beto"), {"B-200"}},         // the payer's name
            {QStringLiteral("a-"), {"A-100", "A-300"}},  // the document number
            {QStringLiteral("11.222.333"), {"B-200"}},   // the payer's document
            {QStringLiteral("3"), {"A-300"}},            // Seu Número, and numbers holding a 3
            {QString(), {"A-100", "B-200", "A-300"}},
        };
        // The searches run one after another. Since a- still finds both A titles after beto, each
        // search replaces the previous filter instead of narrowing it.
        for (const auto& [typed, expected] : searches) {
            search(screen_.get(), typed);
            QCOMPARE(columnTexts(grid(), numero), expected);
        }
        // The first header click sorts ascending and the second descending. A text sort would give
        // 10,00, 2.500,00, 500,00, so the expected order proves the sort is by value.
        clickHeader(grid(), TituloListModel::Valor);
        QCOMPARE(columnTexts(grid(), TituloListModel::Valor), (QStringList{"10,00", "500,00", "2.500,00"}));
        clickHeader(grid(), TituloListModel::Valor);
        QCOMPARE(columnTexts(grid(), TituloListModel::Valor), (QStringList{"2.500,00", "500,00", "10,00"}));
        // Enter opens the current title for editing.
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
    }

    // Rows for the two questions asked at save time: the same number, kind and payer as a stored
    // title, and a due date before the entry date. The third row changes only the kind and must
    // save without any question.
    void theSameNumberOrAnEarlyDueDateAsksFirst_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("focused");
        QTest::newRow("mesmo número, tipo e sacado")
            << "123/1"
            << "Duplicata" << QDate(2026, 4, 10)
            << "Já existe um título deste Sacado com o número 123/1 (Duplicata, Seu Número 1, em carteira).\n"
               "Deseja salvar mesmo assim?"
            << "num_titulo";
        QTest::newRow("vencimento antes da entrada")
            << "124/1"
            << "Duplicata" << QDate(2026, 3, 9)
            << "A Data Vencimento (09/03/2026) é anterior à Data Entrada (10/03/2026).\nDeseja salvar mesmo assim?"
            << "vencimento";
        QTest::newRow("mesmo número, outro tipo") << "123/1"
                                                  << "Nota Promissória" << QDate(2026, 4, 10) << ""
                                                  << "";
    }
    void theSameNumberOrAnEarlyDueDateAsksFirst() {
        QFETCH(QString, numero);
        QFETCH(QString, tipo);
        QFETCH(QDate, vencimento);
        QFETCH(QString, question);
        QFETCH(QString, focused);
        fillDuplicata();
        screen_->salvar();
        QCOMPARE(titles(), 1);
        // The stored title's cod_titulo is forced to 1, which the duplicate question quotes as Seu
        // Número 1.
        db_.exec(QStringLiteral("UPDATE titulo SET cod_titulo = 1"));
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        // A second duplicata is filled, then the row's kind, number and due date are applied over
        // it.
        fillDuplicata();
        choose(screen_.get(), QStringLiteral("tipo_titulo"), tipo);
        type(screen_.get(), QStringLiteral("num_titulo"), numero);
        field<NullableDateEdit>(screen_.get(), "vencimento")->setNullableDate(vencimento);
        prompter_.clear();
        screen_->salvar();
        // With no question asked, both titles are stored.
        if (question.isEmpty()) {
            QCOMPARE(prompter_.texts(), QStringList());
            QCOMPARE(titles(), 2);
            return;
        }
        QCOMPARE(prompter_.texts(), QStringList{question});
        // The question is a confirmation, and focus moves to the field it concerns. The empty
        // queue answers No, so nothing new is stored.
        QCOMPARE(prompter_.shown.last().kind, QStringLiteral("confirm"));
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(titles(), 1);
        // Saving again with Yes queued stores the second title.
        prompter_.answers = {true};
        screen_->salvar();
        QCOMPARE(titles(), 2);
    }

    // Two rounds on the same stored title: first another clerk changes it, then another clerk
    // exports it.
    void twoClerksOnOneTitle() {
        fillDuplicata();
        screen_->salvar();
        // Changed by another clerk meanwhile: refused, shown as it is now.
        screen_->editar();
        type(screen_.get(), QStringLiteral("nota_fiscal"), QStringLiteral("9999"));
        // Another clerk renames the title between editar and salvar.
        db_.execAsOtherClerk(QStringLiteral("UPDATE titulo SET num_titulo = '123/2'"));
        prompter_.clear();
        screen_->salvar();
        QCOMPARE(prompter_.texts().size(), 1);
        QVERIFY2(prompter_.last().contains(QStringLiteral("alterado por outro usuário")), qPrintable(prompter_.last()));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        // After the refusal, the form shows the other clerk's number but keeps this clerk's typed
        // invoice, which is still unsaved.
        QCOMPARE(field<QLineEdit>(screen_.get(), "num_titulo")->text(), QStringLiteral("123/2"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "nota_fiscal")->text(), QStringLiteral("9999"));
        QCOMPARE(db_.value("SELECT nota_fiscal FROM titulo").toString(), QStringLiteral("4567"));

        // Exported by another clerk meanwhile: no longer editable, gone from the list.
        db_.execAsOtherClerk(QStringLiteral("UPDATE titulo SET status = 'E', remessa = 7"));
        prompter_.clear();
        screen_->salvar();
        QCOMPARE(prompter_.texts().size(), 1);
        QVERIFY2(prompter_.last().contains(QStringLiteral("foi enviado à factoring e não pode mais ser alterado")),
                 qPrintable(prompter_.last()));
        // The exported title, now status E with remessa 7, leaves the list and ends the edit.
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(db_.value("SELECT status FROM titulo").toString(), QStringLiteral("E"));
    }

    void aTitleSentMeanwhileIsNeitherEditedNorDeleted() {
        fillDuplicata();
        screen_->salvar();
        // Another clerk moves the title to status R before editar is called, so the edit is
        // refused at once.
        db_.execAsOtherClerk(QStringLiteral("UPDATE titulo SET status = 'R'"));
        prompter_.clear();
        screen_->editar();
        QCOMPARE(prompter_.texts().size(), 1);
        QVERIFY2(prompter_.last().contains(QStringLiteral("remessa ao banco")), qPrintable(prompter_.last()));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        // Listed again before the other change: a delete is refused too.
        db_.execAsOtherClerk(QStringLiteral("UPDATE titulo SET status = 'A'"));
        // The screen is closed and reopened so that the list holds the title as A before the other
        // clerk sets it to E.
        screen_->reject();
        openScreen();
        db_.execAsOtherClerk(QStringLiteral("UPDATE titulo SET status = 'E'"));
        // Yes is queued, so a No to the delete confirmation can't be what keeps the title.
        prompter_.answers = {true};
        screen_->excluir();
        QVERIFY2(prompter_.last().contains(QStringLiteral("não pode mais ser excluído")), qPrintable(prompter_.last()));
        QCOMPARE(titles(), 1);
    }

    // For each kind, the expected number label and whether the Duplicata and Cheque groups are
    // visible and enabled.
    void kindsSwitchTheGroups_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("duplicata");
        QTest::addColumn<bool>("cheque");
        QTest::newRow("NP") << "Nota Promissória"
                            << "Nº. do Documento" << false << false;
        QTest::newRow("CH") << "Cheque"
                            << "Nº. do Cheque" << false << true;
        QTest::newRow("DP") << "Duplicata"
                            << "Nº. do Documento" << true << false;
    }
    void kindsSwitchTheGroups() {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(bool, duplicata);
        QFETCH(bool, cheque);
        screen_->incluir();
        // Cheque is chosen first so every row also checks switching away from the cheque state;
        // for CH the second choice repeats the same kind.
        choose(screen_.get(), QStringLiteral("tipo_titulo"), QStringLiteral("Cheque"));
        choose(screen_.get(), QStringLiteral("tipo_titulo"), kind);
        QCOMPARE(field<QLabel>(screen_.get(), "lblNumero")->text(), label);
        QCOMPARE(group("Duplicata")->isVisibleTo(screen_.get()), duplicata);
        QCOMPARE(group("Duplicata")->isEnabled(), duplicata);
        QCOMPARE(group("Cheque")->isVisibleTo(screen_.get()), cheque);
        QCOMPARE(group("Cheque")->isEnabled(), cheque);
    }

    // Each row picks a kind, a field to empty or overwrite with a value, and the one message the
    // save must show.
    void saveChecks_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("sem sacado") << "Duplicata"
                                    << "cpf_cnpj"
                                    << ""
                                    << "Informe o Sacado!";
        QTest::newRow("sem número") << "Duplicata"
                                    << "num_titulo"
                                    << ""
                                    << "Informe o nùmero do Título!";
        QTest::newRow("cheque sem número") << "Cheque"
                                           << "num_titulo"
                                           << ""
                                           << "Informe o Número do Cheque!";
        QTest::newRow("sem entrada") << "Duplicata"
                                     << "data_entrada"
                                     << ""
                                     << "Informe a Data de Entrada do Título!";
        QTest::newRow("sem vencimento") << "Duplicata"
                                        << "vencimento"
                                        << ""
                                        << "Informe o Vencimento do Título!";
        QTest::newRow("valor zero") << "Duplicata"
                                    << "valor_titulo"
                                    << "0,00"
                                    << "Informe o Valor do Título!";
        QTest::newRow("valor vazio") << "Duplicata"
                                     << "valor_titulo"
                                     << ""
                                     << "Informe o Valor do Título!";
        QTest::newRow("valor negativo") << "Duplicata"
                                        << "valor_titulo"
                                        << "-10,00"
                                        << "O Valor do Título deve ser maior que zero!";
        QTest::newRow("duplicata sem nota") << "Duplicata"
                                            << "nota_fiscal"
                                            << ""
                                            << "Informe a Nota Fiscal!";
        QTest::newRow("sacado desconhecido") << "Duplicata"
                                             << "cpf_cnpj" << kCnpjLoja << "Sacado não Localizado";
    }
    void saveChecks() {
        QFETCH(QString, kind);
        QFETCH(QString, clear);
        QFETCH(QString, value);
        QFETCH(QString, message);
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        fillDuplicata();
        choose(screen_.get(), QStringLiteral("tipo_titulo"), kind);
        // Date fields are cleared through their own widget; every other named field is a line edit
        // set to the row's value.
        if (auto* date = screen_->findChild<NullableDateEdit*>(clear)) {
            date->clear();
        } else {
            // Set directly, as a function key would find it: never left.
            field<QLineEdit>(screen_.get(), clear)->setText(value);
        }
        // Triggers the save action itself rather than calling salvar.
        screen_->actions()->salvar()->trigger();
        QCOMPARE(prompter_.texts(), QStringList{message});
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        QVERIFY(!grid()->isEnabled());
        QCOMPARE(titles(), 0);
        // An empty document sends focus to the name box. An unknown document, such as kCnpjLoja,
        // keeps focus on cpf_cnpj.
        const QString focused = clear == "cpf_cnpj" && value.isEmpty() ? QStringLiteral("nome_sacado") : clear;
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    // With the kind switched to NP, the same form saves with no invoice and no message.
    void aNotaPromissoriaNeedsNoInvoice() {
        fillDuplicata();
        choose(screen_.get(), QStringLiteral("tipo_titulo"), QStringLiteral("Nota Promissória"));
        field<QLineEdit>(screen_.get(), "nota_fiscal")->clear();
        screen_->salvar();
        QVERIFY(prompter_.shown.isEmpty());
        QCOMPARE(db_.value("SELECT tipo_titulo FROM titulo").toString(), QStringLiteral("NP"));
    }

    // setup is SQL run before the screen is reopened; an empty setup adds no payer.
    void thePayerMustBeOneActivePayer_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("message");
        QTest::newRow("desconhecido") << "" << kCnpjLoja << "Sacado não Localizado";
        // A payer stored with status I.
        QTest::newRow("inativo") << "INSERT INTO sacado (nome_sacado, cpf_cnpj, status) VALUES ('LOJA', "
                                    "'" +
                                        kCnpjLoja + "', 'I')"
                                 << kCnpjLoja << "O Sacado LOJA está Inativo e não pode receber títulos.";
        // The stored document differs from kCpfAna only in its last digit, and it is refused as an
        // invalid CPF even though this payer exists and is active.
        QTest::newRow("inválido") << "INSERT INTO sacado (nome_sacado, cpf_cnpj, "
                                     "status) VALUES ('ERRADO', '52998224724', 'A')"
                                  << "52998224724"
                                  << "CPF Inválido";
    }
    void thePayerMustBeOneActivePayer() {
        QFETCH(QString, setup);
        QFETCH(QString, documento);
        QFETCH(QString, message);
        if (!setup.isEmpty()) db_.exec(setup);
        openScreen();
        screen_->incluir();
        type(screen_.get(), QStringLiteral("cpf_cnpj"), documento);
        leave(screen_.get(), QStringLiteral("cpf_cnpj"));
        QCOMPARE(prompter_.texts(), QStringList{message});
        // After each refusal, the document field is emptied.
        QCOMPARE(field<QLineEdit>(screen_.get(), "cpf_cnpj")->text(), QString());
    }

    // A second payer with ANA's CPF makes the lookup ambiguous. The message names the other payer,
    // and a save with the document set directly is refused the same way.
    void aDocumentHeldByTwoPayersIsRefused() {
        db_.addPayer(QStringLiteral("ANA OUTRA"), kCpfAna);
        openScreen();
        fillDuplicata();
        QVERIFY(prompter_.last().startsWith(QStringLiteral("Há mais de um Sacado com este CPF/CNPJ")));
        QVERIFY(prompter_.last().contains(QStringLiteral("ANA OUTRA")));
        prompter_.clear();
        field<QLineEdit>(screen_.get(), "cpf_cnpj")->setText(kCpfAna);
        screen_->salvar();
        QVERIFY(prompter_.last().startsWith(QStringLiteral("Há mais de um Sacado com este CPF/CNPJ")));
        QCOMPARE(titles(), 0);
    }

    void choosingANameWritesTheDocument() {
        db_.addPayer(QStringLiteral("BETO"), kCnpjLoja);
        // An inactive payer, which the name box leaves out.
        db_.addPayer(QStringLiteral("CARLA INATIVA"), QStringLiteral("11144477735"), QStringLiteral("I"));
        openScreen();
        auto* names = field<QComboBox>(screen_.get(), "nome_sacado");
        // Active payers only, by name.
        QCOMPARE(names->count(), 2);
        QCOMPARE(names->itemText(0), QStringLiteral("ANA"));
        screen_->incluir();
        // Choosing a name writes that payer's CNPJ into the document field.
        choose(screen_.get(), QStringLiteral("nome_sacado"), QStringLiteral("BETO"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "cpf_cnpj")->text(), kCnpjLoja);
    }

    void editCancelAndDelete() {
        fillDuplicata();
        screen_->salvar();
        screen_->editar();
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        QVERIFY(group("Titulo")->isEnabled() && group("Sacado")->isEnabled() && group("Duplicata")->isEnabled());
        type(screen_.get(), QStringLiteral("num_titulo"), QStringLiteral("999"));
        // Yes is queued for the cancel confirmation. Cancel restores 123/1 both on the form and in
        // the table.
        prompter_.answers = {true};
        screen_->cancelar();
        QCOMPARE(db_.value("SELECT num_titulo FROM titulo").toString(), QStringLiteral("123/1"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "num_titulo")->text(), QStringLiteral("123/1"));
        screen_->editar();
        type(screen_.get(), QStringLiteral("num_titulo"), QStringLiteral("999"));
        screen_->salvar();
        QCOMPARE(db_.value("SELECT num_titulo FROM titulo").toString(), QStringLiteral("999"));
        // No to the delete confirmation keeps the title; the confirmation's title and text are
        // also checked.
        prompter_.answers = {false};
        screen_->excluir();
        QCOMPARE(prompter_.shown.last().title, QStringLiteral("ATENÇÃO"));
        QCOMPARE(prompter_.last(), QStringLiteral("Deseja Excluir"));
        QCOMPARE(titles(), 1);
        prompter_.answers = {true};
        // With Yes queued, excluirDaLista deletes the title.
        screen_->excluirDaLista();
        QCOMPARE(titles(), 0);
        prompter_.clear();
        // With the list empty, edit and both deletes only warn, in that order, and each warning's
        // text is compared.
        screen_->editar();
        screen_->excluir();
        screen_->excluirDaLista();
        QCOMPARE(prompter_.texts(), (QStringList{QStringLiteral("Não Existe Títulos  para Editar!"),
                                                 QStringLiteral("Não Existe Títulos  para Excluir!"),
                                                 QStringLiteral("Não Existe Títulos  para Excluir!")}));
    }

    void onlyOpenTitlesAreListedAndTheLastIsSelected() {
        const QString payer = QString::number(payerCode(QStringLiteral("ANA")));
        // The status letters also serve as document numbers. Of the four rows only the two with
        // status A are listed, and the last of them, row 1, is current.
        for (const char* status : {"A", "R", "E", "A"})
            db_.exec(QStringLiteral("INSERT INTO titulo (num_titulo, tipo_titulo, "
                                    "cod_sacado, cpf_cnpj, status) "
                                    "VALUES ('%1', 'CH', %2, '%3', '%1')")
                         .arg(QLatin1String(status), payer, kCpfAna));
        openScreen();
        QCOMPARE(grid()->model()->rowCount(), 2);
        QCOMPARE(grid()->currentIndex().row(), 1);
        // Browsing shows the selected title's group, closed.
        QVERIFY(group("Cheque")->isVisibleTo(screen_.get()));
        QVERIFY(!group("Cheque")->isEnabled());
        QCOMPARE(field<QLabel>(screen_.get(), "lblNumero")->text(), QStringLiteral("Nº. do Cheque"));
    }

    void functionKeys() {
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        RegisterActions* a = screen_->actions();
        QCOMPARE(a->salvar()->text(), QStringLiteral("F5-Salvar"));
        QCOMPARE(a->sair()->text(), QStringLiteral("F7-Sair"));
        // F5 while browsing does nothing.
        QTest::keyClick(screen_.get(), Qt::Key_F5);
        QVERIFY(prompter_.shown.isEmpty());
        QTest::keyClick(screen_.get(), Qt::Key_F2);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        // Leaving stays possible while inserting.
        QVERIFY(a->sair()->isEnabled());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cpf_cnpj"));
        // F6 with nothing typed returns straight to Browsing.
        QTest::keyClick(screen_.get(), Qt::Key_F6);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
    }

    void salvarNaListaAsksFirst() {
        fillDuplicata();
        prompter_.clear();
        // No stops the save; Yes then stores the title and returns to Browsing.
        prompter_.answers = {false};
        screen_->salvarNaLista();
        QCOMPARE(prompter_.last(), QStringLiteral("Deseja Salvar"));
        QCOMPARE(titles(), 0);
        prompter_.answers = {true};
        screen_->salvarNaLista();
        QCOMPARE(titles(), 1);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
    }

    void aFailedStoreIsShownAndKeepsTheTitleInEdit() {
        // Every write to titulo fails, so the save shows exactly one error and leaves the form
        // still Inserting, with its typed number and the list disabled.
        db_.failWritesTo(QStringLiteral("titulo"));
        fillDuplicata();
        screen_->salvar();
        QCOMPARE(prompter_.shown.size(), 1);
        QCOMPARE(prompter_.shown.first().kind, QStringLiteral("error"));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        QCOMPARE(field<QLineEdit>(screen_.get(), "num_titulo")->text(), QStringLiteral("123/1"));
        QVERIFY(!grid()->isEnabled());
    }

    void duplicatasNeedADuplicata() {
        // The only title is an NP, so printing duplicatas just asks the clerk to select one.
        db_.exec(QStringLiteral("INSERT INTO titulo (num_titulo, tipo_titulo, "
                                "cpf_cnpj, status) VALUES ('1', 'NP', '%1', 'A')")
                     .arg(kCpfAna));
        openScreen();
        screen_->imprimirDuplicatas();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Selecione uma Duplicata para gerar a impressão")});
    }
};

// Generates main, which creates the application object that these widget tests need.
QTEST_MAIN(TFCadTituloTest)
#include "TFCadTituloTest.moc"
