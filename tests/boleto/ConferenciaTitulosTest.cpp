// Values a bank file or a bar code would cut, zero or silently drop: each is
// refused before anything is written, naming the title, the field and the
// value, for boletos and for both remittance layouts.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "Cenario.h"
#include "boleto/ConferenciaTitulos.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoletoPrinterClass.h"

namespace boleto {
namespace {

using teste::Cenario;
using teste::dia;

// A printer that only counts Imprimir and GerarPDF calls. A test can use the count to tell whether
// printing went ahead after the check.
class PrinterQueAnota : public TBoletoPrinterClass {
public:
    bool LayoutCarne() const override { return false; }
    void Imprimir() override { ++impressoes; }
    void GerarPDF() override { ++impressoes; }
    int impressoes = 0;
};

// The message of what `acao` raises, or "" when it raises nothing.
std::string erroDe(const std::function<void()>& acao) {
    // Only EBoleto is caught. Any other exception propagates and fails the test.
    try {
        acao();
    } catch (const EBoleto& e) {
        return e.what();
    }
    return "";
}

// One refusal case: the damage applied to a scenario with two good titles, and the message every
// output must give.
struct Caso {
    const char* nome;
    std::function<void(Cenario&)> estragar;  // given two good titles, NF100 and NF200
    const char* mensagem;                    // the refusal, the same everywhere
    // Only the two text cases set this to false. Characters outside Windows-1252 block the bank
    // file, but printing still goes ahead.
    bool tambemBoletos = true;               // false: a remittance refuses it, a boleto does not
};

// Indices 0 and 1 of ListadeBoletos are NF100 and NF200 from SetUp. Refusals for non-digits quote
// the raw text. Zero and repeat checks quote the number padded to the test bank's 8 digits: "0"
// becomes "00000000" and "123" becomes "00000123".
const Caso kCasos[] = {
    {"agência cortada", [](Cenario& c) { c.boleto.Cedente().setAgencia("123456"); },
     "Cedente: Agencia \"123456\" tem 6 dígitos; o BANCO TESTE usa 4 dígitos"},
    {"conta cortada", [](Cenario& c) { c.boleto.Cedente().setConta("123456"); },
     "Cedente: Conta \"123456\" tem 6 dígitos; o BANCO TESTE usa 5 dígitos"},
    {"agência com letras", [](Cenario& c) { c.boleto.Cedente().setAgencia("abcd"); },
     "Cedente: Agencia \"abcd\" deve conter apenas números"},
    {"conta com pontuação", [](Cenario& c) { c.boleto.Cedente().setConta("12.345-6"); },
     "Cedente: Conta \"12.345-6\" deve conter apenas números"},
    {"documento do cedente ausente", [](Cenario& c) { c.boleto.Cedente().setCNPJCPF(""); },
     "CNPJ/CPF do cedente não informado"},
    {"documento do cedente de outro tipo", [](Cenario& c) { c.boleto.Cedente().setTipoInscricao(pFisica); },
     "Cedente: CNPJCPF \"11.222.333/0001-81\" é um CNPJ, mas TipoInscricao é pessoa física (pFisica)"},
    {"carteira cortada", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setCarteira("1090"); },
     "Título NF100: Carteira \"1090\" tem 4 dígitos; o BANCO TESTE usa 3 dígitos"},
    {"carteira com letras", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setCarteira("abc"); },
     "Título NF100: Carteira \"abc\" deve conter apenas números"},
    {"carteira vazia", [](Cenario& c) { c.boleto.ListadeBoletos()[1].setCarteira(""); },
     "Título NF200: Carteira não informada"},
    {"nosso número com letras", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setNossoNumero("abc"); },
     "Título NF100: NossoNumero \"abc\" deve conter apenas números"},
    {"nosso número vazio", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setNossoNumero(""); },
     "Título NF100: NossoNumero não informado"},
    {"nosso número negativo", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setNossoNumero("-5"); },
     "Título NF100: NossoNumero \"-5\" deve conter apenas números"},
    {"nosso número com ponto", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setNossoNumero("12.345"); },
     "Título NF100: NossoNumero \"12.345\" deve conter apenas números"},
    {"nosso número zero", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setNossoNumero("0"); },
     "Título NF100: NossoNumero \"00000000\" não pode ser zero"},
    {"nosso número repetido", [](Cenario& c) { c.boleto.ListadeBoletos()[1].setNossoNumero("123"); },
     "Título NF200: NossoNumero \"00000123\" repete o do título NF100"},
    {"dias de protesto negativos", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setDiasDeProtesto(-3); },
     "Título NF100: DiasDeProtesto \"-3\" não pode ser negativo"},
    {"dias de negativação negativos", [](Cenario& c) { c.boleto.ListadeBoletos()[1].setDiasDeNegativacao(-1); },
     "Título NF200: DiasDeNegativacao \"-1\" não pode ser negativo"},
    {"protesto antes do vencimento", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setDataProtesto(dia(2027, 1, 5)); },
     "Título NF100: DataProtesto \"05/01/2027\" deve ser posterior ao vencimento (10/01/2027)"},
    {"protesto sem vencimento",
     [](Cenario& c) {
         // The due date is cleared while protest is still asked for 5 days after it, leaving no
         // date to count from.
         TTitulo& t = c.boleto.ListadeBoletos()[0];
         t.setVencimento(Date{});
         t.setDiasDeProtesto(5);
     },
     "Título NF100: DiasDeProtesto \"5\" exige o Vencimento do título"},
    {"multa negativa", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setPercentualMulta(*Money::parse("-2")); },
     "Título NF100: PercentualMulta \"-2,00\" não pode ser negativo"},
    {"desconto negativo", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setValorDesconto(*Money::parse("-5")); },
     "Título NF100: ValorDesconto \"-5,00\" não pode ser negativo"},
    {"segundo desconto negativo",
     [](Cenario& c) { c.boleto.ListadeBoletos()[1].setValorDesconto2(*Money::parse("-0,01")); },
     "Título NF200: ValorDesconto2 \"-0,01\" não pode ser negativo"},
    {"juros negativos", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setValorMoraJuros(*Money::parse("-1")); },
     "Título NF100: ValorMoraJuros \"-1,00\" não pode ser negativo"},
    {"vencimento em 1900", [](Cenario& c) { c.boleto.ListadeBoletos()[0].setVencimento(dia(1900, 1, 1)); },
     "Título NF100: Vencimento \"01/01/1900\" não cabe no código de barras: o fator de vencimento só representa "
     "datas a partir de 08/10/1997"},
    {"vencimento na véspera do fator 0001",
     [](Cenario& c) { c.boleto.ListadeBoletos()[0].setVencimento(dia(1997, 10, 7)); },
     "Título NF100: Vencimento \"07/10/1997\" não cabe no código de barras: o fator de vencimento só representa "
     "datas a partir de 08/10/1997"},
    {"CPF do sacado inválido", [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setCNPJCPF("123.456.789-00"); },
     "Título NF100: Sacado.CNPJCPF \"123.456.789-00\" não é um CPF válido"},
    {"CNPJ do sacado inválido",
     [](Cenario& c) {
         // Switching the payer to pJuridica makes this a CNPJ check. The refusal is then about an
         // invalid CNPJ rather than a mismatch with the person type.
         TSacado& s = c.boleto.ListadeBoletos()[0].Sacado();
         s.setPessoa(pJuridica);
         s.setCNPJCPF("12.345.678/0001-90");
     },
     "Título NF100: Sacado.CNPJCPF \"12.345.678/0001-90\" não é um CNPJ válido"},
    {"sacado sem documento", [](Cenario& c) { c.boleto.ListadeBoletos()[1].Sacado().setCNPJCPF(""); },
     "Título NF200: Sacado.CNPJCPF não informado"},
    {"documento só com zeros", [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setCNPJCPF("000.000.000-00"); },
     "Título NF100: Sacado.CNPJCPF \"000.000.000-00\" só tem zeros; informe o CPF ou CNPJ"},
    {"documento com letras", [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setCNPJCPF("isento"); },
     "Título NF100: Sacado.CNPJCPF \"isento\" não é um CPF nem um CNPJ"},
    {"documento curto", [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setCNPJCPF("12345"); },
     "Título NF100: Sacado.CNPJCPF \"12345\" tem 5 dígitos; um CPF tem 11 e um CNPJ tem 14"},
    {"CNPJ de pessoa física",
     [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setCNPJCPF("12.345.678/0001-95"); },
     "Título NF100: Sacado.CNPJCPF \"12.345.678/0001-95\" é um CNPJ, mas Sacado.Pessoa é pessoa física (pFisica)"},
    {"CPF do avalista inválido",
     [](Cenario& c) { c.boleto.ListadeBoletos()[1].Sacado().SacadoAvalista().setCNPJCPF("111.222.333-44"); },
     "Título NF200: Sacado.SacadoAvalista.CNPJCPF \"111.222.333-44\" não é um CPF válido"},
    {"CEP com letras", [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setCEP("CEP 01001"); },
     "Título NF100: Sacado.CEP \"CEP 01001\" deve conter apenas números"},
    {"CEP curto", [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setCEP("0100-000"); },
     "Título NF100: Sacado.CEP \"0100-000\" deve ter 8 dígitos"},
    {"nome do sacado com emoji",
     [](Cenario& c) { c.boleto.ListadeBoletos()[0].Sacado().setNomeSacado("Ana \U0001F600"); },
     "Título NF100: Sacado.NomeSacado \"Ana \U0001F600\" contém \"\U0001F600\" (U+1F600), que não existe no "
     "Windows-1252 dos arquivos do banco; troque ou apague esse caractere",
     false},
    {"mensagem em cirílico", [](Cenario& c) { c.boleto.ListadeBoletos()[1].Mensagem().push_back("Спасибо"); },
     "Título NF200: Mensagem[0] \"Спасибо\" contém \"С\" (U+0421), que não existe no Windows-1252 dos arquivos do "
     "banco; troque ou apague esse caractere",
     false},
};

