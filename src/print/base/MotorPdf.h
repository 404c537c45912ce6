#pragma once

#include <QBrush>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

namespace cobrantex::relatorios::pdf {

class EscritorPdf;

// Turns QPainter calls into PDF content: lines, rectangles, paths, images
// and text with embedded fonts. The painter's transform, pen, brush and
// clip are written only when they change, inside a q/Q pair that a
// transform or clip change replaces. Gradients and pattern brushes are
// left to Qt's emulation.
class MotorPdf : public QPaintEngine {
public:
    explicit MotorPdf(EscritorPdf& escritor);

    bool begin(QPaintDevice* dispositivo) override;
    bool end() override;
    void updateState(const QPaintEngineState& estado) override;
    void drawPath(const QPainterPath& caminho) override;
    void drawPolygon(const QPointF* pontos, int quantidade, PolygonDrawMode modo) override;
    void drawLines(const QLineF* linhas, int quantidade) override;
    void drawRects(const QRectF* retangulos, int quantidade) override;
    void drawPixmap(const QRectF& destino, const QPixmap& pixmap, const QRectF& origem) override;
    void drawImage(const QRectF& destino, const QImage& imagem, const QRectF& origem,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& posicao, const QTextItem& item) override;
    Type type() const override { return QPaintEngine::User; }

    // Text without QPainter's layout pass (the reports' own text calls):
    // the baseline starts at `posicao` in the coordinates of `matriz`;
    // `tamanho` is the em size in those coordinates. False when the font
    // cannot be embedded (the caller then draws through QPainter).
    bool Texto(const QTransform& matriz, QPointF posicao, const QString& texto, const QFont& fonte, qreal tamanho,
               const QColor& cor);
    // The same with a font already looked up (EscritorPdf::Fonte, >= 0).
    void Texto(const QTransform& matriz, QPointF posicao, const QString& texto, int fonte, qreal tamanho,
               const QColor& cor);
    // Advance of the text in the same units as `tamanho`.
    qreal Largura(const QString& texto, int fonte, qreal tamanho);
    // While a drawing is recorded its content is relative to the painter's
    // transform when the recording started; placing it applies the painter's
    // transform of that moment, so one drawing serves any position.
    void IniciarModelo(const QTransform& base);
    void TerminarModelo();
    void Modelo(const QByteArray& nome, const QTransform& matriz);
    // Closes the open block of the current stream; called before the stream
    // changes (new page, a drawing recorded or finished).
    void FecharBloco();

private:
    void Sincronizar(const QTransform& matriz);
    void SincronizarPincel(const QColor& cor);
    void SincronizarCaneta();
    void Caminho(const QPainterPath& caminho);
    static void Matriz(QByteArray& c, const QTransform& m);
    void Pintar(bool preencher, bool contornar, bool parImpar);
    bool Preenche() const;
    bool Contorna() const;

    EscritorPdf& escritor_;
    // What QPainter asked for.
    QTransform matriz_;
    QPen caneta_;
    QBrush pincel_;
    bool recorte_ = false;
    QPainterPath recorteDispositivo_;
    bool gravandoModelo_ = false;
    QTransform inversaModelo_;
    // What the current stream holds (valid while geracao_ matches).
    int geracao_ = -1;
    bool blocoAberto_ = false;
    QTransform matrizEmitida_;
    bool recorteEmitido_ = false;
    QRgb corPreenchimento_ = qRgb(0, 0, 0);
    QRgb corContorno_ = qRgb(0, 0, 0);
    qreal larguraEmitida_ = 1;
    QByteArray tracoEmitido_;
    int pontaEmitida_ = 0;
    int juncaoEmitida_ = 0;
};

}  // namespace cobrantex::relatorios::pdf
