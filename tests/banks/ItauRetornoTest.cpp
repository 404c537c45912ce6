// Itaú returns: the real files of the bank read through the engine, small
// hand-made files for the occurrences the real ones lack (CNAB 400 and 240),
// and the refusals of bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "BancoReal.h"
#include "ItauCenario.h"
#include "boleto/ArquivoRetorno.h"
#include "boleto/EBoleto.h"
#include "boleto/LeitorRetorno.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace itau_teste;

namespace {

// Wraps the bytes in an in-memory stream and hands it to LerRetorno, so a test can read altered
// content without writing a file to disk.
void lerBytes(Cenario& c, const std::string& bytes) {
    std::istringstream entrada(bytes);
    c.boleto.LerRetorno(&entrada);
}

// Returns the EBoleto message when the reading is refused, or the marker "(aceito)" when nothing
// is thrown; exceptions of any other type pass through to the test.
std::string mensagemDoErro(Cenario& c, const std::string& bytes) {
    try {
        lerBytes(c, bytes);
    } catch (const EBoleto& e) {
        return e.what();
    }
    return "(aceito)";
}

// ---------------------------------------------------------------- own CNAB 400

TEST(ItauRetorno400, OcorrenciasMotivosELiquidacao) {
    Cenario c;
    // With a file name set, the argument-free LerRetorno on the next line reads that file.
    c.boleto.setNomeArqRetorno(dados("retorno-ocorrencias-400.ret"));
    c.boleto.LerRetorno();
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 16));

    // One row per detail record in file order; codigos and textos are paired one to one, and both
    // are empty for occurrences that carry no motive.
    struct Esperado {
        TTipoOcorrencia tipo;
        const char* descricao;
        std::vector<std::string> codigos;
        std::vector<std::string> textos;
    };
    const std::vector<Esperado> esperados = {
        {toRetornoRegistroRecusado,
         "03-Entrada Rejeitada",
         {"08", "11"},
         {"NOME DO PAGADOR -NÃO INFORMADO OU DESLOCADO", "CEP -CEP NÃO NUMÉRICO OU CEP INVÁLIDO"}},
        {toRetornoInstrucaoRejeitada,
         "16-Instruções Rejeitadas",
         {"03", "15"},
         {"CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)",
          "CNPJ/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"}},
        {toRetornoAlegacaoDoSacado, "25-Alegações do Pagador", {"1313"}, {"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"}},
        {toRetornoInstrucaoCancelada, "57-Instrução Cancelada", {"1156"}, {"NÃO PROTESTAR"}},
        {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
         "24-Instrução de Protesto Rejeitada / Sustada / Pendente",
         {"3517"},
         {"DATA APRESENTACAO MENOR QUE A DATA VENCIMENTO"}},
        {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
         "24-Instrução de Protesto Rejeitada / Sustada / Pendente",
         {"3999"},
         {"3999 - Outros Motivos"}},
        {toRetornoChequeDevolvido,
         "69-Cheque Devolvido",
         {"11"},
         {"CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"}},
        {toRetornoOutrasOcorrencias, "99 - Ocorrência não catalogada", {}, {}},
        {toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório", {}, {}},
        {toRetornoLiquidadoParcialmente, "07-Liquidação Parcial – Cobrança Inteligente", {}, {}},
        {toRetornoAlteracaoDadosRejeitados,
         "17-Alteração/Exclusão de Dados Rejeitados",
         {"99"},
         {"99 - Outros Motivos"}},
        {toRetornoLiquidado, "06-Liquidação Normal", {}, {}},
    };
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    // The hand-made file has one more detail-like line than titles, and that line must not produce
    // an entry, so the count must equal the twelve expected rows exactly.
    ASSERT_EQ(lista.Count(), static_cast<int>(esperados.size())) << "a linha do tipo 4 não vira título";
    for (int i = 0; i < lista.Count(); ++i) {
        const TTitulo& t = lista[i];
        const Esperado& e = esperados[static_cast<std::size_t>(i)];
        // Labels every failure inside the loop with the document number, so a mismatch points to
        // the title it came from.
        SCOPED_TRACE(t.NumeroDocumento());
        // Titles are numbered from 1001 in file order, e.g. i = 0 gives "NF-1001" and nosso número
        // "00001001", and i = 11 gives "NF-1012".
        EXPECT_EQ(t.NumeroDocumento(), "NF-" + std::to_string(1001 + i));
        EXPECT_EQ(t.NossoNumero(), "0000" + std::to_string(1001 + i));
        EXPECT_EQ(t.Carteira(), "109");
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), e.tipo);
        EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), e.descricao);
        EXPECT_EQ(t.MotivoRejeicaoComando(), e.codigos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), e.textos);
        EXPECT_EQ(t.Vencimento(), dia(2027, 1, 10));
        EXPECT_EQ(t.EspecieDoc(), "DM");
        EXPECT_EQ(t.Liquidacao().Banco(), 341);
        EXPECT_EQ(t.Liquidacao().Agencia(), "1500");
    }

    // Row 7 carries code 99, which the 400 table lacks: it is flagged as not catalogued, yet the
    // code read from the file is kept as-is rather than replaced.
    const TTitulo& naoCatalogado = lista[7];
    EXPECT_FALSE(naoCatalogado.OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(naoCatalogado.OcorrenciaOriginal().CodigoBanco(), "99") << "nunca \"02\"";

    // Row 8 is the liquidation at the notary: 900.00 face value plus 3.50 interest gives the
    // 903.50 received.
    const TTitulo& cartorio = lista[8];
    EXPECT_EQ(cartorio.ValorDocumento(), reais("900"));
    EXPECT_EQ(cartorio.ValorRecebido(), reais("903.50"));
    EXPECT_EQ(cartorio.ValorMoraJuros(), reais("3.50"));
    EXPECT_EQ(cartorio.CodigoLiquidacao(), "LC");
    EXPECT_EQ(cartorio.CodigoLiquidacaoDescricao(), "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE");
    EXPECT_EQ(cartorio.DataOcorrencia(), dia(2026, 12, 15));
    EXPECT_EQ(cartorio.DataBaixa(), dia(2026, 12, 15));
    EXPECT_EQ(cartorio.Sacado().NomeSacado(), "CLIENTE CARTORIO PAGO");
    // The field is kept with its padding: "1009" plus 21 blanks, 25 positions in all.
    EXPECT_EQ(cartorio.SeuNumero(), "1009" + std::string(21, ' '));

    // Row 11 is the normal liquidation; its liquidation code is written in lower case in the file
    // and must still find its description.
    const TTitulo& pago = lista[11];
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("2.50"));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 17));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), "ITAÚ BANKLINE") << "código em minúsculas";
    // The rejected entry in row 0 has no credit date, so the field stays null instead of taking
    // the file's credit date.
    EXPECT_TRUE(lista[0].DataCredito().isNull());
}

