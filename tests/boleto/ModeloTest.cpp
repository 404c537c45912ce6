/*
 * Tests the boleto model, run mostly through Cenario's boleto on the test bank. The tests cover
 * pinned enumeration ordinals and name lookup, and the bank registry mapping a bank number and
 * wallet to a collection type. They check how TBanco, TCedente and TTitulo setters pad, validate
 * or keep what is typed. They also check protest and negativation day counting, carnê parcel
 * limits under a print component, the order of mandatory-data checks, default boleto messages, and
 * TBancoClass helpers that turn title data into remittance codes.
 */
#include <gtest/gtest.h>

#include "Cenario.h"
#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/NomesEnumeracoes.h"
#include "boleto/TBoletoPrinterClass.h"

namespace boleto {
namespace {

using teste::Cenario;
using teste::dia;

// Runs f and returns the EBoleto message, or "(nenhum erro)" when nothing is thrown; any other
// exception escapes and fails the test.
std::string erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EBoleto& e) {
        return e.what();
    }
    return "(nenhum erro)";
}

// Pins the numeric value of sample members, so reordering an enumeration fails here. The loop
// checks that registry entry i describes collection type i, so the registry is indexed by ordinal.
// An unknown name gives a false result.
TEST(Enumeracoes, OrdinaisFixados) {
    EXPECT_EQ(toRemessaRegistrar, 0);
    EXPECT_EQ(toRemessaRecusaAlegacaoSacado, 76);
    EXPECT_EQ(toRetornoAbatimentoCancelado, 77);
    EXPECT_EQ(toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, 287);
    EXPECT_EQ(toTipoOcorrenciaNenhum, 288);
    EXPECT_EQ(toRetornoEmTransito, 299);
    EXPECT_EQ(cobUnicredSC, 34);
    EXPECT_EQ(tdCancelamentoDesconto, 7);
    EXPECT_EQ(NomeDe(toRetornoLiquidado), "toRetornoLiquidado");
    EXPECT_EQ(ValorDeNome<TTipoOcorrencia>("toRetornoEmTransito"), toRetornoEmTransito);
    EXPECT_EQ(ValorDeNome<TTipoCobranca>("cobItau"), cobItau);
    EXPECT_FALSE(ValorDeNome<TCodigoJuros>("cjNada"));
    for (int i = 0; i < kQuantidadeTiposCobranca; ++i)
        EXPECT_EQ(BancoRegistro::entrada(static_cast<TTipoCobranca>(i)).tipo, i);
}

// Banks 8 and 353 both give Santander. Bank 643 depends on the wallet: "9" gives the Bradesco
// variant, and "" or "SR" give plain Pine. An unknown number raises a two-line message joined by
// CRLF.
TEST(BancoRegistro, GetTipoCobranca) {
    const struct {
        int numero;
        const char* carteira;
        TTipoCobranca tipo;
    } casos[] = {{1, "", cobBancoDoBrasil},        {8, "", cobSantander},
                 {353, "", cobSantander},          {104, "", cobCaixaEconomica},
                 {237, "", cobBradesco},           {341, "", cobItau},
                 {643, "9", cobBancoPineBradesco}, {643, "", cobBancoPine},
                 {643, "SR", cobBancoPine},        {756, "", cobBancoob},
                 {422, "", cobSafraBradesco}};
    for (const auto& c : casos) EXPECT_EQ(BancoRegistro::GetTipoCobranca(c.numero, c.carteira), c.tipo) << c.numero;
    EXPECT_EQ(erroDe([] { BancoRegistro::GetTipoCobranca(999); }),
              "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999");
}

