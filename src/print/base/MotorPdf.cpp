/*
 * A QPaintEngine that turns QPainter calls into PDF content-stream operators appended to
 * EscritorPdf::Conteudo(). updateState only records transform, pen, brush and clip. Each drawing
 * call first calls Sincronizar, which opens a q...Q block with clip and transform when these
 * differ from what was last emitted. It then emits colour and line settings only when they
 * changed, followed by the path and a painting operator. GeracaoConteudo tells the engine when the
 * stream was replaced, so it never closes a block opened in another stream.
 */
#include "MotorPdf.h"

#include <QPixmap>
#include <QTextItem>
#include <cmath>

#include "EscritorPdf.h"

namespace cobrantex::relatorios::pdf {

namespace {

// Every feature is claimed except these; the engine only ever emits solid colours, so gradients,
// patterns, opacity, blend and raster modes and perspective are left out.
const QPaintEngine::PaintEngineFeatures kRecursos =
    QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) &
    ~(QPaintEngine::PaintEngineFeatures(QPaintEngine::PorterDuff) | QPaintEngine::PerspectiveTransform |
      QPaintEngine::ObjectBoundingModeGradients | QPaintEngine::LinearGradientFill | QPaintEngine::RadialGradientFill |
      QPaintEngine::ConicalGradientFill | QPaintEngine::PatternBrush | QPaintEngine::BrushStroke |
      QPaintEngine::ConstantOpacity | QPaintEngine::MaskedBrush | QPaintEngine::BlendModes |
      QPaintEngine::RasterOpModes);

void Ponto(QByteArray& c, QPointF p) {
    AnexarNumero(c, p.x());
    c += ' ';
    AnexarNumero(c, p.y());
}

// Components are scaled to 0..1: 255, 128, 0 gives 1, about 0.502 and 0, before the operator.
// Alpha is not written.
void Cor(QByteArray& c, QRgb cor, const char* operador) {
    AnexarNumero(c, qRed(cor) / 255.0);
    c += ' ';
    AnexarNumero(c, qGreen(cor) / 255.0);
    c += ' ';
    AnexarNumero(c, qBlue(cor) / 255.0);
    c += operador;
}

// Font size in device units. A pixel size is used as is; otherwise points scale by the device's
// vertical logical DPI, or by 72 without a device, so 10 pt at 96 DPI gives 13.33.
qreal EmSize(const QFont& fonte, const QPaintDevice* dispositivo) {
    if (fonte.pixelSize() > 0) return fonte.pixelSize();
    return fonte.pointSizeF() * (dispositivo ? dispositivo->logicalDpiY() : 72) / 72.0;
}

}  // namespace

MotorPdf::MotorPdf(EscritorPdf& escritor) : QPaintEngine(kRecursos), escritor_(escritor) {}

// -1 never equals a content generation, so the first drawing always opens a fresh block.
bool MotorPdf::begin(QPaintDevice*) {
    geracao_ = -1;
    return true;
}

bool MotorPdf::end() {
    FecharBloco();
    return true;
}

void MotorPdf::updateState(const QPaintEngineState& estado) {
    const DirtyFlags flags = estado.state();
    if (flags & DirtyTransform) matriz_ = estado.transform();
    if (flags & DirtyPen) caneta_ = estado.pen();
    if (flags & DirtyBrush) pincel_ = estado.brush();
    // The clip arrives in painter coordinates. It is mapped by the state's transform into device
    // space and kept there, and clip operations combine in that space.
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
        QPainterPath caminho;
        if (flags & DirtyClipPath) {
            caminho = estado.clipPath();
        } else {
            caminho.addRegion(estado.clipRegion());
        }
        caminho = estado.transform().map(caminho);
        switch (estado.clipOperation()) {
            case Qt::NoClip:
                recorte_ = false;
                recorteDispositivo_ = {};
                break;
            case Qt::ReplaceClip:
                recorte_ = true;
                recorteDispositivo_ = caminho;
                break;
            case Qt::IntersectClip:
                recorteDispositivo_ = recorte_ ? recorteDispositivo_.intersected(caminho) : caminho;
                recorte_ = true;
                break;
        }
        // Setting the emitted flag opposite to recorte_ and zeroing the emitted matrix makes
        // Sincronizar's comparisons fail, so the next drawing reopens a block with the new clip.
        recorteEmitido_ = !recorte_;  // force a new block
        matrizEmitida_ = QTransform(0, 0, 0, 0, 0, 0);
    }
    if (flags & DirtyClipEnabled) {
        // Clipping is active only when it is enabled and the stored path is non-empty, so enabling
        // an empty clip draws unclipped.
        recorte_ = estado.isClipEnabled() && !recorteDispositivo_.isEmpty();
        matrizEmitida_ = QTransform(0, 0, 0, 0, 0, 0);
    }
}

