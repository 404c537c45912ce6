#pragma once

namespace boleto {

class TBoleto;

// What the engine needs from a boleto print component (the print layouts
// live outside the engine). The link to TBoleto is kept symmetric by
// TBoleto::setBoletoPrinter and cleared when either side is destroyed.
class TBoletoPrinterClass {
public:
    virtual ~TBoletoPrinterClass();

    TBoleto* Boleto() const { return boleto_; }
    void setBoleto(TBoleto* boleto);

    // Whether the chosen layout is the carnê (instalment limits apply).
    virtual bool LayoutCarne() const = 0;
    virtual void Imprimir() = 0;
    virtual void GerarPDF() = 0;

    int IndiceImprimirIndividual = -1;

private:
    friend class TBoleto;
    TBoleto* boleto_ = nullptr;
};

}  // namespace boleto