// A fresh boleto has bank number 0. Setting the same collection type again keeps the same
// TBancoClass object, checked by address, while a different type replaces it.
TEST(TBanco, TrocaDeBancoEIdentidadeDoRegistro) {
    TBoleto b;
    EXPECT_EQ(b.Banco().Numero(), 0);
    EXPECT_EQ(b.Banco().Nome(), "Não definido");
    b.Banco().setTipoCobranca(cobBradesco);
    EXPECT_EQ(b.Banco().Numero(), 237);
    EXPECT_EQ(b.Banco().Digito(), 2);
    const TBancoClass* antes = &b.Banco().BancoClass();
    b.Banco().setTipoCobranca(cobBradesco);
    EXPECT_EQ(antes, &b.Banco().BancoClass()) << "the same value keeps the instance";
    b.Banco().setTipoCobranca(cobBradescoSICOOB);
    EXPECT_EQ(b.Banco().NumeroCorrespondente(), 756);
    b.Banco().setTipoCobranca(cobSicred);
    EXPECT_EQ(b.Banco().Digito(), 10);
}

// Until assigned, the payment place comes from the current bank and changes with it. Once set, it
// is stored trimmed of trailing blanks and survives a bank change.
TEST(TBanco, LocalPagamentoSegueOBancoAteSerAtribuido) {
    TBoleto b;
    b.Banco().setTipoCobranca(cobBradesco);
    EXPECT_EQ(b.Banco().LocalPagamento(), "Pagar preferencialmente nas agencias do BRADESCO");
    b.Banco().setTipoCobranca(cobSantander);
    EXPECT_EQ(b.Banco().LocalPagamento(), "Pagar preferencialmente nas agencias do Santander");
    b.Banco().setLocalPagamento("Pagável em qualquer banco   ");
    b.Banco().setTipoCobranca(cobBradesco);
    EXPECT_EQ(b.Banco().LocalPagamento(), "Pagável em qualquer banco");
}

// The agency is zero-padded to the bank's 4 digits ("12" becomes "0012"). Longer values, the
// account "0", a 12-digit account and a punctuated account are all kept as typed.
TEST(TCedente, AgenciaEContaNoTamanhoDoBanco) {
    Cenario c;  // test bank: agency 4, account 5
    TCedente& ced = c.boleto.Cedente();
    ced.setAgencia("12");
    EXPECT_EQ(ced.Agencia(), "0012");
    ced.setAgencia("123456");
    EXPECT_EQ(ced.Agencia(), "123456") << "a longer number is never cut: boletos and files refuse it";
    ced.setConta("0");
    EXPECT_EQ(ced.Conta(), "0");
    ced.setConta("123456789012");
    EXPECT_EQ(ced.Conta(), "123456789012") << "beyond 32 bits stays as typed";
    ced.setConta("12.345-6");
    EXPECT_EQ(ced.Conta(), "12.345-6");
}

// A valid CNPJ is stored with its mask. An invalid one raises and leaves the previous value. After
// switching to pFisica, a CPF is validated instead, and an empty value clears the field without
// error.
TEST(TCedente, DocumentoValidadoEFormatado) {
    Cenario c;
    TCedente& ced = c.boleto.Cedente();
    ced.setCNPJCPF("11222333000181");
    EXPECT_EQ(ced.CNPJCPF(), "11.222.333/0001-81");
    EXPECT_EQ(erroDe([&] { ced.setCNPJCPF("11222333000182"); }), "CNPJ inválido: 11222333000182");
    EXPECT_EQ(ced.CNPJCPF(), "11.222.333/0001-81");
    ced.setTipoInscricao(pFisica);
    ced.setCNPJCPF("123.456.789-09");
    EXPECT_EQ(ced.CNPJCPF(), "123.456.789-09");
    EXPECT_EQ(erroDe([&] { ced.setCNPJCPF("12345678900"); }), "CPF inválido: 12345678900");
    ced.setCNPJCPF("");
    EXPECT_EQ(ced.CNPJCPF(), "");
}

