/*
 * Tests the company settings dialog, TFConfiguracao, against a fresh SQLite database. `init`
 * creates the database, points DataFolder at its folder and opens a TDTM there. Each test then
 * fills the fields by typing or by setting them, saves, cancels or closes, and checks three
 * things: message boxes caught by ModalCatcher, rows in `parametros`, and keys in the "Hambiente"
 * section of Cobrantex.ini. File choice is replaced by `setFilePicker`, and database errors are
 * caught through `ErrorBox::setReporter`.
 */
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include "data/DataFolder.h"
#include "data/IniFile.h"
#include "data/TDTM.h"
#include "shell/TFConfiguracao.h"
#include "support/KeyboardInput.h"
#include "support/ModalCatcher.h"
#include "support/TestDatabase.h"
#include "widgets/ErrorBox.h"
#include "widgets/TDBEstadoCombo.h"

class TFConfiguracaoTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<TDTM> dm_;

    template <typename T>
    static T* child(QWidget& w, const char* name) {
        T* c = w.findChild<T*>(QLatin1String(name));
        if (!c) qFatal("no child %s", name);
        return c;
    }
    // Focus plus select-all makes the typed text replace what the field already holds, and typing
    // key by key fires the field's editing handlers the way a user's typing would.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        typeText(field, text);
    }
    // Counts the rows in `parametros`. The tests expect 0 before the first save and 1 after any
    // number of saves.
    int parametrosRows() {
        QSqlQuery q = dm_->prepare(QStringLiteral("SELECT count(*) FROM parametros"));
        q.exec();
        q.next();
        return q.value(0).toInt();
    }
    // When the key is absent this returns "<ausente>", so a key that was never written can be told
    // apart from one written empty (as `theLogoReachesTheSettingsOnlyOnSalvar` needs).
    QString ini(const char* key) {
        return IniFile(DataFolder::filePath(QStringLiteral("Cobrantex.ini")))
            .read(QStringLiteral("Hambiente"), QLatin1String(key), QStringLiteral("<ausente>"));
    }
    // Writes an 8×4 blue PNG into the database folder and returns its path. The tests recognise
    // the loaded logo by that 8×4 size.
    QString picture() {
        const QString path = QDir(db_->dataFolder()).filePath(QStringLiteral("logo.png"));
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        db_ = std::make_unique<TestDatabase>(TestDatabase::Engine::SQLite);
        // The current data folder is set before the data module is built, so `ini()` reads the
        // Cobrantex.ini of this test's own folder.
        DataFolder::setCurrent(db_->dataFolder());
        dm_ = std::make_unique<TDTM>(db_->dataFolder());
        const Resultado<> opened = dm_->open();
        QVERIFY2(opened, qPrintable(opened.mensagem()));
    }
    void cleanup() {
        // The data module is released before the database it was opened on.
        dm_.reset();
        db_.reset();
    }

    // With no settings row, Salvar inserts one. Name and address are stored upper-cased, CNPJ and
    // CEP as digits only, and the chosen service's index goes to the ini file.
    void firstRunInsertsTheSingleRow() {
        TFConfiguracao screen;
        QCOMPARE(screen.windowTitle(), QStringLiteral("Configuração"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(child<QLineEdit>(screen, "edtNome")->text(), QString());
        // A new installation asks ViaCEP; the list shows the services' names.
        QCOMPARE(child<QComboBox>(screen, "cbWebServicesCep")->currentText(), QStringLiteral("ViaCEP"));
        QCOMPARE(child<QComboBox>(screen, "cbWebServicesCep")->itemText(0), QStringLiteral("Correios"));
        QCOMPARE(child<QComboBox>(screen, "cbWebServicesCep")->itemText(1), QStringLiteral("República Virtual"));
        type(child<QLineEdit>(screen, "edtNome"), QStringLiteral("Empresa Ágil"));
        type(child<QLineEdit>(screen, "edtCNPJ"), QStringLiteral("11.222.333/0001-81"));
        type(child<QLineEdit>(screen, "edtEndereco"), QStringLiteral("rua das flores"));
        type(child<QLineEdit>(screen, "edtCidade"), QStringLiteral("vitória"));
        type(child<QLineEdit>(screen, "edtCEP"), QStringLiteral("29010-000"));
        child<TDBEstadoCombo>(screen, "cbUF")->setEstado(QStringLiteral("ES"));
        // Index 1 is "República Virtual", stored in the ini file as "1".
        child<QComboBox>(screen, "cbWebServicesCep")->setCurrentIndex(1);
        ModalCatcher boxes;
        child<QPushButton>(screen, "btnSalvar")->click();
        // A valid save shows no message box at all.
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(screen.result(), int(QDialog::Accepted));

        QCOMPARE(parametrosRows(), 1);
        const Parametros& p = dm_->qyParametros();
        QCOMPARE(p.nome_empresa, QStringLiteral("Empresa Ágil"));
        // Example: the typed "11.222.333/0001-81" loses its dots, slash and hyphen and is stored
        // as "11222333000181".
        QCOMPARE(p.cnpj_empresa, QStringLiteral("11222333000181"));
        QCOMPARE(p.endereco, QStringLiteral("RUA DAS FLORES"));
        QCOMPARE(p.cidade, QStringLiteral("VITÓRIA"));
        QCOMPARE(p.estado, QStringLiteral("ES"));
        QCOMPARE(p.cep, QStringLiteral("29010000"));
        QCOMPARE(ini("cbWebServicesCep"), QStringLiteral("1"));

        // The next opening edits that row; saving again does not add one.
        TFConfiguracao again;
        QCOMPARE(child<QLineEdit>(again, "edtNome")->text(), QStringLiteral("Empresa Ágil"));
        QCOMPARE(child<QComboBox>(again, "cbWebServicesCep")->currentIndex(), 1);
        QCOMPARE(child<TDBEstadoCombo>(again, "cbUF")->estado(), QStringLiteral("ES"));
        child<QPushButton>(again, "btnSalvar")->click();
        QCOMPARE(parametrosRows(), 1);
    }

    // Saving with no CNPJ is refused with a message. The dialog stays open, and neither the table
    // nor the ini file receives anything.
    void emptyCnpjIsAsked() {
        TFConfiguracao screen;
        screen.show();
        ModalCatcher boxes;
        child<QPushButton>(screen, "btnSalvar")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Informe o CNPJ da Empresa!")});
        QVERIFY(screen.isVisible());
        QCOMPARE(parametrosRows(), 0);
        QCOMPARE(ini("cbWebServicesCep"), QStringLiteral("<ausente>"));
    }

    void documentIsCheckedOnLeavingTheField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        // Thirteen digits fits neither the CPF nor the CNPJ length. Fourteen digits with a wrong
        // last check digit is reported as a bad CNPJ. In both cases the field is emptied.
        QTest::newRow("13 digits") << QStringLiteral("1122233300018") << QStringLiteral("CNPJ ou CPF Inválido")
                                   << QString();
        QTest::newRow("bad cnpj") << QStringLiteral("11222333000180") << QStringLiteral("CNPJ Inválido") << QString();
        // A valid CPF is accepted as the company's document.
        QTest::newRow("cpf") << QStringLiteral("52998224725") << QString() << QStringLiteral("52998224725");
    }
    void documentIsCheckedOnLeavingTheField() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        TFConfiguracao screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto* cnpj = child<QLineEdit>(screen, "edtCNPJ");
        type(cnpj, typed);
        ModalCatcher boxes;
        // Return leaves the field and starts the document check. QTRY_COMPARE gives the message
        // box time to appear.
        QTest::keyClick(cnpj, Qt::Key_Return);
        QTRY_COMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(cnpj->text(), kept);
        // After a refused document, focus goes back to the CNPJ field so the user can retype it.
        if (!message.isEmpty()) QCOMPARE(screen.focusWidget(), cnpj);
    }

    // Salvar is called directly on a hidden screen. A bad factoring CNPJ is refused and cleared
    // just like the company's, and nothing is saved.
    void invalidFactoringCnpjStopsSalvar() {
        TFConfiguracao screen;
        child<QLineEdit>(screen, "edtCNPJ")->setText(QStringLiteral("11222333000181"));
        child<QLineEdit>(screen, "edtCNPJFactoring")->setText(QStringLiteral("11222333000180"));
        ModalCatcher boxes;
        screen.btnSalvarClick();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("CNPJ Inválido")});
        QCOMPARE(child<QLineEdit>(screen, "edtCNPJFactoring")->text(), QString());
        QCOMPARE(parametrosRows(), 0);
    }

    void leavingWithChangesAsksAndDiscardsRowAndLogo_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancelar") << "Cancelar";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("botão fechar") << "fechar";
    }
    // Each way of leaving (button, Esc, window close) must behave the same. With no changes the
    // screen closes silently. With changes it asks first: No keeps the screen and its edits, Yes
    // closes it as Rejected. In both cases the stored row and the ini logo stay untouched.
    void leavingWithChangesAsksAndDiscardsRowAndLogo() {
        QFETCH(QString, way);
        Parametros p;
        p.nome_empresa = QStringLiteral("ORIGINAL");
        p.cnpj_empresa = QStringLiteral("11222333000181");
        QVERIFY(dm_->saveParametros(p));
        const QString logo = picture();
        const auto leave = [&way](TFConfiguracao& screen) {
            if (way == QLatin1String("Cancelar"))
                child<QPushButton>(screen, "btnCancelar")->click();
            else if (way == QLatin1String("Esc"))
                QTest::keyClick(screen.focusWidget() ? screen.focusWidget() : static_cast<QWidget*>(&screen),
                                Qt::Key_Escape);
            else
                screen.close();
        };

        TFConfiguracao screen;
        // The picker returns the test picture, so btnIncluir loads it without a file dialog.
        screen.setFilePicker([&](QWidget*, const QString&) { return logo; });
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        {
            // Nothing changed: it closes without a question.
            ModalCatcher boxes;
            leave(screen);
            QCOMPARE(boxes.texts(), QStringList());
            QVERIFY(!screen.isVisible());
        }
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        type(child<QLineEdit>(screen, "edtNome"), QStringLiteral("ALTERADO"));
        child<QPushButton>(screen, "btnIncluir")->click();
        // btnIncluir puts the chosen picture into imgLogo right away, and this is also a change
        // that makes leaving ask first.
        QVERIFY(child<QLabel>(screen, "imgLogo")->pixmap().size() == QSize(8, 4));
        // The logo waits for "Salvar" like the rest.
        QCOMPARE(ini("LOGO"), QStringLiteral("<ausente>"));
        {
            ModalCatcher boxes(QMessageBox::No);
            leave(screen);
            QTRY_COMPARE(boxes.texts(), QStringList{QStringLiteral("Descartar as alterações?")});
            QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Confirmação")});
            QVERIFY(screen.isVisible());
            QCOMPARE(child<QLineEdit>(screen, "edtNome")->text(), QStringLiteral("ALTERADO"));
        }
        {
            ModalCatcher boxes(QMessageBox::Yes);
            leave(screen);
            QTRY_VERIFY(!screen.isVisible());
        }
        QCOMPARE(screen.result(), int(QDialog::Rejected));
        QCOMPARE(ini("LOGO"), QStringLiteral("<ausente>"));
        // Reloading from the database confirms the discarded edit never reached the stored row.
        QVERIFY(dm_->reloadParametros());
        QCOMPARE(dm_->qyParametros().nome_empresa, QStringLiteral("ORIGINAL"));
    }

    // The logo path reaches the ini file only on Salvar. btnLimpar empties the label but leaves
    // the old path until the next Salvar, which then writes an empty value, distinct from
    // "<ausente>".
    void theLogoReachesTheSettingsOnlyOnSalvar() {
        const QString logo = picture();
        {
            TFConfiguracao screen;
            screen.setFilePicker([&](QWidget*, const QString&) { return logo; });
            child<QLineEdit>(screen, "edtCNPJ")->setText(QStringLiteral("11222333000181"));
            child<QPushButton>(screen, "btnIncluir")->click();
            QCOMPARE(ini("LOGO"), QStringLiteral("<ausente>"));
            child<QPushButton>(screen, "btnSalvar")->click();
            QCOMPARE(screen.result(), int(QDialog::Accepted));
            QCOMPARE(ini("LOGO"), logo);
        }
        TFConfiguracao screen;
        // A new screen loads the stored logo on construction.
        QCOMPARE(child<QLabel>(screen, "imgLogo")->pixmap().size(), QSize(8, 4));
        child<QPushButton>(screen, "btnLimpar")->click();
        QVERIFY(child<QLabel>(screen, "imgLogo")->pixmap().isNull());
        QCOMPARE(ini("LOGO"), logo);
        child<QPushButton>(screen, "btnSalvar")->click();
        QCOMPARE(ini("LOGO"), QString());
    }

    // The database file is not an image, so loading it shows exactly one message and leaves the
    // screen with no pending change.
    void anUnreadablePictureIsRefused() {
        TFConfiguracao screen;
        screen.setFilePicker(
            [&](QWidget*, const QString&) { return QDir(db_->dataFolder()).filePath(QStringLiteral("Cobrantex.db")); });
        ModalCatcher boxes;
        child<QPushButton>(screen, "btnIncluir")->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.texts().first().startsWith(QStringLiteral("Não foi possível ler a imagem")));
        QVERIFY(!screen.hasChanges());
    }

    void thePictureDialogOpensOnEveryPicture() {
        const QString filter = TFConfiguracao::pictureFilter();
        QVERIFY2(filter.startsWith(QStringLiteral("Todas as imagens (")), qPrintable(filter));
        // The filter's first ";;" section is the combined entry, and it must list every format
        // checked below.
        const QString all = filter.section(QStringLiteral(";;"), 0, 0);
        for (const char* format : {"*.png", "*.jpg", "*.bmp", "*.gif"})
            QVERIFY2(all.contains(QLatin1String(format)), format);
    }

    void cepTakesItsEightDigitsAndIsRefusedShort_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        // Dots and hyphens are dropped and the rest is stored. An empty CEP is accepted as empty.
        // Seven digits are refused with a message, nothing is saved, and focus goes to the CEP
        // field.
        QTest::newRow("com hífen") << "01001-000"
                                   << "01001000"
                                   << "";
        QTest::newRow("com ponto") << "01.001-000"
                                   << "01001000"
                                   << "";
        QTest::newRow("só dígitos") << "01001000"
                                    << "01001000"
                                    << "";
        QTest::newRow("vazio") << ""
                               << ""
                               << "";
        QTest::newRow("sete dígitos") << "0100100"
                                      << ""
                                      << "O CEP deve ter 8 dígitos.";
    }
    void cepTakesItsEightDigitsAndIsRefusedShort() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        TFConfiguracao screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        child<QLineEdit>(screen, "edtCNPJ")->setText(QStringLiteral("11222333000181"));
        type(child<QLineEdit>(screen, "edtCEP"), typed);
        ModalCatcher boxes;
        child<QPushButton>(screen, "btnSalvar")->click();
        QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty()) {
            QCOMPARE(dm_->qyParametros().cep, stored);
        } else {
            QCOMPARE(parametrosRows(), 0);
            QCOMPARE(screen.focusWidget(), child<QLineEdit>(screen, "edtCEP"));
        }
    }

    // The screen is built while the counter is 6, and the row is then moved to 7 behind it. After
    // Salvar the counter is still 7 while the name is updated, so saving must not write back the
    // counter the screen read.
    void savingNeverTakesTheBatchCounterBack() {
        Parametros p;
        p.nome_empresa = QStringLiteral("EMPRESA");
        p.cnpj_empresa = QStringLiteral("11222333000181");
        QVERIFY(dm_->saveParametros(p));
        QSqlQuery six = dm_->prepare(QStringLiteral("UPDATE parametros SET sequencial = 6"));
        QVERIFY(six.exec());
        TFConfiguracao screen;
        // Another clerk exports batch 7 while the screen is open.
        QSqlQuery seven = dm_->prepare(QStringLiteral("UPDATE parametros SET sequencial = 7"));
        QVERIFY(seven.exec());
        type(child<QLineEdit>(screen, "edtNome"), QStringLiteral("EMPRESA NOVA"));
        child<QPushButton>(screen, "btnSalvar")->click();
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        QSqlQuery q = dm_->prepare(QStringLiteral("SELECT sequencial, nome_empresa FROM parametros"));
        QVERIFY(q.exec() && q.next());
        QCOMPARE(q.value(0).toInt(), 7);
        QCOMPARE(q.value(1).toString(), QStringLiteral("EMPRESA NOVA"));
    }

    // Values already in the ini file are shown on opening. Index 0 ("Correios") stays selected,
    // and the list is not editable, so no other text can be entered.
    void storedLogoAndServiceAreShownOnOpening() {
        const QString logo = picture();
        IniFile file(DataFolder::filePath(QStringLiteral("Cobrantex.ini")));
        QVERIFY(file.write(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), logo));
        QVERIFY(file.write(QStringLiteral("Hambiente"), QStringLiteral("cbWebServicesCep"), QStringLiteral("0")));
        TFConfiguracao screen;
        QCOMPARE(child<QLabel>(screen, "imgLogo")->pixmap().size(), QSize(8, 4));
        // An existing choice is kept, even of a service that has closed.
        QCOMPARE(child<QComboBox>(screen, "cbWebServicesCep")->currentIndex(), 0);
        QVERIFY(!child<QComboBox>(screen, "cbWebServicesCep")->isEditable());
    }

    // With the table dropped, Salvar reports one database error through the reporter. The screen
    // stays open with the typed CNPJ kept. The reporter is reset afterwards so it does not affect
    // the tests that follow.
    void databaseErrorOnSaveKeepsTheScreenOpen() {
        TFConfiguracao screen;
        screen.show();
        child<QLineEdit>(screen, "edtCNPJ")->setText(QStringLiteral("11222333000181"));
        QSqlQuery q = dm_->prepare(QStringLiteral("DROP TABLE parametros"));
        QVERIFY(q.exec());
        QStringList reported;
        ErrorBox::setReporter([&](QWidget*, const QString& m) { reported << m; });
        screen.btnSalvarClick();
        ErrorBox::setReporter({});
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().startsWith(QStringLiteral("Erro no banco de dados")));
        QVERIFY(screen.isVisible());
        QCOMPARE(child<QLineEdit>(screen, "edtCNPJ")->text(), QStringLiteral("11222333000181"));
    }
};

QTEST_MAIN(TFConfiguracaoTest)
#include "TFConfiguracaoTest.moc"
