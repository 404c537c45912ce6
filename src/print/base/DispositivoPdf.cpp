/*
 * Adapts the PDF writer to QPainter. The device owns an EscritorPdf, which lays out pages and
 * resources, and a MotorPdf paint engine built over it, which receives QPainter's drawing. Sizes
 * arrive in millimetres and are scaled to points for the writer. tamanhoMm_ keeps the current page
 * size for metric.
 */
#include "DispositivoPdf.h"

#include <climits>
#include <cmath>

#include "EscritorPdf.h"
#include "MotorPdf.h"

namespace cobrantex::relatorios {

namespace {
// 72 points per inch over 25.4 mm per inch: a 210 mm A4 width is about 595.3 points.
constexpr qreal kPontosPorMm = 72.0 / 25.4;
}

DispositivoPdf::DispositivoPdf(QIODevice& saida, QSizeF primeiraPaginaMm)
    : escritor_(std::make_unique<pdf::EscritorPdf>(saida)),
      motor_(std::make_unique<pdf::MotorPdf>(*escritor_)),
      tamanhoMm_(primeiraPaginaMm) {
    // The first page opens in the constructor, so a painter can draw before any NovaPagina.
    escritor_->NovaPagina(primeiraPaginaMm * kPontosPorMm);
}

DispositivoPdf::~DispositivoPdf() = default;

void DispositivoPdf::NovaPagina(QSizeF tamanhoMm) {
    // The engine closes its block before the writer moves on. Concluir keeps the same order, so
    // nothing pending is lost.
    motor_->FecharBloco();
    tamanhoMm_ = tamanhoMm;
    escritor_->NovaPagina(tamanhoMm * kPontosPorMm);
}

bool DispositivoPdf::TemModelo(const QString& chave) const {
    return escritor_->TemModelo(chave);
}

void DispositivoPdf::IniciarModelo(const QString& chave, const QTransform& base) {
    motor_->IniciarModelo(base);
    escritor_->IniciarModelo(chave);
}

void DispositivoPdf::TerminarModelo() {
    motor_->TerminarModelo();
    escritor_->TerminarModelo();
}

void DispositivoPdf::PorModelo(const QString& chave, const QTransform& matriz) {
    const QByteArray nome = escritor_->NomeModelo(chave);
    // An unknown key gives an empty name, and then nothing is placed.
    if (!nome.isEmpty()) motor_->Modelo(nome, matriz);
}

int DispositivoPdf::Fonte(const QFont& fonte) {
    return escritor_->Fonte(fonte);
}

void DispositivoPdf::Texto(const QTransform& matriz, QPointF posicao, const QString& texto, int fonte, qreal tamanho,
                           const QColor& cor) {
    motor_->Texto(matriz, posicao, texto, fonte, tamanho, cor);
}

qreal DispositivoPdf::Largura(const QString& texto, int fonte, qreal tamanho) {
    return motor_->Largura(texto, fonte, tamanho);
}

bool DispositivoPdf::Concluir(const QString& titulo) {
    motor_->FecharBloco();
    return escritor_->Concluir(titulo);
}

QPaintEngine* DispositivoPdf::paintEngine() const {
    return motor_.get();
}

int DispositivoPdf::metric(PaintDeviceMetric metrica) const {
    switch (metrica) {
        case PdmWidth:
            // Metrics are in points at 72 dpi: 210 mm reports as 595.
            return static_cast<int>(std::lround(tamanhoMm_.width() * kPontosPorMm));
        case PdmHeight:
            return static_cast<int>(std::lround(tamanhoMm_.height() * kPontosPorMm));
        case PdmWidthMM:
            return static_cast<int>(std::lround(tamanhoMm_.width()));
        case PdmHeightMM:
            return static_cast<int>(std::lround(tamanhoMm_.height()));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace cobrantex::relatorios
