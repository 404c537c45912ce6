// Banestes returns: a hand-made CNAB 400 file with the occurrences, reasons,
// document kinds and amounts of the bank's layout (the bank's real returns
// are not in the shared files), the beneficiary checks, the bank's reference
// remittance refused as a return, damaged copies refused with their line, and
// the code tables.
#include <gtest/gtest.h>

#include "BancoReal.h"
#include "BanestesCenario.h"
#include "ConferenciasTeste.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace banestes_teste;

namespace {

// The lines of the fixture with one change, as a file.
std::string alterado(int linha, int posicao, const std::string& texto) {
    std::vector<std::string> linhas = banco_teste::linhasDe(lerArquivo(dados("retorno-400.ret")));
    // The fixture is read and split anew on each call, and linha and posicao are 1-based as in the
    // layout. Replacing exactly texto.size() characters keeps the line length, so alterado(2, 174,
    // "21") overwrites positions 174-175 of the second line, the first detail.
    linhas[static_cast<std::size_t>(linha - 1)].replace(static_cast<std::size_t>(posicao - 1), texto.size(), texto);
    return banco_teste::juntarLinhas(linhas);
}

// The expected reading of one detail record. motivos and textos are parallel lists, compared whole
// and in order against the title's reason codes and their descriptions.
struct Esperado {
    const char* codigo;
    TTipoOcorrencia tipo;
    const char* descricao;
    std::vector<std::string> motivos;
    std::vector<std::string> textos;
};

// Each code read is described by its own row; a code the bank does not list
// is never a confirmed entry. Only reasons other than 00 are listed, each with
// its text; a blank pair (and " 0") is 00.
TEST(BanestesRetorno400, OcorrenciasEMotivos) {
    Cenario c;
    // LerRetorno reads the file named here, so the name has to be set before the call.
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    // Rows follow the order of the titles in the file, seven in all; index 4 is code 28 and index
    // 5 is the unlisted code 77, as the Catalogada checks at the end rely on.
    const std::vector<Esperado> esperados = {
        {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada", {}, {}},
        {"06", toRetornoLiquidado, "06-Liquidação", {}, {}},
        {"03",
         toRetornoRegistroRecusado,
         "03-Entrada Rejeitada",
         {"16", "70"},
         {"DATA DE VENCIMENTO INVALIDA", "70 - Outros Motivos"}},
        {"09", toRetornoBaixado, "09-Baixa", {"10"}, {"COMANDADA CLIENTE ARQUIVO"}},
        {"28",
         toRetornoDebitoTarifas,
         "28-Débito de Tarifas/Custas",
         {"04", "13"},
         {"TARIFA DE PROTESTO", "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"}},
        {"77", toRetornoOutrasOcorrencias, "77 - Ocorrência não catalogada", {}, {}},
        {"17",
         toRetornoLiquidadoAposBaixaOuNaoRegistro,
         "17-Liquidação após Baixa ou Liquidação de Título não Registrado",
         {},
         {}},
    };
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    // ASSERT rather than EXPECT, because the loop indexes esperados by the title's position and
    // would run past it if the record of kind 4 among the details were read as an eighth title.
    ASSERT_EQ(lista.Count(), static_cast<int>(esperados.size())) << "o registro 4 entre os detalhes não é título";
    for (int i = 0; i < lista.Count(); ++i) {
        const TTitulo& t = lista[i];
        const Esperado& e = esperados[static_cast<std::size_t>(i)];
        // Every failure inside the loop is tagged with the occurrence code, so a mismatch names
        // its row rather than only an index.
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), e.codigo);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), e.tipo);
        EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), e.descricao);
        // Vectors compare whole, so an extra "00" entry or a different order (16 before 70 for
        // code 03) fails the row.
        EXPECT_EQ(t.MotivoRejeicaoComando(), e.motivos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), e.textos);
    }
    // Code 77 is given a generic description, is typed as another occurrence and is not
    // catalogued, while code 28 from the bank's list is.
    EXPECT_FALSE(lista[5].OcorrenciaOriginal().Catalogada());
    EXPECT_TRUE(lista[4].OcorrenciaOriginal().Catalogada());
}

