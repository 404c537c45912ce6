/*
 * Drives the main window, TFMenu, through its menu actions on a real scenario database, once for
 * SQLite and once for PostgreSQL. Each test's `_data` function calls `init_data`, and `init` then
 * reads that engine with QFETCH and opens the scenario; `cleanup` releases it. Each test triggers
 * an action, checks the window it brings up, and closes the menu while a ModalCatcher set to Yes
 * is in place.
 */
#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "CenarioExportacao.h"
#include "collection/TfrmConcDuplicatas.h"
#include "export/TFConsulta.h"
#include "shell/TFMenu.h"
#include "support/ModalCatcher.h"
#include "support/TestDatabase.h"

// The main window with the real screen catalogue, on a real database.
class ScreenCatalogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test's `_data` function must call this, because `init` reads the "engine" column with
    // QFETCH and needs the column to exist for every test.
    void init_data() {
        QTest::addColumn<TestDatabase::Engine>("engine");
        QTest::newRow("SQLite") << TestDatabase::Engine::SQLite;
        QTest::newRow("PostgreSQL") << TestDatabase::Engine::PostgreSQL;
    }
    void init() {
        QFETCH(TestDatabase::Engine, engine);
        // PostgreSQL rows are skipped unless the test server is configured, so only the SQLite row
        // runs on a machine without it.
        if (engine == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            QSKIP("COBRANTEX_TEST_PG not set");
        QString erro;
        cenario_ = CenarioExportacao::abre(engine, &erro);
        QVERIFY2(cenario_, qPrintable(erro));
    }
    void cleanup() { cenario_.reset(); }

    // "Gerar Arquivos para o Quorel" opens the factoring export; a second
    // request brings the same window forward.
    void consultaAbertaPeloMenuUmaSoVez_data() { init_data(); }
    void consultaAbertaPeloMenuUmaSoVez() {
        TFMenu menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.findChild<QAction*>(QStringLiteral("actQuorel"))->trigger();
        auto* consulta = qobject_cast<TFConsulta*>(menu.consultaWindow());
        QVERIFY(consulta);
        QVERIFY(consulta->isVisible());
        QVERIFY(consulta->isWindow());
        QCOMPARE(consulta->windowTitle(), QStringLiteral("Consulta"));
        QCOMPARE(consulta->findChild<QComboBox*>(QStringLiteral("cbSacado"))->count(), 2);

        // A second trigger must not build another window: the menu still reports the same pointer,
        // and it owns exactly one TFConsulta child.
        menu.findChild<QAction*>(QStringLiteral("actQuorel"))->trigger();
        QCOMPARE(menu.consultaWindow(), consulta);
        QCOMPARE(menu.findChildren<TFConsulta*>().size(), 1);

        consulta->close();
        // Closing does not clear the menu's window at once, so QTRY_VERIFY runs the event loop
        // until `consultaWindow()` returns null.
        QTRY_VERIFY(!menu.consultaWindow());
        ModalCatcher caixas(QMessageBox::Yes);
        menu.close();
    }

    // "Gerar Remessa e Boletos" opens the collection screen, modal, and
    // destroys it when it closes.
    void remessaAbertaPeloMenu_data() { init_data(); }
    void remessaAbertaPeloMenu() {
        TFMenu menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QPointer<TfrmConcDuplicatas> aberta;
        bool modal = false;
        // The screen is modal, so `trigger()` below does not return until the screen closes. This
        // zero-delay timer fires inside the screen's own event loop, which is the only point where
        // the test can look at it and close it. A QVERIFY that fails here returns only from the
        // lambda.
        QTimer::singleShot(0, &menu, [&] {
            aberta = menu.findChild<TfrmConcDuplicatas*>();
            QVERIFY(aberta);
            modal = aberta->isModal();
            QCOMPARE(aberta->windowTitle(), QStringLiteral("Conciliação de Duplicatas"));
            aberta->close();
        });
        menu.findChild<QAction*>(QStringLiteral("actRemessa"))->trigger();
        QVERIFY(modal);
        // `aberta` is a QPointer, so it becomes null once the closed screen has been destroyed.
        QTRY_VERIFY(!aberta);
        ModalCatcher caixas(QMessageBox::Yes);
        menu.close();
    }

private:
    std::unique_ptr<CenarioExportacao> cenario_;
};

QTEST_MAIN(ScreenCatalogTest)
#include "ScreenCatalogTest.moc"
