// Santander returns: hand-made CNAB 240 and 400 files for the occurrences and
// reasons the real ones lack, the real files of the bank read through the
// engine, damaged copies refused with their line, and the code tables.
#include <gtest/gtest.h>

#include <map>

#include "BancoReal.h"
#include "ConferenciasTeste.h"
#include "SantanderCenario.h"
#include "boleto/ArquivoRetorno.h"
#include "boleto/LeitorRetorno.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace santander_teste;

namespace {

// Wraps the shared helper so tests here can pass a Cenario. The bytes are fed to the scenario's
// boleto, and the helper returns either the error text or "(aceito)" when reading succeeds.
std::string mensagemDoErro(Cenario& c, const std::string& bytes) {
    return banco_teste::mensagemDoErro(c.boleto, bytes);
}

// Builds the path of a bank file in the shared real-files folder. Only tests that begin with
// BANCO_EXIGE_ARQUIVOS_REAIS call it.
std::string real(const std::string& nome) {
    return (banco_teste::pastaArquivosReais() / nome).string();
}

// True for the five settlement types. Code 17 maps to a different type in each layout (after baixa
// in CNAB 240, in cartório in CNAB 400), so checking membership in this set lets one assertion
// cover both layouts.
bool liquidacao(TTipoOcorrencia tipo) {
    return tipo == toRetornoLiquidado || tipo == toRetornoLiquidadoPorConta ||
           tipo == toRetornoLiquidadoSaldoRestante || tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro ||
           tipo == toRetornoLiquidadoEmCartorio;
}

// One expected title: the occurrence code as the bank wrote it, the type and description it maps
// to, and the reason codes paired index by index with their texts.
struct Esperado {
    const char* codigo;
    TTipoOcorrencia tipo;
    const char* descricao;
    std::vector<std::string> motivos;
    std::vector<std::string> textos;
};

// Compares titles with expectations in file order. ASSERT_EQ on the count returns from this helper
// before the loop, so the loop never indexes past either list.
void conferirOcorrencias(const TListadeBoletos& lista, const std::vector<Esperado>& esperados) {
    ASSERT_EQ(lista.Count(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lista.Count(); ++i) {
        const TTitulo& t = lista[i];
        const Esperado& e = esperados[static_cast<std::size_t>(i)];
        // Tags every failure inside the loop with the title's document number, so a mismatch names
        // the title and not only its index.
        SCOPED_TRACE(t.NumeroDocumento());
        EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), e.codigo);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), e.tipo);
        EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), e.descricao);
        EXPECT_EQ(t.MotivoRejeicaoComando(), e.motivos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), e.textos);
    }
}

// ---------------------------------------------------------------- own CNAB 240

