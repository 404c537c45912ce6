/*
 * Lays out a report's pages in one vertical column, scaled by a zoom in pixels per millimetre. The
 * constructor reads the page sizes once into tamanhos_ and their running total into acumulado_.
 * From these, Topo gives each page's top in pixels and PaginaEm finds the page at a height.
 * Recalcular derives the zoom from the mode and the viewport and sets the scroll ranges.
 * paintEvent renders only the visible pages through Imagem, into a cache keyed by page that is
 * cleared whenever the zoom changes.
 */
#include "FolhasRelatorio.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "print/base/DocumentoRelatorio.h"

namespace cobrantex::relatorios {

namespace {
// Margin and gap are in pixels and do not scale with the zoom.
constexpr int kMargem = 12;
constexpr int kEspaco = 12;
constexpr double kZoomMinimo = 0.5;
constexpr double kZoomMaximo = 20.0;
}  // namespace

FolhasRelatorio::FolhasRelatorio(const DocumentoRelatorio& documento, QWidget* pai)
    : QAbstractScrollArea(pai), documento_(documento) {
    // A negative page count counts as no pages, which the methods below check through
    // tamanhos_.empty().
    const int n = std::max(0, documento_.QuantidadePaginas());
    tamanhos_.reserve(static_cast<std::size_t>(n));
    acumulado_.reserve(static_cast<std::size_t>(n) + 1);
    // acumulado_ has one more entry than tamanhos_: entry i is the height of pages 0 to i-1.
    // Heights of 297 and 297 give 0, 297, 594.
    acumulado_.push_back(0);
    for (int i = 0; i < n; ++i) {
        tamanhos_.push_back(documento_.TamanhoPagina(i));
        acumulado_.push_back(acumulado_.back() + tamanhos_.back().height());
        larguraMaxima_ = std::max(larguraMaxima_, tamanhos_.back().width());
    }
    // The cost is in kilobytes, so the cache holds about 160 MB. An A4 page at 3 px/mm is 630×891
    // RGB32 pixels, about 2190 KB.
    cache_.setMaxCost(160 * 1024);  // KB of page pictures
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

double FolhasRelatorio::Zoom() const {
    return zoom_;
}

void FolhasRelatorio::DefinirZoom(double pixelsPorMm) {
    // The page is read before the zoom and scroll range change, and the view scrolls back to it
    // afterwards.
    const int pagina = PaginaAtual();
    modo_ = Modo::Fixo;
    // Leaves the fit modes. The value is clamped to 0.5 to 20, so a request of 0 gives 0.5.
    zoom_ = std::clamp(pixelsPorMm, kZoomMinimo, kZoomMaximo);
    // Cleared here because in Fixo mode Recalcular keeps zoom_ as it is and sees no change to
    // clear for.
    cache_.clear();
    Recalcular();
    IrParaPagina(pagina);
}

void FolhasRelatorio::AjustarLargura() {
    const int pagina = PaginaAtual();
    modo_ = Modo::Largura;
    Recalcular();
    IrParaPagina(pagina);
}

void FolhasRelatorio::AjustarPagina() {
    const int pagina = PaginaAtual();
    modo_ = Modo::Pagina;
    Recalcular();
    IrParaPagina(pagina);
}

void FolhasRelatorio::Aproximar() {
    // Each step is 25%: from 3.0, Aproximar gives 3.75 and Afastar then gives 3.0 again.
    DefinirZoom(zoom_ * 1.25);
}

void FolhasRelatorio::Afastar() {
    DefinirZoom(zoom_ / 1.25);
}

double FolhasRelatorio::Topo(int pagina) const {
    // The top margin, plus the earlier pages' heights times the zoom, plus one gap per earlier
    // page. Page 1 after a 297 mm page at zoom 3 is at 12 + 891 + 12 = 915 px.
    return kMargem + acumulado_[static_cast<std::size_t>(pagina)] * zoom_ + static_cast<double>(pagina) * kEspaco;
}

void FolhasRelatorio::Recalcular() {
    if (tamanhos_.empty()) return;
    const QSize area = viewport()->size();
    double novo = zoom_;
    // In the fit modes, the widest page fills the viewport's width minus both margins: a 1000 px
    // viewport with 210 mm pages gives (1000 − 24) / 210 ≈ 4.65. Pagina mode also caps the zoom so
    // the current page's whole height fits.
    if (modo_ != Modo::Fixo && larguraMaxima_ > 0) {
        novo = (area.width() - 2.0 * kMargem) / larguraMaxima_;
        if (modo_ == Modo::Pagina)
            novo = std::min(novo, (area.height() - 2.0 * kMargem) /
                                      tamanhos_[static_cast<std::size_t>(std::clamp(
                                                    PaginaAtual(), 0, static_cast<int>(tamanhos_.size()) - 1))]
                                          .height());
        novo = std::clamp(novo, kZoomMinimo, kZoomMaximo);
    }
    // The cache is cleared only on a real change, so resizing in Fixo mode keeps the pages already
    // painted.
    if (std::abs(novo - zoom_) > 1e-6) {
        zoom_ = novo;
        cache_.clear();
    }
    const int n = static_cast<int>(tamanhos_.size());
    // The content ends at the last page's bottom plus a margin. A range of 0 means everything fits
    // without scrolling.
    const double altura = Topo(n - 1) + tamanhos_.back().height() * zoom_ + kMargem;
    const double largura = larguraMaxima_ * zoom_ + 2.0 * kMargem;
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(altura)) - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(largura)) - area.width()));
    viewport()->update();
}