void MotorPdf::Matriz(QByteArray& c, const QTransform& m) {
    // The identity changes nothing inside a block, so no cm is written for it.
    if (m.isIdentity()) return;
    AnexarNumero(c, m.m11());
    c += ' ';
    AnexarNumero(c, m.m12());
    c += ' ';
    AnexarNumero(c, m.m21());
    c += ' ';
    AnexarNumero(c, m.m22());
    c += ' ';
    AnexarNumero(c, m.dx());
    c += ' ';
    AnexarNumero(c, m.dy());
    c += " cm\n";
}

// Opens a block with the clip and the transform when either differs from
// what the stream holds. Colours and line settings return to the PDF
// defaults with each new block.
void MotorPdf::Sincronizar(const QTransform& matrizPintor) {
    // While a drawing is being recorded, the painter's transform is composed with the inverse of
    // the base, so the form content is relative to where it will later be placed.
    const QTransform matriz = gravandoModelo_ ? matrizPintor * inversaModelo_ : matrizPintor;
    QByteArray& c = escritor_.Conteudo();
    // A changed generation means the stream is new, so the block left open in the old one is not
    // closed here. Otherwise an open block with the same transform and clip is reused.
    const bool novoConteudo = geracao_ != escritor_.GeracaoConteudo();
    if (!novoConteudo && blocoAberto_ && matriz == matrizEmitida_ && recorte_ == recorteEmitido_) return;
    if (novoConteudo) geracao_ = escritor_.GeracaoConteudo();
    if (!novoConteudo && blocoAberto_) c += "Q\n";
    c += "q\n";
    blocoAberto_ = true;
    // The clip is emitted before cm because it is kept in device space (mapped into form space
    // while recording); W followed by n sets it without painting.
    if (recorte_) {
        Caminho(gravandoModelo_ ? inversaModelo_.map(recorteDispositivo_) : recorteDispositivo_);
        c += recorteDispositivo_.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
    }
    recorteEmitido_ = recorte_;
    Matriz(c, matriz);
    matrizEmitida_ = matriz;
    // Q discards the previous block's settings, so the tracked values go back to where a PDF
    // graphics state starts: black, width 1, solid, cap 0, join 0.
    corPreenchimento_ = corContorno_ = qRgb(0, 0, 0);
    larguraEmitida_ = 1;
    tracoEmitido_.clear();
    pontaEmitida_ = juncaoEmitida_ = 0;
}

void MotorPdf::SincronizarPincel(const QColor& cor) {
    // Alpha is masked off: only RGB is written and compared, so a translucent colour is drawn
    // opaque.
    const QRgb rgb = cor.rgb() & 0xFFFFFF;
    if (rgb == (corPreenchimento_ & 0xFFFFFF)) return;
    Cor(escritor_.Conteudo(), rgb, " rg\n");
    corPreenchimento_ = rgb;
}

void MotorPdf::SincronizarCaneta() {
    QByteArray& c = escritor_.Conteudo();
    const QRgb rgb = caneta_.color().rgb() & 0xFFFFFF;
    if (rgb != (corContorno_ & 0xFFFFFF)) {
        Cor(c, rgb, " RG\n");
        corContorno_ = rgb;
    }
    qreal largura = caneta_.widthF();
    // A cosmetic pen keeps its width in device units, so the width is divided by the scale of the
    // emitted matrix: width 1 under a transform that doubles both axes (determinant 4) becomes
    // 0.5. A zero width stays 0.
    if (caneta_.isCosmetic() && largura > 0) {
        const qreal escala = std::sqrt(std::abs(matrizEmitida_.determinant()));
        if (escala > 0) largura /= escala;
    }
    if (largura != larguraEmitida_) {
        AnexarNumero(c, largura);
        c += " w\n";
        larguraEmitida_ = largura;
    }
    // Qt dash lengths are multiples of the pen width, so they are scaled by it, or by 1 for a
    // zero-width pen: lengths 4 and 2 at width 0.5 give "[2 1 ] 0 d".
    QByteArray traco = "[] 0 d\n";
    if (caneta_.style() != Qt::SolidLine && caneta_.style() != Qt::NoPen) {
        traco = "[";
        const qreal base = largura > 0 ? largura : 1;
        for (qreal d : caneta_.dashPattern()) {
            AnexarNumero(traco, d * base);
            traco += ' ';
        }
        traco += "] 0 d\n";
    }
    // An empty tracoEmitido_ after a new block stands for the solid default, so a solid pen adds
    // nothing.
    if (traco != (tracoEmitido_.isEmpty() ? QByteArray("[] 0 d\n") : tracoEmitido_)) c += traco;
    tracoEmitido_ = traco;
    // Flat, round and square caps become PDF caps 0, 1 and 2. Round and bevel joins become 1 and
    // 2, and every other join becomes 0.
    const int ponta = caneta_.capStyle() == Qt::FlatCap ? 0 : caneta_.capStyle() == Qt::RoundCap ? 1 : 2;
    if (ponta != pontaEmitida_) {
        c += QByteArray::number(ponta) + " J\n";
        pontaEmitida_ = ponta;
    }
    const int juncao = caneta_.joinStyle() == Qt::RoundJoin ? 1 : caneta_.joinStyle() == Qt::BevelJoin ? 2 : 0;
    if (juncao != juncaoEmitida_) {
        c += QByteArray::number(juncao) + " j\n";
        juncaoEmitida_ = juncao;
    }
}

