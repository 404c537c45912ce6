#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Date.h"
#include "Enumeracoes.h"
#include "Propriedade.h"
#include "TBanco.h"
#include "TCedente.h"
#include "TStringList.h"
#include "TTitulo.h"

namespace boleto {

class TBoletoPrinterClass;

// The titles of the engine; owns them.
class TListadeBoletos {
public:
    int Add(std::unique_ptr<TTitulo> titulo);
    int Count() const { return static_cast<int>(titulos_.size()); }
    bool empty() const { return titulos_.empty(); }
    TTitulo& Objects(int indice) const { return *titulos_.at(static_cast<std::size_t>(indice)); }
    TTitulo& operator[](int indice) const { return Objects(indice); }
    void setObjects(int indice, std::unique_ptr<TTitulo> titulo) {
        titulos_.at(static_cast<std::size_t>(indice)) = std::move(titulo);
    }
    int IndexOf(const TTitulo* titulo) const;
    void Clear() { titulos_.clear(); }
    void Trocar(std::vector<std::unique_ptr<TTitulo>>& outros) { titulos_.swap(outros); }

    auto begin() const { return titulos_.begin(); }
    auto end() const { return titulos_.end(); }

private:
    std::vector<std::unique_ptr<TTitulo>> titulos_;
};

// The boleto engine: beneficiary, titles and bank of a run; writes
// remittances, reads returns and feeds the print layouts.
class TBoleto {
public:
    TBoleto();
    ~TBoleto();
    TBoleto(const TBoleto&) = delete;
    TBoleto& operator=(const TBoleto&) = delete;

    TBanco& Banco() { return *banco_; }
    const TBanco& Banco() const { return *banco_; }
    TCedente& Cedente() { return *cedente_; }
    const TCedente& Cedente() const { return *cedente_; }
    TListadeBoletos& ListadeBoletos() { return lista_; }
    const TListadeBoletos& ListadeBoletos() const { return lista_; }

    // Where "today" comes from (file headers, file names, processing date).
    const Clock& Relogio() const { return *relogio_; }
    void setRelogio(const Clock& relogio) { relogio_ = &relogio; }

    // Non-owning, symmetric link to the print component.
    TBoletoPrinterClass* BoletoPrinter() const { return printer_; }
    void setBoletoPrinter(TBoletoPrinterClass* printer);

    // Data model services.
    TTitulo& CriarTituloNaLista();
    // A title with this engine's defaults, not yet in the list.
    std::unique_ptr<TTitulo> NovoTitulo();
    void AdicionarMensagensPadroes(const TTitulo& Titulo, TStringList& AStringList) const;
    void ChecarDadosObrigatorios() const;
    TTipoCobranca GetTipoCobranca(int NumeroBanco, const std::string& Carteira = "") const;

    // Remittance. GerarRemessa writes the file atomically (a temporary file
    // in the same folder renamed over the final name) and returns its path;
    // GerarRemessaStream composes the same bytes into the stream without
    // touching the disk and returns the name the file would have.
    std::string GerarRemessa(int NumeroRemessa);
    std::string GerarRemessaStream(int NumeroRemessa, std::ostream& Stream);

    // Return. Reads the stream when given, otherwise NomeArqRetorno (inside
    // DirArqRetorno when not found as given). The engine changes only when
    // the whole file was read.
    void LerRetorno(std::istream* AStream = nullptr);

    // Prints through the linked print component.
    void Imprimir();
    void GerarPDF();
    void GerarHTML();
    void GerarJPG();

    BOLETO_PROPRIEDADE(bool, Homologacao, homologacao_)
    BOLETO_PROPRIEDADE(std::string, NomeArqRemessa, nomeArqRemessa_)
    BOLETO_PROPRIEDADE(std::string, DirArqRemessa, dirArqRemessa_)
    BOLETO_PROPRIEDADE(std::string, NomeArqRetorno, nomeArqRetorno_)
    BOLETO_PROPRIEDADE(std::string, DirArqRetorno, dirArqRetorno_)
    BOLETO_PROPRIEDADE(int, NumeroArquivo, numeroArquivo_)
    BOLETO_PROPRIEDADE(Date, DataArquivo, dataArquivo_)
    BOLETO_PROPRIEDADE(Date, DataCreditoLanc, dataCreditoLanc_)
    BOLETO_PROPRIEDADE(bool, LeCedenteRetorno, leCedenteRetorno_)
    BOLETO_PROPRIEDADE(TLayoutRemessa, LayoutRemessa, layoutRemessa_)
    BOLETO_PROPRIEDADE(bool, RemoveAcentosArqRemessa, removeAcentosArqRemessa_)
    BOLETO_PROPRIEDADE(bool, LerNossoNumeroCompleto, lerNossoNumeroCompleto_)

public:
    bool ImprimirMensagemPadrao() const { return imprimirMensagemPadrao_; }
    void setImprimirMensagemPadrao(bool v) { imprimirMensagemPadrao_ = v; }

private:
    friend class TBoletoPrinterClass;

    bool imprimirMensagemPadrao_ = true;
    const Clock* relogio_;
    TBoletoPrinterClass* printer_ = nullptr;
    std::unique_ptr<TCedente> cedente_;
    std::unique_ptr<TBanco> banco_;
    TListadeBoletos lista_;
};

}  // namespace boleto