// ---------------------------------------------------------------- own CNAB 240

TEST(ItauRetorno240, LeitorGenericoComAsTabelasDoItau) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-240.ret"));
    c.boleto.LerRetorno();
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 43);
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    // The CNAB 240 file pairs a T and a U segment per title, and the four pairs must give exactly
    // four titles.
    ASSERT_EQ(lista.Count(), 4);

    const TTitulo& pago = lista[0];
    EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), "06-Liquidação Normal");
    EXPECT_EQ(pago.NossoNumero(), "00002001");
    EXPECT_EQ(pago.Carteira(), "109");
    EXPECT_EQ(pago.NumeroDocumento(), "NF-2001");
    EXPECT_EQ(pago.SeuNumero(), "NF2001-01");
    EXPECT_EQ(pago.Vencimento(), dia(2027, 1, 10));
    EXPECT_EQ(pago.ValorDocumento(), reais("1500.75"));
    // Received equals face value plus interest: 1500.75 + 0.50 = 1501.25.
    EXPECT_EQ(pago.ValorRecebido(), reais("1501.25"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 16));

    const TTitulo& rejeitado = lista[1];
    EXPECT_EQ(rejeitado.OcorrenciaOriginal().Descricao(), "03-Entrada Rejeitada");
    EXPECT_EQ(rejeitado.MotivoRejeicaoComando(), (std::vector<std::string>{"03", "11"}));
    EXPECT_EQ(rejeitado.DescricaoMotivoRejeicaoComando(),
              (std::vector<std::string>{"AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO",
                                        "CEP -CEP NÃO NUMÉRICO OU CEP INVÁLIDO"}));

    // Code 94 is catalogued only in the 240 table, the mirror of code 07 below.
    EXPECT_EQ(lista[2].OcorrenciaOriginal().Tipo(), toRetornoConfirmaRecebimentoInstrucaoNaoNegativar);
    EXPECT_EQ(lista[2].OcorrenciaOriginal().Descricao(), "94-Confirma Recebimento de Instrução de não Negativar");
    // 07 exists only in CNAB 400.
    EXPECT_FALSE(lista[3].OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(lista[3].OcorrenciaOriginal().Descricao(), "07 - Ocorrência não catalogada");
}

