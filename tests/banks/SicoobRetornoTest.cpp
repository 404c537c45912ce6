// Sicoob returns: hand-made CNAB 240 and 400 files for the occurrences and
// reasons the real ones lack (codes that share a type each described by its
// own row), the bank's real files read through the engine, damaged copies
// refused with their line, the beneficiary check, and the code tables.
#include <gtest/gtest.h>

#include "BancoReal.h"
#include "ConferenciasTeste.h"
#include "SicoobCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace sicoob_teste;

namespace {

// Runs a return read on the scenario's engine. Callers get "(aceito)" when the file is accepted
// and the error text otherwise.
std::string mensagemDoErro(Cenario& c, const std::string& bytes) {
    return banco_teste::mensagemDoErro(c.boleto, bytes);
}

// Real bank files are looked up under banco_teste::pastaArquivosReais().
std::string real(const std::string& nome) {
    return (banco_teste::pastaArquivosReais() / nome).string();
}

// Expected occurrence of one title. motivos and textos run in parallel: the i-th reason code and
// its description.
struct Esperado {
    const char* nossoNumero;
    const char* codigo;
    TTipoOcorrencia tipo;
    const char* descricao;
    bool catalogada;
    std::vector<std::string> motivos;
    std::vector<std::string> textos;
};

void conferirOcorrencias(const TListadeBoletos& lista, const std::vector<Esperado>& esperados) {
    // ASSERT stops before the loop when the counts differ, so esperados is never indexed past its
    // end. Titles are matched to rows by order only.
    ASSERT_EQ(lista.Count(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lista.Count(); ++i) {
        const TTitulo& t = lista[i];
        const Esperado& e = esperados[static_cast<std::size_t>(i)];
        SCOPED_TRACE(t.NumeroDocumento());
        EXPECT_EQ(t.NossoNumero(), e.nossoNumero);
        EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), e.codigo);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), e.tipo);
        EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), e.descricao);
        EXPECT_EQ(t.OcorrenciaOriginal().Catalogada(), e.catalogada);
        EXPECT_EQ(t.MotivoRejeicaoComando(), e.motivos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), e.textos);
    }
}

// ---------------------------------------------------------------- own CNAB 240

