#pragma once

#include <string>

#include "TStringList.h"

namespace boleto {

class TTitulo;

// Every text printed on one boleto, computed once from the title, its
// engine and its bank: the print layouts only place these texts. Empty
// parts of an address are left out together with their separator.
struct VisaoBoleto {
    // Bank.
    int NumeroBanco = 0;               // for the logo file
    std::string NomeBanco;             // shown where there is no logo
    std::string NumeroBancoComDigito;  // "341-7"; "748-X" for a digit of 10 or more
    std::string LinhaDigitavel;        // "34191.57007 00000.000000 ..."
    std::string CodigoBarras;          // the 44 digits

    // The boxes of the receipt and of the compensation part.
    std::string LocalPagamento;
    std::string Vencimento;    // dd/mm/yyyy; empty when not set
    std::string Beneficiario;  // name + " - CNPJ: " + document
    std::string EnderecoBeneficiario;
    std::string AgenciaCodigoBeneficiario;
    std::string DataDocumento;
    std::string NumeroDocumento;
    std::string EspecieDoc;
    std::string Aceite;             // "S" / "N"
    std::string DataProcessamento;  // today when the title has none
    std::string NossoNumero;
    std::string UsoBanco;
    std::string Carteira;
    std::string Especie;              // "R$" unless the title says otherwise
    std::string ValorDocumento;       // "1.500,75"; empty when 0
    std::string ValorDocumentoReais;  // "R$ 1.500,75"
    std::string NomePagador;
    std::string DocumentoPagador;  // as stored in the title
    std::string EnderecoPagador;
    std::string SacadorAvalista;  // name - "CPF: "/"CNPJ: "/"DOC.: " document; empty without one
    std::string EnderecoSacadorAvalista;
    TStringList Instrucoes;  // the title's messages, then the standard instruction texts
    TStringList OrientacoesBanco;

    // Carnê.
    std::string Parcela;                // "001 /"
    std::string TotalParcelas;          // "003"
    std::string BeneficiarioCarne;      // "Beneficiário: " + name + " - " + address
    std::string DocumentoPagadorCarne;  // "CPF/CNPJ: " + document
    std::string EnderecoPagadorLinha1;  // street, number, complement, district
    std::string EnderecoPagadorLinha2;  // CEP, city, UF

    // Detailed invoice and its back page.
    std::string NomeBeneficiario;
    std::string FantasiaBeneficiario;
    std::string Competencia;
    TStringList Detalhamento;
    bool Verso = false;
    std::string ArquivoLogoEmpresa;
    TStringList Destinatario;  // payer, for the envelope window
    TStringList Remetente;     // the company
};

// The bank number as printed: three digits, a hyphen and the check digit,
// "X" for a digit of 10 or more ("748-X").
std::string NumeroBancoImpresso(int numero, int digito);

// Builds the view of a title of an engine whose bank is set. Raises the
// bank's error when the bar code cannot be built (a field the bank refuses).
VisaoBoleto MontarVisaoBoleto(const TTitulo& titulo);

}  // namespace boleto
