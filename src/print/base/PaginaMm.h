#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace cobrantex::relatorios {

class DispositivoPdf;

// A font of the reports: size in typographic points, regular or bold.
struct Fonte {
    qreal pontos = 8;
    bool negrito = false;
};

// What painting a page in millimetres needs beyond QPainter. Text goes
// through here: a font of a few points on a millimetre painter is under
// three units tall, and Qt rounds font sizes to whole units, so QPainter's
// own drawText with such a font misplaces every letter. On the PDF device
// text and reused drawings take a direct path, which is what makes long
// runs fast; on any other device (screen, printer, image) the same calls
// go through QPainter.
//
// Every text uses one family, installed with the program ("Liberation
// Sans", metric-compatible with Arial, which stands in where it is
// missing), without kerning, so a text measures the same on every output.
class PaginaMm {
public:
    explicit PaginaMm(QPainter& pintor);

    QPainter& Pintor() const { return pintor_; }

    static QFont FonteQt(const Fonte& fonte);
    // Width of the text in millimetres.
    qreal Largura(const QString& texto, const Fonte& fonte) const;
    // The same from the font's own metrics, without a device: for layouts
    // that break lines before they paint (the result is the same within a
    // hundredth of a millimetre).
    static qreal LarguraSemDispositivo(const QString& texto, const Fonte& fonte);
    // The text broken into lines no wider than `largura`, at spaces (a word
    // longer than the line is cut).
    static QStringList Quebrar(const QString& texto, qreal largura, const Fonte& fonte);

    // Text with its baseline at y. With AlignLeft x is where it starts, with
    // AlignRight where it ends, with AlignHCenter its centre.
    void Texto(qreal x, qreal y, const QString& texto, const Fonte& fonte, Qt::Alignment alinhamento = Qt::AlignLeft,
               const QColor& cor = Qt::black);
    // Text in a box of the given width starting at x, aligned inside it and
    // cut with "…" when it does not fit.
    void TextoNaLargura(qreal x, qreal y, qreal largura, const QString& texto, const Fonte& fonte,
                        Qt::Alignment alinhamento = Qt::AlignLeft);
    // Text read from bottom to top, its baseline on the vertical line x,
    // starting at height y.
    void TextoVertical(qreal x, qreal y, const QString& texto, const Fonte& fonte);

    void Linha(qreal x1, qreal y1, qreal x2, qreal y2, qreal espessura = 0.2, Qt::PenStyle estilo = Qt::SolidLine);
    void Retangulo(const QRectF& retangulo, qreal espessura = 0.2);
    void Preencher(const QRectF& retangulo, const QColor& cor = Qt::black);
    // Black rectangles in one call (bar codes).
    void Preencher(const std::vector<QRectF>& retangulos);
    // The picture scaled to fit the box, keeping its proportions, centred
    // vertically and aligned left.
    void Imagem(const QRectF& caixa, const QImage& imagem);

    // What `desenhar` paints is the same on many pages (boxes, captions):
    // the PDF records it once per document, under `chave`, relative to the
    // painter's current position, and places it again wherever the same
    // key is used; other devices simply paint it each time.
    void Fixo(const QString& chave, const std::function<void()>& desenhar);

private:
    // The PDF font of regular or bold text (-1: draw through QPainter).
    int FontePdf(bool negrito) const;

    QPainter& pintor_;
    DispositivoPdf* pdf_;
    mutable int fontesPdf_[2] = {-2, -2};  // -2: not looked up yet
};

}  // namespace cobrantex::relatorios
