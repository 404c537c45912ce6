/*
 * Turns one title into the texts its printed boleto shows, reading the title, its engine, the
 * engine's bank, the beneficiary, the payer and the guarantor. The bank builds the bar code first,
 * and the digitable line is built from it; the bank also supplies the beneficiary code, nosso
 * número and carteira fields. Addresses are assembled by Juntar, which drops blank parts together
 * with their separators. Dates print as dd/mm/yyyy, or empty when unset.
 */
#include "VisaoBoleto.h"

#include <initializer_list>

#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

std::string Data(Date d) {
    return d.isNull() ? std::string() : d.format("dd/mm/yyyy");
}

std::string Aparado(std::string_view texto) {
    return std::string(Aparar(texto));
}

// Joins the parts that are not blank with the separator that precedes
// each one in the printed pattern; a blank part takes its separator with it.
std::string Juntar(std::initializer_list<std::pair<std::string_view, std::string_view>> partes) {
    // With {"", "Rua A"}, {",", " "}, {" ", "Apto 2"}, the blank number is skipped with its comma
    // and the result is "Rua A Apto 2". The first kept part never gets its separator because texto
    // is still empty.
    std::string texto;
    for (const auto& [separador, parte] : partes) {
        const std::string p = Aparado(parte);
        if (p.empty()) continue;
        if (!texto.empty()) texto += separador;
        texto += p;
    }
    return texto;
}

// Any TPessoa other than pFisica and pJuridica gets "DOC.: ".
std::string RotuloDocumento(TPessoa pessoa) {
    switch (pessoa) {
        case pFisica:
            return "CPF: ";
        case pJuridica:
            return "CNPJ: ";
        default:
            return "DOC.: ";
    }
}

// Payer's pattern: street number complement - district, city / UF - CEP.
std::string EnderecoPessoa(const TDadosPessoa& p) {
    return Juntar({{"", p.Logradouro()},
                   {" ", p.Numero()},
                   {" ", p.Complemento()},
                   {" - ", p.Bairro()},
                   {", ", p.Cidade()},
                   {" / ", p.UF()},
                   {" - ", p.CEP()}});
}

}  // namespace

std::string NumeroBancoImpresso(int numero, int digito) {
    // The number goes through NumeroComZeros, so 1 prints as "001" and a number of more than three
    // digits keeps its first three.
    return NumeroComZeros(numero, 3) + "-" + (digito >= 10 ? std::string("X") : std::to_string(digito));
}