// A new title takes its defaults from the scenario. The processing date comes from its clock, the
// payment place from the bank and CaracTitulo from the cedente. The title is appended to the
// boleto's list.
TEST(TTitulo, PadroesNaCriacao) {
    Cenario c;
    c.boleto.Cedente().setResponEmissao(tbBancoEmite);
    c.boleto.Cedente().setCaracTitulo(tcVinculada);
    const TTitulo& t = c.boleto.CriarTituloNaLista();
    EXPECT_EQ(t.EspecieDoc(), "DM");
    EXPECT_EQ(t.Aceite(), atNao);
    EXPECT_EQ(t.CodigoGeracao(), "2");
    EXPECT_EQ(t.CarteiraEnvio(), tceBanco);
    EXPECT_EQ(t.CaracTitulo(), tcVinculada);
    EXPECT_EQ(t.DataProcessamento(), dia(2026, 12, 14));
    EXPECT_EQ(t.LocalPagamento(), "Pagar preferencialmente nas agencias do BANCO TESTE");
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRemessaRegistrar);
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 1);
}

// The payer, the guarantor and the rarely used fields are allocated on the
// first write; an unwritten title reads them empty, and what one title
// writes never shows in another (nor in a copy of the payer).
TEST(TTitulo, PartesSobDemandaSaoDeCadaTitulo) {
    Cenario c;
    TTitulo& escrito = c.boleto.CriarTituloNaLista();
    const TTitulo& intocado = c.boleto.CriarTituloNaLista();
    EXPECT_EQ(intocado.Sacado().NomeSacado(), "");
    EXPECT_EQ(intocado.Sacado().Avalista(), "");
    EXPECT_EQ(intocado.Instrucao1(), "");
    EXPECT_TRUE(intocado.Mensagem().empty());

    escrito.Sacado().setNomeSacado("MARIA");
    escrito.Sacado().setAvalista("JOAO");
    escrito.Sacado().SacadoAvalista().setCNPJCPF("12345678909");
    escrito.setInstrucao1("01");
    escrito.Mensagem().push_back("NAO RECEBER APOS O VENCIMENTO");

    const TTitulo& lido = escrito;
    EXPECT_EQ(lido.Sacado().NomeSacado(), "MARIA");
    EXPECT_EQ(lido.Sacado().SacadoAvalista().NomeAvalista(), "JOAO");
    EXPECT_EQ(lido.Sacado().SacadoAvalista().CNPJCPF(), "12345678909");
    EXPECT_EQ(lido.Instrucao1(), "01");
    EXPECT_EQ(lido.Mensagem(), TStringList{"NAO RECEBER APOS O VENCIMENTO"});
    EXPECT_EQ(intocado.Sacado().NomeSacado(), "");
    EXPECT_EQ(intocado.Sacado().Avalista(), "");
    EXPECT_EQ(intocado.Instrucao1(), "");
    EXPECT_TRUE(intocado.Mensagem().empty());

    // Copying a TSacado gives independent storage: changing the copy leaves the title's guarantor
    // as "JOAO". Assigning from an untouched payer yields empty fields without touching the
    // written title.
    TSacado copia = escrito.Sacado();
    copia.setAvalista("OUTRO");
    EXPECT_EQ(escrito.Sacado().Avalista(), "JOAO");
    copia = intocado.Sacado();
    EXPECT_EQ(copia.Avalista(), "");
    EXPECT_EQ(escrito.Sacado().Avalista(), "JOAO");
}

// Numeric input is trimmed and zero-padded to the bank's 8 digits (" 1234 " becomes "00001234").
// Nine digits raise and leave the previous value. An empty value stays empty.
TEST(TTitulo, NossoNumeroNoTamanhoDoBanco) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setNossoNumero(" 1234 ");
    EXPECT_EQ(t.NossoNumero(), "00001234");
    EXPECT_EQ(erroDe([&] { t.setNossoNumero("123456789"); }), "Tamanho Máximo do Nosso Número é: 8");
    EXPECT_EQ(t.NossoNumero(), "00001234");
    // Never turned into other digits or zeros: kept as given, and refused by
    // a boleto or a file (ConferenciaTitulosTest).
    for (const char* dado : {"12-3/4", "12.345", "-5", "abc"}) {
        t.setNossoNumero(dado);
        EXPECT_EQ(t.NossoNumero(), dado);
    }
    t.setNossoNumero("");
    EXPECT_EQ(t.NossoNumero(), "");
}