// ---------------------------------------------------------------- real files

struct ArquivoReal {
    // File name inside the real-files folder.
    const char* nome;
    // Number of titles the file must yield.
    int titulos;
    std::map<std::string, int> ocorrencias;  // code read -> titles
};

TEST(ItauRetornoReal, ArquivosDoBancoSaoLidos) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string pasta = banco_teste::pastaArquivosReais().string();
    // For each file the per-code tallies add up to the title count, e.g. 51 + 1 = 52 for the first
    // one.
    const ArquivoReal arquivos[] = {
        {"341-cnab400-brcobranca-CNAB400ITAU.RET", 52, {{"06", 51}, {"09", 1}}},
        {"341-cnab400-cnabphp-retorno-cnab400-itau.ret", 4, {{"06", 3}, {"25", 1}}},
        {"341-cnab400-impactro-Retorno_Itau.txt", 36, {{"02", 3}, {"06", 33}}},
        {"341-cnab400-opencnabphp-CN03116A.RET", 1, {{"02", 1}}},
        {"341-cnab400-opencnabphp-CN04116A.RET", 1, {{"16", 1}}},
        {"341-cnab400-opencnabphp-CN07116A.RET", 1, {{"06", 1}}},
    };
    for (const ArquivoReal& a : arquivos) {
        SCOPED_TRACE(a.nome);
        Cenario c;
        // With this flag set, the beneficiary data is taken from the file, as the next test
        // checks, instead of being compared with a preset beneficiary.
        c.boleto.setLeCedenteRetorno(true);
        c.boleto.setNomeArqRetorno(pasta + "/" + a.nome);
        ASSERT_NO_THROW(c.boleto.LerRetorno());
        // Reading a real file must leave the bank type on Itaú.
        EXPECT_EQ(c.boleto.Banco().TipoCobranca(), cobItau);
        ASSERT_EQ(c.boleto.ListadeBoletos().Count(), a.titulos);
        std::map<std::string, int> ocorrencias;
        for (const auto& t : c.boleto.ListadeBoletos()) {
            const TOcorrencia& o = t->OcorrenciaOriginal();
            // Tallies titles by the raw occurrence code, so unexpected codes show up as extra keys
            // in the comparison after the loop.
            ++ocorrencias[o.CodigoBanco()];
            EXPECT_TRUE(o.Catalogada()) << o.CodigoBanco();
            // Each catalogued description starts with its two-digit code and a dash, e.g. "06-"
            // for code "06".
            EXPECT_EQ(o.Descricao().substr(0, 3), o.CodigoBanco() + "-");
            // Every motive code must have a matching description, even when both lists are empty.
            EXPECT_EQ(t->MotivoRejeicaoComando().size(), t->DescricaoMotivoRejeicaoComando().size());
            // Carteira always has three positions and nosso número eight, for every title of every
            // file.
            EXPECT_EQ(t->Carteira().size(), 3u);
            EXPECT_EQ(t->NossoNumero().size(), 8u);
        }
        EXPECT_EQ(ocorrencias, a.ocorrencias);
    }
}