VisaoBoleto MontarVisaoBoleto(const TTitulo& t) {
    TBoleto& boleto = t.Boleto();
    TBanco& banco = boleto.Banco();
    const TCedente& c = boleto.Cedente();
    const TSacado& s = t.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    VisaoBoleto v;

    v.NumeroBanco = banco.Numero();
    v.NomeBanco = banco.Nome();
    v.NumeroBancoComDigito = NumeroBancoImpresso(banco.Numero(), banco.Digito());
    v.CodigoBarras = banco.MontarCodigoBarras(t);
    v.LinhaDigitavel = banco.MontarLinhaDigitavel(v.CodigoBarras, t);

    v.LocalPagamento = t.LocalPagamento();
    v.Vencimento = Data(t.Vencimento());
    // Unlike RotuloDocumento, every type other than pFisica is labelled "CNPJ: ". An empty
    // document leaves only the name.
    const std::string rotuloCedente = c.TipoInscricao() == pFisica ? "CPF: " : "CNPJ: ";
    v.Beneficiario = c.CNPJCPF().empty() ? c.Nome() : c.Nome() + " - " + rotuloCedente + c.CNPJCPF();
    v.EnderecoBeneficiario = Juntar({{"", c.Logradouro()},
                                     {",", c.NumeroRes()},
                                     {" ", c.Complemento()},
                                     {" ", c.Bairro()},
                                     {", ", c.Cidade()},
                                     {"/", c.UF()},
                                     {" ", c.CEP()}});
    // The phone follows the address after a space, or stands alone as "Fone: ..." when every
    // address part is blank.
    if (!Aparado(c.Telefone()).empty())
        v.EnderecoBeneficiario += (v.EnderecoBeneficiario.empty() ? "Fone: " : " Fone: ") + Aparado(c.Telefone());
    v.AgenciaCodigoBeneficiario = banco.MontarCampoCodigoCedente(t);
    v.DataDocumento = Data(t.DataDocumento());
    v.NumeroDocumento = t.NumeroDocumento();
    v.EspecieDoc = t.EspecieDoc();
    v.Aceite = t.Aceite() == atSim ? "S" : "N";
    // A title without a processing date prints the current date from the engine's clock.
    v.DataProcessamento = Data(t.DataProcessamento().isNull() ? boleto.Relogio().today() : t.DataProcessamento());
    v.NossoNumero = banco.MontarCampoNossoNumero(t);
    v.UsoBanco = t.UsoBanco();
    v.Carteira = banco.MontarCampoCarteira(t);
    v.Especie = Aparado(t.EspecieMod()).empty() ? std::string("R$") : t.EspecieMod();
    // A zero value leaves this box blank, while ValorDocumentoReais below is always filled.
    v.ValorDocumento = t.ValorDocumento().isZero() ? std::string() : t.ValorDocumento().formatBR();
    v.ValorDocumentoReais = "R$ " + t.ValorDocumento().formatBR();
    v.NomePagador = s.NomeSacado();
    v.DocumentoPagador = s.CNPJCPF();
    v.EnderecoPagador = EnderecoPessoa(s);
    // A guarantor is printed only when its trimmed name is not blank; otherwise both guarantor
    // texts stay empty.
    if (!Aparado(a.NomeAvalista()).empty()) {
        v.SacadorAvalista = a.NomeAvalista() + " - " + RotuloDocumento(a.Pessoa()) + a.CNPJCPF();
        v.EnderecoSacadorAvalista = EnderecoPessoa(a);
    }
    v.Instrucoes = t.Mensagem();
    // Starts from the title's own messages so that the engine's standard texts come after them.
    boleto.AdicionarMensagensPadroes(t, v.Instrucoes);
    v.OrientacoesBanco = banco.OrientacoesBanco();

    v.Parcela = NumeroComZeros(t.Parcela(), 3) + " /";
    v.TotalParcelas = NumeroComZeros(t.TotalParcelas(), 3);
    v.BeneficiarioCarne = "Beneficiário: " + Juntar({{"", c.Nome()},
                                                     {" - ", c.Logradouro()},
                                                     {" ", c.NumeroRes()},
                                                     {" ", c.Complemento()},
                                                     {" ", c.Bairro()},
                                                     {" ", c.Cidade()},
                                                     {" ", c.UF()},
                                                     {" ", c.CEP()}});
    v.DocumentoPagadorCarne = "CPF/CNPJ: " + s.CNPJCPF();
    v.EnderecoPagadorLinha1 =
        Juntar({{"", s.Logradouro()}, {", ", s.Numero()}, {" ", s.Complemento()}, {" - ", s.Bairro()}});
    // This line leads with the CEP, then city and UF, unlike EnderecoPessoa, which ends with the
    // CEP.
    v.EnderecoPagadorLinha2 = Juntar({{"", s.CEP()}, {" - ", s.Cidade()}, {" / ", s.UF()}});

    v.NomeBeneficiario = c.Nome();
    v.FantasiaBeneficiario = Aparado(c.FantasiaCedente()).empty() ? c.Nome() : c.FantasiaCedente();
    v.Competencia = t.Competencia();
    v.Detalhamento = t.Detalhamento();
    v.Verso = t.Verso();
    v.ArquivoLogoEmpresa = t.ArquivoLogoEmp();
    // Each line is tested trimmed but kept untrimmed, so a line of blanks is dropped and the
    // others keep their spacing.
    const auto naoVazias = [](std::initializer_list<std::string> linhas) {
        TStringList l;
        for (const std::string& x : linhas)
            if (!Aparado(x).empty()) l.push_back(x);
        return l;
    };
    // Up to five lines for the envelope window: name, street with number and complement, district,
    // city with UF, and CEP, with any blank line left out.
    v.Destinatario =
        naoVazias({s.NomeSacado(), Juntar({{"", s.Logradouro()}, {"  ", s.Numero()}, {"  ", s.Complemento()}}),
                   s.Bairro(), Juntar({{"", s.Cidade()}, {" ", s.UF()}}), s.CEP()});
    // The first sender line uses the fantasy name, which already falls back to the legal name when
    // blank, followed by the phone.
    v.Remetente = naoVazias({Juntar({{"", v.FantasiaBeneficiario}, {"  ", c.Telefone()}}),
                             Juntar({{"", c.Logradouro()}, {" ", c.NumeroRes()}, {" ", c.Complemento()}}), c.Bairro(),
                             Juntar({{"", c.Cidade()}, {" ", c.UF()}}), c.CEP()});
    return v;
}

}  // namespace boleto