TEST(SicoobRetorno240, OcorrenciasMotivosEValores) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-240.ret"));
    c.boleto.LerRetorno();
    // The layout is taken from the file, not preset: Cenario is built here without one.
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 43);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 16)) << "do header do lote, 200-207";
    const auto recebimentoTipo = toRetornoRecebimentoInstrucaoAlterarTipoCobranca;
    // 03 and 99 share toRetornoRegistroRecusado yet keep their own texts, and so do 40, 42 and 43.
    // Code 21 maps to the protest type but reads as a name change. The uncatalogued 77 gets the
    // generic text, and its reason falls back to "12 - Outros Motivos". The nine-digit nosso
    // número is kept whole.
    conferirOcorrencias(
        c.boleto.ListadeBoletos(),
        {
            {"0015759", "06", toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL", true, {"04"}, {"Compensação Eletrônica"}},
            {"0000002",
             "03",
             toRetornoRegistroRecusado,
             "03-COMANDO RECUSADO",
             true,
             {"08", "48"},
             {"Nosso Número Inválido", "CEP Inválido"}},
            {"0000003",
             "99",
             toRetornoRegistroRecusado,
             "99-REGISTRO RECUSADO",
             true,
             {"08"},
             {"Nosso Número Inválido"}},
            {"0000004",
             "19",
             toRetornoRecebimentoInstrucaoProtestar,
             "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO",
             true,
             {},
             {}},
            {"0000005", "21", toRetornoRecebimentoInstrucaoProtestar, "21-ALTERAÇÃO DE NOME DO SACADO", true, {}, {}},
            {"0000006", "40", recebimentoTipo, "40-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA", true, {}, {}},
            {"0000007", "42", recebimentoTipo, "42-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA", true, {}, {}},
            {"0000008", "43", recebimentoTipo, "43-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA", true, {}, {}},
            {"0000777",
             "17",
             toRetornoLiquidadoAposBaixaOuNaoRegistro,
             "17-LIQUIDAÇÃO APÓS BAIXA OU DE TÍTULO NÃO REGISTRADO",
             true,
             {"03"},
             {"Liquidação no Guichê de Caixa em Dinheiro"}},
            {"123456789",
             "02",
             toRetornoRegistroConfirmado,
             "02-CONFIRMAÇÃO ENTRADA TÍTULO",
             true,
             {"01"},
             {"Código do Banco Inválido"}},
            {"0000009",
             "28",
             toRetornoDebitoTarifas,
             "28-DÉBITO DE TARIFAS/CUSTAS",
             true,
             {"04"},
             {"Tarifa de Protesto"}},
            {"0000010",
             "77",
             toRetornoOutrasOcorrencias,
             "77 - Ocorrência não catalogada",
             false,
             {"12"},
             {"12 - Outros Motivos"}},
        });

    // The first title is a settlement, so it carries a channel (04) and its text.
    const TTitulo& pago = c.boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.Carteira(), "1");
    EXPECT_EQ(pago.NumeroDocumento(), "NF1234/01");
    EXPECT_EQ(pago.SeuNumero(), "NF1234-01");
    EXPECT_EQ(pago.Vencimento(), dia(2027, 1, 15)) << "ano com quatro dígitos";
    EXPECT_EQ(pago.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("2.50"));
    EXPECT_EQ(pago.CodigoLiquidacao(), "04");
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), "Compensação Eletrônica");
    EXPECT_EQ(pago.Sacado().Pessoa(), pJuridica);
    EXPECT_EQ(SomenteNumeros(pago.Sacado().CNPJCPF()), "12345678000195");
    EXPECT_EQ(pago.Sacado().NomeSacado(), "PADARIA SAO JOAO LTDA");
    EXPECT_EQ(pago.ValorMoraJuros(), reais("1.50"));
    EXPECT_EQ(pago.ValorDesconto(), reais("15"));
    EXPECT_EQ(pago.ValorAbatimento(), reais("5.25"));
    EXPECT_EQ(pago.ValorPago(), reais("1500.75")) << "U 78-92";
    // The fixture's amounts agree: 1500.75 − 15 discount − 5.25 rebate = 1480.50.
    EXPECT_EQ(pago.ValorRecebido(), reais("1480.50")) << "U 93-107, o crédito líquido";
    EXPECT_EQ(pago.ValorOutrasDespesas(), reais("1"));
    EXPECT_EQ(pago.ValorOutrosCreditos(), reais("0.50"));
    EXPECT_EQ(pago.DataOcorrencia(), dia(2027, 1, 14));
    EXPECT_EQ(pago.DataCredito(), dia(2027, 1, 15));
    const TTitulo& recusado = c.boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.Sacado().Pessoa(), pFisica);
    EXPECT_EQ(SomenteNumeros(recusado.Sacado().CNPJCPF()), "52998224725");
    // A refused command has no settlement channel and no credit date.
    EXPECT_EQ(recusado.CodigoLiquidacao(), "") << "só liquidações e baixas têm canal";
    EXPECT_EQ(recusado.CodigoLiquidacaoDescricao(), "");
    EXPECT_TRUE(recusado.DataCredito().isNull());
    // Index 11 is the uncatalogued 77, whose payer kind comes out as pOutras.
    EXPECT_EQ(c.boleto.ListadeBoletos()[11].Sacado().Pessoa(), pOutras);
}

// ---------------------------------------------------------------- own CNAB 400

