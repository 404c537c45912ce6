/*
 * Puts a FolhasRelatorio under a toolbar in a modal dialog. Printing, saving the PDF, page
 * navigation and zoom all act on the same document. Results and errors go to a status label at the
 * bottom. The page box and the view are kept in step both ways: editing the box scrolls the view,
 * and PaginaMudou rewrites the box with its signals blocked. Visualizar and the SaidaTela methods
 * wrap the dialog, printing and progress for callers that only hold a parent widget.
 */
#include "VisualizacaoRelatorio.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "FolhasRelatorio.h"
#include "print/base/DocumentoRelatorio.h"

namespace cobrantex::relatorios {

VisualizacaoRelatorio::VisualizacaoRelatorio(const DocumentoRelatorio& documento, OpcoesVisualizacao opcoes,
                                             QWidget* pai)
    : QDialog(pai), documento_(documento), opcoes_(std::move(opcoes)) {
    setObjectName(QStringLiteral("VisualizacaoRelatorio"));
    // An empty title falls back to the default title.
    setWindowTitle(opcoes_.titulo.isEmpty() ? QStringLiteral("Visualização de impressão") : opcoes_.titulo);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barraVisualizacao"));
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds an action with a style icon, an object name and an optional shortcut. It captures barra
    // and this by reference and is used only during construction.
    const auto acao = [&](const char* nome, const QString& texto, QStyle::StandardPixmap icone,
                          const QKeySequence& tecla = {}) {
        QAction* a = barra->addAction(style()->standardIcon(icone), texto);
        a->setObjectName(QLatin1String(nome));
        if (!tecla.isEmpty()) a->setShortcut(tecla);
        return a;
    };
    QAction* imprimir =
        acao("acaoImprimir", QStringLiteral("Imprimir"), QStyle::SP_DialogOkButton, QKeySequence::Print);
    QAction* salvar =
        acao("acaoSalvarPdf", QStringLiteral("Salvar PDF"), QStyle::SP_DialogSaveButton, QKeySequence::Save);
    barra->addSeparator();
    QAction* primeira = acao("acaoPrimeira", QStringLiteral("Primeira"), QStyle::SP_MediaSkipBackward);
    QAction* anterior = acao("acaoAnterior", QStringLiteral("Anterior"), QStyle::SP_MediaSeekBackward);
    pagina_ = new QSpinBox(barra);
    pagina_->setObjectName(QStringLiteral("numeroPagina"));
    // The range keeps at least one page so it stays valid for a report with no pages; the suffix
    // still shows the real count.
    pagina_->setRange(1, std::max(1, documento_.QuantidadePaginas()));
    pagina_->setSuffix(QStringLiteral(" de %1").arg(documento_.QuantidadePaginas()));
    barra->addWidget(pagina_);
    QAction* proxima = acao("acaoProxima", QStringLiteral("Próxima"), QStyle::SP_MediaSeekForward);
    QAction* ultima = acao("acaoUltima", QStringLiteral("Última"), QStyle::SP_MediaSkipForward);
    barra->addSeparator();
    QAction* menos = acao("acaoAfastar", QStringLiteral("Diminuir"), QStyle::SP_ArrowDown, QKeySequence::ZoomOut);
    QAction* mais = acao("acaoAproximar", QStringLiteral("Aumentar"), QStyle::SP_ArrowUp, QKeySequence::ZoomIn);
    QAction* largura = acao("acaoLargura", QStringLiteral("Largura"), QStyle::SP_TitleBarMaxButton);
    QAction* inteira = acao("acaoPaginaInteira", QStringLiteral("Página inteira"), QStyle::SP_TitleBarNormalButton);
    barra->addSeparator();
    QAction* fechar = acao("acaoFechar", QStringLiteral("Fechar"), QStyle::SP_DialogCloseButton);

    folhas_ = new FolhasRelatorio(documento_, this);
    folhas_->setObjectName(QStringLiteral("folhas"));
    situacao_ = new QLabel(this);
    situacao_->setObjectName(QStringLiteral("situacao"));
    situacao_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    // Stretch 1 gives the pages all the spare height.
    layout->addWidget(folhas_, 1);
    layout->addWidget(situacao_);

    connect(imprimir, &QAction::triggered, this, &VisualizacaoRelatorio::Imprimir);
    connect(salvar, &QAction::triggered, this, &VisualizacaoRelatorio::SalvarPdf);
    connect(primeira, &QAction::triggered, this, [this] { IrParaPagina(0); });
    // Anterior and Próxima step from the current page. FolhasRelatorio::IrParaPagina clamps the
    // number, so Anterior on the first page stays there.
    connect(anterior, &QAction::triggered, this, [this] { IrParaPagina(PaginaAtual() - 1); });
    connect(proxima, &QAction::triggered, this, [this] { IrParaPagina(PaginaAtual() + 1); });
    // With no pages this asks for -1, which FolhasRelatorio::IrParaPagina ignores.
    connect(ultima, &QAction::triggered, this, [this] { IrParaPagina(documento_.QuantidadePaginas() - 1); });
    connect(mais, &QAction::triggered, folhas_, &FolhasRelatorio::Aproximar);
    connect(menos, &QAction::triggered, folhas_, &FolhasRelatorio::Afastar);
    connect(largura, &QAction::triggered, folhas_, &FolhasRelatorio::AjustarLargura);
    connect(inteira, &QAction::triggered, folhas_, &FolhasRelatorio::AjustarPagina);
    connect(fechar, &QAction::triggered, this, &QDialog::reject);
    // Acts on editingFinished (Enter or leaving the box), not on each value change, so typing "12"
    // does not first jump to page 1.
    connect(pagina_, &QSpinBox::editingFinished, this, [this] { IrParaPagina(pagina_->value() - 1); });
    // The number in the signal is not used; AtualizarIndicador reads the current page again.
    connect(folhas_, &FolhasRelatorio::PaginaMudou, this, [this](int) { AtualizarIndicador(); });

    resize(1000, 800);
}

VisualizacaoRelatorio::~VisualizacaoRelatorio() = default;

int VisualizacaoRelatorio::PaginaAtual() const {
    return folhas_->PaginaAtual();
}

int VisualizacaoRelatorio::PaginasPintadas() const {
    return folhas_->PaginasPintadas();
}

void VisualizacaoRelatorio::IrParaPagina(int pagina) {
    folhas_->IrParaPagina(pagina);
    // The box then shows the page the view counts as current. That can differ from the page asked
    // for when the scroll range stops short.
    AtualizarIndicador();
}

void VisualizacaoRelatorio::AtualizarIndicador() {
    // Blocked so that setting the value here emits nothing back into navigation.
    const QSignalBlocker bloqueio(pagina_);
    pagina_->setValue(PaginaAtual() + 1);
}

void VisualizacaoRelatorio::Imprimir() {
    try {
        // A cancel leaves the status text as it was; printer errors arrive as ErroRelatorio and
        // are shown in the status label.
        if (relatorios::Imprimir(documento_, opcoes_.impressao, this))
            situacao_->setText(QStringLiteral("Enviado para a impressora."));
    } catch (const ErroRelatorio& e) {
        situacao_->setText(e.Mensagem());
    }
}

void VisualizacaoRelatorio::SalvarPdf() {
    const QString caminho = QFileDialog::getSaveFileName(
        this, QStringLiteral("Salvar PDF"), opcoes_.arquivoPdf.isEmpty() ? QDir::homePath() : opcoes_.arquivoPdf,
        QStringLiteral("Arquivos PDF (*.pdf)"));
    if (!caminho.isEmpty()) SalvarPdfEm(caminho);
}

bool VisualizacaoRelatorio::SalvarPdfEm(const QString& caminho) {
    try {
        JanelaProgresso janela(QStringLiteral("Gravando PDF"), this);
        // GravarPdf reports through this progress window; false means the user cancelled.
        if (!GravarPdf(documento_, caminho, janela.Funcao())) {
            situacao_->setText(QStringLiteral("Gravação do PDF cancelada."));
            return false;
        }
        situacao_->setText(QStringLiteral("PDF gravado em %1").arg(QDir::toNativeSeparators(caminho)));
        return true;
    } catch (const ErroRelatorio& e) {
        situacao_->setText(e.Mensagem());
        return false;
    }
}

void Visualizar(const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes, QWidget* pai) {
    VisualizacaoRelatorio janela(documento, opcoes, pai);
    // Shown maximised and run modally; the dialog is destroyed when exec() returns.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.exec();
}

void SaidaTela::Visualizar(const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes) {
    relatorios::Visualizar(documento, opcoes, pai_);
}

bool SaidaTela::Imprimir(const DocumentoRelatorio& documento, const OpcoesImpressao& opcoes) {
    return relatorios::Imprimir(documento, opcoes, pai_);
}

// The progress window lives for the whole call, so the callback given to trabalho stays valid
// until trabalho returns.
bool SaidaTela::ComProgresso(const QString& texto, const std::function<bool(const Progresso&)>& trabalho) {
    JanelaProgresso janela(texto, pai_);
    return trabalho(janela.Funcao());
}

}  // namespace cobrantex::relatorios