// Each parameter runs on a fresh fixture with its own Cenario, so one case's damage never reaches
// another.
class ValorRecusado : public ::testing::TestWithParam<Caso> {
protected:
    // Two good titles, then the case's damage.
    void SetUp() override {
        // Nosso números 123 and 456 differ, so the untouched pair raises nothing and only the
        // case's change is reported.
        c.titulo("123", "NF100");
        c.titulo("456", "NF200");
        GetParam().estragar(c);
    }
    Cenario c;
};

// The same message is expected from the CNAB 400 remittance, the CNAB 240 remittance and printing.
TEST_P(ValorRecusado, EmTodaSaida) {
    const Caso& caso = GetParam();
    SCOPED_TRACE(caso.nome);
    // Both layouts run on the same engine. The stream must stay empty, which shows that the check
    // runs before any record is written.
    for (TLayoutRemessa layout : {c400, c240}) {
        c.boleto.setLayoutRemessa(layout);
        std::ostringstream arquivo;
        EXPECT_EQ(erroDe([&] { c.boleto.GerarRemessaStream(1, arquivo); }), caso.mensagem) << layout;
        EXPECT_TRUE(arquivo.str().empty()) << "nothing is written";
    }

    PrinterQueAnota impressora;
    c.boleto.setBoletoPrinter(&impressora);
    // When tambemBoletos is false, printing raises nothing and the printer is called once.
    // Otherwise printing is refused and the printer is never called.
    EXPECT_EQ(erroDe([&] { c.boleto.Imprimir(); }), caso.tambemBoletos ? caso.mensagem : "");
    EXPECT_EQ(impressora.impressoes, caso.tambemBoletos ? 0 : 1);
    // Detaches the printer before impressora goes out of scope at the end of the test.
    c.boleto.setBoletoPrinter(nullptr);
}