TEST(ItauRetornoReal, TituloRejeitadoTrazOsMotivos) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string pasta = banco_teste::pastaArquivosReais().string();
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(pasta + "/341-cnab400-opencnabphp-CN04116A.RET");
    c.boleto.LerRetorno();
    const TTitulo& t = c.boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), "16-Instruções Rejeitadas");
    EXPECT_EQ(t.MotivoRejeicaoComando(), std::vector<std::string>{"03"});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(),
              std::vector<std::string>{"CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"});
    // The account, check digit and name below come from the file, since setLeCedenteRetorno(true)
    // was set above.
    EXPECT_EQ(c.boleto.Cedente().Agencia(), "1464");
    EXPECT_EQ(c.boleto.Cedente().Conta(), "13700");
    EXPECT_EQ(c.boleto.Cedente().ContaDigito(), "7");
    EXPECT_EQ(c.boleto.Cedente().Nome(), "MARCIO DE ROURE MORAIS");

    // The payer's allegation that this file carries at 378-381.
    Cenario d;
    d.boleto.setLeCedenteRetorno(true);
    d.boleto.setNomeArqRetorno(pasta + "/341-cnab400-cnabphp-retorno-cnab400-itau.ret");
    d.boleto.LerRetorno();
    // The allegation is the second title; its four-digit motive comes from a different field than
    // the two-digit rejection motives.
    const TTitulo& alegacao = d.boleto.ListadeBoletos()[1];
    EXPECT_EQ(alegacao.OcorrenciaOriginal().Tipo(), toRetornoAlegacaoDoSacado);
    EXPECT_EQ(alegacao.MotivoRejeicaoComando(), std::vector<std::string>{"1842"});
    EXPECT_EQ(alegacao.DescricaoMotivoRejeicaoComando(),
              std::vector<std::string>{"BOLETO DDA, DIVIDA NÃO RECONHECIDA PELO PAGADOR"});
}

// ---------------------------------------------------------------- bad input

std::string comTrecho(std::string bytes, std::size_t linha, int posicao, const std::string& trecho) {
    std::size_t inicio = 0;
    for (std::size_t i = 1; i < linha; ++i) inicio = bytes.find("\r\n", inicio) + 2;
    bytes.replace(inicio + static_cast<std::size_t>(posicao - 1), trecho.size(), trecho);
    return bytes;
}

TEST(ItauRetornoInvalido, CabecalhoDeOutroBanco) {
    // Overwrites positions 77–79 of the header with "237", so the header names another bank while
    // everything else stays intact.
    const std::string bytes = comTrecho(lerArquivo(dados("retorno-ocorrencias-400.ret")), 1, 77, "237");
    Cenario c;
    EXPECT_EQ(mensagemDoErro(c, bytes), "Arquivo de retorno de banco diferente do Cedente");
    // The whole reading is refused: no title is kept, and the bank type is not switched to the
    // bank named in the file.
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
    EXPECT_EQ(c.boleto.Banco().TipoCobranca(), cobItau);

    // Given straight to the Itaú reader, the header is refused by name.
    Cenario d;
    d.boleto.setNomeArqRetorno("CN99.RET");
    // Prepares the same bytes under a file name and calls the Itaú 400 reader directly, bypassing
    // the engine's bank check.
    const ArquivoRetorno arquivo = LeitorRetorno::preparar(bytes, "CN99.RET");
    RetornoResultado resultado(d.boleto);
    try {
        d.itau().LerRetorno400(arquivo, resultado);
        ADD_FAILURE() << "aceitou o cabeçalho do banco 237";
    } catch (const EBoleto& e) {
        // The message joins the file name and the text with no space between them.
        EXPECT_STREQ(e.what(), "CN99.RETnão é um arquivo de retorno do BANCO ITAU SA");
    }
}