bool MotorPdf::Preenche() const {
    return pincel_.style() != Qt::NoBrush;
}
bool MotorPdf::Contorna() const {
    return caneta_.style() != Qt::NoPen;
}

// B fills and strokes, f fills, S strokes, and n ends the path without painting; the starred forms
// use the even-odd rule.
void MotorPdf::Pintar(bool preencher, bool contornar, bool parImpar) {
    QByteArray& c = escritor_.Conteudo();
    if (preencher && contornar)
        c += parImpar ? "B*\n" : "B\n";
    else if (preencher)
        c += parImpar ? "f*\n" : "f\n";
    else if (contornar)
        c += "S\n";
    else
        c += "n\n";
}

void MotorPdf::Caminho(const QPainterPath& caminho) {
    QByteArray& c = escritor_.Conteudo();
    for (int i = 0; i < caminho.elementCount(); ++i) {
        const QPainterPath::Element e = caminho.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            Ponto(c, e);
            c += " m\n";
        } else if (e.type == QPainterPath::LineToElement) {
            Ponto(c, e);
            c += " l\n";
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < caminho.elementCount()) {
            Ponto(c, e);
            c += ' ';
            Ponto(c, caminho.elementAt(i + 1));
            c += ' ';
            Ponto(c, caminho.elementAt(i + 2));
            c += " c\n";
            i += 2;
        }
    }
}

void MotorPdf::drawPath(const QPainterPath& caminho) {
    if (caminho.isEmpty() || (!Preenche() && !Contorna())) return;
    Sincronizar(matriz_);
    if (Preenche()) SincronizarPincel(pincel_.color());
    if (Contorna()) SincronizarCaneta();
    Caminho(caminho);
    Pintar(Preenche(), Contorna(), caminho.fillRule() == Qt::OddEvenFill);
}

// Fewer than two points draw nothing. A polyline is neither closed nor filled, while the other
// modes close the path with h.
void MotorPdf::drawPolygon(const QPointF* pontos, int quantidade, PolygonDrawMode modo) {
    if (quantidade < 2) return;
    const bool preencher = modo != PolylineMode && Preenche();
    if (!preencher && !Contorna()) return;
    Sincronizar(matriz_);
    if (preencher) SincronizarPincel(pincel_.color());
    if (Contorna()) SincronizarCaneta();
    QByteArray& c = escritor_.Conteudo();
    Ponto(c, pontos[0]);
    c += " m\n";
    for (int i = 1; i < quantidade; ++i) {
        Ponto(c, pontos[i]);
        c += " l\n";
    }
    if (modo != PolylineMode) c += "h\n";
    Pintar(preencher, Contorna(), modo == OddEvenMode);
}

void MotorPdf::drawLines(const QLineF* linhas, int quantidade) {
    if (!Contorna() || quantidade <= 0) return;
    Sincronizar(matriz_);
    SincronizarCaneta();
    QByteArray& c = escritor_.Conteudo();
    // Each line is its own subpath, so a single S strokes them all.
    for (int i = 0; i < quantidade; ++i) {
        Ponto(c, linhas[i].p1());
        c += " m ";
        Ponto(c, linhas[i].p2());
        c += " l\n";
    }
    c += "S\n";
}

void MotorPdf::drawRects(const QRectF* retangulos, int quantidade) {
    if (quantidade <= 0 || (!Preenche() && !Contorna())) return;
    Sincronizar(matriz_);
    if (Preenche()) SincronizarPincel(pincel_.color());
    if (Contorna()) SincronizarCaneta();
    QByteArray& c = escritor_.Conteudo();
    for (int i = 0; i < quantidade; ++i) {
        Ponto(c, retangulos[i].topLeft());
        c += ' ';
        AnexarNumero(c, retangulos[i].width());
        c += ' ';
        AnexarNumero(c, retangulos[i].height());
        c += " re\n";
    }
    Pintar(Preenche(), Contorna(), false);
}