// Binary search for the last page whose top is at or above y. meio rounds up, so baixo always
// moves and the loop ends. A y above page 0 gives 0.
int FolhasRelatorio::PaginaEm(int y) const {
    int baixo = 0, alto = static_cast<int>(tamanhos_.size()) - 1;
    while (baixo < alto) {
        const int meio = (baixo + alto + 1) / 2;
        if (Topo(meio) <= y)
            baixo = meio;
        else
            alto = meio - 1;
    }
    return baixo;
}

int FolhasRelatorio::PaginaAtual() const {
    if (tamanhos_.empty()) return 0;
    // The current page is the one under a line a third of the way down the viewport, not the one
    // at its top edge.
    return PaginaEm(verticalScrollBar()->value() + viewport()->height() / 3);
}

void FolhasRelatorio::IrParaPagina(int pagina) {
    if (tamanhos_.empty()) return;
    pagina = std::clamp(pagina, 0, static_cast<int>(tamanhos_.size()) - 1);
    // Puts the page's top one margin below the viewport's top. The scroll bar clamps the value, so
    // the last pages may not reach the top.
    verticalScrollBar()->setValue(static_cast<int>(Topo(pagina)) - kMargem);
    // Covers the case where setValue did not move the view, so scrollContentsBy did not run and
    // did not report the page.
    if (PaginaAtual() != ultimaInformada_) {
        ultimaInformada_ = PaginaAtual();
        emit PaginaMudou(ultimaInformada_);
    }
}

QImage FolhasRelatorio::Imagem(int pagina) {
    // A cached page is not painted again; pintadas_ counts only the pages actually rendered.
    if (QImage* pronta = cache_.object(pagina)) return *pronta;
    const QSizeF mm = tamanhos_[static_cast<std::size_t>(pagina)];
    // Sized in device pixels and tagged with the ratio, so the page draws at its logical size on
    // dense screens. The image is at least 1×1.
    const qreal razao = devicePixelRatioF();
    QImage imagem(std::max(1, qRound(mm.width() * zoom_ * razao)), std::max(1, qRound(mm.height() * zoom_ * razao)),
                  QImage::Format_RGB32);
    imagem.setDevicePixelRatio(razao);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing, true);
        // After the scale, PintarPagina draws in millimetres.
        pintor.scale(zoom_, zoom_);
        documento_.PintarPagina(pagina, pintor);
    }
    ++pintadas_;
    // The cost is the image's size in KB, at least 1.
    cache_.insert(pagina, new QImage(imagem), std::max<qsizetype>(1, imagem.sizeInBytes() / 1024));
    return imagem;
}

void FolhasRelatorio::paintEvent(QPaintEvent*) {
    if (tamanhos_.empty()) return;
    QPainter pintor(viewport());
    const int y0 = verticalScrollBar()->value();
    const int x0 = horizontalScrollBar()->value();
    const int alturaVista = viewport()->height();
    const double larguraConteudo = larguraMaxima_ * zoom_ + 2.0 * kMargem;
    // Content narrower than the viewport is centred; wider content starts at 0 and is moved by the
    // horizontal scroll bar.
    const double deslocamento = std::max(0.0, (viewport()->width() - larguraConteudo) / 2);
    for (int i = PaginaEm(y0); i < static_cast<int>(tamanhos_.size()); ++i) {
        const double topo = Topo(i) - y0;
        // Stops at the first page whose top is below the viewport.
        if (topo > alturaVista) break;
        const QSizeF mm = tamanhos_[static_cast<std::size_t>(i)];
        // Narrower pages are centred within the widest page's width.
        const QRectF folha(deslocamento + kMargem + (larguraMaxima_ - mm.width()) * zoom_ / 2 - x0, topo,
                           mm.width() * zoom_, mm.height() * zoom_);
        // A translucent rectangle offset by 3 px, drawn before the page, shows as its shadow.
        pintor.fillRect(folha.translated(3, 3), QColor(0, 0, 0, 90));
        pintor.drawImage(folha.topLeft(), Imagem(i));
    }
}

void FolhasRelatorio::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    const int pagina = PaginaAtual();
    Recalcular();
    // In Fixo mode the zoom stays the same, so the scroll position is left alone. The fit modes
    // change the zoom and return to the page seen before.
    if (modo_ != Modo::Fixo) IrParaPagina(pagina);
}

void FolhasRelatorio::scrollContentsBy(int, int) {
    // The viewport is repainted from the scroll bar values. PaginaMudou is sent only when the
    // current page changes.
    viewport()->update();
    const int atual = PaginaAtual();
    if (atual != ultimaInformada_) {
        ultimaInformada_ = atual;
        emit PaginaMudou(atual);
    }
}

}  // namespace cobrantex::relatorios