TEST(ItauRetornoInvalido, DetalheCortado) {
    std::string bytes = lerArquivo(dados("retorno-ocorrencias-400.ret"));
    const std::size_t fimLinha2 = bytes.find("\r\n", 402);
    bytes.erase(402 + 200, fimLinha2 - (402 + 200));  // line 2 keeps 200 positions
    Cenario c;
    const std::string erro = mensagemDoErro(c, bytes);
    EXPECT_NE(erro.find("Linha 2"), std::string::npos) << erro;
    EXPECT_NE(erro.find("200 posições"), std::string::npos) << erro;
    // Nothing read before the bad line survives the refusal.
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
}

// A damaged return is refused whole, naming the line, before anything in it is
// used: each case is a real Itaú file (or the hand-made CNAB 240 one) with one
// kind of damage.
std::vector<std::string> linhasDe(const std::string& bytes) {
    // Splits on '\n', drops a trailing '\r' so CRLF and LF files split the same way, and skips
    // empty lines, so a final line break does not add an empty line.
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fim = bytes.find('\n', inicio);
        if (fim == std::string::npos) fim = bytes.size();
        std::string l = bytes.substr(inicio, fim - inicio);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) linhas.push_back(l);
        inicio = fim + 1;
    }
    return linhas;
}

// Always ends every line with CRLF, the last one included, whatever endings the original used.
std::string juntarLinhas(const std::vector<std::string>& linhas) {
    std::string s;
    for (const auto& l : linhas) s += l + "\r\n";
    return s;
}

// One kind of damage: danificar edits the split lines in place, trecho must appear in the message,
// and linha is the 1-based line the message must name first.
struct Dano {
    const char* nome;
    std::function<void(std::vector<std::string>&)> danificar;
    const char* trecho;  // what the message must say, besides the line
    int linha;
};

// The intact file must be accepted first, so any refusal below comes from the damage and not from
// the file itself; the ASSERT stops the whole check otherwise.
void conferirDanos(const std::string& original, const std::vector<Dano>& danos) {
    {
        Cenario c;
        c.boleto.setLeCedenteRetorno(true);
        ASSERT_EQ(mensagemDoErro(c, original), "(aceito)") << "o arquivo intacto é lido";
    }
    for (const Dano& d : danos) {
        SCOPED_TRACE(d.nome);
        // Each damage starts from a fresh copy of the original lines, so damages never add up.
        std::vector<std::string> linhas = linhasDe(original);
        d.danificar(linhas);
        Cenario c;
        c.boleto.setLeCedenteRetorno(true);
        const std::string erro = mensagemDoErro(c, juntarLinhas(linhas));
        // Position 0 means the message opens with the line; the trailing space keeps "Linha 5"
        // from matching "Linha 50".
        EXPECT_EQ(erro.find("Linha " + std::to_string(d.linha) + " "), 0u) << erro;
        EXPECT_NE(erro.find(d.trecho), std::string::npos) << erro;
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
        EXPECT_EQ(c.boleto.Banco().TipoCobranca(), cobItau);
    }
}

TEST(ItauRetornoDanificado, Cnab400RealRecusadoComALinha) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string original =
        lerArquivo((banco_teste::pastaArquivosReais() / "341-cnab400-impactro-Retorno_Itau.txt").string());
    const std::size_t n = linhasDe(original).size();  // 38: header, 36 details, trailer
    const std::string sequencial = "número sequencial";
    const std::vector<Dano> danos = {
        {"linha apagada", [](auto& l) { l.erase(l.begin() + 4); }, sequencial.c_str(), 5},
        {"linha repetida", [](auto& l) { l.insert(l.begin() + 4, l[4]); }, sequencial.c_str(), 6},
        {"linhas trocadas", [](auto& l) { std::swap(l[4], l[5]); }, sequencial.c_str(), 5},
        {"coluna perdida", [](auto& l) { l[6].erase(99, 1); }, sequencial.c_str(), 7},
        {"coluna perdida no fim",
         [](auto& l) {
             // Drops the last column, then writes a blank into the new last position, so the
             // refusal is about the blank ending rather than the length.
             l[6].erase(399, 1);
             l[6].replace(394, 5, "0000 ");
         },
         "termina em branco", 7},
        {"coluna a mais", [](auto& l) { l[6].insert(99, "0"); }, "401 posições", 7},
        {"dois arquivos juntos",
         [](auto& l) {
             // Copies first, since inserting a range taken from the same vector would use
             // iterators that the insertion invalidates.
             const auto copia = l;
             l.insert(l.end(), copia.begin(), copia.end());
         },
         "trailer (registro 9) antes do fim", static_cast<int>(n)},
        {"quantidade do trailer mudada", [](auto& l) { l.back().replace(212, 8, "00000035"); }, "quantidade de títulos",
         static_cast<int>(n)},
        {"total do trailer mudado", [](auto& l) { l.back().replace(220, 14, "00000005953578"); },
         "total informado no trailer", static_cast<int>(n)},
        {"valor de um título mudado", [](auto& l) { l[9].replace(152, 13, "0000000999999"); },
         "total informado no trailer", static_cast<int>(n)},
        {"data que não é data", [](auto& l) { l[3].replace(146, 6, "310299"); }, "data inválida \"310299\"", 4},
    };
    conferirDanos(original, danos);
}