// Each test is named after the case's index in kCasos ("0", "1", ...). The descriptive names hold
// spaces and accents, which gtest parameter names cannot contain.
INSTANTIATE_TEST_SUITE_P(Conferencia, ValorRecusado, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::to_string(info.index); });

// ConferirTitulos collects every problem instead of stopping at the first. The beneficiary's
// problem comes first, with indice -1 and an empty title, followed by the titles' problems in list
// order.
TEST(Conferencia, ProblemasRecolhidosComTituloCampoEValor) {
    Cenario c;
    // "12.345" is refused as non-digits and is not used in the repeat check. As a result, NF400's
    // 12345 clashes with nothing.
    c.titulo("123", "NF100").setNossoNumero("12.345");
    TTitulo& b = c.titulo("456", "NF200");
    b.setDiasDeProtesto(-2);
    b.Sacado().setCNPJCPF("");
    // NF300 reuses 456 from NF200. NF200's other problems do not affect its valid number, so NF300
    // is reported as repeating NF200.
    c.titulo("456", "NF300");
    c.titulo("12345", "NF400");
    // Five digits where the test bank uses four.
    c.boleto.Cedente().setAgencia("99999");

    // The five problems are the agency, NF100's number, NF200's protest days, NF200's payer
    // document and NF300's repeat.
    const auto problemas = ConferirTitulos(c.boleto, FinalidadeConferencia::Remessa);
    ASSERT_EQ(problemas.size(), 5u);
    const struct {
        int indice;
        const char* titulo;
        const char* campo;
        const char* valor;
    } esperados[] = {
        {-1, "", "Agencia", "99999"},
        {0, "NF100", "NossoNumero", "12.345"},
        {1, "NF200", "DiasDeProtesto", "-2"},
        {1, "NF200", "Sacado.CNPJCPF", ""},
        {2, "NF300", "NossoNumero", "00000456"},
    };
    for (std::size_t i = 0; i < problemas.size(); ++i) {
        EXPECT_EQ(problemas[i].indice, esperados[i].indice) << i;
        EXPECT_EQ(problemas[i].titulo, esperados[i].titulo) << i;
        EXPECT_EQ(problemas[i].campo, esperados[i].campo) << i;
        EXPECT_EQ(problemas[i].valor, esperados[i].valor) << i;
    }
    EXPECT_EQ(problemas[4].Mensagem(), "Título NF300: NossoNumero \"00000456\" repete o do título NF200")
        << "NF400's 12345 repeats nothing: NF100's 12.345 was refused, never read as 12345";

    // ChecarTitulos throws an EBoletoTitulo carrying the first problem of the same list, here the
    // agency.
    try {
        ChecarTitulos(c.boleto, FinalidadeConferencia::Remessa);
        FAIL();
    } catch (const EBoletoTitulo& e) {
        EXPECT_EQ(e.Problema().campo, "Agencia");
    }
}