TEST(SantanderRetorno240, OcorrenciasMotivosEValores) {
    // A default Cenario. LerRetorno detects the layout from the file itself, which the next check
    // confirms is c240.
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-240.ret"));
    c.boleto.LerRetorno();
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 43);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    // Eleven rows in file order. Codes 03 and 26 carry rejection reasons looked up by code, e.g.
    // "08" gives "Nosso numero invalido". Settlement codes 06 to 17 carry channel reasons whose
    // text starts with the code. Occurrence 99 is not catalogued, so it gets
    // toRetornoOutrasOcorrencias and "99 - Ocorrência não catalogada". Reason 99 of occurrence 26
    // falls back to "99 - Outros Motivos".
    conferirOcorrencias(
        c.boleto.ListadeBoletos(),
        {
            {"02", toRetornoRegistroConfirmado, "02-Entrada Tít.Confirmada", {}, {}},
            {"03",
             toRetornoRegistroRecusado,
             "03-Entrada Tít.Rejeitada",
             {"08", "48"},
             {"Nosso numero invalido", "CEP invalido"}},
            {"06", toRetornoLiquidado, "06-Liquidação", {"04"}, {"04-Compensação eletrônica"}},
            {"07", toRetornoLiquidadoPorConta, "07-Liquidação por Conta", {"03"}, {"03-No próprio banco"}},
            {"08", toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo", {"02"}, {"02-Por conta"}},
            {"17",
             toRetornoLiquidadoAposBaixaOuNaoRegistro,
             "17-Liq. Após Baixa/Liq.Tít. não Registrado",
             {"05"},
             {"05-Compensação convencional"}},
            {"09", toRetornoBaixaAutomatica, "09-Baixa Automática", {"10"}, {"10 - Outros Motivos"}},
            {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido Pelo Sacado", {}, {}},
            {"24", toRetornoRetiradoDeCartorio, "24-Retirada de Cartório/Manutenção em Carteira", {}, {}},
            {"99", toRetornoOutrasOcorrencias, "99 - Ocorrência não catalogada", {}, {}},
            {"26",
             toRetornoInstrucaoRejeitada,
             "26-Instrução Rejeitada",
             {"37", "99"},
             {"Codigo para protesto invalido", "99 - Outros Motivos"}},
        });

    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    const TTitulo& entrada = lista[0];
    // CNAB 240 keeps the check digit, giving 13 characters. The real-files test checks 13 for CNAB
    // 240 and 12 for CNAB 400.
    EXPECT_EQ(entrada.NossoNumero(), "0000000020010") << "número e dígito, como o arquivo traz";
    EXPECT_EQ(entrada.Carteira(), "5");
    EXPECT_EQ(entrada.NumeroDocumento(), "NF-2001");
    // SeuNumero keeps its trailing blanks: the 9 characters read plus 16 spaces make the
    // 25-position field.
    EXPECT_EQ(entrada.SeuNumero(), "NF2001-01" + std::string(16, ' '));
    EXPECT_EQ(entrada.Vencimento(), dia(2027, 1, 10));
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(entrada.ValorDespesaCobranca(), reais("2.61"));
    EXPECT_EQ(entrada.Sacado().Pessoa(), pJuridica);
    // A legal person's document is read as 15 digits with a leading zero. The natural person in
    // lista[1] keeps an 11-digit CPF.
    EXPECT_EQ(entrada.Sacado().CNPJCPF(), "012345678000195");
    EXPECT_EQ(entrada.Sacado().NomeSacado(), "PADARIA SAO JOAO LTDA");
    // An entry confirmation carries no credit date, so DataCredito stays null.
    EXPECT_TRUE(entrada.DataCredito().isNull());
    EXPECT_EQ(lista[1].Sacado().Pessoa(), pFisica);
    EXPECT_EQ(lista[1].Sacado().CNPJCPF(), "52998224725");

    // Settled with interest: the amount paid is ValorPago, and the title's
    // value becomes the larger of the two.
    const TTitulo& pago = lista[2];
    // The 1501.25 paid includes 0.50 of interest, i.e. 1500.75 plus 0.50. ValorPago, ValorRecebido
    // and ValorDocumento all read 1501.25.
    EXPECT_EQ(pago.ValorPago(), reais("1501.25"));
    EXPECT_EQ(pago.ValorRecebido(), reais("1501.25"));
    EXPECT_EQ(pago.ValorDocumento(), reais("1501.25"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.DataOcorrencia(), dia(2026, 12, 15));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 16));
    // Paid in part: the title keeps its value.
    EXPECT_EQ(lista[4].ValorDocumento(), reais("200"));
    EXPECT_EQ(lista[4].ValorPago(), reais("80"));

    // Index 9 is the code 99 row. It stays uncatalogued, and CodigoBanco keeps the code as read.
    EXPECT_FALSE(lista[9].OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(lista[9].OcorrenciaOriginal().CodigoBanco(), "99") << "nunca \"02\"";
    // Indices 2 to 5 hold codes 06, 07, 08 and 17, which must all be settlements.
    for (int i : {2, 3, 4, 5}) EXPECT_TRUE(liquidacao(lista[i].OcorrenciaOriginal().Tipo())) << i;
}

// ---------------------------------------------------------------- own CNAB 400

TEST(SantanderRetorno400, OcorrenciasMotivosEValores) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    // The same own-scenario reading, this time detecting the 400-column layout.
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 43);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    // The credit date in the CNAB 400 header equals the file date in this file.
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 15));
    // Eight rows. CNAB 400 reasons are three-digit codes whose text carries the code. "01A" is not
    // numeric, so its text is "Motivo inválido", and 300 is not in the table, so it gets "300 -
    // Outros Motivos". Occurrence 51 has no CNAB 400 row and falls to Outras. Here 35 is the DDA
    // code, 17 is settlement in cartório and 24 is Custas de Cartório, unlike CNAB 240.
    conferirOcorrencias(
        c.boleto.ListadeBoletos(),
        {
            {"02", toRetornoRegistroConfirmado, "02-Entrada Tít.Confirmada", {}, {}},
            {"03",
             toRetornoRegistroRecusado,
             "03-Entrada Tít.Rejeitada",
             {"017", "048"},
             {"017-CODIGO DA AGENCIA COBRADORA NAO NUMERICA", "048-CARNE COM PARCELAS COM ERRO"}},
            {"06", toRetornoLiquidado, "06-Liquidação", {}, {}},
            {"17", toRetornoLiquidadoEmCartorio, "17-Liquidado em Cartório", {}, {}},
            {"51", toRetornoOutrasOcorrencias, "51 - Ocorrência não catalogada", {}, {}},
            {"35", toRetornoTituloDDAReconhecidoPagador, "35-Título DDA Reconhecido Pelo Sacado", {}, {}},
            {"03",
             toRetornoRegistroRecusado,
             "03-Entrada Tít.Rejeitada",
             {"300", "01A"},
             {"300 - Outros Motivos", "Motivo inválido"}},
            {"24", toRetornoCustasCartorio, "24-Custas de Cartório", {}, {}},
        });

    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    const TTitulo& entrada = lista[0];
    // CNAB 400 drops the check digit: seven digits are left-padded with zeros to twelve.
    EXPECT_EQ(entrada.NossoNumero(), "000000003001") << "sete dígitos, sem o dígito, completados a 12";
    EXPECT_EQ(entrada.Carteira(), "5");
    EXPECT_EQ(entrada.NumeroDocumento(), "NF-3001");
    EXPECT_EQ(entrada.SeuNumero(), "NF3001-01" + std::string(16, ' '));
    EXPECT_EQ(entrada.DataOcorrencia(), dia(2026, 12, 15));
    EXPECT_EQ(entrada.Vencimento(), dia(2027, 1, 10));
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(entrada.ValorDespesaCobranca(), reais("2.61"));
    EXPECT_EQ(entrada.EspecieDoc(), "DM");
    // The aceite letter of each title becomes atNao or atSim, and lista[1] reads the other value.
    EXPECT_EQ(entrada.Aceite(), atNao);
    EXPECT_EQ(entrada.Sacado().NomeSacado(), "PADARIA SAO JOAO LTDA");
    EXPECT_EQ(lista[1].Aceite(), atSim);
    EXPECT_EQ(lista[1].EspecieDoc(), "NP");

    // The Part's example: interest of 1,50 and 0,50 read as 2,00.
    const TTitulo& pago = lista[2];
    // Two interest fields, 1,50 and 0,50, are summed into ValorMoraJuros = 2,00.
    EXPECT_EQ(pago.ValorMoraJuros(), reais("2"));
    EXPECT_EQ(pago.ValorRecebido(), reais("1500.75"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("2.50"));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 16));
    // lista[3] comes from another wallet (carteira 4), is a DS and carries 15 of other expenses.
    EXPECT_EQ(lista[3].Carteira(), "4");
    EXPECT_EQ(lista[3].EspecieDoc(), "DS");
    EXPECT_EQ(lista[3].ValorOutrasDespesas(), reais("15"));
    // One species per title, in file order, across all eight titles of the file.
    const char* especies[] = {"DM", "NP", "DM", "DS", "LS", "BDP", "BCC", "DM"};
    for (int i = 0; i < lista.Count(); ++i) EXPECT_EQ(lista[i].EspecieDoc(), especies[i]) << i;
}

