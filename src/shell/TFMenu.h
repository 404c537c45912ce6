#pragma once

#include <QMainWindow>
#include <QPointer>

#include "boleto/Date.h"
#include "shell/ScreenCatalog.h"

class QAction;
class QLabel;
class QMdiArea;
class QTimer;
class QToolButton;

// The main window: a frame for child windows (the reports) under a toolbar
// of seven buttons, two drop-down menus, a clock and a status bar. Every
// screen is opened from here, as its ScreenCatalog entry says.
class TFMenu : public QMainWindow {
    Q_OBJECT
public:
    // The status bar shows the time and date of `clock`, once a second.
    explicit TFMenu(ScreenCatalog screens = ScreenCatalog::standard(), QWidget* parent = nullptr,
                    const boleto::Clock& clock = boleto::Clock::system());

    QMdiArea* mdiArea() const { return mdi_; }
    // The factoring export window while it is open.
    QWidget* consultaWindow() const { return consulta_; }

public slots:
    void openCadSacado();
    void openCadBancos();
    void openCadTitulo();
    void openConsulta();
    void openConcDuplicatas();
    void openRelStatusSacado();
    void openRelTitulos();
    void openConfiguracao();
    void updateClock();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBar();
    void buildStatusBar();
    QToolButton* addButton(const QString& name, const QString& caption, const QIcon& icon);
    void runModal(const ScreenCatalog::Modal& open);
    void openReport(const ScreenCatalog::Window& open);
    void ensureWorkingFolders();

    ScreenCatalog screens_;
    const boleto::Clock& clock_;
    QMdiArea* mdi_;
    QTimer* ticks_;
    QLabel* hora_ = nullptr;
    QLabel* data_ = nullptr;
    QLabel* empresa_ = nullptr;
    QPointer<QWidget> consulta_;
    bool foldersChecked_ = false;
};