// Digits are zero-padded to the test bank's 3-character wallet ("9" becomes "009"). Letters and
// over-long values are kept as typed.
TEST(TTitulo, CarteiraNumericaNoTamanhoDoBanco) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setCarteira("9");
    EXPECT_EQ(t.Carteira(), "009");
    t.setCarteira("1234");
    EXPECT_EQ(t.Carteira(), "1234") << "never cut: boletos and files refuse it";
    t.setCarteira("SR");
    EXPECT_EQ(t.Carteira(), "SR");
    TBoleto semLayout;  // wallet length 0: kept as typed
    TTitulo& u = semLayout.CriarTituloNaLista();
    u.setCarteira("9");
    EXPECT_EQ(u.Carteira(), "9");
}

// Amounts round to cents with ties going to the even cent: 10.125 becomes 10.12, 10.135 becomes
// 10.14. Anything past the tie rounds up (10.1251 becomes 10.13), and negatives mirror positives.
// toDecimalString prints four places.
TEST(TTitulo, ValorDocumentoArredondaPelaABNT) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    const struct {
        const char* entrada;
        const char* valor;
    } casos[] = {{"10.125", "10.1200"}, {"10.135", "10.1400"}, {"10.1251", "10.1300"}, {"-10.125", "-10.1200"}};
    for (const auto& k : casos) {
        t.setValorDocumento(*Money::parse(k.entrada));
        EXPECT_EQ(t.ValorDocumento().toDecimalString(), k.valor) << k.entrada;
    }
}

// Three business days after Friday 8 January: Monday 11, Tuesday 12, Wednesday 13. Moving the due
// date to Monday 11 keeps the 13th and recounts the days as Tuesday and Wednesday, giving 2.
TEST(TTitulo, ProtestoEmDiasUteisAPartirDeSexta) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setDiasDeProtesto(3);
    t.setTipoDiasProtesto(diUteis);
    t.setVencimento(dia(2027, 1, 8));  // Friday
    EXPECT_EQ(t.DataProtesto(), dia(2027, 1, 13));
    t.setVencimento(dia(2027, 1, 11));  // Monday: the date stays, the count follows
    EXPECT_EQ(t.DataProtesto(), dia(2027, 1, 13));
    EXPECT_EQ(t.DiasDeProtesto(), 2);
}

// Calendar days: 10 + 5 = 15, and setting the 20th makes the count 10. For negativation in
// business days, Saturday 16 moves to Monday 18, which is the 6th business day after Sunday 10.
TEST(TTitulo, ProtestoEmDiasCorridosENegativacao) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setVencimento(dia(2027, 1, 10));
    t.setDiasDeProtesto(5);
    EXPECT_EQ(t.DataProtesto(), dia(2027, 1, 15));
    t.setDataProtesto(dia(2027, 1, 20));
    EXPECT_EQ(t.DiasDeProtesto(), 10);
    t.setTipoDiasNegativacao(diUteis);
    t.setDataNegativacao(dia(2027, 1, 16));  // Saturday moves to Monday
    EXPECT_EQ(t.DataNegativacao(), dia(2027, 1, 18));
    EXPECT_EQ(t.DiasDeNegativacao(), 6);
}

// The test bank accepts "1" but refuses "3", a two-character code and an empty code. Each refusal
// keeps the last accepted value, and the same holds for the generation code.
TEST(TTitulo, CodigosDeMoraEGeracao) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setCodigoMora("1");
    EXPECT_EQ(t.CodigoMora(), "1");
    EXPECT_EQ(erroDe([&] { t.setCodigoMora("3"); }), "Código de Mora/Juros informado não é permitido para este banco!");
    EXPECT_EQ(erroDe([&] { t.setCodigoMora("12"); }),
              "Código de Mora/Juros informado não é permitido para este banco!");
    EXPECT_EQ(erroDe([&] { t.setCodigoMora(""); }), "Código de Mora/Juros informado não é permitido para este banco!");
    EXPECT_EQ(t.CodigoMora(), "1");
    t.setCodigoGeracao("7");
    EXPECT_EQ(erroDe([&] { t.setCodigoGeracao("A"); }), "Código de Geração Inválido!");
    EXPECT_EQ(t.CodigoGeracao(), "7");
}