// ---------------------------------------------------------------- beneficiary

TEST(SantanderRetorno, ConfereOCedenteSemLeCedente) {
    // Each own file is checked four ways, each on a fresh scenario, so no check inherits the state
    // of the one before.
    for (const char* arquivo : {"retorno-240.ret", "retorno-400.ret"}) {
        SCOPED_TRACE(arquivo);
        const std::string bytes = lerArquivo(dados(arquivo));
        Cenario certo;
        EXPECT_EQ(mensagemDoErro(certo, bytes), "(aceito)");
        // When LeCedenteRetorno is off, accepting the file leaves the configured beneficiary code
        // untouched.
        EXPECT_EQ(certo.boleto.Cedente().CodigoCedente(), "7401949") << "sem LeCedenteRetorno o cedente fica";

        // An account that differs from the file makes reading fail at the beneficiary check.
        Cenario conta;
        conta.boleto.Cedente().setConta("13002863");
        EXPECT_NE(mensagemDoErro(conta, bytes).find("não correspondem aos dados do Cedente"), std::string::npos);
        Cenario documento;
        // A different CNPJ fails at the document check, and no title is kept, so the count is 0.
        documento.boleto.Cedente().setCNPJCPF("11444777000161");
        EXPECT_NE(mensagemDoErro(documento, bytes).find("não corresponde aos dados do Cedente"), std::string::npos);
        EXPECT_EQ(documento.boleto.ListadeBoletos().Count(), 0);

        // With LeCedenteRetorno on, the file's beneficiary replaces the configured "99999". The
        // account is zero-padded to 11 digits, and the digit and agency are read from the header.
        Cenario adota;
        adota.boleto.Cedente().setConta("99999");
        adota.boleto.setLeCedenteRetorno(true);
        EXPECT_EQ(mensagemDoErro(adota, bytes), "(aceito)");
        EXPECT_EQ(adota.boleto.Cedente().Conta(), "00013002862");
        EXPECT_EQ(adota.boleto.Cedente().ContaDigito(), "5");
        EXPECT_EQ(adota.boleto.Cedente().Agencia(), "3163");
    }
}

