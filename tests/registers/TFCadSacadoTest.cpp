/*
 * Drives the payer register screen TFCadSacado through Qt Test, once for each global data row that
 * RegisterTestDatabase::addEngineRows adds. For every test, init opens a fresh database and screen
 * and cleanup closes them. Tests that need payers seed rows through db_ and then call openScreen
 * again so the list reads them. Each test acts through the screen's slots, function keys, widgets
 * or grid, then asserts on the messages prompter_ recorded, the screen mode, the visible page,
 * widget texts and SQL results. Confirmations are answered by queuing booleans in
 * prompter_.answers before the action; with none queued the answer is No. Postal code tests start
 * a local HTTP server, point the settings at it with GravaIni, and wait for the asynchronous
 * answer.
 */
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "ServidorHttpTeste.h"
#include "cep/TCEP.h"
#include "data/CobrantexIni.h"
#include "registers/TFCadSacado.h"
#include "support/ScreenDriver.h"
#include "support/ScreenFixture.h"
#include "widgets/TDBEstadoCombo.h"

namespace {
// The screen accepts this CPF: inserts with it succeed and the grid shows it formatted as
// 529.982.247-25.
const QString kCpfValido = QStringLiteral("52998224725");
// A second accepted CPF, so two payers can exist side by side and an edit can collide with the
// other one's document.
const QString kOutroCpf = QStringLiteral("11144477735");
// An accepted CNPJ. Its formatted text 11.222.333/0001-81 is the width the document column must
// fit.
const QString kCnpjValido = QStringLiteral("11222333000181");

// A single-object body in the service's JSON shape. The expected results map logradouro to
// endereco, localidade to cidade and uf to the estado combo.
const QByteArray kViaCepSe = R"({"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar",
  "bairro": "Sé", "localidade": "São Paulo", "uf": "SP"})";
// A second body for the same code. It is only sent inside a JSON array, to show that the last
// element is the one used.
const QByteArray kViaCepRio = R"({"cep": "20040-002", "logradouro": "Avenida Rio Branco", "complemento": "",
  "bairro": "Centro", "localidade": "Rio de Janeiro", "uf": "RJ"})";
}  // namespace

// Private inheritance gives the slots direct use of screen_, db_, prompter_ and the field, type
// and leave helpers without making them part of this class's public interface.
class TFCadSacadoTest : public QObject, private ScreenFixture<TFCadSacado> {
    Q_OBJECT

    int payers() { return db_.value(QStringLiteral("SELECT COUNT(*) FROM sacado")).toInt(); }
    // Object name of the stacked widget's current page. Tests expect Listagem while browsing and
    // Cadastro while a row is open.
    QString currentPage() { return field<QStackedWidget>(screen_.get(), {})->currentWidget()->objectName(); }
    // Starts an insert and types the name and document but does not save, so each caller decides
    // whether the row is saved, cancelled or checked first.
    void fillNew(const QString& nome, const QString& documento) {
        screen_->incluir();
        type(screen_.get(), QStringLiteral("nome_sacado"), nome);
        type(screen_.get(), QStringLiteral("edtCPFCNPJ"), documento);
    }

private slots:
    // Global data: Qt Test runs every test slot once per row added here.
    void initTestCase_data() { RegisterTestDatabase::addEngineRows(); }
    // openScreen runs only after openDatabase succeeds. Tests that seed payers call openScreen
    // again so the list includes them.
    void init() {
        if (!openDatabase()) return;
        openScreen();
    }
    // Runs after every test, including failed ones, so the next test starts with no open screen or
    // database.
    void cleanup() { closeAll(); }