TEST(SicoobRetorno400, OcorrenciasEValores) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 44);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    // CNAB 400 takes the credit date from the first detail instead of a batch header.
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2027, 1, 14)) << "do primeiro detalhe, 111-116";
    // Code 05 maps to toRetornoTransferenciaCarteiraBaixa with its own text. The 11-digit nosso
    // número is kept whole.
    conferirOcorrencias(
        c.boleto.ListadeBoletos(),
        {
            {"0015759", "06", toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL", true, {}, {}},
            {"0001234", "02", toRetornoRegistroConfirmado, "02-CONFIRMAÇÃO ENTRADA TÍTULO", true, {}, {}},
            {"12345678901", "05", toRetornoTransferenciaCarteiraBaixa, "05-LIQUIDAÇÃO SEM REGISTRO", true, {}, {}},
            {"0000003", "09", toRetornoBaixaSimples, "09-BAIXA DE TÍTULO", true, {}, {}},
            {"0000004", "99", toRetornoRegistroRecusado, "99-REGISTRO RECUSADO", true, {}, {}},
            {"0000005", "88", toRetornoOutrasOcorrencias, "88 - Ocorrência não catalogada", false, {}, {}},
        });
    const TTitulo& pago = c.boleto.ListadeBoletos()[0];
    // CNAB 400 gives carteira "000", where CNAB 240 gave "1".
    EXPECT_EQ(pago.Carteira(), "000");
    // SeuNumero comes back padded, so it is trimmed before comparing.
    EXPECT_EQ(Aparar(pago.SeuNumero()), "SEU-NF1234");
    EXPECT_EQ(pago.NumeroDocumento(), "NF1234");
    EXPECT_EQ(pago.DataOcorrencia(), dia(2027, 1, 14));
    EXPECT_EQ(pago.Vencimento(), dia(2027, 1, 15));
    EXPECT_EQ(pago.DataCredito(), dia(2027, 1, 15));
    EXPECT_EQ(pago.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("1.89")) << "tarifa em 182-188";
    EXPECT_EQ(pago.ValorOutrasDespesas(), reais("1"));
    EXPECT_EQ(pago.ValorAbatimento(), reais("5.25"));
    EXPECT_EQ(pago.ValorDesconto(), reais("15"));
    EXPECT_EQ(pago.ValorRecebido(), reais("1480.50"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("1.50"));
    EXPECT_EQ(pago.ValorOutrosCreditos(), reais("0.50"));
}

// Without LeCedenteRetorno the file must be the beneficiary's: document,
// cooperative and account with its digit, in both layouts; with it, the
// file's beneficiary is adopted.
TEST(SicoobRetorno, ConfereOCedenteSemLeCedente) {
    struct Caso {
        const char* nome;
        std::function<void(TCedente&)> mudar;
        const char* erro;
    };
    // The account messages show the configured account as 13 digits with its digit: 56733 and 9
    // give "0000000567339", 56732 and 8 give "0000000567328". The backslash in "CNPJ\CPF" is part
    // of the message.
    const Caso casos[] = {
        {"outro documento", [](TCedente& c) { c.setCNPJCPF("11444777000161"); }, "CNPJ\\CPF do arquivo inválido"},
        {"outra cooperativa", [](TCedente& c) { c.setAgencia("3070"); },
         "Agencia do arquivo 3069 inválida, config 3070"},
        {"outra conta", [](TCedente& c) { c.setConta("56733"); }, "inválida, config 0000000567339"},
        {"outro dígito", [](TCedente& c) { c.setContaDigito("8"); }, "inválida, config 0000000567328"},
    };
    for (const char* arquivo : {"retorno-240.ret", "retorno-400.ret"}) {
        SCOPED_TRACE(arquivo);
        const std::string bytes = lerArquivo(dados(arquivo));
        {
            Cenario c;
            EXPECT_EQ(mensagemDoErro(c, bytes), "(aceito)");
            // Accepting the file leaves the engine's beneficiary as configured, with mixed case
            // and accent.
            EXPECT_EQ(c.boleto.Cedente().Nome(), "Cobrantex Comércio Ltda") << "o cedente do motor fica";
        }
        for (const Caso& caso : casos) {
            Cenario c;
            caso.mudar(c.boleto.Cedente());
            const std::string erro = mensagemDoErro(c, bytes);
            EXPECT_NE(erro.find(caso.erro), std::string::npos) << caso.nome << ": " << erro;
            // A refused file leaves no titles in the list.
            EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
        }
        Cenario c;
        c.boleto.Cedente().setCNPJCPF("11444777000161");
        // With LeCedenteRetorno the wrong CNPJ is overwritten: name, document, cooperative and
        // digit all come from the file, the name upper-cased without accent.
        c.boleto.setLeCedenteRetorno(true);
        EXPECT_EQ(mensagemDoErro(c, bytes), "(aceito)");
        EXPECT_EQ(c.boleto.Cedente().Nome(), "COBRANTEX COMERCIO LTDA");
        EXPECT_EQ(SomenteNumeros(c.boleto.Cedente().CNPJCPF()), "11222333000181");
        EXPECT_EQ(c.boleto.Cedente().Agencia(), "3069");
        EXPECT_EQ(c.boleto.Cedente().ContaDigito(), "9");
    }
}

// Reading numbers longer than the bank's seven digits keeps them whole and
// leaves the bank's sizes as they were: the next remittance still writes
// seven digits and their check digit.
TEST(SicoobRetorno, LeituraNaoMudaOTamanhoDoNossoNumero) {
    for (const char* arquivo : {"retorno-240.ret", "retorno-400.ret"}) {
        Cenario c(c400);
        c.boleto.setNomeArqRetorno(dados(arquivo));
        // The files hold nosso números of 9 and 11 digits. Afterwards the bank's maximum must
        // still be 7.
        c.boleto.LerRetorno();
        EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 7);
        // The titles read are dropped and the layout set again, so the remittance holds only the
        // new title.
        c.boleto.ListadeBoletos().Clear();
        c.boleto.setLayoutRemessa(c400);
        c.titulo("1", "15759", dia(2027, 1, 10), reais("100"));
        EXPECT_EQ(campo(gerar(c).linhas[1], 63, 12), "000000157595") << arquivo;
    }
}