// Bank number 353 (Banco Santander Brasil) in a CNAB 400 header is read by
// this layout; another bank's header is refused by name.
TEST(SantanderRetorno, CabecalhoDoBanco353EDeOutroBanco) {
    // Offset 76 of a CNAB 400 header is where the bank number is overwritten, covering columns 77
    // to 79.
    std::string bytes = lerArquivo(dados("retorno-400.ret"));
    bytes.replace(76, 3, "353");
    Cenario semLer;
    // With LeCedenteRetorno off, the header bank differs from the scenario's bank, so reading is
    // refused by name.
    EXPECT_EQ(mensagemDoErro(semLer, bytes), "Arquivo de retorno de banco diferente do Cedente");
    Cenario c;
    // With LeCedenteRetorno on, bank 353 is taken from the header, the scenario switches to
    // cobSantander, and all eight titles are read.
    c.boleto.setLeCedenteRetorno(true);
    EXPECT_EQ(mensagemDoErro(c, bytes), "(aceito)");
    EXPECT_EQ(c.boleto.Banco().TipoCobranca(), cobSantander);
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 8);

    // Given straight to the Santander readers, a header of bank 237 is refused.
    for (const auto& [arquivo, posicao, mensagem] :
         {std::tuple{"retorno-400.ret", 76, "SANT.RETnão é um arquivo de retorno do Santander"},
          std::tuple{"retorno-240.ret", 0, "SANT.RETnão é um arquivo de retorno do banco\r\nSantander"}}) {
        std::string outro = lerArquivo(dados(arquivo));
        outro.replace(static_cast<std::size_t>(posicao), 3, "237");
        Cenario d;
        d.boleto.setNomeArqRetorno("SANT.RET");
        // preparar turns the bytes into an ArquivoRetorno with a detected layout. Calling
        // LerRetorno240 or LerRetorno400 directly bypasses the bank dispatch, so each reader's own
        // header check runs.
        const ArquivoRetorno a = LeitorRetorno::preparar(outro, "SANT.RET");
        RetornoResultado resultado(d.boleto);
        try {
            if (a.Layout() == c240)
                d.santander().LerRetorno240(a, resultado);
            else
                d.santander().LerRetorno400(a, resultado);
            // Reached only when the reader did not throw.
            ADD_FAILURE() << "aceitou o cabeçalho do banco 237";
        } catch (const EBoleto& e) {
            // The whole what() text must match, not just a fragment of it.
            EXPECT_EQ(std::string(e.what()), mensagem);
        }
    }
}

