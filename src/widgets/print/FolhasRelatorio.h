#pragma once

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <vector>

namespace cobrantex::relatorios {

class DocumentoRelatorio;

// The pages of a report one below the other, painted when they come into
// view and kept in a small cache. Only page sizes are asked up front.
class FolhasRelatorio : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FolhasRelatorio(const DocumentoRelatorio& documento, QWidget* pai = nullptr);

    // Pixels per millimetre; 0 = the page width fills the window.
    void DefinirZoom(double pixelsPorMm);
    double Zoom() const;
    void AjustarLargura();
    void AjustarPagina();
    void Aproximar();
    void Afastar();

    int PaginaAtual() const;
    void IrParaPagina(int pagina);
    int PaginasPintadas() const { return pintadas_; }

signals:
    void PaginaMudou(int pagina);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Modo { Largura, Pagina, Fixo };
    void Recalcular();
    QImage Imagem(int pagina);
    int PaginaEm(int y) const;

    const DocumentoRelatorio& documento_;
    double Topo(int pagina) const;  // pixels from the top of the content

    std::vector<QSizeF> tamanhos_;
    std::vector<double> acumulado_;  // height of the pages above, in mm
    double larguraMaxima_ = 0;
    Modo modo_ = Modo::Largura;
    double zoom_ = 3.0;
    QCache<int, QImage> cache_;
    int pintadas_ = 0;
    int ultimaInformada_ = -1;
};

}  // namespace cobrantex::relatorios