// Another bank's file is refused by its own header, never read at these
// positions.
TEST(SicoobRetorno, ArquivoDeOutroBanco) {
    std::string bytes = lerArquivo(dados("retorno-400.ret"));
    // Index 76 is position 77, where a CNAB 400 header holds the bank code "756". Writing 341
    // makes it another bank's file.
    bytes.replace(76, 3, "341");
    Cenario c;
    EXPECT_EQ(mensagemDoErro(c, bytes), "Arquivo de retorno de banco diferente do Cedente");
}

// ---------------------------------------------------------------- real files

// The bank's real files read by the engine; the digits in them are the ones
// the engine computes for the same cooperative, code and number.
TEST(SicoobRetornoReal, ArquivosDoBancoSaoLidos) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    {
        Cenario c;
        // The real files belong to other beneficiaries, so the file's beneficiary is adopted
        // instead of compared.
        c.boleto.setLeCedenteRetorno(true);
        c.boleto.setNomeArqRetorno(real("756-cnab400-br_boleto-sicoob.ret"));
        c.boleto.LerRetorno();
        ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 5);
        EXPECT_EQ(c.boleto.Cedente().Nome(), "EMPRESA EMITENTE PROD. LTDA -") << "o nome, não o código (32-39)";
        const TTitulo& t = c.boleto.ListadeBoletos()[0];
        EXPECT_EQ(t.NossoNumero(), "0015759");
        EXPECT_EQ(t.ValorDocumento(), reais("400"));
        EXPECT_EQ(t.ValorDesconto(), reais("10"));
        EXPECT_EQ(t.ValorRecebido(), reais("390"));
        EXPECT_EQ(t.ValorDespesaCobranca(), reais("1.89"));
        const char* digitos[] = {"5", "6", "1", "7", "0"};  // position 74 of each detail
        // A separate engine with beneficiary code 5547 computes the digit of each number read. The
        // date and value are the same for all five, so only the number varies.
        Cenario calculo;
        calculo.boleto.Cedente().setCodigoCedente("5547");
        for (int i = 0; i < 5; ++i) {
            TTitulo& titulo =
                calculo.titulo("1", c.boleto.ListadeBoletos()[i].NossoNumero(), dia(2016, 9, 16), reais("1"));
            EXPECT_EQ(calculo.boleto.Banco().CalcularDigitoVerificador(titulo), digitos[i]) << i;
        }
    }
    {
        Cenario c;
        c.boleto.setLeCedenteRetorno(true);
        c.boleto.setNomeArqRetorno(real("756-cnab240-opencnabphp-sicoob-example.ret"));
        c.boleto.LerRetorno();
        ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 5);
        EXPECT_EQ(c.boleto.NumeroArquivo(), 2);
        const TTitulo& t = c.boleto.ListadeBoletos()[0];
        EXPECT_EQ(t.NossoNumero(), "0000501");
        EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "11");
        EXPECT_EQ(t.Vencimento(), dia(2018, 12, 10));
        EXPECT_EQ(t.ValorDocumento(), reais("6"));
        // The third title's reason comes back as the single code "09".
        EXPECT_EQ(c.boleto.ListadeBoletos()[2].MotivoRejeicaoComando(), std::vector<std::string>{"09"});
    }
}