// Reading never changes the bank's sizes: a remittance after a return still
// pads the nosso número to twelve digits.
TEST(SantanderRetorno, LeituraNaoMudaOTamanhoDoNossoNumero) {
    // A scenario built in CNAB 240, so the later remittance uses that layout.
    Cenario c(c240);
    EXPECT_EQ(mensagemDoErro(c, lerArquivo(dados("retorno-240.ret"))), "(aceito)");
    std::string danificado = lerArquivo(dados("retorno-240.ret"));
    // With lines of 240 columns plus two bytes of line end, offset 242*2+77 is column 78 of the
    // third line. That is the field the damage test below calls ValorDocumento, and writing a
    // non-digit there makes this second read fail.
    danificado.replace(242 * 2 + 77, 15, "00000000000X000");
    EXPECT_NE(mensagemDoErro(c, danificado), "(aceito)");
    // Neither the successful read nor the failed one changes the maximum nosso número size, which
    // stays 12.
    EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 12);
    // Drops the titles left by the reads before building a remittance.
    c.boleto.ListadeBoletos().Clear();
    c.boleto.setLayoutRemessa(c240);
    // "1234" is zero-padded to the twelve digits of TamanhoMaximoNossoNum.
    TTitulo& t = c.titulo("101", "1234", dia(2027, 1, 1), reais("1"));
    EXPECT_EQ(t.NossoNumero(), "000000001234");
    // In the third generated line, the 13 characters at 45 are the twelve padded digits followed
    // by check digit 3.
    EXPECT_EQ(campo(gerar(c).linhas[2], 45, 13), "0000000012343");
}

// ---------------------------------------------------------------- real files

struct ArquivoReal {
    const char* nome;
    TLayoutRemessa layout;
    int titulos;
    std::map<std::string, int> ocorrencias;  // code read -> titles
};

TEST(SantanderRetornoReal, ArquivosDoBancoSaoLidos) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    // Seven bank files. Their code histograms must match exactly, so any unexpected code, or a
    // count off by one, fails the map comparison.
    const ArquivoReal arquivos[] = {
        {"033-cnab240-br_boleto-santander.ret", c240, 6, {{"02", 4}, {"06", 1}, {"17", 1}}},
        {"033-cnab240-brcobranca-CNAB240SANTANDER.RET", c240, 2, {{"02", 1}, {"06", 1}}},
        {"033-cnab240-cnabphp-retorno_santander.ret", c240, 1, {{"17", 1}}},
        {"033-cnab240-node-boleto-retorno.txt", c240, 2, {{"17", 2}}},
        {"033-cnab400-brcobranca-CNAB400SANTANDER.RET", c400, 52, {{"06", 51}, {"09", 1}}},
        {"033-cnab400-laravel-boleto-santander.ret", c400, 1, {{"02", 1}}},
        {"033-cnab400-laravel-boleto-santander_pix.ret", c400, 1, {{"02", 1}}},
    };
    for (const ArquivoReal& a : arquivos) {
        SCOPED_TRACE(a.nome);
        Cenario c;
        // With LeCedenteRetorno on, each file's own beneficiary is adopted instead of being
        // compared with the default scenario.
        c.boleto.setLeCedenteRetorno(true);
        c.boleto.setNomeArqRetorno(real(a.nome));
        // A throw here ends the whole test, so the files after it are not checked.
        ASSERT_NO_THROW(c.boleto.LerRetorno());
        EXPECT_EQ(c.boleto.Banco().TipoCobranca(), cobSantander);
        EXPECT_EQ(c.boleto.LayoutRemessa(), a.layout);
        // The count is asserted before the loop, so the histogram is only built over the expected
        // number of titles.
        ASSERT_EQ(c.boleto.ListadeBoletos().Count(), a.titulos);
        std::map<std::string, int> ocorrencias;
        for (const auto& t : c.boleto.ListadeBoletos()) {
            const TOcorrencia& o = t->OcorrenciaOriginal();
            ++ocorrencias[o.CodigoBanco()];
            EXPECT_TRUE(o.Catalogada()) << o.CodigoBanco();
            // Each description begins with its two-digit code and a hyphen, as in "06-Liquidação".
            EXPECT_EQ(o.Descricao().substr(0, 3), o.CodigoBanco() + "-");
            // Reason codes and their texts always come in pairs of equal length.
            EXPECT_EQ(t->MotivoRejeicaoComando().size(), t->DescricaoMotivoRejeicaoComando().size());
            // CNAB 240 keeps the check digit (13 characters), while CNAB 400 pads to 12.
            EXPECT_EQ(t->NossoNumero().size(), a.layout == c240 ? 13u : 12u);
            if (o.CodigoBanco() == "06" || o.CodigoBanco() == "17") {
                EXPECT_TRUE(liquidacao(o.Tipo()));
            }
        }
        EXPECT_EQ(ocorrencias, a.ocorrencias);
    }
}

