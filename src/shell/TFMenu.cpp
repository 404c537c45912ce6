/*
 * Main window that opens its screens through the ScreenCatalog it is given. The constructor builds
 * a fixed-size frame around an MDI area, plus a toolbar that enables each command only when its
 * opener is set. It also builds the status bar and starts a one-second timer that drives
 * updateClock. Modal screens go through runModal, reports become MDI child windows through
 * openReport, and the factoring export is a single top-level window tracked by the QPointer
 * consulta_. The first show makes sure the working folders exist, and closing asks for
 * confirmation before closing the export window and the children.
 */
#include "shell/TFMenu.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "data/DataFolder.h"
#include "data/DateBridge.h"
#include "data/TDTM.h"
#include "data/WorkingFolders.h"
#include "widgets/ImageList.h"

namespace {

// The window never resizes, so the background is painted once at this size.
constexpr QSize kWindowSize(1000, 680);

// The fixed picture centred in the empty frame.
QBrush backgroundPicture(QSize area) {
    // Both texts are centred then shifted: the title 40 pixels up, the subtitle 60 pixels down, in
    // a pale grey on white.
    QPixmap picture(area);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QFont title(QStringLiteral("Sans Serif"), 48, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(0xD8, 0xDE, 0xE8));
    p.drawText(picture.rect().adjusted(0, -40, 0, -40), Qt::AlignCenter, QStringLiteral("Cobrantex"));
    QFont subtitle(QStringLiteral("Sans Serif"), 14);
    p.setFont(subtitle);
    p.drawText(picture.rect().adjusted(0, 60, 0, 60), Qt::AlignCenter, QStringLiteral("Cobrança e Factoring"));
    return QBrush(picture);
}

QLabel* panel(QWidget* parent, const QString& name, int width, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(width);
    // Vertical centring is always added to the given horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

TFMenu::TFMenu(ScreenCatalog screens, QWidget* parent, const boleto::Clock& clock)
    : QMainWindow(parent),
      screens_(std::move(screens)),
      clock_(clock),
      mdi_(new QMdiArea(this)),
      ticks_(new QTimer(this)) {
    setObjectName(QStringLiteral("FMenu"));
    setWindowTitle(QStringLiteral("Cobrantex"));
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdi_);
    // buildToolBar must run before any addButton call, since addButton looks the bar up by its
    // object name.
    buildToolBar();
    buildStatusBar();
    setFixedSize(kWindowSize);
    mdi_->setBackground(backgroundPicture(kWindowSize));

    ticks_->setObjectName(QStringLiteral("Timer1"));
    ticks_->setInterval(1000);
    connect(ticks_, &QTimer::timeout, this, &TFMenu::updateClock);
    // The first tick comes one second after construction; the clock panels are filled only from
    // then on.
    ticks_->start();
}

QToolButton* TFMenu::addButton(const QString& name, const QString& caption, const QIcon& icon) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setMinimumWidth(84);
    // Needs ToolBar1, created by buildToolBar before its first call; without it findChild returns
    // null.
    findChild<QToolBar*>(QStringLiteral("ToolBar1"))->addWidget(button);
    return button;
}

