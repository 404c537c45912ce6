#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Propriedade.h"

namespace boleto {

class TBoleto;
class TTitulo;

// Page layouts of the printed boleto.
enum TBolLayOut : std::uint8_t {
    lPadrao = 0,          // payer's receipt, then the compensation part
    lCarne = 1,           // stub and compensation part side by side, three to a page
    lFatura = 2,          // as lPadrao
    lPadraoEntrega = 3,   // delivery receipt on top, then as lPadrao
    lReciboTopo = 4,      // receipt with delivery checklist, then the compensation part
    lPadraoEntrega2 = 5,  // as lPadrao, then a delivery receipt with the digitable line
    lFaturaDetal = 6,     // invoice with detail lines, receipt, compensation part, back page
    lTermica80mm = 7,     // one narrow strip for 80 mm thermal printers
};

// Where the boletos go: the printer (or its preview), or files.
enum TBoletoPrinterFiltro : std::uint8_t { fiNenhum = 0, fiPDF = 1, fiHTML = 2, fiJPG = 3 };

std::string_view NomeLayOut(TBolLayOut layout);
std::optional<TBolLayOut> LayOutPorNome(std::string_view nome);

// The engine's print component: settings, output modes, file naming and
// logo lookup. The layouts themselves live outside the engine (TBoletoReport
// draws them with Qt). The link to TBoleto is kept symmetric by
// TBoleto::setBoletoPrinter and cleared when either side is destroyed.
class TBoletoPrinterClass {
public:
    TBoletoPrinterClass();
    virtual ~TBoletoPrinterClass();
    TBoletoPrinterClass(const TBoletoPrinterClass&) = delete;
    TBoletoPrinterClass& operator=(const TBoletoPrinterClass&) = delete;

    TBoleto* Boleto() const { return boleto_; }
    void setBoleto(TBoleto* boleto);

    // Whether the chosen layout is the carnê (instalment limits apply).
    virtual bool LayoutCarne() const { return layOut_ == lCarne; }

    // Produces the output chosen by Filtro for every title of the engine's
    // list, or only the title of IndiceImprimirIndividual when it is >= 0.
    virtual void Imprimir() = 0;
    // The output as files: the settings Filtro, MostrarPreview, MostrarSetup
    // and PrinterName are switched for the run and restored afterwards, also
    // after an error. GerarPDF of one title writes NomeArquivo + "_" + the
    // title's NumeroDocumento + ".pdf" and keeps NomeArquivo as it was.
    virtual void GerarPDF();
    virtual void GerarHTML();
    virtual void GerarJPG();

    // Values below 1 are stored as 1.
    int NumCopias() const { return numCopias_; }
    void setNumCopias(int valor) { numCopias_ = valor < 1 ? 1 : valor; }

    // Folder of the bank logos. Assigning trims the value and drops trailing
    // slashes and backslashes; while empty it reads as the program's folder
    // followed by "Logos".
    std::string DirLogo() const;
    void setDirLogo(const std::string& valor);
    // DirLogo + the bank number with three digits + ".bmp" (".../237.bmp").
    std::string ArquivoLogo() const;

    // Output file. Assigning trims the value; reading resolves it once to a
    // full path: the value's folder (the program's folder when it has none)
    // and the value's file name ("boleto" when it has none).
    std::string NomeArquivo() const;
    void setNomeArquivo(const std::string& valor);

    // "Boleto - <bank> Ag:<agency>-<digit> Conta:<account>-<digit>".
    std::string TituloRelatorio() const;
    // The titles of this print, in list order: all, or the one of
    // IndiceImprimirIndividual. Raises when no engine is linked, when the
    // list is empty or when the index is not in the list.
    std::vector<const TTitulo*> TitulosAImprimir() const;

    BOLETO_PROPRIEDADE(TBolLayOut, LayOut, layOut_)
    BOLETO_PROPRIEDADE(bool, MostrarPreview, mostrarPreview_)
    BOLETO_PROPRIEDADE(bool, MostrarSetup, mostrarSetup_)
    BOLETO_PROPRIEDADE(bool, MostrarProgresso, mostrarProgresso_)
    BOLETO_PROPRIEDADE(TBoletoPrinterFiltro, Filtro, filtro_)
    // Printed vertically at the edge of every boleto page.
    BOLETO_PROPRIEDADE(std::string, SoftwareHouse, softwareHouse_)
    // Empty: the current printer.
    BOLETO_PROPRIEDADE(std::string, PrinterName, printerName_)
    // Kept; the layouts do not protect the PDF with it.
    BOLETO_PROPRIEDADE(std::string, PdfSenha, pdfSenha_)
    // Kept; the layouts are drawn as vectors and need no rescaling.
    BOLETO_PROPRIEDADE(bool, AlterarEscalaPadrao, alterarEscalaPadrao_)
    BOLETO_PROPRIEDADE(int, NovaEscala, novaEscala_)
    // Caption of the preview; empty = the platform's default.
    BOLETO_PROPRIEDADE(std::string, TituloPreview, tituloPreview_)

public:
    int IndiceImprimirIndividual = -1;

protected:
    // The program's folder, with a trailing separator: the default folder
    // of logos and output files.
    virtual std::string DiretorioAplicacao() const;

private:
    friend class TBoleto;
    void GerarArquivos(TBoletoPrinterFiltro filtro, const char* extensao);

    TBoleto* boleto_ = nullptr;
    int numCopias_ = 1;
    std::string dirLogo_;
    std::string nomeArquivo_;
    mutable std::optional<std::string> nomeArquivoResolvido_;
};

}  // namespace boleto