// Files that are not the bank's returns, and the two damaged ones, are
// refused with the reason; nothing is read from them.
TEST(SicoobRetornoReal, DanificadosERemessasSaoRecusados) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    // One engine reads every file in turn. The final count shows that none of the refused files
    // left titles behind.
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    // Every real file of the bank counts all its records in the file trailer
    // (10 of 10, 14 of 14); this one, with a bank named "NOME DO BANCO",
    // counts 12 of its 14.
    EXPECT_EQ(mensagemDoErro(c, lerArquivo(real("756-cnab240-br_boleto-padrao240.ret"))),
              "Linha 14 do arquivo de retorno: a quantidade de registros do arquivo (posições 24-29) informa "
              "\"000012\" mas o arquivo tem 14. O arquivo foi alterado ou corrompido; peça ao banco um novo "
              "arquivo.");
    // Header and batch header lost 17 columns in the beneficiary's name: the
    // return mark of position 143 reads "0".
    const std::string deslocado = mensagemDoErro(c, lerArquivo(real("756-cnab240-brcobranca-CNAB240SICOOB.RET")));
    // Only the start of the message is pinned, since it goes on with the details of the shift.
    EXPECT_NE(deslocado.find("Não é um arquivo de Retorno de cobrança com layout CNAB240"), std::string::npos);
    for (const char* remessa :
         {"756-cnab240-remessa-br_boleto-sicoob.rem", "756-cnab240-remessa-brcobranca-remessa-bancoob-cnab240.rem",
          "756-cnab400-remessa-brcobranca-remessa-sicoob-cnab400.rem"}) {
        const std::string erro = mensagemDoErro(c, lerArquivo(real(remessa)));
        EXPECT_NE(erro.find("Não é um arquivo de Retorno de cobrança"), std::string::npos) << erro;
    }
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
}

// ---------------------------------------------------------------- damaged

using banco_teste::Dano;