// The settlements of the real CNAB 240 files, with the amounts a clerk
// reconciles.
TEST(SantanderRetornoReal, LiquidacoesCnab240) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(real("033-cnab240-node-boleto-retorno.txt"));
    c.boleto.LerRetorno();
    // The file's second title, a settlement.
    const TTitulo& t = c.boleto.ListadeBoletos()[1];
    EXPECT_EQ(t.NossoNumero(), "0000000000230");
    // The 3.50 of ValorDocumento is the 3.25 paid plus the 0.25 abatement. The larger amount wins.
    EXPECT_EQ(t.ValorDocumento(), reais("3.50")) << "o maior entre o valor do título e o pago";
    EXPECT_EQ(t.ValorPago(), reais("3.25"));
    EXPECT_EQ(t.ValorAbatimento(), reais("0.25"));
    EXPECT_EQ(t.ValorDespesaCobranca(), reais("3.00"));
    EXPECT_EQ(t.DataCredito(), dia(2014, 3, 7));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), std::vector<std::string>{"04-Compensação eletrônica"});
    // These header fields come from the file because LeCedenteRetorno is on. The account is
    // zero-padded to 11 digits and the code keeps 9.
    EXPECT_EQ(c.boleto.NumeroArquivo(), 3);
    EXPECT_EQ(c.boleto.Cedente().Nome(), "PAGAR.ME PAGAMENTOS S/A");
    EXPECT_EQ(c.boleto.Cedente().Agencia(), "3978");
    EXPECT_EQ(c.boleto.Cedente().Conta(), "00013003516");
    EXPECT_EQ(c.boleto.Cedente().ContaDigito(), "8");
    EXPECT_EQ(c.boleto.Cedente().CodigoCedente(), "006404154");
}

// One real file lost three columns in the payer's name of line 15 (the name
// has 37 positions and every field after it moved left); its amounts cannot be
// trusted, so it is refused naming the line. Remittances are not returns.
TEST(SantanderRetornoReal, ArquivoDanificadoERemessasSaoRecusados) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    EXPECT_EQ(mensagemDoErro(c, lerArquivo(real("033-cnab240-impactro-Retorno_Santander.txt"))),
              "Linha 15 do arquivo de retorno: tem 237 posições em vez de 240 e termina em branco (uma coluna a "
              "menos). O arquivo foi alterado ou corrompido; peça ao banco um novo arquivo.");
    // Two remittance files of the bank, each of which must be refused as not being a return.
    for (const char* remessa : {"033-cnab240-remessa-brcobranca-remessa-santander-cnab240.rem",
                                "033-cnab400-remessa-brcobranca-remessa-santander-cnab400.rem"}) {
        const std::string erro = mensagemDoErro(c, lerArquivo(real(remessa)));
        EXPECT_NE(erro.find("Não é um arquivo de Retorno de cobrança"), std::string::npos) << erro;
    }
    // The same scenario has refused three files in a row and still holds no titles.
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
}

// ---------------------------------------------------------------- damaged

using banco_teste::Dano;

// Forwards to the shared checker with this bank's Cenario. Each Dano gives a name, an edit to the
// file's lines, a text fragment and a line number.
void conferirDanos(const std::string& original, const std::vector<Dano>& danos) {
    banco_teste::conferirDanos<Cenario>(original, danos);
}

// A real CNAB 240 return of the bank (16 lines: headers, 6 T/U pairs,
// trailers) with one kind of damage each.
TEST(SantanderRetornoDanificado, Cnab240RealRecusadoComALinha) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string original = lerArquivo(real("033-cnab240-br_boleto-santander.ret"));
    const std::string sequencial = "número sequencial";
    // The lambdas index lines from zero, while the last number is the line reported, counted from
    // one. Erasing index 4 makes the line now at position 5 break the sequence, so 5 is reported.
    const std::vector<Dano> danos = {
        {"segmento T apagado", [](auto& l) { l.erase(l.begin() + 4); }, sequencial.c_str(), 5},
        {"segmento U apagado", [](auto& l) { l.erase(l.begin() + 3); }, sequencial.c_str(), 4},
        {"segmento repetido", [](auto& l) { l.insert(l.begin() + 3, l[3]); }, sequencial.c_str(), 5},
        {"dois U trocados", [](auto& l) { std::swap(l[3], l[5]); }, sequencial.c_str(), 4},
        {"U e T renumerados fora de ordem",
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
         "trailer de arquivo (registro 9) antes do fim", 16},
        {"trailer do lote mudado", [](auto& l) { l[14].replace(17, 6, "000014"); }, "registros do lote", 15},
        {"trailer do arquivo mudado", [](auto& l) { l[15].replace(23, 6, "000017"); }, "registros do arquivo", 16},
        {"data que não é data", [](auto& l) { l[3].replace(137, 8, "31022016"); }, "data inválida \"31022016\"", 4},
        {"valor que não é número", [](auto& l) { l[2].replace(77, 15, "0000000000010X5"); }, "ValorDocumento", 3},
    };
    conferirDanos(original, danos);
}

