#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "data/DataFolder.h"
#include "data/TDTM.h"
#include "shell/TFMenu.h"
#include "shell/TraducoesQt.h"
#include "support/ModalCatcher.h"

class TFMenuTest : public QObject {
    Q_OBJECT
private:
    // Temporary directory that serves as the data folder for the whole run; it lives as long as
    // the test object.
    QTemporaryDir dir_;
    std::unique_ptr<TDTM> dm_;

    // Stand-ins for screens built elsewhere, to see how the frame opens them.
    static ScreenCatalog windowsOnly() {
        ScreenCatalog c;
        c.consulta = [](QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setObjectName(QStringLiteral("FConsulta"));
            return w;
        };
        c.relTitulos = [](QWidget* parent) { return new QLabel(QStringLiteral("Títulos"), parent); };
        return c;
    }

    // Collects the toolbar's button texts in toolbar order. Actions whose widget is not a
    // QToolButton, such as separators, are skipped, so the list holds buttons only.
    QStringList buttonCaptions(const TFMenu& menu) {
        QStringList captions;
        auto* bar = menu.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        for (QAction* a : bar->actions())
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) captions << b->text();
        return captions;
    }

private slots:
    void initTestCase() {
        // Test mode is switched on before any standard path is resolved, and the data folder is
        // set before the database is opened in it.
        QStandardPaths::setTestModeEnabled(true);
        DataFolder::setCurrent(dir_.path());
        dm_ = std::make_unique<TDTM>(dir_.path());
        // QVERIFY2 prints the returned message on failure; a failure in initTestCase stops every
        // test in the class.
        const Resultado<> opened = dm_->open();
        QVERIFY2(opened, qPrintable(opened.mensagem()));
    }

    void titleToolbarAndMenus() {
        TFMenu menu;
        QCOMPARE(menu.windowTitle(), QStringLiteral("Cobrantex"));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.size(), QSize(1000, 680));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(menu.minimumSize(), menu.maximumSize());
        QCOMPARE(buttonCaptions(menu),
                 (QStringList{QStringLiteral("Sacado"), QStringLiteral("Banco"), QStringLiteral("Títulos"),
                              QStringLiteral("Gerar Arquivo"), QStringLiteral("Relatórios"),
                              QStringLiteral("Configurações"), QStringLiteral("Sair")}));
        QCOMPARE(menu.findChild<QToolButton*>(QStringLiteral("btnBanco"))->toolTip(),
                 QStringLiteral("Cadastro de Bancos"));
        QStringList arquivo, relatorios;
        for (QAction* a : menu.findChild<QMenu*>(QStringLiteral("PopupArquivo"))->actions()) arquivo << a->text();
        for (QAction* a : menu.findChild<QMenu*>(QStringLiteral("PopupRelatorios"))->actions()) relatorios << a->text();
        QCOMPARE(arquivo, (QStringList{QStringLiteral("Gerar Arquivos para o Quorel"),
                                       QStringLiteral("Gerar Remessa e Boletos")}));
        QCOMPARE(relatorios, (QStringList{QStringLiteral("Status do Sacado"), QStringLiteral("Títulos")}));
        // Closing asks whether to leave; the catcher answers Yes so close() finishes without a
        // user.
        ModalCatcher boxes(QMessageBox::Yes);
        menu.close();
    }

    void commandsWithoutAScreenAreDisabled() {
        // An empty catalog has no factory for any screen, so every command that opens a screen is
        // disabled, while the exit button stays enabled.
        TFMenu menu(ScreenCatalog{});
        for (const char* name :
             {"btnSacado", "btnBanco", "btnTitulos", "btnGerarArquivo", "btnRelatorios", "btnConfiguracoes"})
            QVERIFY2(!menu.findChild<QToolButton*>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(menu.findChild<QToolButton*>(QStringLiteral("btnSair"))->isEnabled());
        for (const char* name : {"actQuorel", "actRemessa", "actStatusSacado", "actRelTitulos"})
            QVERIFY2(!menu.findChild<QAction*>(QLatin1String(name))->isEnabled(), name);

        // A default-built frame, by contrast, enables the settings button.
        TFMenu standard;
        QVERIFY(standard.findChild<QToolButton*>(QStringLiteral("btnConfiguracoes"))->isEnabled());
    }

    void statusBarAndClock() {
        // A clock the test moves on by hand, instead of waiting on real time.
        struct TestClock final : boleto::Clock {
            boleto::Date today() const override { return *boleto::Date::fromYmd(2026, 12, 31); }
            int secondsOfDay() const override { return seconds; }
            // 23*3600 + 59*60 + 58 = 86398 seconds, which the frame shows as 23:59:58; adding one
            // gives 86399, shown as 23:59:59.
            int seconds = 23 * 3600 + 59 * 60 + 58;
        } clock;
        TFMenu menu(ScreenCatalog::standard(), nullptr, clock);
        auto text = [&](const char* name) { return menu.findChild<QLabel*>(QLatin1String(name))->text(); };
        // Before the frame is shown or updateClock runs, the time label is still empty.
        QCOMPARE(text("pnlHora"), QString());
        QCOMPARE(text("pnlVersao"), QStringLiteral("Versão: 3.0"));
        QCOMPARE(text("pnlBanco"), QStringLiteral("Banco SQLite"));
        menu.show();
        // The clock ticks once a second.
        const auto* ticks = menu.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(ticks->isActive());
        QCOMPARE(ticks->interval(), 1000);
        // Called by hand instead of waiting a second for the timer, so the labels follow the test
        // clock at once.
        menu.updateClock();
        QCOMPARE(text("pnlHora"), QStringLiteral("23:59:58"));
        QCOMPARE(text("pnlData"), QStringLiteral("31/12/2026"));
        QCOMPARE(text("pnlEmpresa"), QStringLiteral("Zentrix"));
        clock.seconds += 1;
        menu.updateClock();
        QCOMPARE(text("pnlHora"), QStringLiteral("23:59:59"));
        ModalCatcher boxes(QMessageBox::Yes);
        menu.close();
    }

    void showingCreatesTheWorkingFoldersOnce() {
        const QDir base(dir_.path());
        // Earlier tests may already have shown a frame and created these folders. rmdir removes a
        // folder only while it is empty, so their presence afterwards comes from this frame.
        for (const QString& f : {QStringLiteral("Pendentes"), QStringLiteral("Enviados"), QStringLiteral("Remessa"),
                                 QStringLiteral("Boletos")})
            base.rmdir(f);
        {
            // The inner block destroys the frame before the folders are checked.
            TFMenu menu;
            menu.show();
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            ModalCatcher boxes(QMessageBox::Yes);
            menu.close();
        }
        for (const QString& f : {QStringLiteral("Pendentes"), QStringLiteral("Enviados"), QStringLiteral("Remessa"),
                                 QStringLiteral("Boletos")})
            QVERIFY2(base.exists(f), qPrintable(f));
    }

    void exitAsksAndNoKeepsEverythingOpen() {
        TFMenu menu(windowsOnly());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // One window of each kind is opened, so the test can see that a refused exit closes
        // neither.
        menu.openConsulta();
        menu.openRelTitulos();
        {
            ModalCatcher boxes(QMessageBox::No);
            // Answering No makes close() return false and leaves the frame and its windows open.
            QVERIFY(!menu.close());
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Deseja Sair do Sistema")});
            QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Confirmação de Saida")});
            QCOMPARE(boxes.icons(), QList<QMessageBox::Icon>{QMessageBox::Question});
        }
        QVERIFY(menu.isVisible());
        QVERIFY(menu.consultaWindow() && menu.consultaWindow()->isVisible());
        QCOMPARE(menu.mdiArea()->subWindowList().size(), 1);

        ModalCatcher boxes(QMessageBox::Yes);
        // The exit button goes through the same confirmation: one box, answered Yes.
        menu.findChild<QToolButton*>(QStringLiteral("btnSair"))->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(!menu.isVisible());
        // The consulta window is gone only after the event loop has run, so the check retries
        // until it is.
        QTRY_VERIFY(!menu.consultaWindow());
    }

    void factoringExportIsSingleAndReportsAreMany() {
        TFMenu menu(windowsOnly());
        menu.show();
        menu.openConsulta();
        QWidget* first = menu.consultaWindow();
        QVERIFY(first);
        // Triggering the export action while the consulta window is open reuses that window: the
        // pointer is unchanged and only one FConsulta widget exists.
        menu.findChild<QAction*>(QStringLiteral("actQuorel"))->trigger();
        QCOMPARE(menu.consultaWindow(), first);
        QCOMPARE(menu.findChildren<QWidget*>(QStringLiteral("FConsulta")).size(), 1);

        // The titles report, by contrast, opens a new sub-window on each trigger, so two triggers
        // give two sub-windows.
        menu.findChild<QAction*>(QStringLiteral("actRelTitulos"))->trigger();
        menu.findChild<QAction*>(QStringLiteral("actRelTitulos"))->trigger();
        QCOMPARE(menu.mdiArea()->subWindowList().size(), 2);
        // A closed sub-window leaves the list only after the event loop runs, hence QTRY_COMPARE.
        menu.mdiArea()->subWindowList().first()->close();
        QTRY_COMPARE(menu.mdiArea()->subWindowList().size(), 1);

        // Once the single consulta window is closed the frame forgets it, and the next open builds
        // a new one.
        first->close();
        QTRY_VERIFY(!menu.consultaWindow());
        menu.openConsulta();
        QVERIFY(menu.consultaWindow() && menu.consultaWindow() != nullptr);
        ModalCatcher boxes(QMessageBox::Yes);
        menu.close();
    }

    void modalScreenIsCreatedPerRequestAndDestroyed() {
        // created counts factory calls; last is a QPointer, which becomes null when the dialog it
        // watches is deleted.
        int created = 0;
        QPointer<QDialog> last;
        ScreenCatalog c;
        c.cadSacado = [&](QWidget* parent) {
            ++created;
            auto* d = new QDialog(parent);
            last = d;
            // Accepts the dialog as soon as its event loop runs, acting as a user who closes it at
            // once.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        };
        TFMenu menu(c);
        QVERIFY(menu.findChild<QToolButton*>(QStringLiteral("btnSacado"))->isEnabled());
        // The click returns only after the dialog has run: by then it was created once and has
        // already been deleted.
        menu.findChild<QToolButton*>(QStringLiteral("btnSacado"))->click();
        QCOMPARE(created, 1);
        QVERIFY(last.isNull());
        // A second click builds a new dialog instead of reusing the first.
        menu.findChild<QToolButton*>(QStringLiteral("btnSacado"))->click();
        QCOMPARE(created, 2);
    }

    // QtTest runs cleanupTestCase after every other test function, whatever its place in the
    // class, so the test below still runs before it.
    void cleanupTestCase() { dm_.reset(); }

    // Last: the translation stays installed for the rest of the process.
    void qtOwnTextsAreInPortuguese() {
        // Installs Qt's own translations into the application; the check fails if they cannot be
        // loaded.
        QVERIFY(carregaTraducoesQt(*qApp));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmação"), QStringLiteral("Deseja Sair do Sistema"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QFileDialog files(nullptr, QStringLiteral("LogoMarca"));
        // The non-native dialog is built from Qt widgets, so its button box can be found and its
        // translated texts read.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptOpen);
        auto* buttons = files.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Abrir"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    }
};

QTEST_MAIN(TFMenuTest)
#include "TFMenuTest.moc"
