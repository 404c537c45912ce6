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
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        typeText(field, text);
    }
    int parametrosRows() {
        QSqlQuery q = dm_->prepare(QStringLiteral("SELECT count(*) FROM parametros"));
        q.exec();
        q.next();
        return q.value(0).toInt();
    }
    QString ini(const char* key) {
        return IniFile(DataFolder::filePath(QStringLiteral("Cobrantex.ini")))
            .read(QStringLiteral("Hambiente"), QLatin1String(key), QStringLiteral("<ausente>"));
    }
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
        DataFolder::setCurrent(db_->dataFolder());
        dm_ = std::make_unique<TDTM>(db_->dataFolder());
        const Resultado<> opened = dm_->open();
        QVERIFY2(opened, qPrintable(opened.mensagem()));
    }
    void cleanup() {
        dm_.reset();
        db_.reset();
    }

    void firstRunInsertsTheSingleRow() {
        TFConfiguracao screen;
        QCOMPARE(screen.windowTitle(), QStringLiteral("Configuração"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(child<QLineEdit>(screen, "edtNome")->text(), QString());
        QCOMPARE(child<QComboBox>(screen, "cbWebServicesCep")->currentIndex(), 0);
        type(child<QLineEdit>(screen, "edtNome"), QStringLiteral("Empresa Ágil"));
        type(child<QLineEdit>(screen, "edtCNPJ"), QStringLiteral("11.222.333/0001-81"));
        type(child<QLineEdit>(screen, "edtEndereco"), QStringLiteral("rua das flores"));
        type(child<QLineEdit>(screen, "edtCidade"), QStringLiteral("vitória"));
        child<TDBEstadoCombo>(screen, "cbUF")->setEstado(QStringLiteral("ES"));
        child<QComboBox>(screen, "cbWebServicesCep")->setCurrentIndex(3);
        ModalCatcher boxes;
        child<QPushButton>(screen, "btnSalvar")->click();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(screen.result(), int(QDialog::Accepted));

        QCOMPARE(parametrosRows(), 1);
        const Parametros& p = dm_->qyParametros();
        QCOMPARE(p.nome_empresa, QStringLiteral("Empresa Ágil"));
        QCOMPARE(p.cnpj_empresa, QStringLiteral("11222333000181"));
        QCOMPARE(p.endereco, QStringLiteral("RUA DAS FLORES"));
        QCOMPARE(p.cidade, QStringLiteral("VITÓRIA"));
        QCOMPARE(p.estado, QStringLiteral("ES"));
        QCOMPARE(ini("cbWebServicesCep"), QStringLiteral("3"));

        // The next opening edits that row; saving again does not add one.
        TFConfiguracao again;
        QCOMPARE(child<QLineEdit>(again, "edtNome")->text(), QStringLiteral("Empresa Ágil"));
        QCOMPARE(child<QComboBox>(again, "cbWebServicesCep")->currentIndex(), 3);
        QCOMPARE(child<TDBEstadoCombo>(again, "cbUF")->estado(), QStringLiteral("ES"));
        child<QPushButton>(again, "btnSalvar")->click();
        QCOMPARE(parametrosRows(), 1);
    }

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
        QTest::keyClick(cnpj, Qt::Key_Return);
        QTRY_COMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(cnpj->text(), kept);
        if (!message.isEmpty()) QCOMPARE(screen.focusWidget(), cnpj);
    }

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

    void cancelarAndTheCloseBoxDiscardTheEditButKeepANewLogo() {
        Parametros p;
        p.nome_empresa = QStringLiteral("ORIGINAL");
        p.cnpj_empresa = QStringLiteral("11222333000181");
        QVERIFY(dm_->saveParametros(p));
        const QString logo = picture();

        for (bool closeBox : {false, true}) {
            TFConfiguracao screen;
            screen.setFilePicker([&](QWidget*, const QString&) { return logo; });
            screen.show();
            type(child<QLineEdit>(screen, "edtNome"), QStringLiteral("ALTERADO"));
            child<QPushButton>(screen, "btnIncluir")->click();
            QVERIFY(child<QLabel>(screen, "imgLogo")->pixmap().size() == QSize(8, 4));
            if (closeBox)
                screen.close();
            else
                child<QPushButton>(screen, "btnCancelar")->click();
            QCOMPARE(screen.result(), int(QDialog::Rejected));
            QCOMPARE(ini("LOGO"), logo);
            QCOMPARE(dm_->qyParametros().nome_empresa, QStringLiteral("ORIGINAL"));
            // A later store of the row (the export raising its batch) stores
            // no leftover of the discarded edit.
            Parametros later = dm_->qyParametros();
            later.sequencial += 1;
            QVERIFY(dm_->saveParametros(later));
            QVERIFY(dm_->reloadParametros());
            QCOMPARE(dm_->qyParametros().nome_empresa, QStringLiteral("ORIGINAL"));
        }
    }

    void limparEmptiesTheLogoAtOnceAndAnUnreadablePictureIsRefused() {
        const QString logo = picture();
        TFConfiguracao screen;
        QString chosen = logo;
        screen.setFilePicker([&](QWidget*, const QString&) { return chosen; });
        child<QPushButton>(screen, "btnIncluir")->click();
        QCOMPARE(ini("LOGO"), logo);
        child<QPushButton>(screen, "btnLimpar")->click();
        QCOMPARE(ini("LOGO"), QString());
        QVERIFY(child<QLabel>(screen, "imgLogo")->pixmap().isNull());

        chosen = QDir(db_->dataFolder()).filePath(QStringLiteral("Cobrantex.db"));
        ModalCatcher boxes;
        child<QPushButton>(screen, "btnIncluir")->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.texts().first().startsWith(QStringLiteral("Não foi possível ler a imagem")));
        QCOMPARE(ini("LOGO"), QString());
    }

    void storedLogoAndServiceAreShownOnOpening() {
        const QString logo = picture();
        IniFile file(DataFolder::filePath(QStringLiteral("Cobrantex.ini")));
        QVERIFY(file.write(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), logo));
        QVERIFY(file.write(QStringLiteral("Hambiente"), QStringLiteral("cbWebServicesCep"), QStringLiteral("9")));
        TFConfiguracao screen;
        QCOMPARE(child<QLabel>(screen, "imgLogo")->pixmap().size(), QSize(8, 4));
        QCOMPARE(child<QComboBox>(screen, "cbWebServicesCep")->currentIndex(), 0);
        QVERIFY(!child<QComboBox>(screen, "cbWebServicesCep")->isEditable());
    }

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