TEST(BanestesRetorno400, CamposDoArquivo) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    // Reading the file sets the layout to CNAB 400.
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2027, 1, 15));
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();

    const TTitulo& entrada = lista[0];
    // SeuNumero keeps the field with its trailing blanks: 9 characters plus 16 spaces, 25 in all.
    // NumeroDocumento comes back as "NF1234/01" instead.
    EXPECT_EQ(entrada.SeuNumero(), "NF1234-01" + std::string(16, ' ')) << "como veio";
    EXPECT_EQ(entrada.NumeroDocumento(), "NF1234/01");
    EXPECT_EQ(entrada.NossoNumero(), "00000042");
    EXPECT_EQ(entrada.Carteira(), "1");
    EXPECT_EQ(entrada.Vencimento(), dia(2027, 1, 15));
    EXPECT_EQ(entrada.DataOcorrencia(), dia(2027, 1, 14));
    EXPECT_EQ(entrada.DataCredito(), dia(2027, 1, 14)) << "a data da ocorrência também é a do crédito";
    EXPECT_EQ(entrada.DataBaixa(), dia(2027, 1, 14));
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(entrada.ValorDespesaCobranca(), reais("2.50"));
    // Money{} is the zero amount. An entry confirmation has both the paid and the received amounts
    // at zero.
    EXPECT_EQ(entrada.ValorPago(), Money{});
    EXPECT_EQ(entrada.ValorRecebido(), Money{}) << "nada pago, nada creditado";
    EXPECT_EQ(entrada.EspecieDoc(), "DM");

    const TTitulo& pago = lista[1];
    EXPECT_EQ(pago.ValorDocumento(), reais("10"));
    EXPECT_EQ(pago.ValorPago(), reais("10.50"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    // 10.50 paid against 8.00 received leaves 2.50 for the charge; the 0.50 of interest is already
    // inside the amount paid.
    EXPECT_EQ(pago.ValorRecebido(), reais("8.00")) << "pago menos a tarifa";
    EXPECT_EQ(pago.CodigoLiquidacao(), "03");
    EXPECT_EQ(pago.EspecieDoc(), "NP");

    const TTitulo& semData = lista[5];
    // A date field of zeros reads as a null date instead of refusing the file.
    EXPECT_TRUE(semData.DataOcorrencia().isNull());
    EXPECT_TRUE(semData.DataCredito().isNull()) << "zeros: sem data";
    EXPECT_TRUE(semData.DataBaixa().isNull());

    const TTitulo& aposBaixa = lista[6];
    EXPECT_EQ(aposBaixa.ValorPago(), reais("195"));
    EXPECT_EQ(aposBaixa.ValorDesconto(), reais("5"));
    EXPECT_EQ(aposBaixa.ValorIOF(), reais("0.10"));
    EXPECT_EQ(aposBaixa.ValorOutrosCreditos(), reais("0.25"));
    EXPECT_EQ(aposBaixa.ValorRecebido(), reais("192.50"));

    // Document kinds of positions 174-175.
    const char* especies[] = {"DM", "NP", "99", "DS", "CS", "DV", "RC"};
    // Seven kinds for seven titles, in file order; i is streamed so a failure names the title.
    for (int i = 0; i < lista.Count(); ++i) EXPECT_EQ(lista[i].EspecieDoc(), especies[i]) << i;
}

TEST(BanestesRetorno400, EspecieDoDocumento) {
    // Each code is written at positions 174-175 of the first detail. Codes 21-25, 30 and 31 are
    // 01-05, 10 and 11 plus 20, and give the same kind; blanks give "99"; and both 06 and the
    // unlisted X1 give "DV".
    for (const auto& [codigo, especie] : {std::pair{"01", "DM"},
                                          {"21", "DM"},
                                          {"02", "NP"},
                                          {"22", "NP"},
                                          {"03", "NS"},
                                          {"23", "NS"},
                                          {"04", "CS"},
                                          {"24", "CS"},
                                          {"05", "RC"},
                                          {"25", "RC"},
                                          {"10", "LC"},
                                          {"30", "LC"},
                                          {"11", "DS"},
                                          {"31", "DS"},
                                          {"  ", "99"},
                                          {"06", "DV"},
                                          {"X1", "DV"}}) {
        // A fresh scenario for each code, so no title or state read before carries over into the
        // next reading.
        Cenario c;
        // ASSERT so that ListadeBoletos()[0] is only read once the altered file was accepted.
        ASSERT_EQ(banco_teste::mensagemDoErro(c.boleto, alterado(2, 174, codigo)), "(aceito)");
        EXPECT_EQ(c.boleto.ListadeBoletos()[0].EspecieDoc(), especie) << codigo;
    }
}

// The file's beneficiary goes into the engine only with LeCedenteRetorno;
// without it the file must be the beneficiary's: its document, and its
// account as the remittance writes it or as stored.
TEST(BanestesRetorno400, CedenteDoArquivo) {
    Cenario c;
    // The name set here shows whether the file's beneficiary replaces the stored one.
    c.boleto.Cedente().setNome("Outro Nome");
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    const TCedente& cedente = c.boleto.Cedente();
    EXPECT_EQ(cedente.Nome(), "TESTE QUALQUER LTDA");
    EXPECT_EQ(cedente.TipoInscricao(), pJuridica);
    EXPECT_EQ(SomenteNumeros(cedente.CNPJCPF()), "11222333000181");
    // The account comes back as the file writes it: eleven characters with leading zeros.
    EXPECT_EQ(cedente.Conta(), "00006573315");

    struct Caso {
        void (*mudar)(TCedente&);
        const char* erro;
    };
    // Each case changes the stored beneficiary of a fresh scenario without LeCedenteRetorno, then
    // reads the unchanged fixture. The account without its leading zeros still matches the file. A
    // different CNPJ, account or account digit is refused with the message shown.
    const Caso casos[] = {
        {[](TCedente&) {}, "(aceito)"},
        {[](TCedente& ced) { ced.setConta("6573315"); }, "(aceito)"},
        {[](TCedente& ced) { ced.setCNPJCPF("11.444.777/0001-61"); }, "CNPJ\\CPF do arquivo inválido"},
        {[](TCedente& ced) { ced.setConta("657332"); }, "Agencia\\Conta do arquivo inválido"},
        {[](TCedente& ced) { ced.setContaDigito("6"); }, "Agencia\\Conta do arquivo inválido"},
    };
    for (const Caso& caso : casos) {
        Cenario outro;
        caso.mudar(outro.boleto.Cedente());
        const std::string erro = banco_teste::mensagemDoErro(outro.boleto, lerArquivo(dados("retorno-400.ret")));
        EXPECT_EQ(erro, caso.erro);
        // A refused file keeps none of its titles.
        if (std::string(caso.erro) != "(aceito)") {
            EXPECT_EQ(outro.boleto.ListadeBoletos().Count(), 0);
        }
    }
}

// A beneficiary with a CPF: kind 01 takes the document from positions 7-17.
TEST(BanestesRetorno400, CedenteComCPF) {
    // Positions 2-17 of each detail become kind "01" followed by a 14-character document whose
    // positions 7-17 hold the 11 CPF digits.
    std::vector<std::string> linhas = banco_teste::linhasDe(lerArquivo(dados("retorno-400.ret")));
    // Starting at 1 and stopping before the last line skips the header and the trailer; checking
    // for a leading '1' skips any other record kind.
    for (std::size_t i = 1; i + 1 < linhas.size(); ++i)
        if (linhas[i][0] == '1') linhas[i].replace(1, 16, "0100052998224725");
    Cenario c;
    c.boleto.Cedente().setTipoInscricao(pFisica);
    c.boleto.Cedente().setCNPJCPF("529.982.247-25");
    // The stored CPF is written with punctuation and still matches the digits in the file.
    EXPECT_EQ(banco_teste::mensagemDoErro(c.boleto, banco_teste::juntarLinhas(linhas)), "(aceito)");
    Cenario outro;
    outro.boleto.setLeCedenteRetorno(true);
    // With LeCedenteRetorno the engine takes the person type and the CPF digits from the file
    // itself.
    ASSERT_EQ(banco_teste::mensagemDoErro(outro.boleto, banco_teste::juntarLinhas(linhas)), "(aceito)");
    EXPECT_EQ(outro.boleto.Cedente().TipoInscricao(), pFisica);
    EXPECT_EQ(SomenteNumeros(outro.boleto.Cedente().CNPJCPF()), "52998224725");
}

// The bank's reference remittance is not a return, and another bank's return
// is not Banestes's.
TEST(BanestesRetorno400, RemessaEOutroBancoRecusados) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Cenario c;
    // LeCedenteRetorno is set, so the refusal cannot come from a beneficiary mismatch; it has to
    // come from the file not being a return.
    c.boleto.setLeCedenteRetorno(true);
    const std::string remessa =
        lerArquivo((banco_teste::pastaArquivosReais() / "021-cnab400-remessa-impactro-Remessa_Banestes.txt").string());
    // Only the refusal is checked here, not its wording.
    EXPECT_NE(banco_teste::mensagemDoErro(c.boleto, remessa), "(aceito)");
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);

    Cenario outro;
    // "399" goes at positions 77-79 of the header; the engine refuses the file with the
    // bank-mismatch message and keeps no titles.
    EXPECT_EQ(banco_teste::mensagemDoErro(outro.boleto, alterado(1, 77, "399")),
              "Arquivo de retorno de banco diferente do Cedente");
    EXPECT_EQ(outro.boleto.ListadeBoletos().Count(), 0);
}

