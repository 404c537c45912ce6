#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "boleto/TBoletoPrinterClass.h"

namespace cobrantex::relatorios {
class SaidaInterativa;
}

namespace cobrantex::boletos {

class DocumentoBoletos;

// The boleto print component: lays the engine's titles out in the chosen
// layout and sends them to the printer, the preview, a PDF, an HTML file
// or page pictures. Files need only QtGui; the printer and the preview need
// a screen, given as a SaidaInterativa (relatorios::SaidaTela in the
// application). Errors reach the caller as boleto::EBoleto with the
// message to show.
class TBoletoReport : public boleto::TBoletoPrinterClass {
public:
    explicit TBoletoReport(relatorios::SaidaInterativa* tela = nullptr);
    ~TBoletoReport() override;

    void setSaidaInterativa(relatorios::SaidaInterativa* tela) { tela_ = tela; }

    // Supplies the bank logo instead of the logo file: called with the
    // picture to fill and the bank number.
    std::function<void(QImage& logo, int numeroBanco)> OnObterLogo;
    // The logo of the bank into `logo`: OnObterLogo when set (and nothing
    // else), else the file ArquivoLogo when it exists; otherwise `logo` is
    // left as it was.
    void CarregaLogo(QImage& logo, int numeroBanco) const;

    void Imprimir() override;

    // The document Imprimir would produce (the titles' texts computed once).
    std::unique_ptr<DocumentoBoletos> MontarDocumento() const;

protected:
    std::string DiretorioAplicacao() const override;

private:
    relatorios::SaidaInterativa* tela_;
};

}  // namespace cobrantex::boletos