// Declares a carnê layout, so parcel limits are enforced. Imprimir records the individual-print
// index in force during the call, and GerarPDF fails on purpose.
class PrinterCarne : public TBoletoPrinterClass {
public:
    bool LayoutCarne() const override { return true; }
    void Imprimir() override { indice = IndiceImprimirIndividual; }
    void GerarPDF() override { throw EBoleto("falha"); }
    int indice = -2;
};

// Without a print component, any parcel is accepted. With a total of 6, parcel 7 is refused, and a
// total of 4 is refused because parcel 5 is already set. The second title sits at list index 1,
// and the index returns to -1 after printing and after a failed PDF.
TEST(TTitulo, ParcelasDoCarneEImpressaoIndividual) {
    Cenario c;
    TTitulo& t = c.titulo();
    t.setParcela(5);  // no print component: any value
    {
        PrinterCarne p;
        c.boleto.setBoletoPrinter(&p);
        EXPECT_EQ(p.Boleto(), &c.boleto);
        t.setTotalParcelas(6);
        EXPECT_EQ(erroDe([&] { t.setParcela(7); }),
                  "Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
        EXPECT_EQ(erroDe([&] { t.setTotalParcelas(4); }),
                  "Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
        TTitulo& segundo = c.titulo("124", "NF101");
        segundo.Imprimir();
        EXPECT_EQ(p.indice, 1);
        EXPECT_EQ(p.IndiceImprimirIndividual, -1);
        EXPECT_THROW(segundo.GerarPDF(), EBoleto);
        EXPECT_EQ(p.IndiceImprimirIndividual, -1);
    }
    EXPECT_EQ(c.boleto.BoletoPrinter(), nullptr) << "the link is cleared when the component goes";
    EXPECT_EQ(erroDe([&] { t.Imprimir(); }), "Nenhum componente \"BoletoPrinter\" associado");
}

// The checks stop at the first missing item, and some depend on the bank. After switching to
// Banestes, the missing account digit is no longer reported and the agency is asked for. Bradesco
// demands an agency digit, Itaú does not.
TEST(TBoleto, ChecarDadosObrigatoriosNaOrdem) {
    TBoleto b;
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "Nome do cedente não informado");
    b.Cedente().setNome("X");
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "Conta não informada");
    b.Cedente().setConta("1");
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "Dígito da conta não informado");
    b.Banco().setTipoCobranca(cobBanestes);
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "Agência não informada");
    b.Cedente().setAgencia("1");
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "CNPJ/CPF do cedente não informado");
    b.Banco().setTipoCobranca(cobBradesco);
    b.Cedente().setContaDigito("0");
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "Dígito da agência não informado");
    b.Banco().setTipoCobranca(cobItau);
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "CNPJ/CPF do cedente não informado");
    b.Cedente().setCNPJCPF("11.222.333/0001-81");
    EXPECT_EQ(erroDe([&] { b.ChecarDadosObrigatorios(); }), "(nenhum erro)");
}