using banco_teste::Dano;

TEST(BanestesRetornoDanificado, RecusadoComALinha) {
    const std::string original = lerArquivo(dados("retorno-400.ret"));
    const std::string sequencial = "número sequencial";
    const std::vector<Dano> danos = {
        {"detalhe apagado", [](auto& l) { l.erase(l.begin() + 2); }, sequencial.c_str(), 3},
        {"detalhe repetido", [](auto& l) { l.insert(l.begin() + 1, l[1]); }, sequencial.c_str(), 3},
        {"coluna a mais", [](auto& l) { l[1].insert(99, "0"); }, "401 posições", 2},
        {"data que não é data", [](auto& l) { l[1].replace(110, 6, "310227"); }, "data inválida \"310227\"", 2},
        {"valor que não é número", [](auto& l) { l[2].replace(253, 13, "00000000100X0"); }, "ValorPago", 3},
    };
    banco_teste::conferirDanos<Cenario>(original, danos);

    // A file cut before its trailer: the last payment is never dropped
    // silently.
    std::vector<std::string> linhas = banco_teste::linhasDe(original);
    // Dropping the last line removes the trailer, so the cut file's ninth line, a detail, is the
    // last one.
    linhas.pop_back();
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    const std::string erro = banco_teste::mensagemDoErro(c.boleto, banco_teste::juntarLinhas(linhas));
    EXPECT_NE(erro.find("a última linha (9) não é o registro trailer"), std::string::npos) << erro;
    // The whole file is refused, rather than its first titles being kept.
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
}