TEST(ItauRetornoDanificado, Cnab240RecusadoComALinha) {
    // The hand-made 240 file has twelve lines: file header, lot header, four T/U pairs at indices
    // 2–9, lot trailer at 10 and file trailer at 11.
    const std::string original = lerArquivo(dados("retorno-240.ret"));
    const std::string sequencial = "número sequencial";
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
         "trailer de arquivo (registro 9) antes do fim", 12},
        {"trailer do lote mudado", [](auto& l) { l[10].replace(17, 6, "000009"); }, "registros do lote", 11},
        {"trailer do arquivo mudado", [](auto& l) { l[11].replace(23, 6, "000013"); }, "registros do arquivo", 12},
        {"data que não é data", [](auto& l) { l[3].replace(137, 8, "31022027"); }, "data inválida \"31022027\"", 4},
    };
    conferirDanos(original, danos);
}

TEST(ItauRetornoInvalido, ArquivoSemTrailer) {
    std::string bytes = lerArquivo(dados("retorno-ocorrencias-400.ret"));
    // Searching back from before the final CRLF finds the end of the line before the trailer;
    // erasing after it drops the trailer line.
    bytes.erase(bytes.rfind("\r\n", bytes.size() - 3) + 2);
    Cenario c;
    EXPECT_NE(mensagemDoErro(c, bytes).find("não é o registro trailer"), std::string::npos);
}

TEST(ItauRetornoInvalido, ValorNaoNumerico) {
    const std::string bytes = comTrecho(lerArquivo(dados("retorno-ocorrencias-400.ret")), 3, 153, "00000000X0000");
    Cenario c;
    const std::string erro = mensagemDoErro(c, bytes);
    EXPECT_NE(erro.find("Linha 3"), std::string::npos) << erro;
    EXPECT_NE(erro.find("153"), std::string::npos) << erro;
}