void MotorPdf::drawPixmap(const QRectF& destino, const QPixmap& pixmap, const QRectF& origem) {
    drawImage(destino, pixmap.toImage(), origem, Qt::AutoColor);
}

void MotorPdf::drawImage(const QRectF& destino, const QImage& imagem, const QRectF& origem, Qt::ImageConversionFlags) {
    if (imagem.isNull() || destino.isEmpty()) return;
    // The source rectangle is widened to whole pixels. An empty rectangle, or one covering the
    // whole image, uses the image as is.
    const QRect parte = origem.toAlignedRect();
    const QImage recorte = parte == imagem.rect() || parte.isEmpty() ? imagem : imagem.copy(parte);
    const QByteArray nome = escritor_.Imagem(recorte);
    Sincronizar(matriz_);
    QByteArray& c = escritor_.Conteudo();
    // An image occupies a unit square, so cm scales it to the destination. The negative height
    // with the origin on the bottom edge keeps it upright in the y-down space: a destination at
    // (10, 20) of 100 by 50 gives "100 0 0 -50 10 70 cm".
    c += "q ";
    AnexarNumero(c, destino.width());
    c += " 0 0 ";
    AnexarNumero(c, -destino.height());
    c += ' ';
    AnexarNumero(c, destino.left());
    c += ' ';
    AnexarNumero(c, destino.bottom());
    c += " cm " + nome + " Do Q\n";
}

bool MotorPdf::Texto(const QTransform& matriz, QPointF posicao, const QString& texto, const QFont& fonte, qreal tamanho,
                     const QColor& cor) {
    // escritor_.Fonte gives -1 for a font it cannot embed, and the false return then lets the
    // caller fall back.
    const int indice = escritor_.Fonte(fonte);
    if (indice < 0) return false;
    Texto(matriz, posicao, texto, indice, tamanho, cor);
    return true;
}

void MotorPdf::Texto(const QTransform& matriz, QPointF posicao, const QString& texto, int fonte, qreal tamanho,
                     const QColor& cor) {
    if (texto.isEmpty()) return;
    Sincronizar(matriz);
    SincronizarPincel(cor);
    QByteArray& c = escritor_.Conteudo();
    // Font resources are named from index + 1, so font 0 is /F1.
    c += "BT /F";
    AnexarNumero(c, fonte + 1);
    c += ' ';
    AnexarNumero(c, tamanho);
    // The text matrix flips y back with -1, because the page space runs downwards, and puts the
    // text origin at posicao.
    c += " Tf 1 0 0 -1 ";
    Ponto(c, posicao);
    c += " Tm ";
    escritor_.FonteNo(fonte).Codificar(texto, c);
    c += " Tj ET\n";
}

// The em width times the font size: 1.11 em at size 12 is about 13.3.
qreal MotorPdf::Largura(const QString& texto, int fonte, qreal tamanho) {
    return escritor_.FonteNo(fonte).Largura(texto) * tamanho;
}

void MotorPdf::drawTextItem(const QPointF& posicao, const QTextItem& item) {
    const QString texto = item.text();
    const QFont fonte = item.font();
    // Text is filled with the pen colour. Empty text, or a font that cannot be embedded, goes to
    // the base class, which draws it as outlines.
    if (texto.isEmpty() || !Texto(matriz_, posicao, texto, fonte, EmSize(fonte, paintDevice()), caneta_.color()))
        QPaintEngine::drawTextItem(posicao, item);  // as outlines
}

void MotorPdf::FecharBloco() {
    // Q is written only when the open block belongs to the current stream; a block in a replaced
    // stream is left alone.
    if (geracao_ == escritor_.GeracaoConteudo() && blocoAberto_) escritor_.Conteudo() += "Q\n";
    blocoAberto_ = false;
    geracao_ = -1;  // the next drawing opens a new block
}

// The open block is closed before recording starts. The inverse of base then maps later transforms
// and the clip into the form's own space; a non-invertible base gives the identity.
void MotorPdf::IniciarModelo(const QTransform& base) {
    FecharBloco();
    gravandoModelo_ = true;
    inversaModelo_ = base.inverted();
}

void MotorPdf::TerminarModelo() {
    FecharBloco();
    gravandoModelo_ = false;
    inversaModelo_ = {};
}

// The current block is closed first so the placement's q, cm and Do stand outside it, and the next
// drawing opens a new block.
void MotorPdf::Modelo(const QByteArray& nome, const QTransform& matriz) {
    FecharBloco();
    QByteArray& c = escritor_.Conteudo();
    c += "q ";
    Matriz(c, matriz);
    c += nome + " Do Q\n";
}

}  // namespace cobrantex::relatorios::pdf