// The bank's real CNAB 240 return (14 lines: headers, 5 T/U pairs,
// trailers) with one kind of damage each.
TEST(SicoobRetornoDanificado, Cnab240RealRecusadoComALinha) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string original = lerArquivo(real("756-cnab240-opencnabphp-sicoob-example.ret"));
    const std::string sequencial = "número sequencial";
    const std::vector<Dano> danos = {
        {"segmento T apagado", [](auto& l) { l.erase(l.begin() + 4); }, sequencial.c_str(), 5},
        {"segmento U apagado", [](auto& l) { l.erase(l.begin() + 3); }, sequencial.c_str(), 4},
        {"segmento repetido", [](auto& l) { l.insert(l.begin() + 3, l[3]); }, sequencial.c_str(), 5},
        {"dois U trocados", [](auto& l) { std::swap(l[3], l[5]); }, sequencial.c_str(), 4},
        {"U antes do seu T",
         [](auto& l) {
             std::swap(l[2], l[3]);
             l[2].replace(8, 5, "00001");
             l[3].replace(8, 5, "00002");
         },
         "segmento U que não vem logo depois do seu segmento T", 3},
        {"coluna perdida", [](auto& l) { l[4].erase(99, 1); }, "termina em branco", 5},
        {"dois arquivos juntos",
         [](auto& l) {
             const auto copia = l;
             l.insert(l.end(), copia.begin(), copia.end());
         },
         "trailer de arquivo (registro 9) antes do fim", 14},
        {"trailer do lote mudado", [](auto& l) { l[12].replace(17, 6, "000010"); }, "registros do lote", 13},
        {"trailer do arquivo mudado", [](auto& l) { l[13].replace(23, 6, "000012"); }, "registros do arquivo", 14},
        {"data que não é data", [](auto& l) { l[3].replace(137, 8, "31022018"); }, "data inválida \"31022018\"", 4},
        {"valor que não é número", [](auto& l) { l[2].replace(81, 15, "0000000000006X0"); }, "ValorDocumento", 3},
    };
    banco_teste::conferirDanos<Cenario>(original, danos);
}

TEST(SicoobRetornoDanificado, Cnab400RealRecusadoComALinha) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string original = lerArquivo(real("756-cnab400-br_boleto-sicoob.ret"));
    const std::string sequencial = "número sequencial";
    const std::vector<Dano> danos = {
        {"linha apagada", [](auto& l) { l.erase(l.begin() + 3); }, sequencial.c_str(), 4},
        {"linha repetida", [](auto& l) { l.insert(l.begin() + 3, l[3]); }, sequencial.c_str(), 5},
        {"linhas trocadas", [](auto& l) { std::swap(l[3], l[4]); }, sequencial.c_str(), 4},
        {"coluna a mais", [](auto& l) { l[2].insert(99, "0"); }, "401 posições", 3},
        {"dois arquivos juntos",
         [](auto& l) {
             const auto copia = l;
             l.insert(l.end(), copia.begin(), copia.end());
         },
         "trailer (registro 9) antes do fim", 7},
        {"data que não é data", [](auto& l) { l[3].replace(146, 6, "310216"); }, "data inválida \"310216\"", 4},
        {"tarifa que não é número", [](auto& l) { l[3].replace(181, 7, "00002X9"); }, "ValorDespesaCobranca", 4},
    };
    banco_teste::conferirDanos<Cenario>(original, danos);
}

// ---------------------------------------------------------------- tables

// Codes that share a type are each described by their own row, in both
// layouts; a type gives its first code.
TEST(SicoobTabelas, Ocorrencias) {
    // Both layouts must give the same tables.
    for (TLayoutRemessa layout : {c400, c240}) {
        Cenario c(layout);
        TBancoClass& b = c.boleto.Banco().BancoClass();
        for (const auto& [codigo, descricao] : {std::pair{3, "03-COMANDO RECUSADO"},
                                                {99, "99-REGISTRO RECUSADO"},
                                                {19, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
                                                {21, "21-ALTERAÇÃO DE NOME DO SACADO"},
                                                {40, "40-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA"},
                                                {42, "42-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA"},
                                                {43, "43-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA"},
                                                {17, "17-LIQUIDAÇÃO APÓS BAIXA OU DE TÍTULO NÃO REGISTRADO"},
                                                {7, "07-CONFIRMAÇÃO INSTRUÇÃO DE DESCONTO"},
                                                {98, "98-DESPESAS DE CUSTAS ANTECIPADAS"}}) {
            EXPECT_TRUE(b.ConheceOcorrencia(codigo)) << codigo;
            EXPECT_EQ(b.DescricaoOcorrencia(codigo), descricao);
        }
        // 98 maps to toRetornoProtestado. 50 is unknown, so it gets the generic type and
        // ConheceOcorrencia is false.
        EXPECT_EQ(b.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
        EXPECT_EQ(b.CodOcorrenciaToTipo(21), toRetornoRecebimentoInstrucaoProtestar);
        EXPECT_EQ(b.CodOcorrenciaToTipo(43), toRetornoRecebimentoInstrucaoAlterarTipoCobranca);
        EXPECT_EQ(b.CodOcorrenciaToTipo(98), toRetornoProtestado);
        EXPECT_EQ(b.CodOcorrenciaToTipo(50), toRetornoOutrasOcorrencias);
        EXPECT_FALSE(b.ConheceOcorrencia(50));
        // A type shared by several codes returns its first code: toRetornoRegistroRecusado gives
        // "03", not "99", and the alteration type gives "40".
        for (const auto& [tipo, codigo] : {std::pair{toRetornoRegistroRecusado, "03"},
                                           {toRetornoRecebimentoInstrucaoProtestar, "19"},
                                           {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "40"},
                                           {toRetornoDebitoEmConta, "20"},
                                           {toRetornoNomeSacadoAlterado, "21"},
                                           {toRetornoDebitoCustasAntecipadas, "98"},
                                           {toRetornoBaixaTransferenciaParaDesconto, "07"},
                                           {toRetornoDespesasProtesto, "96"}})
            EXPECT_EQ(b.TipoOCorrenciaToCod(tipo), codigo) << tipo;
        EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), "20-DÉBITO EM CONTA");
    }
}

