/*
 * Measures and draws report text, lines, rectangles and pictures in millimetres for PaginaMm. When
 * the painter's device is a DispositivoPdf and the font can be embedded, text goes straight to the
 * device at millimetre sizes. Otherwise the text is drawn through QPainter, with the painter
 * scaled to 1/100 mm. Widths for layout come from cached advances of a 1000-unit font, so lines
 * can be broken before any device exists. Fixo records a drawing once per key on the PDF device
 * and places that recording again each time the key is used.
 */
#include "PaginaMm.h"

#include <QFontMetricsF>
#include <array>

#include "DispositivoPdf.h"

namespace cobrantex::relatorios {

namespace {

// Millimetres per typographic point: an 8-point font is 8 × 25.4 / 72 ≈ 2.822 mm to the em.
constexpr qreal kMmPorPonto = 25.4 / 72.0;
// Text on other devices is drawn at 1/100 mm, where fonts are large enough
// for Qt's whole-unit font sizes.
constexpr qreal kSubdivisao = 100.0;

// Pixel size of the font in units that divide a millimetre: 8 points at 100 units per mm gives
// qRound(282.2) = 282. The size is at least 1, so a tiny font stays valid.
QFont FonteEmUnidades(const Fonte& fonte, qreal unidadesPorMm) {
    QFont f = PaginaMm::FonteQt(fonte);
    f.setPixelSize(std::max(1, qRound(fonte.pontos * kMmPorPonto * unidadesPorMm)));
    return f;
}

// Measuring at 1000 units to the em with no hinting gives the font's own
// advances, the ones the PDF uses.
QFont FonteDeMil(bool negrito) {
    QFont f = PaginaMm::FonteQt({8, negrito});
    f.setPixelSize(1000);
    return f;
}

// Advances of the characters at 1000 units to the em, measured once per
// character: text is not kerned, so a text's width is the sum.
class Avancos {
public:
    explicit Avancos(bool negrito) : metricas_(FonteDeMil(negrito)) {}
    qreal Largura(const QString& texto) {
        qreal soma = 0;
        for (QChar c : texto) {
            const ushort u = c.unicode();
            // Only code units below 0x250 are cached; all others are measured again on every call.
            if (u < latinos_.size()) {
                if (latinos_[u] < 0) latinos_[u] = metricas_.horizontalAdvance(c);
                soma += latinos_[u];
            } else {
                soma += metricas_.horizontalAdvance(c);
            }
        }
        return soma;
    }

private:
    QFontMetricsF metricas_;
    // Every entry starts at -1, the mark for a character not measured yet.
    std::array<qreal, 0x250> latinos_ = [] {
        std::array<qreal, 0x250> a{};
        a.fill(-1);
        return a;
    }();
};

// One cache per weight, built on first use and shared by every PaginaMm for the rest of the
// program.
Avancos& Metricas(bool negrito) {
    static Avancos normal(false);
    static Avancos forte(true);
    return negrito ? forte : normal;
}

}  // namespace

// pdf_ is null on any device that is not a DispositivoPdf, and every method then takes the
// QPainter path.
PaginaMm::PaginaMm(QPainter& pintor) : pintor_(pintor), pdf_(dynamic_cast<DispositivoPdf*>(pintor.device())) {}

// Both base fonts are built once; each call copies one and sets the point size, so a caller never
// alters the shared ones.
QFont PaginaMm::FonteQt(const Fonte& fonte) {
    static const QFont normal = [] {
        QFont f;
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
        f.setStyleHint(QFont::SansSerif);
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }();
    static const QFont negrito = [] {
        QFont f = normal;
        f.setBold(true);
        return f;
    }();
    QFont f = fonte.negrito ? negrito : normal;
    f.setPointSizeF(fonte.pontos);
    return f;
}

// Looked up once per weight, always with an 8-point font, since the text's size reaches the device
// separately as tamanho. A negative index is cached too and sends every later text of that weight
// through QPainter. Only called when pdf_ is set.
int PaginaMm::FontePdf(bool negrito) const {
    int& indice = fontesPdf_[negrito ? 1 : 0];
    if (indice == -2) indice = pdf_->Fonte(FonteQt({8, negrito}));
    return indice;
}

// The PDF device's own measure is preferred, so alignment matches what the device writes;
// otherwise the cached advances are used.
qreal PaginaMm::Largura(const QString& texto, const Fonte& fonte) const {
    const qreal tamanho = fonte.pontos * kMmPorPonto;
    if (pdf_) {
        const int indice = FontePdf(fonte.negrito);
        if (indice >= 0) return pdf_->Largura(texto, indice, tamanho);
    }
    return LarguraSemDispositivo(texto, fonte);
}

qreal PaginaMm::LarguraSemDispositivo(const QString& texto, const Fonte& fonte) {
    // The sum of advances per 1000 em units is scaled to the em in mm: a sum of 5000 at 8 points
    // gives 5000 × 2.822 / 1000 ≈ 14.11 mm.
    return Metricas(fonte.negrito).Largura(texto) * fonte.pontos * kMmPorPonto / 1000.0;
}

QStringList PaginaMm::Quebrar(const QString& texto, qreal largura, const Fonte& fonte) {
    QStringList linhas;
    QString atual;
    // Splits on single spaces and drops empty pieces, so runs of spaces collapse to one while
    // other whitespace stays inside words.
    for (const QString& palavra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString tentativa = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
        if (LarguraSemDispositivo(tentativa, fonte) <= largura) {
            atual = tentativa;
            continue;
        }
        // The word does not fit after the current line, so that line is closed and the word starts
        // the next one; a word wider than a whole line is then cut.
        if (!atual.isEmpty()) linhas << atual;
        atual = palavra;
        while (LarguraSemDispositivo(atual, fonte) > largura && atual.size() > 1) {
            // The cut shrinks from one character short of the whole word until the left part fits.
            // At least one character goes to each line, so the loop always advances, even when a
            // single character is wider than the line.
            int cabe = atual.size() - 1;
            while (cabe > 1 && LarguraSemDispositivo(atual.left(cabe), fonte) > largura) --cabe;
            linhas << atual.left(cabe);
            atual = atual.mid(cabe);
        }
    }
    // Empty or all-space text gives an empty list.
    if (!atual.isEmpty()) linhas << atual;
    return linhas;
}

void PaginaMm::Texto(qreal x, qreal y, const QString& texto, const Fonte& fonte, Qt::Alignment alinhamento,
                     const QColor& cor) {
    if (texto.isEmpty()) return;
    // Alignment moves x to the left edge: a 14.11 mm text with AlignRight at x = 100 starts at
    // 85.89, and with AlignHCenter at 92.945.
    if (alinhamento & Qt::AlignRight)
        x -= Largura(texto, fonte);
    else if (alinhamento & Qt::AlignHCenter)
        x -= Largura(texto, fonte) / 2;
    const qreal tamanho = fonte.pontos * kMmPorPonto;
    if (pdf_) {
        const int indice = FontePdf(fonte.negrito);
        if (indice >= 0) {
            // The device gets the full painter transform, so translations, scales and rotations
            // (such as TextoVertical's) apply to the text.
            pdf_->Texto(pintor_.combinedTransform(), {x, y}, texto, indice, tamanho, cor);
            return;
        }
    }
    // At 1/100 mm the font is 100 times larger in painter units, so Qt's rounding of the pixel
    // size to a whole unit moves the em by at most 0.005 mm.
    pintor_.save();
    pintor_.translate(x, y);
    pintor_.scale(1 / kSubdivisao, 1 / kSubdivisao);
    pintor_.setFont(FonteEmUnidades(fonte, kSubdivisao));
    pintor_.setPen(cor);
    pintor_.drawText(QPointF(0, 0), texto);
    pintor_.restore();
}

void PaginaMm::TextoNaLargura(qreal x, qreal y, qreal largura, const QString& texto, const Fonte& fonte,
                              Qt::Alignment alinhamento) {
    QString cabe = texto;
    // Characters are chopped from the end until the rest plus the ellipsis fits. Spaces at either
    // end are then trimmed. When nothing fits, only the ellipsis is drawn.
    if (Largura(cabe, fonte) > largura) {
        const QString reticencias(QChar(0x2026));
        while (!cabe.isEmpty() && Largura(cabe + reticencias, fonte) > largura) cabe.chop(1);
        cabe = cabe.trimmed() + reticencias;
    }
    // Texto aligns at a point, so the box's edge or centre is passed: right-aligned text ends at x
    // + largura.
    if (alinhamento & Qt::AlignRight)
        Texto(x + largura, y, cabe, fonte, Qt::AlignRight);
    else if (alinhamento & Qt::AlignHCenter)
        Texto(x + largura / 2, y, cabe, fonte, Qt::AlignHCenter);
    else
        Texto(x, y, cabe, fonte);
}

void PaginaMm::TextoVertical(qreal x, qreal y, const QString& texto, const Fonte& fonte) {
    pintor_.save();
    pintor_.translate(x, y);
    // A rotation of -90 degrees turns the baseline to run up the page, so the text starts at (x,
    // y) and goes upward.
    pintor_.rotate(-90);
    Texto(0, 0, texto, fonte);
    pintor_.restore();
}

void PaginaMm::Linha(qreal x1, qreal y1, qreal x2, qreal y2, qreal espessura, Qt::PenStyle estilo) {
    // A flat cap makes the line end exactly at its two points.
    QPen caneta(Qt::black, espessura, estilo, Qt::FlatCap);
    pintor_.setPen(caneta);
    pintor_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PaginaMm::Retangulo(const QRectF& retangulo, qreal espessura) {
    // Square caps with mitre joins close the rectangle's corners without notches.
    pintor_.setPen(QPen(Qt::black, espessura, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawRect(retangulo);
}

void PaginaMm::Preencher(const QRectF& retangulo, const QColor& cor) {
    pintor_.setPen(Qt::NoPen);
    pintor_.setBrush(cor);
    pintor_.drawRect(retangulo);
    // The brush is cleared afterwards, so later painter calls that set no brush draw unfilled.
    pintor_.setBrush(Qt::NoBrush);
}

void PaginaMm::Preencher(const std::vector<QRectF>& retangulos) {
    pintor_.setPen(Qt::NoPen);
    pintor_.setBrush(Qt::black);
    pintor_.drawRects(retangulos.data(), static_cast<int>(retangulos.size()));
    pintor_.setBrush(Qt::NoBrush);
}

void PaginaMm::Imagem(const QRectF& caixa, const QImage& imagem) {
    if (imagem.isNull() || caixa.isEmpty()) return;
    // Example: a 200×100 picture in a 40×30 mm box becomes 40×20 mm, placed at the box's left with
    // 5 mm above and below.
    const QSizeF tamanho = QSizeF(imagem.size()).scaled(caixa.size(), Qt::KeepAspectRatio);
    const QRectF destino(caixa.left(), caixa.top() + (caixa.height() - tamanho.height()) / 2, tamanho.width(),
                         tamanho.height());
    // The hint is set on the painter and stays set for the drawing that follows.
    pintor_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    pintor_.drawImage(destino, imagem);
}

void PaginaMm::Fixo(const QString& chave, const std::function<void()>& desenhar) {
    if (!pdf_) {
        desenhar();
        return;
    }
    // The transform is read before recording. IniciarModelo takes it as the base the recording is
    // relative to, and PorModelo at the same transform puts this first use where it was drawn.
    // Later uses of the key place the same recording at their own transform.
    const QTransform matriz = pintor_.combinedTransform();
    if (!pdf_->TemModelo(chave)) {
        pdf_->IniciarModelo(chave, matriz);
        desenhar();
        pdf_->TerminarModelo();
    }
    pdf_->PorModelo(chave, matriz);
}

}  // namespace cobrantex::relatorios