TEST(SantanderRetornoDanificado, Cnab400RecusadoComALinha) {
    const std::string original = lerArquivo(dados("retorno-400.ret"));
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
         "trailer (registro 9) antes do fim", 10},
        {"data que não é data", [](auto& l) { l[3].replace(110, 6, "310226"); }, "data inválida \"310226\"", 4},
        {"juros que não são número", [](auto& l) { l[3].replace(201, 13, "00000000001X0"); }, "ValorMoraJuros", 4},
    };
    conferirDanos(original, danos);
}

// ---------------------------------------------------------------- tables

TEST(SantanderTabelas, OcorrenciasPorLayout) {
    // A default Cenario is CNAB 400, and CNAB 240 has to be asked for.
    Cenario c400_;
    Cenario c240_(c240);
    TBanco& b400 = c400_.boleto.Banco();
    TBanco& b240 = c240_.boleto.Banco();

    // The Part's example: 51 is a DDA occurrence in CNAB 240 only.
    EXPECT_EQ(b240.CodOcorrenciaToTipo(51), toRetornoTituloDDAReconhecidoPagador);
    EXPECT_EQ(b240.TipoOcorrenciaToDescricao(toRetornoTituloDDAReconhecidoPagador),
              "51-Título DDA Reconhecido Pelo Sacado");
    EXPECT_EQ(b400.CodOcorrenciaToTipo(51), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b400.TipoOcorrenciaToDescricao(toRetornoTituloDDAReconhecidoPagador),
              "35-Título DDA Reconhecido Pelo Sacado");

    // Layout rows first, in both directions.
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoRetiradoDeCartorio), "24");
    EXPECT_EQ(b400.TipoOCorrenciaToCod(toRetornoRetiradoDeCartorio), "22");
    EXPECT_EQ(b400.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoProtestar), "25");
    EXPECT_EQ(b400.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), "26");
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoProtestar), "19");
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), "20");
    EXPECT_EQ(b400.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoProtestar), "25-Protestar Título");
    EXPECT_EQ(b240.CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(b400.CodOcorrenciaToTipo(17), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(b240.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // A type with no row in the table gives "02", and a remittance type has an empty return
    // description.
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoChequeDevolvido), "02") << "tipo sem linha";
    EXPECT_EQ(b240.TipoOcorrenciaToDescricao(toRemessaRegistrar), "");

    // Every settlement code of both layouts is a settlement.
    for (int codigo : {6, 7, 8, 17}) {
        EXPECT_TRUE(liquidacao(b240.CodOcorrenciaToTipo(codigo))) << codigo;
        EXPECT_TRUE(liquidacao(b400.CodOcorrenciaToTipo(codigo))) << codigo;
    }

    // Every row reads back to itself in the layouts it belongs to, except
    // the common codes whose type a row of the layout already answers (22 in
    // CNAB 240; 19 and 20 in CNAB 400).
    for (int codigo = 0; codigo < 100; ++codigo) {
        for (TBanco* banco : {&b400, &b240}) {
            const TTipoOcorrencia tipo = banco->CodOcorrenciaToTipo(codigo);
            // Unmapped codes, and 99 in CNAB 240, which maps to Outras itself, are skipped.
            if (tipo == toRetornoOutrasOcorrencias) continue;
            const std::map<int, std::string> respondidos = banco == &b400
                                                               ? std::map<int, std::string>{{19, "25"}, {20, "26"}}
                                                               : std::map<int, std::string>{{22, "24"}};
            if (respondidos.contains(codigo)) {
                EXPECT_EQ(banco->TipoOCorrenciaToCod(tipo), respondidos.at(codigo));
                continue;
            }
            EXPECT_EQ(banco->TipoOCorrenciaToCod(tipo), NumeroComZeros(codigo, 2)) << codigo;
            EXPECT_EQ(banco->TipoOcorrenciaToDescricao(tipo).substr(0, 3), NumeroComZeros(codigo, 2) + "-");
        }
    }
}