TEST(SicoobTabelas, Motivos) {
    Cenario c;
    TBancoClass& b = c.boleto.Banco().BancoClass();
    // The description depends on the type as well as the code. 20 under toRetornoLiquidado has no
    // row and falls back to "20 - Outros Motivos", while under toRetornoDebitoTarifas it has its
    // own text.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 0), "Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 3), "Código do Segmento Inválido");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlteracaoDadosRejeitados, 99),
              "Rejeição da alteração do número do título dado pelo cedente");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 90), "90 - Outros Motivos")
        << "o banco não tem o 90";
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixaSimples, 33), "Liquidação na Internet (Home banking)");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoTransferenciaCarteira, 9), "Comandada Banco");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 20), "20 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 20),
              "Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco");
    // A non-numeric reason like "AF" gets "Motivo inválido" rather than the generic fallback.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, std::string("AF")), "Motivo inválido");
}

// Movement codes of both layouts, and a code read back into its instruction.
TEST(SicoobTabelas, MovimentosDeRemessa) {
    struct Caso {
        TTipoOcorrencia tipo;
        const char* c240;
        const char* c400;
    };
    // The two layouts differ per instruction. toRemessaConcederDesconto is "07" in CNAB 240 and
    // "01" in CNAB 400, while toRemessaDispensarJuros is "01" in CNAB 240 and "11" in CNAB 400.
    for (const Caso& caso :
         {Caso{toRemessaRegistrar, "01", "01"}, Caso{toRemessaBaixar, "02", "02"},
          Caso{toRemessaConcederDesconto, "07", "01"}, Caso{toRemessaCancelarDesconto, "08", "01"},
          Caso{toRemessaCancelarInstrucaoProtesto, "11", "01"}, Caso{toRemessaDispensarJuros, "01", "11"},
          Caso{toRemessaAlterarNumeroControle, "01", "08"}, Caso{toRemessaOutrasOcorrencias, "31", "31"},
          Caso{toRemessaBaixaporPagtoDiretoCedente, "01", "34"}, Caso{toRemessaAlterarDadosPagador, "01", "12"},
          Caso{toRemessaProtestar, "09", "09"}}) {
        Cenario c240_(c240), c400_(c400);
        EXPECT_EQ(c240_.boleto.Banco().TipoOcorrenciaToCodRemessa(caso.tipo), caso.c240) << caso.tipo;
        EXPECT_EQ(c400_.boleto.Banco().TipoOcorrenciaToCodRemessa(caso.tipo), caso.c400) << caso.tipo;
    }
    Cenario c;
    EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(34), toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(12), toRemessaAlterarDadosPagador);
    // 7 reads back as toRemessaRegistrar, not as a discount instruction.
    EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(7), toRemessaRegistrar);
    EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
}

}  // namespace