    // A lowercase name is stored uppercase, the hyphen is stripped from the postal code, and
    // status starts as A. The grid shows the CPF formatted in column 2 and A as Ativo in column 9.
    void insertStoresThePayerAndReturnsToTheList() {
        fillNew(QStringLiteral("maria da silva"), kCpfValido);
        type(screen_.get(), QStringLiteral("cep"), QStringLiteral("01001-000"));
        // Calling salvar directly goes through the same checks as the F6 action, and success
        // returns the screen to the list page.
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Sacado Cadastrado com Sucesso!")});
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        QCOMPARE(currentPage(), QStringLiteral("Listagem"));
        // Names are typed in capitals; the postal code keeps its digits.
        QCOMPARE(db_.value("SELECT nome_sacado FROM sacado").toString(), QStringLiteral("MARIA DA SILVA"));
        QCOMPARE(db_.value("SELECT cep FROM sacado").toString(), QStringLiteral("01001000"));
        QCOMPARE(db_.value("SELECT status FROM sacado").toString(), QStringLiteral("A"));
        auto* grid = field<QTableView>(screen_.get(), QStringLiteral("grid"));
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("529.982.247-25"));
        QCOMPARE(grid->model()->index(0, 9).data().toString(), QStringLiteral("Ativo"));
    }

    // Each row gives the inputs, the single message expected, the widget that must hold focus
    // afterwards and the document text left in the field. An invalid document is cleared, while a
    // missing name leaves a valid document in place.
    void validationMessages_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("documentoAfter");
        // The name is checked before the document, so the valid CPF is reported on nothing and
        // stays typed.
        QTest::newRow("sem nome") << "" << kCpfValido << "Informe o Nome!"
                                  << "nome_sacado" << kCpfValido;
        QTest::newRow("sem documento") << "ANA"
                                       << ""
                                       << "Informe um CPF ou CNPJ!"
                                       << "edtCPFCNPJ"
                                       << "";
        // Differs from kCpfValido only in its last digit, and the screen rejects it.
        QTest::newRow("cpf inválido") << "ANA"
                                      << "52998224724"
                                      << "CPF Inválido"
                                      << "edtCPFCNPJ"
                                      << "";
        // Differs from kCnpjValido only in its last digit, and the screen rejects it.
        QTest::newRow("cnpj inválido") << "ANA"
                                       << "11222333000180"
                                       << "CNPJ Inválido"
                                       << "edtCPFCNPJ"
                                       << "";
        // Lengths between the 11 characters of kCpfValido and the 14 of kCnpjValido get the
        // generic message rather than a CPF or CNPJ one.
        QTest::newRow("12 dígitos") << "ANA"
                                    << "529982247251"
                                    << "CNPJ ou CPF Inválido"
                                    << "edtCPFCNPJ"
                                    << "";
        QTest::newRow("13 dígitos") << "ANA"
                                    << "1122233300018"
                                    << "CNPJ ou CPF Inválido"
                                    << "edtCPFCNPJ"
                                    << "";
    }
    void validationMessages() {
        QFETCH(QString, nome);
        QFETCH(QString, documento);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(QString, documentoAfter);
        // The window must be shown and active for QApplication::focusWidget to report where focus
        // went after the failed save.
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        fillNew(nome, documento);
        // F6 takes no focus: the checks of the document field run on save too.
        screen_->actions()->salvar()->trigger();
        QCOMPARE(prompter_.texts(), QStringList{message});
        // A refused save keeps the insert open, so the clerk can correct the field that now has
        // focus.
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(field<QLineEdit>(screen_.get(), "edtCPFCNPJ")->text(), documentoAfter);
        QCOMPARE(payers(), 0);
    }

    void leavingTheDocumentFieldsChecksTheDocument() {
        fillNew(QStringLiteral("ANA"), QStringLiteral("52998224724"));
        // Leaving the state registration field also runs the document check, not only leaving
        // edtCPFCNPJ, and a rejected CPF is wiped from the field.
        leave(screen_.get(), QStringLiteral("inscest"));
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("CPF Inválido")});
        QCOMPARE(field<QLineEdit>(screen_.get(), "edtCPFCNPJ")->text(), QString());
        // Cleared so the empty check below concerns only the second leave, with the valid CNPJ.
        prompter_.clear();
        type(screen_.get(), QStringLiteral("edtCPFCNPJ"), kCnpjValido);
        leave(screen_.get(), QStringLiteral("edtCPFCNPJ"));
        QVERIFY(prompter_.shown.isEmpty());
    }

    // The duplicate message names the payer who already holds the document, both on leaving the
    // field and again on save.
    void duplicateDocumentNamesTheOtherPayer() {
        db_.addPayer(QStringLiteral("JOSE PEREIRA"), kCpfValido);
        openScreen();
        fillNew(QStringLiteral("OUTRO"), kCpfValido);
        leave(screen_.get(), QStringLiteral("edtCPFCNPJ"));
        const QString expected = QStringLiteral(
            "Já Existe um Sacado registrado com este "
            "Cpf/Cnpj!\nNome: JOSE PEREIRA");
        QCOMPARE(prompter_.texts(), QStringList{expected});
        prompter_.clear();
        // Save repeats the duplicate check itself rather than relying on the earlier leave, and
        // the refusal keeps the insert open with one payer stored.
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{expected});
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        QCOMPARE(payers(), 1);
    }

    void editingKeepsItsOwnDocumentAndRefusesAnother() {
        db_.addPayer(QStringLiteral("JOSE"), kCpfValido);
        db_.addPayer(QStringLiteral("ANA"), kOutroCpf);
        openScreen();
        // editar opens the current list row. The list starts in the order payers were added, so
        // this is JOSE.
        screen_->editar();
        QCOMPARE(currentPage(), QStringLiteral("Cadastro"));
        type(screen_.get(), QStringLiteral("nome_sacado"), QStringLiteral("JOSE SILVA"));
        // Leaving the field with the row's own CPF must not count as a duplicate of itself.
        leave(screen_.get(), QStringLiteral("edtCPFCNPJ"));
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Sacado Cadastrado com Sucesso!")});
        QCOMPARE(db_.value(QStringLiteral("SELECT nome_sacado FROM sacado WHERE cpf_cnpj = '%1'").arg(kCpfValido))
                     .toString(),
                 QStringLiteral("JOSE SILVA"));
        prompter_.clear();
        screen_->editar();
        // Taking the other payer's CPF is refused on save, and the edit stays open.
        type(screen_.get(), QStringLiteral("edtCPFCNPJ"), kOutroCpf);
        screen_->salvar();
        QCOMPARE(prompter_.last(), QStringLiteral("Já Existe um Sacado registrado com este Cpf/Cnpj!\nNome: ANA"));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
    }

    void cancelDiscardsTheRow() {
        fillNew(QStringLiteral("ANA"), kCpfValido);
        // Typed work is thrown away only on Yes.
        screen_->cancelar();
        // With no answer queued the confirmation counts as No, so this first cancel keeps the
        // insert open.
        QCOMPARE(prompter_.shown.last().title, QStringLiteral("Confirmação"));
        QCOMPARE(prompter_.last(), QStringLiteral("Descartar as alterações?"));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        prompter_.answers = {true};
        // With Yes queued, the insert is dropped and the list page returns with nothing stored.
        screen_->cancelar();
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        QCOMPARE(currentPage(), QStringLiteral("Listagem"));
        QCOMPARE(payers(), 0);
    }

    void leavingAnEditWithChangesAsksFirst_data() {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc cancela") << WayOut::Esc << false;
        QTest::newRow("F7-Cancelar") << WayOut::Key << false;
        // Only the close box hides the window, so closes tells the test whether to show it again
        // and what visibility to expect.
        QTest::newRow("botão fechar") << WayOut::CloseBox << true;
    }
    void leavingAnEditWithChangesAsksFirst() {
        QFETCH(WayOut, way);
        QFETCH(bool, closes);
        db_.addPayer(QStringLiteral("ANA"), kCpfValido);
        openScreen();
        // Key presses and the close box need a shown, active window to reach the screen.
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        // Nothing changed: nothing is asked.
        screen_->editar();
        leaveBy(screen_.get(), way, Qt::Key_F7);
        QVERIFY(prompter_.shown.isEmpty());
        QCOMPARE(screen_->isVisible(), !closes);
        // After a close the window is shown again so the same screen can be reused for the next
        // step.
        if (closes) {
            screen_->show();
            QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        }
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        // Changed: No (the default) keeps the edit and what was typed.
        screen_->editar();
        // Typing into numero is what marks the edit as changed, so leaving now prompts.
        type(screen_.get(), QStringLiteral("numero"), QStringLiteral("12"));
        leaveBy(screen_.get(), way, Qt::Key_F7);
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Descartar as alterações?")});
        QVERIFY(screen_->isVisible());
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        QCOMPARE(field<QLineEdit>(screen_.get(), "numero")->text(), QStringLiteral("12"));
        // Yes throws the edit away.
        prompter_.answers = {true};
        leaveBy(screen_.get(), way, Qt::Key_F7);
        QCOMPARE(screen_->isVisible(), !closes);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        // numero is still NULL in the database: the discarded edit was never written.
        QVERIFY(db_.value(QStringLiteral("SELECT numero FROM sacado")).isNull());
    }

    // Each row pairs the keys typed with the text the field and database must hold. Only digits or
    // the word ISENTO, in any case, survive.
    void stateRegistrationTakesDigitsOrIsento_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("isento") << "isento"
                                << "ISENTO";
        QTest::newRow("pontuada") << "110.042.490.114"
                                  << "110042490114";
        // Letters after the complete word are dropped, leaving ISENTO.
        QTest::newRow("letra depois da palavra") << "ISENTOS"
                                                 << "ISENTO";
        // Letters among digits are dropped and the digits kept.
        QTest::newRow("letra entre dígitos") << "12a3"
                                             << "123";
        // A letter that cannot start ISENTO leaves the field empty, and the empty value is what
        // gets saved.
        QTest::newRow("outra palavra") << "x"
                                       << "";
    }
    void stateRegistrationTakesDigitsOrIsento() {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        fillNew(QStringLiteral("ANA"), kCpfValido);
        auto* inscest = field<QLineEdit>(screen_.get(), "inscest");
        // Typed key by key, so the filter sees each keystroke as a clerk's typing would produce
        // it.
        QTest::keyClicks(inscest, keys);
        QCOMPARE(inscest->text(), stored);
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Sacado Cadastrado com Sucesso!")});
        QCOMPARE(db_.value(QStringLiteral("SELECT inscest FROM sacado")).toString(), stored);
    }

    // Each row gives the search text and the names expected in column 1, in order. Names match in
    // any case, documents match from their start with or without punctuation, and a code can match
    // too.
    void theListIsSearchedSortedAndOpened_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("nome em minúsculas") << "silva" << QStringList{"ANA SILVA", "BRUNO SILVA"};
        QTest::newRow("CPF pontuado, do início") << "529.982" << QStringList{"ANA SILVA"};
        QTest::newRow("CNPJ só dígitos") << "11222333" << QStringList{"COMERCIAL 2 IRMAOS"};
        // ANA's CPF contains a 2 yet ANA is absent, so documents are not matched from their
        // middle.
        QTest::newRow("código") << "2" << QStringList{"BRUNO SILVA", "COMERCIAL 2 IRMAOS"};
        // The percent sign is searched literally, not as a wildcard, so it matches nothing.
        QTest::newRow("curinga digitado") << "%" << QStringList{};
        // An empty search lists every payer.
        QTest::newRow("nada") << "" << QStringList{"ANA SILVA", "BRUNO SILVA", "COMERCIAL 2 IRMAOS"};
    }
    void theListIsSearchedSortedAndOpened() {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        db_.addPayer(QStringLiteral("ANA SILVA"), kCpfValido);
        db_.addPayer(QStringLiteral("BRUNO SILVA"), kOutroCpf);
        db_.addPayer(QStringLiteral("COMERCIAL 2 IRMAOS"), kCnpjValido);
        openScreen();
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        auto* grid = field<QTableView>(screen_.get(), QStringLiteral("grid"));
        // A CNPJ has room even though the first rows are CPFs.
        QVERIFY(grid->columnWidth(2) > grid->fontMetrics().horizontalAdvance(QStringLiteral("11.222.333/0001-81")));
        search(screen_.get(), typed);
        QCOMPARE(columnTexts(grid, 1), names);
        // With no rows there is nothing to open.
        if (names.isEmpty()) return;
        // Enter on the list opens its row for editing.
        grid->setFocus();
        // Return opens the current row, which after the search is the first name listed.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        QCOMPARE(field<QLineEdit>(screen_.get(), "nome_sacado")->text(), names.first());
    }

    // Header clicks sort ascending and then descending. The document column sorts by digits:
    // 11144477735 before 11222333000181 before 52998224725. Sorting the formatted text would
    // differ, because 11.222.333/0001-81 compares below 111.444.777-35.
    void clickingAHeaderSortsAndADoubleClickOpens() {
        db_.addPayer(QStringLiteral("CARLA"), kCpfValido);
        db_.addPayer(QStringLiteral("ANA"), kOutroCpf);
        db_.addPayer(QStringLiteral("BRUNO"), kCnpjValido);
        openScreen();
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        auto* grid = field<QTableView>(screen_.get(), QStringLiteral("grid"));
        // Before any click, the list is in the order the payers were added.
        QCOMPARE(columnTexts(grid, 1), (QStringList{"CARLA", "ANA", "BRUNO"}));
        clickHeader(grid, 1);
        QCOMPARE(columnTexts(grid, 1), (QStringList{"ANA", "BRUNO", "CARLA"}));
        clickHeader(grid, 1);
        QCOMPARE(columnTexts(grid, 1), (QStringList{"CARLA", "BRUNO", "ANA"}));
        // The documents, in order of their digits.
        clickHeader(grid, 2);
        QCOMPARE(columnTexts(grid, 1), (QStringList{"ANA", "BRUNO", "CARLA"}));
        // After the document sort, the second row is BRUNO's.
        const QRect second = grid->visualRect(grid->model()->index(1, 1));
        // A double click is a press and a double-click press on the same row.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        QCOMPARE(field<QLineEdit>(screen_.get(), "nome_sacado")->text(), QStringLiteral("BRUNO"));
    }

    // Another clerk changes fone and cidade after this edit opens. The save is refused, and the
    // message names only Fone Principal, the field both changed.
    void aSaveOverAnotherClerksChangeIsRefusedAndTheRowReloaded() {
        db_.addPayer(QStringLiteral("ANA"), kCpfValido);
        openScreen();
        screen_->editar();
        type(screen_.get(), QStringLiteral("fone"), QStringLiteral("1111"));
        // The other clerk's update touches every sacado row, which here is the single ANA row
        // being edited.
        db_.execAsOtherClerk(QStringLiteral("UPDATE sacado SET fone = '2222', cidade = 'VITORIA'"));
        screen_->salvar();
        // Exactly one message: the conflict report, with no success message after it.
        QCOMPARE(prompter_.texts().size(), 1);
        QVERIFY2(prompter_.last().contains(QStringLiteral("alterado por outro usuário")), qPrintable(prompter_.last()));
        // The field both changed is named.
        QVERIFY2(prompter_.last().contains(QStringLiteral("outro usuário (vale o que está na tela): Fone Principal.")),
                 qPrintable(prompter_.last()));
        // Nothing of the other clerk's was overwritten; the screen shows the
        // row as it is now with what this clerk typed on top.
        QCOMPARE(db_.value(QStringLiteral("SELECT fone FROM sacado")).toString(), QStringLiteral("2222"));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        QCOMPARE(field<QLineEdit>(screen_.get(), "fone")->text(), QStringLiteral("1111"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "cidade")->text(), QStringLiteral("VITORIA"));
        // Typed work is never thrown away without asking.
        prompter_.clear();
        // An explicit No keeps the edit with the reloaded row and the typed phone.
        prompter_.answers = {false};
        screen_->cancelar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Descartar as alterações?")});
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Editing);
        // Saved again, over the row as it is now.
        prompter_.clear();
        // The second save succeeds because it is now based on the reloaded row, so the typed phone
        // goes in and the other clerk's city stays.
        screen_->salvar();
        QCOMPARE(prompter_.texts(), QStringList{QStringLiteral("Sacado Cadastrado com Sucesso!")});
        QCOMPARE(db_.value(QStringLiteral("SELECT fone FROM sacado")).toString(), QStringLiteral("1111"));
        QCOMPARE(db_.value(QStringLiteral("SELECT cidade FROM sacado")).toString(), QStringLiteral("VITORIA"));
    }

    // Deleting asks under the title ATENÇÃO. No keeps the payer; Yes removes it from the table and
    // the grid.
    void deleteAsksFirst() {
        db_.addPayer(QStringLiteral("ANA"), kCpfValido);
        openScreen();
        prompter_.answers = {false};
        screen_->excluir();
        QCOMPARE(prompter_.shown.size(), 1);
        QCOMPARE(prompter_.shown.first().title, QStringLiteral("ATENÇÃO"));
        QCOMPARE(prompter_.shown.first().text, QStringLiteral("Deseja Excluir"));
        QCOMPARE(payers(), 1);
        prompter_.answers = {true};
        screen_->excluir();
        QCOMPARE(payers(), 0);
        QCOMPARE(field<QTableView>(screen_.get(), "grid")->model()->rowCount(), 0);
    }

    // A titulo row for this payer with status 'R' blocks deletion even when Yes is queued. A
    // warning mentioning Inativo is shown and the payer stays.
    void deleteRefusedWhileTitlesAreInCollection() {
        db_.addPayer(QStringLiteral("ANA"), kCpfValido);
        // The payer's generated code is read back so the titulo row can point at it.
        const QString cod = db_.value(QStringLiteral("SELECT cod_sacado FROM sacado")).toString();
        db_.exec(QStringLiteral("INSERT INTO titulo (cod_sacado, cpf_cnpj, status) "
                                "VALUES (%1, '%2', 'R')")
                     .arg(cod, kCpfValido));
        openScreen();
        prompter_.answers = {true};
        screen_->excluir();
        QCOMPARE(prompter_.shown.size(), 1);
        QCOMPARE(prompter_.shown.first().kind, QStringLiteral("warn"));
        QVERIFY(prompter_.last().contains(QStringLiteral("Inativo")));
        QCOMPARE(payers(), 1);
    }

    // With an empty list, editar and excluir each show one message and neither leaves browsing
    // mode.
    void emptyListMessages() {
        screen_->editar();
        screen_->excluir();
        QCOMPARE(prompter_.texts(), (QStringList{QStringLiteral("Não existe Sacados  para Editar!"),
                                                 QStringLiteral("Não existe Sacados para Excluir")}));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
    }

    // db_.failWritesTo makes the store fail. The error box carries the failure text, the insert
    // stays open and the typed name is kept.
    void aFailedStoreIsShownAndKeepsTheRowInEdit() {
        db_.failWritesTo(QStringLiteral("sacado"));
        fillNew(QStringLiteral("ANA"), kCpfValido);
        screen_->salvar();
        QCOMPARE(prompter_.shown.size(), 1);
        QCOMPARE(prompter_.shown.first().kind, QStringLiteral("error"));
        QVERIFY(prompter_.last().contains(QStringLiteral("falha simulada")));
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        QCOMPARE(field<QLineEdit>(screen_.get(), "nome_sacado")->text(), QStringLiteral("ANA"));
    }

    // The postal code fills the address from the service chosen in the
    // settings, here a stand-in on 127.0.0.1 playing ViaCEP. Empty fields
    // are filled; typed ones are replaced only when the clerk says so; a
    // service that cannot be read says so beside the field, not in a box.
    void postalCodeLookup_data() {
        // The columns feed one lookup each: the body the server returns, an address typed first,
        // the queued replies, the expected fields, any message box and the text beside the field.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("typedEndereco");
        QTest::addColumn<QList<bool>>("answers");  // to "Substituir pelo do CEP?"
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("shown");  // the box, if any
        QTest::addColumn<QString>("status");
        // The typed address appears uppercase, as the field stores it, next to the service's
        // value.
        const QString replace = QStringLiteral(
            "O endereço do CEP é outro que o digitado:\nEndereço: RUA ANTIGA → Praça da Sé\n\nSubstituir pelo do "
            "CEP?");
        // Nothing typed: all three fields are filled and nothing is asked.
        QTest::newRow("campos vazios: preenchidos sem pergunta") << kViaCepSe << "" << QList<bool>{} << "Praça da Sé"
                                                                 << "São Paulo"
                                                                 << "SP"
                                                                 << ""
                                                                 << "";
        QTest::newRow("digitado: substituído com Sim")
            << kViaCepSe << "rua antiga" << QList<bool>{true} << "Praça da Sé"
            << "São Paulo"
            << "SP" << replace << "";
        // No keeps the typed address but still fills the empty cidade and estado.
        QTest::newRow("digitado: mantido com Não, os vazios preenchidos")
            << kViaCepSe << "rua antiga" << QList<bool>{false} << "RUA ANTIGA"
            << "São Paulo"
            << "SP" << replace << "";
        // An array of two results uses the last one.
        QTest::newRow("dois endereços: fica o último")
            << QByteArray("[" + kViaCepSe + "," + kViaCepRio + "]") << "" << QList<bool>{} << "Avenida Rio Branco"
            << "Rio de Janeiro"
            << "RJ"
            << ""
            << "";
        // A not-found reply goes in a message box, not beside the field, and leaves every field as
        // it was.
        QTest::newRow("não encontrado") << QByteArray(R"({"erro": true})") << "rua antiga" << QList<bool>{}
                                        << "RUA ANTIGA"
                                        << ""
                                        << ""
                                        << "CEP 01001-000 não encontrado pelo serviço ViaCEP. Confira o CEP ou "
                                           "preencha o endereço."
                                        << "";
        // A body that is not JSON gives the status text beside the field and no box.
        QTest::newRow("resposta quebrada") << QByteArray("<html>") << "rua antiga" << QList<bool>{} << "RUA ANTIGA"
                                           << ""
                                           << ""
                                           << ""
                                           << "Consulta de CEP indisponível: preencha o endereço.";
    }
    void postalCodeLookup() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, typedEndereco);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, endereco);
        QFETCH(QString, cidade);
        QFETCH(QString, estado);
        QFETCH(QString, shown);
        QFETCH(QString, status);
        // One server per lookup test, so its request list starts empty.
        ServidorHttpTeste server;
        QVERIFY(server.inicia());
        // The last field is true here and false in aLateAnswerFillsNothing, where the held answer
        // is then released by respondeRetidos.
        server.setResposta({200, "application/json; charset=utf-8", answer, true});
        // These settings are written after init opened the screen, so the lookup must read them
        // when it runs.
        QVERIFY(GravaIni("Hambiente", "cbWebServicesCep", "3"));
        QVERIFY(GravaIni("Hambiente", "UrlWsViaCep", server.url().toString()));
        fillNew(QStringLiteral("ANA"), kCpfValido);
        // The address is typed before the postal code, so the lookup meets a filled field and has
        // to ask.
        if (!typedEndereco.isEmpty()) type(screen_.get(), QStringLiteral("endereco"), typedEndereco);
        // Replies are queued before leaving the postal code field, since the question comes later,
        // from the asynchronous answer.
        prompter_.answers = answers;
        type(screen_.get(), QStringLiteral("cep"), QStringLiteral("01001000"));
        leave(screen_.get(), QStringLiteral("cep"));
        auto* label = field<QLabel>(screen_.get(), "cepStatus");
        // Right after leaving the field the label shows the busy text: the lookup has not answered
        // yet.
        QCOMPARE(label->text(), QStringLiteral("Consultando o CEP..."));
        // QTRY_VERIFY keeps the event loop running until the answer changes the label or Qt Test's
        // default timeout passes.
        QTRY_VERIFY(label->text() != QStringLiteral("Consultando o CEP..."));
        QCOMPARE(label->text(), status);
        // A tooltip is present exactly when a status text is shown.
        QCOMPARE(label->toolTip().isEmpty(), status.isEmpty());
        QCOMPARE(server.pedidos().size(), 1);
        // The request carries the code as digits only.
        QVERIFY(server.pedidos().first().alvo.contains("01001000"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "endereco")->text(), endereco);
        QCOMPARE(field<QLineEdit>(screen_.get(), "cidade")->text(), cidade);
        QCOMPARE(field<TDBEstadoCombo>(screen_.get(), "estado")->estado(), estado);
        QCOMPARE(prompter_.texts(), shown.isEmpty() ? QStringList() : QStringList{shown});
        // Leaving the field again with the same code asks nothing more.
        leave(screen_.get(), QStringLiteral("cep"));
        // The wait gives a second request time to arrive if one were sent.
        QTest::qWait(50);
        QCOMPARE(server.pedidos().size(), 1);
    }

    // An answer that arrives after its insert was cancelled must not fill the next insert or
    // prompt.
    void aLateAnswerFillsNothing() {
        ServidorHttpTeste server;
        QVERIFY(server.inicia());
        server.setResposta({200, "application/json", kViaCepSe, false});
        QVERIFY(GravaIni("Hambiente", "cbWebServicesCep", "3"));
        QVERIFY(GravaIni("Hambiente", "UrlWsViaCep", server.url().toString()));
        fillNew(QStringLiteral("ANA"), kCpfValido);
        type(screen_.get(), QStringLiteral("cep"), QStringLiteral("01001000"));
        // The search button starts the lookup without leaving the field.
        field<QToolButton>(screen_.get(), "btnBuscaCep")->click();
        // Waits until the held request reaches the server, so the later release answers this exact
        // request.
        QTRY_COMPARE(server.pedidos().size(), 1);
        // The screen stays usable while the service thinks.
        type(screen_.get(), QStringLiteral("numero"), QStringLiteral("12"));
        prompter_.answers = {true};
        // Cancelling asks because numero was typed, and the queued Yes discards the insert.
        screen_->cancelar();
        prompter_.clear();
        // The held request is answered only now, after the insert it belonged to is gone.
        server.respondeRetidos({200, "application/json", kViaCepSe, true});
        screen_->incluir();
        // Gives the late answer time to arrive before checking that it changed nothing.
        QTest::qWait(100);
        QCOMPARE(field<QLineEdit>(screen_.get(), "endereco")->text(), QString());
        QVERIFY(prompter_.shown.isEmpty());
    }

    // While browsing, insert, edit, delete and exit are enabled and save and cancel are not;
    // inserting swaps them. F2 starts the insert and F7 cancels it.
    void functionKeysFollowThePage() {
        screen_->show();
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
        RegisterActions* a = screen_->actions();
        QVERIFY(a->incluir()->isEnabled() && a->editar()->isEnabled() && a->excluir()->isEnabled() &&
                a->sair()->isEnabled());
        QVERIFY(!a->salvar()->isEnabled() && !a->cancelar()->isEnabled());
        QTest::keyClick(screen_.get(), Qt::Key_F2);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Inserting);
        QVERIFY(!a->incluir()->isEnabled() && !a->sair()->isEnabled());
        QVERIFY(a->salvar()->isEnabled() && a->cancelar()->isEnabled());
        // Enter moves to the next field; the name went in capitals.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ana"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtCPFCNPJ"));
        QCOMPARE(field<QLineEdit>(screen_.get(), "nome_sacado")->text(), QStringLiteral("ANA"));
        prompter_.answers = {true};
        // F7 with Yes queued discards the insert and stores nothing.
        QTest::keyClick(screen_.get(), Qt::Key_F7);
        QCOMPARE(screen_->mode(), RegisterScreen::Mode::Browsing);
        QCOMPARE(payers(), 0);
    }
};

// QTEST_MAIN supplies main with the application object that the widgets need. The moc include is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TFCadSacadoTest)
#include "TFCadSacadoTest.moc"