// ---------------------------------------------------------------- tables

TEST(BanestesTabelas, OcorrenciasMotivosEMovimentos) {
    Cenario c;
    // The default scenario's bank, the CNAB 400 one that the return tests above read with.
    TBanco& banco = c.boleto.Banco();
    // Codes 29, 33, 34 and 35 are the CNAB 240 return's only.
    for (const int codigo : {29, 33, 34, 35}) {
        EXPECT_EQ(banco.CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
        Cenario emCnab240(c240);
        EXPECT_NE(emCnab240.boleto.Banco().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
    }
    EXPECT_EQ(banco.CodOcorrenciaToTipo(98), toRetornoProtestado);
    EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoBaixaPorProtesto), "25");
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoTituloDDARecusadoCIP), "53-Título DDA Recusado pela CIP");

    // The reason text depends on the occurrence type as well as the code. Code 8 reads "EM
    // CARTÓRIO" under a liquidation, but falls back to "08 - Outros Motivos" under a write-off,
    // the same form that code 70 took in the file.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 68), "DEBITO AUTOMATICO AGENDADO");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 1), "CODIGO DO BANCO INVALIDO");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 8), "EM CARTÓRIO");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoTarifaOcorrencias, 20),
              "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 8), "08 - Outros Motivos");

    // Remittance movements and their reading back.
    const std::pair<TTipoOcorrencia, const char*> movimentos[] = {
        {toRemessaRegistrar, "01"},
        {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaAlterarNumeroControle, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "18"},
        {toRemessaCancelarInstrucaoProtestoBaixa, "20"},
        {toRemessaOutrasOcorrencias, "31"},
        {toRemessaAlterarJurosMora, "01"},
    };
    // Each movement maps to its remittance code, and the code maps back to the movement.
    // AlterarJurosMora shares "01" with Registrar, so only the forward mapping is checked for it;
    // reading "01" back is covered by the Registrar row.
    for (const auto& [tipo, codigo] : movimentos) {
        EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(tipo), codigo);
        if (tipo != toRemessaAlterarJurosMora) {
            EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(std::stoi(codigo)), tipo) << codigo;
        }
    }
}

}  // namespace