// With tbBancoEmite the bank assigns the numbers. A remittance then accepts empty numbers and does
// not count two empties as a repeat. Printing boletos still needs the number, giving one problem
// per title.
TEST(Conferencia, NossoNumeroVazioSoQuandoOBancoNumera) {
    Cenario c;
    c.boleto.Cedente().setResponEmissao(tbBancoEmite);
    c.titulo("", "NF100");
    c.titulo("", "NF200");
    EXPECT_TRUE(ConferirTitulos(c.boleto, FinalidadeConferencia::Remessa).empty())
        << "the bank numbers the titles: empty numbers neither fail nor repeat";
    std::ostringstream arquivo;
    c.boleto.GerarRemessaStream(1, arquivo);
    EXPECT_FALSE(arquivo.str().empty());
    const auto boletos = ConferirTitulos(c.boleto, FinalidadeConferencia::Boletos);
    ASSERT_EQ(boletos.size(), 2u);
    EXPECT_EQ(boletos[0].Mensagem(), "Título NF100: NossoNumero não informado");
}

// A second entry with the same number but a write-off instruction (toRemessaBaixar) is not counted
// as a repeat, so both records can go in one file.
TEST(Conferencia, MesmoNossoNumeroEmInstrucoesDiferentes) {
    Cenario c;
    c.titulo("123", "NF100");
    c.titulo("123", "NF100").OcorrenciaOriginal().setTipo(toRemessaBaixar);
    EXPECT_TRUE(ConferirTitulos(c.boleto, FinalidadeConferencia::Remessa).empty())
        << "one title may be registered and changed in one file";
}

// Printing one title checks only that title. NF200's bad number does not stop NF100 from printing,
// but NF200 is refused when printed on its own.
TEST(Conferencia, ImpressaoIndividualConfereSoOTituloImpresso) {
    Cenario c;
    TTitulo& bom = c.titulo("123", "NF100");
    c.titulo("456", "NF200").setNossoNumero("abc");
    PrinterQueAnota impressora;
    c.boleto.setBoletoPrinter(&impressora);
    bom.Imprimir();
    EXPECT_EQ(impressora.impressoes, 1);
    EXPECT_EQ(erroDe([&] { c.boleto.ListadeBoletos()[1].GerarPDF(); }),
              "Título NF200: NossoNumero \"abc\" deve conter apenas números");
    c.boleto.setBoletoPrinter(nullptr);
}

}  // namespace
}  // namespace boleto