void TFMenu::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, bar);
    using I = ImageList::Icone;

    // The slot is connected even when the button starts disabled; the open methods check the
    // opener again.
    const auto wire = [this](QToolButton* button, bool available, void (TFMenu::*slot)()) {
        button->setEnabled(available);
        connect(button, &QToolButton::clicked, this, slot);
    };
    wire(addButton(QStringLiteral("btnSacado"), QStringLiteral("Sacado"), ImageList::icon(I::Sacado)),
         bool(screens_.cadSacado), &TFMenu::openCadSacado);
    QToolButton* banco = addButton(QStringLiteral("btnBanco"), QStringLiteral("Banco"), ImageList::icon(I::Banco));
    banco->setToolTip(QStringLiteral("Cadastro de Bancos"));
    wire(banco, bool(screens_.cadBancos), &TFMenu::openCadBancos);
    wire(addButton(QStringLiteral("btnTitulos"), QStringLiteral("Títulos"), ImageList::icon(I::Titulos)),
         bool(screens_.cadTitulo), &TFMenu::openCadTitulo);

    auto* arquivo = new QMenu(this);
    arquivo->setObjectName(QStringLiteral("PopupArquivo"));
    QAction* quorel = arquivo->addAction(ImageList::icon(I::GerarArquivo),
                                         QStringLiteral("Gerar Arquivos para o Quorel"), this, &TFMenu::openConsulta);
    quorel->setObjectName(QStringLiteral("actQuorel"));
    quorel->setEnabled(bool(screens_.consulta));
    QAction* remessa = arquivo->addAction(ImageList::icon(I::Remessa), QStringLiteral("Gerar Remessa e Boletos"), this,
                                          &TFMenu::openConcDuplicatas);
    remessa->setObjectName(QStringLiteral("actRemessa"));
    remessa->setEnabled(bool(screens_.concDuplicatas));
    QToolButton* gerar =
        addButton(QStringLiteral("btnGerarArquivo"), QStringLiteral("Gerar Arquivo"), ImageList::icon(I::GerarArquivo));
    gerar->setMenu(arquivo);
    gerar->setPopupMode(QToolButton::InstantPopup);
    // A menu button is enabled when at least one of its actions is: with no consulta and no
    // concDuplicatas opener it stays disabled.
    gerar->setEnabled(quorel->isEnabled() || remessa->isEnabled());

    auto* relatorios = new QMenu(this);
    relatorios->setObjectName(QStringLiteral("PopupRelatorios"));
    QAction* status = relatorios->addAction(QStringLiteral("Status do Sacado"), this, &TFMenu::openRelStatusSacado);
    status->setObjectName(QStringLiteral("actStatusSacado"));
    status->setEnabled(bool(screens_.relStatusSacado));
    QAction* titulos = relatorios->addAction(QStringLiteral("Títulos"), this, &TFMenu::openRelTitulos);
    titulos->setObjectName(QStringLiteral("actRelTitulos"));
    titulos->setEnabled(bool(screens_.relTitulos));
    QToolButton* rel =
        addButton(QStringLiteral("btnRelatorios"), QStringLiteral("Relatórios"), ImageList::icon(I::Relatorios));
    rel->setMenu(relatorios);
    rel->setPopupMode(QToolButton::InstantPopup);
    rel->setEnabled(status->isEnabled() || titulos->isEnabled());

    wire(addButton(QStringLiteral("btnConfiguracoes"), QStringLiteral("Configurações"),
                   ImageList::icon(I::Configuracoes)),
         bool(screens_.configuracao), &TFMenu::openConfiguracao);
    // Sair only calls close, so it goes through closeEvent's confirmation like the window's close
    // box.
    connect(addButton(QStringLiteral("btnSair"), QStringLiteral("Sair"), ImageList::icon(I::Sair)),
            &QToolButton::clicked, this, &QWidget::close);
}

void TFMenu::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    hora_ = panel(bar, QStringLiteral("pnlHora"), 60, Qt::AlignHCenter);
    data_ = panel(bar, QStringLiteral("pnlData"), 70, Qt::AlignLeft);
    QLabel* versao = panel(bar, QStringLiteral("pnlVersao"), 70, Qt::AlignHCenter);
    versao->setText(QStringLiteral("Versão: 3.0"));
    empresa_ = panel(bar, QStringLiteral("pnlEmpresa"), 200, Qt::AlignLeft);
    QLabel* banco = panel(bar, QStringLiteral("pnlBanco"), 50, Qt::AlignRight);
    // The database caption is shown only when a TDTM instance exists; otherwise the panel stays
    // empty.
    banco->setText(TDTM::hasInstance() ? TDTM::instance().engineCaption() : QString());
    for (QLabel* l : {hora_, data_, versao, empresa_, banco}) bar->addPermanentWidget(l);
    // The panels sit on the left, as a fixed row.
    bar->addPermanentWidget(new QWidget(bar), 1);
}