TEST(ItauRetornoInvalido, BeneficiarioDeOutraConta) {
    Cenario c;
    // Without setLeCedenteRetorno, the branch and account of the file are compared with the
    // beneficiary, so a different account refuses the whole file.
    c.boleto.Cedente().setConta("54321");
    EXPECT_EQ(mensagemDoErro(c, lerArquivo(dados("retorno-ocorrencias-400.ret"))),
              "Agencia: 0057 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!");
    Cenario d;
    // A different CNPJ, with branch and account left matching, is refused with its own message.
    d.boleto.Cedente().setCNPJCPF("11444777000161");
    EXPECT_EQ(mensagemDoErro(d, lerArquivo(dados("retorno-ocorrencias-400.ret"))),
              "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
}

// ---------------------------------------------------------------- tables

TEST(ItauTabelas, CodigosDeOcorrenciaPorLayout) {
    Cenario c400_;
    TBanco& b = c400_.boleto.Banco();
    // In the 400 table code 7 is partial liquidation and 94 is unknown; the 240 table below
    // reverses both.
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), toRetornoLiquidadoParcialmente);
    // Unknown codes fall back to toRetornoOutrasOcorrencias instead of failing.
    EXPECT_EQ(b.CodOcorrenciaToTipo(94), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipo(1), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOCorrenciaToCod(toRetornoChequeDevolvido), "69");
    // Remittance types have no return description, so the result is empty.
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRemessaRegistrar), "") << "nunca \"02-Entrada Confirmada\"";
    Cenario c240_(c240);
    TBanco& b240 = c240_.boleto.Banco();
    EXPECT_EQ(b240.CodOcorrenciaToTipo(94), toRetornoConfirmaRecebimentoInstrucaoNaoNegativar);
    EXPECT_EQ(b240.CodOcorrenciaToTipo(7), toRetornoOutrasOcorrencias);
    // In 240 the type still maps back to code "02", but it has no description.
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoLiquidadoParcialmente), "02");
    EXPECT_EQ(b240.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), "");

    // Every row reads back to itself in the layouts it belongs to.
    for (int codigo = 0; codigo < 100; ++codigo) {
        for (TBanco* banco : {&b, &b240}) {
            const TTipoOcorrencia tipo = banco->CodOcorrenciaToTipo(codigo);
            if (tipo == toRetornoOutrasOcorrencias) continue;
            EXPECT_EQ(banco->TipoOCorrenciaToCod(tipo), NumeroComZeros(codigo, 2));
            EXPECT_EQ(banco->TipoOcorrenciaToDescricao(tipo).substr(0, 3), NumeroComZeros(codigo, 2) + "-");
        }
    }
}

TEST(ItauTabelas, MovimentosDeRemessa) {
    Cenario c400_;
    Cenario c240_(c240);
    TBanco& b400 = c400_.boleto.Banco();
    TBanco& b240 = c240_.boleto.Banco();
    // The same remittance movement takes different codes per layout: 10 in 400 and 01 in 240, and
    // the reverse for cancelling a protest instruction.
    EXPECT_EQ(b400.TipoOcorrenciaToCodRemessa(toRemessaNaoProtestar), "10");
    EXPECT_EQ(b240.TipoOcorrenciaToCodRemessa(toRemessaNaoProtestar), "01");
    EXPECT_EQ(b240.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto), "10");
    EXPECT_EQ(b400.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto), "01");
    EXPECT_EQ(b400.TipoOcorrenciaToCodRemessa(toRemessaSustarProtesto), "18");
    EXPECT_EQ(b400.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(b400.CodOcorrenciaToTipoRemessa(30), toRemessaExcluirSacadorAvalista);
    EXPECT_EQ(b400.CodOcorrenciaToTipoRemessa(37), toRemessaAlterarVencimentoSustarProtesto);
    EXPECT_EQ(b240.CodOcorrenciaToTipoRemessa(99), toRemessaRegistrar);
}

TEST(ItauTabelas, MotivosECanais) {
    Cenario c;
    TBanco& b = c.boleto.Banco();
    // Motive tables depend on the occurrence type, so the same code can read differently under
    // another type.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 99),
              "FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 1),
              "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO");
    // Unknown motives fall back to "code - Outros Motivos", keeping the code's width: two digits
    // for 0 and 5, four for 1314.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), "00 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), "05 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1313),
              "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1314), "1314 - Outros Motivos");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoNegativacaoExpressaInformacional, 6569), "AR - MUDOU-SE");
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoNegativacaoExpressaRejeitada, 6379),
              "REJEIÇÃO POR DADO(S) INCONSISTENTE(S)");

    TBancoItau& itau = c.itau();
    EXPECT_EQ(itau.CodigoLiquidacao_Descricao("B1"), "OUTROS BANCOS – PELO CÓDIGO DE BARRAS");
    // The code is trimmed and matched regardless of case; an unknown or empty code gives an empty
    // description.
    EXPECT_EQ(itau.CodigoLiquidacao_Descricao(" q0 "),
              "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA");
    EXPECT_EQ(itau.CodigoLiquidacao_Descricao("ZZ"), "");
    EXPECT_EQ(itau.CodigoLiquidacao_Descricao(""), "");
}

}  // namespace