// Messages are appended after existing lines. Negativation on 18 January is 10 calendar days after
// the due date of 8 January, and the payment limit on the 18th gives "10 dias".
TEST(TBoleto, MensagensPadroes) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setVencimento(dia(2027, 1, 8));
    t.setValorDocumento(*Money::parse("100.99"));
    t.setTipoDiasProtesto(diUteis);
    t.setDiasDeProtesto(1);
    t.setDataNegativacao(dia(2027, 1, 18));
    t.setValorAbatimento(*Money::parse("1234.5"));
    t.setValorDesconto(*Money::parse("2"));
    t.setDataDesconto(dia(2027, 1, 5));
    t.setValorDesconto2(*Money::parse("0.5"));
    t.setValorMoraJuros(*Money::parse("2.5"));
    t.setCodigoMoraJuros(cjTaxaMensal);
    t.setDataMoraJuros(dia(2027, 1, 8));
    t.setPercentualMulta(*Money::parse("2"));
    t.setDataLimitePagto(dia(2027, 1, 18));
    TStringList linhas{"já estava"};
    c.boleto.AdicionarMensagensPadroes(t, linhas);
    const TStringList esperado{
        "já estava",
        "Protestar no 1º dia útil após o vencimento",
        "Negativar em 10 dias corridos após o vencimento",
        "Conceder abatimento de R$ 1.234,50",
        "Conceder desconto de R$ 2,00 para pagamento até 05/01/2027",
        "Conceder desconto de R$ 0,50 por dia de antecipaçao",
        "Cobrar juros de 2,5% ao mês de atraso para pagamento após o vencimento.",
        "Multa de R$ 2,01 após o vencimento.",
        "Não Receber após 10 dias",
    };
    EXPECT_EQ(linhas, esperado);

    // With daily interest, a fixed fine and dated rebates, the lines name the dates. A payment
    // limit equal to the due date gives "após o Vencimento".
    t.setCodigoMoraJuros(cjValorDia);
    t.setDataMoraJuros(dia(2027, 1, 9));
    t.setMultaValorFixo(true);
    t.setDataMulta(dia(2027, 1, 9));
    t.setDataAbatimento(dia(2027, 1, 2));
    t.setDataLimitePagto(dia(2027, 1, 8));
    linhas.clear();
    c.boleto.AdicionarMensagensPadroes(t, linhas);
    EXPECT_EQ(linhas[2], "Conceder abatimento de R$ 1.234,50 para pagamento ate 02/01/2027");
    EXPECT_EQ(linhas[5], "Cobrar juros de R$ 2,50 por dia de atraso para pagamento a partir de 09/01/2027");
    EXPECT_EQ(linhas[6], "Cobrar multa de R$ 2,00 para pagamento a partir de 09/01/2027");
    EXPECT_EQ(linhas[7], "Não Receber após o Vencimento");

    // With default messages turned off, nothing is added to the cleared list.
    c.boleto.setImprimirMensagemPadrao(false);
    linhas.clear();
    c.boleto.AdicionarMensagensPadroes(t, linhas);
    EXPECT_TRUE(linhas.empty());
}

// Species are matched regardless of case ("dm" works like "DM"). In layout 400, unknown species
// such as "XX" and "ch" pass through unchanged. In 240 they become "99", while "ch" maps to "01".
TEST(TBancoClass, EspecieDocPorLayout) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    TBancoClass& b = c.boleto.Banco().BancoClass();
    const struct {
        const char* especie;
        const char* c400;
        const char* c240;
    } casos[] = {{"dm", "01", "02"}, {"NP", "02", "12"}, {"REC", "05", "99"}, {"CPR", "CPR", "25"},
                 {"XX", "XX", "99"}, {"OU", "99", "99"}, {"ch", "ch", "01"}};
    for (const auto& k : casos) {
        t.setEspecieDoc(k.especie);
        c.boleto.setLayoutRemessa(c400);
        EXPECT_EQ(b.ObterCodigoEspecieDoc(t), k.c400) << k.especie;
        c.boleto.setLayoutRemessa(c240);
        EXPECT_EQ(b.ObterCodigoEspecieDoc(t), k.c240) << k.especie;
    }
}