void TFMenu::updateClock() {
    // Example: 3725 seconds of the day is 01:02:05; the date comes from the same clock, so a test
    // clock fixes both panels.
    hora_->setText(QTime(0, 0).addSecs(clock_.secondsOfDay()).toString(QStringLiteral("hh:mm:ss")));
    data_->setText(DateBridge::toQDate(clock_.today()).toString(QStringLiteral("dd/MM/yyyy")));
    empresa_->setText(QStringLiteral("Zentrix"));
}

void TFMenu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The flag limits the folder check to the first show; later restores or re-shows skip it.
    if (!foldersChecked_) {
        foldersChecked_ = true;
        ensureWorkingFolders();
    }
}

void TFMenu::ensureWorkingFolders() {
    const QString base = DataFolder::current();
    // No data folder recorded means there is nothing to check.
    if (base.isEmpty()) return;
    const QStringList failed = WorkingFolders::ensure(base);
    if (failed.isEmpty()) return;
    // Later exports, remittances and PDFs would fail without them: say so
    // once, now, and go on.
    QTimer::singleShot(0, this, [this, base, failed] {
        QMessageBox::warning(this, QStringLiteral("Cobrantex"),
                             QStringLiteral("Não foi possível criar as pastas de trabalho em %1:\n%2")
                                 .arg(QDir::toNativeSeparators(base), failed.join(QStringLiteral(", "))));
    });
}

void TFMenu::closeEvent(QCloseEvent* event) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmação de Saida"),
                    QStringLiteral("Deseja Sair do Sistema"), QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so Enter keeps the program running; a refusal ignores the event and
    // nothing is closed.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    // The export window is a separate top-level window, so it is closed explicitly; consulta_ is
    // null if it was already closed.
    if (consulta_) consulta_->close();
    mdi_->closeAllSubWindows();
    event->accept();
}

void TFMenu::runModal(const ScreenCatalog::Modal& open) {
    if (!open) return;
    QDialog* screen = open(this);
    if (!screen) return;
    // The dialog is deleted right after exec returns; turning off delete-on-close leaves that
    // explicit delete as the only one.
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->exec();
    delete screen;
}

void TFMenu::openReport(const ScreenCatalog::Window& open) {
    if (!open) return;
    // Created without a parent; addSubWindow places it inside the MDI area, and each call makes a
    // new child that is freed when its window closes.
    QWidget* report = open(nullptr);
    if (!report) return;
    QMdiSubWindow* child = mdi_->addSubWindow(report);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
}

void TFMenu::openCadSacado() {
    runModal(screens_.cadSacado);
}
void TFMenu::openCadBancos() {
    runModal(screens_.cadBancos);
}
void TFMenu::openCadTitulo() {
    runModal(screens_.cadTitulo);
}
void TFMenu::openConcDuplicatas() {
    runModal(screens_.concDuplicatas);
}
void TFMenu::openConfiguracao() {
    runModal(screens_.configuracao);
}
void TFMenu::openRelStatusSacado() {
    openReport(screens_.relStatusSacado);
}
void TFMenu::openRelTitulos() {
    openReport(screens_.relTitulos);
}

void TFMenu::openConsulta() {
    // While an export window exists it is restored and brought to the front instead of opening a
    // second one; consulta_ becomes null once that window is deleted on close.
    if (consulta_) {
        consulta_->showNormal();
        consulta_->raise();
        consulta_->activateWindow();
        return;
    }
    if (!screens_.consulta) return;
    QWidget* w = screens_.consulta(this);
    if (!w) return;
    // Marked as a top-level window while keeping the menu as its parent.
    w->setWindowFlag(Qt::Window, true);
    w->setAttribute(Qt::WA_DeleteOnClose);
    consulta_ = w;
    w->show();
}