TEST(SantanderTabelas, Motivos) {
    Cenario c400_;
    Cenario c240_(c240);
    TBanco& b400 = c400_.boleto.Banco();
    TBanco& b240 = c240_.boleto.Banco();
    // CNAB 400: one table whatever the occurrence, codes of three digits.
    for (const auto& [codigo, texto] : {std::pair{1, "001-NOSSO NUMERO NAO NUMERICO"},
                                        {6, "006-CODIGO DA CARTEIRA INVALIDO"},
                                        {51, "051-TITULO NAO ENCONTRADO"},
                                        {92, "092-NOSSO NUMERO JA CADASTRADO"},
                                        {124, "124-CEP SACADO NAO ENCONTRADO"},
                                        {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
                                        {23, "023 - Outros Motivos"},
                                        {300, "300 - Outros Motivos"}}) {
        EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo), texto);
        EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, codigo), texto);
    }
    // CNAB 240: rejections and settlement channels by type.
    for (const auto& [codigo, texto] : {std::pair{1, "Codigo do banco invalido"},
                                        {8, "Nosso numero invalido"},
                                        {21, "Especie do titulo invalida"},
                                        {48, "CEP invalido"},
                                        {63, "Entrada para titulo ja cadastrado"},
                                        {72, "Entrada de título Sem Registro"},
                                        {90, "Identificador/Quantidade de Parcelas de carnê invalido"},
                                        {92, "Data de Desconto Inválida"}}) {
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo), texto);
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, codigo), texto);
    }
    // Code 66 is missing from the table, so it falls back with a two-digit code.
    EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 66), "66 - Outros Motivos");
    // The five settlement types share one table of channel texts, and each text is prefixed with
    // its code.
    for (TTipoOcorrencia tipo : {toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoPorConta,
                                 toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro}) {
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, 1), "01-Por saldo");
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, 9), "09-Pagamento Parcial");
    }
    // Baixa automática has no entry for code 5 and gets the fallback text.
    EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 5), "05 - Outros Motivos");
}

TEST(SantanderTabelas, MovimentosDeRemessa) {
    Cenario c400_;
    Cenario c240_(c240);
    TBanco& b400 = c400_.boleto.Banco();
    TBanco& b240 = c240_.boleto.Banco();
    // A remittance type with its expected code in each layout.
    struct Caso {
        TTipoOcorrencia tipo;
        const char* codigo240;
        const char* codigo400;
    };
    // Types with no code of their own fall back to "01": discount and other-data changes in CNAB
    // 400, and interest changes in both layouts.
    for (const Caso& caso :
         {Caso{toRemessaRegistrar, "01", "01"}, Caso{toRemessaBaixar, "02", "02"},
          Caso{toRemessaConcederAbatimento, "04", "04"}, Caso{toRemessaCancelarAbatimento, "05", "05"},
          Caso{toRemessaAlterarVencimento, "06", "06"}, Caso{toRemessaAlterarControleParticipante, "07", "07"},
          Caso{toRemessaAlterarNumeroControle, "08", "08"}, Caso{toRemessaProtestar, "09", "09"},
          Caso{toRemessaConcederDesconto, "10", "01"}, Caso{toRemessaCancelarDesconto, "11", "01"},
          Caso{toRemessaCancelarInstrucaoProtesto, "18", "18"}, Caso{toRemessaAlterarOutrosDados, "31", "01"},
          Caso{toRemessaNaoProtestar, "98", "98"}, Caso{toRemessaAlterarJurosMora, "01", "01"}}) {
        EXPECT_EQ(b240.TipoOcorrenciaToCodRemessa(caso.tipo), caso.codigo240) << caso.tipo;
        EXPECT_EQ(b400.TipoOcorrenciaToCodRemessa(caso.tipo), caso.codigo400) << caso.tipo;
        // The reverse lookup in CNAB 240 is skipped for 01. That code is shared by registrar and
        // by the types that fall back to it, so it cannot point back to each of them.
        const int codigo = static_cast<int>(*InteiroDe(caso.codigo240));
        if (codigo != 1) {
            EXPECT_EQ(b240.CodOcorrenciaToTipoRemessa(codigo), caso.tipo);
        }
    }
    // Code 01 reads back as registrar in CNAB 240. In CNAB 400, code 3, which is absent from the
    // cases above, also reads as registrar.
    EXPECT_EQ(b240.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(b400.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
}

}  // namespace