// The result is two 2-digit pairs. With a protest date, the second pair is the day count after the
// due date: 10 to 15 January gives "05". 10 January to 1 May is 111 days, too wide for two digits.
// A write-off date of 30 January gives 20.
TEST(TBancoClass, Instrucoes400) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    TBancoClass& b = c.boleto.Banco().BancoClass();
    t.setVencimento(dia(2027, 1, 10));
    t.setInstrucao1("0");
    t.setInstrucao2("7");
    EXPECT_EQ(b.ObterInstrucoes400(t), "0007");
    t.setDataProtesto(dia(2027, 1, 15));
    EXPECT_EQ(b.ObterInstrucoes400(t), "0605");
    t.setInstrucao1("9");
    EXPECT_EQ(b.ObterInstrucoes400(t), "0905");
    t.setDataProtesto(dia(2027, 5, 1));
    EXPECT_THROW(b.ObterInstrucoes400(t), EBoletoCampo) << "111 days do not fit two digits";
    t.setDataProtesto(Date{});
    t.setDataBaixa(dia(2027, 1, 30));
    EXPECT_EQ(b.ObterInstrucoes400(t), "0720");
}

// The mora code is "3" when there is no amount, "1" with an amount and "2" for a monthly value.
// The amount 0,33 fills 5 digits as "00033", while 1234.5678 does not fit. A fine date needs both
// a percentage and a due date, and a due date of 31 January gives 1 February.
TEST(TBancoClass, CodigosDeRemessa) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    TBancoClass& b = c.boleto.Banco().BancoClass();
    EXPECT_EQ(b.ObterCodigoMoraJuros(t), "3");
    t.setValorMoraJuros(Money::fromCents(33));
    EXPECT_EQ(b.ObterCodigoMoraJuros(t), "1");
    t.setCodigoMoraJuros(cjValorMensal);
    EXPECT_EQ(b.ObterCodigoMoraJuros(t), "2");
    EXPECT_EQ(b.ObterValorMoraJurosRemessa(5, t), "00033");
    t.setValorMoraJuros(*Money::parse("1234.5678"));
    EXPECT_THROW(b.ObterValorMoraJurosRemessa(5, t), EBoletoCampo);
    EXPECT_EQ(b.ObterDataMoraJuros(t, "ddmmyy"), "000000");
    EXPECT_EQ(b.ObterDataMulta(t, "ddmmyyyy"), "00000000");
    t.setPercentualMulta(*Money::parse("2"));
    EXPECT_EQ(b.ObterDataMulta(t, "ddmmyyyy"), "00000000") << "no due date: no day after it";
    t.setVencimento(dia(2027, 1, 31));
    EXPECT_EQ(b.ObterDataMulta(t, "ddmmyyyy"), "01022027");
    EXPECT_EQ(b.ObterCodigoMulta(t), "2");
    EXPECT_EQ(b.TipoDescontoToString(tdCancelamentoDesconto), "7");
    EXPECT_EQ(b.ObterTipoSacado(t), "01");
    t.Sacado().SacadoAvalista().setPessoa(pOutras);
    EXPECT_EQ(b.ObterTipoSacadoAvalista(t), "9");
}

// A two-character account digit "7X" is split: '7' is the account digit and 'X' the agency/account
// digit. The cedente's own agency/account field stays empty.
TEST(TBancoClass, DigitoAgenciaContaDeContaComDoisDigitosNaoAlteraOCedente) {
    Cenario c;
    c.boleto.Cedente().setContaDigito("7X");
    TBancoClass& b = c.boleto.Banco().BancoClass();
    EXPECT_EQ(b.ObterDigitoConta(), "7");
    EXPECT_EQ(b.ObterDigitoAgenciaConta(), "X");
    EXPECT_EQ(c.boleto.Cedente().DigitoVerificadorAgenciaConta(), "");
}

// The known code "06" maps to a catalogued type and description. The unknown "77" becomes
// toRetornoOutrasOcorrencias, keeps its raw code and is marked not catalogued.
TEST(TOcorrencia, CodigoDesconhecidoNuncaPassaPorOutro) {
    Cenario c;
    TTitulo& t = c.boleto.CriarTituloNaLista();
    TBancoClass& b = c.boleto.Banco().BancoClass();
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "02");
    b.DefinirOcorrencia(t, "06");
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), "06-Liquidação Normal");
    b.DefinirOcorrencia(t, "77");
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "77");
    EXPECT_FALSE(t.OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), "77 - Ocorrência não catalogada");
}

}  // namespace
}  // namespace boleto
