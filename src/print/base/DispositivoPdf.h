#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <memory>

class QIODevice;

namespace cobrantex::relatorios {

namespace pdf {
class EscritorPdf;
class MotorPdf;
}  // namespace pdf

// A PDF file as a QPainter device, written page by page to a QIODevice.
// Made for reports: it writes little per page, embeds the subset of each
// font used, and can record a drawing once and place it on many pages
// (IniciarModelo), which is what keeps a thousand boletos small and fast.
// Device units are points (1/72 inch); GravarPdf (SaidaArquivo.h) sets the
// painter up in millimetres.
class DispositivoPdf : public QPaintDevice {
public:
    DispositivoPdf(QIODevice& saida, QSizeF primeiraPaginaMm);
    ~DispositivoPdf() override;
    DispositivoPdf(const DispositivoPdf&) = delete;
    DispositivoPdf& operator=(const DispositivoPdf&) = delete;

    // Starts the next page (the painter stays active).
    void NovaPagina(QSizeF tamanhoMm);
    QSizeF TamanhoPaginaMm() const { return tamanhoMm_; }

    // Reusable drawings: between IniciarModelo and TerminarModelo what the
    // painter draws is recorded instead of drawn, relative to `base` (the
    // painter's combined transform at the start); PorModelo places it with
    // the painter's combined transform of that moment.
    bool TemModelo(const QString& chave) const;
    void IniciarModelo(const QString& chave, const QTransform& base);
    void TerminarModelo();
    void PorModelo(const QString& chave, const QTransform& matriz);

    // Text straight into the page, without QPainter's layout (see MotorPdf),
    // in a font looked up once with Fonte (-1: the font cannot be embedded;
    // draw through QPainter).
    int Fonte(const QFont& fonte);
    void Texto(const QTransform& matriz, QPointF posicao, const QString& texto, int fonte, qreal tamanho,
               const QColor& cor);
    qreal Largura(const QString& texto, int fonte, qreal tamanho);

    // After QPainter::end: writes the fonts, the page tree and the
    // cross-reference table. False when the output refused a write.
    bool Concluir(const QString& titulo);

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metrica) const override;

private:
    std::unique_ptr<pdf::EscritorPdf> escritor_;
    std::unique_ptr<pdf::MotorPdf> motor_;
    QSizeF tamanhoMm_;
};

}  // namespace cobrantex::relatorios
