// Caixa returns: hand-made files for the occurrences and reasons the real
// ones lack (CNAB 240 with segment W, CNAB 400 with a type-7 detail), the
// bank's real files read against their own beneficiary, and the refusals:
// another beneficiary, a remittance given as a return, a damaged real file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "BancoReal.h"
#include "CaixaCenario.h"
#include "boleto/EBoleto.h"

using namespace boleto;
using namespace caixa_teste;

namespace {

// Feeds the bytes to LerRetorno through an in-memory stream and returns the EBoleto message. If
// reading ends without throwing it returns the marker "(aceito)", so one string comparison covers
// both refusal and acceptance. Exceptions of any other type are not caught and fail the test.
std::string mensagemDoErro(Cenario& c, const std::string& bytes) {
    std::istringstream entrada(bytes);
    try {
        c.boleto.LerRetorno(&entrada);
    } catch (const EBoleto& e) {
        return e.what();
    }
    return "(aceito)";
}

// Sets the file name and then calls the argument-less LerRetorno. Unlike mensagemDoErro it lets an
// EBoleto escape, so a refused file fails the calling test instead of returning a message.
void lerArquivoDeRetorno(Cenario& c, const std::string& caminho) {
    c.boleto.setNomeArqRetorno(caminho);
    c.boleto.LerRetorno();
}

// ---------------------------------------------------------------- CNAB 240

TEST(CaixaRetorno240, OcorrenciasMotivosELiquidacao) {
    // The scenario starts in CNAB 400 while the file is CNAB 240, so the layout check below shows
    // that reading takes the layout from the file, not from the engine's previous setting.
    Cenario c(c400);
    lerArquivoDeRetorno(c, dados("retorno-240.ret"));
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 16));
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 6) << "os segmentos W não viram títulos";

    // Worked numbers: 1501.25 paid and received is the document's 1500.75 plus the 0.50 of
    // interest. The 1.60 collection fee is reported in its own field and not subtracted from those
    // values.
    const TTitulo& pago = lista[0];
    EXPECT_EQ(pago.Carteira(), "24");
    EXPECT_EQ(pago.NossoNumero(), "000000000000123");
    EXPECT_EQ(pago.NumeroDocumento(), "NF1234/01");
    EXPECT_EQ(pago.SeuNumero(), "4411");
    EXPECT_EQ(pago.Vencimento(), dia(2027, 1, 15));
    EXPECT_EQ(pago.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("1.60"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.ValorPago(), reais("1501.25"));
    EXPECT_EQ(pago.ValorRecebido(), reais("1501.25"));
    EXPECT_EQ(pago.DataOcorrencia(), dia(2027, 1, 16));
    EXPECT_EQ(pago.DataCredito(), dia(2027, 1, 18));
    EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), "06-Liquidação");
    EXPECT_EQ(pago.CodigoLiquidacao(), "03");
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), "Agências CAIXA");
    EXPECT_EQ(pago.Liquidacao().FormaPagto(), "Cheque");
    EXPECT_EQ(pago.Liquidacao().Banco(), 104);
    EXPECT_EQ(pago.Liquidacao().Agencia(), "01234");
    EXPECT_EQ(pago.Sacado().Pessoa(), pJuridica);
    EXPECT_EQ(pago.Sacado().NomeSacado(), "PADARIA SAO JOAO LTDA");
    EXPECT_TRUE(pago.MotivoRejeicaoComando().empty());

    // The three reason codes are kept exactly as read, including the unknown "X1". The description
    // list keeps the same length and order, with "Motivo inválido" standing in for a code the
    // table lacks.
    const TTitulo& rejeitado = lista[1];
    EXPECT_EQ(rejeitado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(rejeitado.OcorrenciaOriginal().Descricao(), "03-Entrada Rejeitada");
    EXPECT_EQ(rejeitado.MotivoRejeicaoComando(), (TStringList{"48", "08", "X1"}));
    EXPECT_EQ(rejeitado.DescricaoMotivoRejeicaoComando(),
              (TStringList{"48-CEP Inválido", "08-Nosso Número Inválido", "Motivo inválido"}));
    EXPECT_EQ(rejeitado.Liquidacao().Banco(), 104) << "banco 000 é a própria Caixa";

    // Code 17 is catalogued even though it is a settlement, and this payer is a natural person,
    // unlike the legal-person payer of the first title.
    const TTitulo& aposBaixa = lista[2];
    EXPECT_EQ(aposBaixa.OcorrenciaOriginal().Tipo(), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_TRUE(aposBaixa.OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(aposBaixa.OcorrenciaOriginal().Descricao(), "17-Liquidação após Baixa ou Título não Registrado");
    EXPECT_EQ(aposBaixa.CodigoLiquidacaoDescricao(), "Casa Lotérica");
    EXPECT_EQ(aposBaixa.Liquidacao().FormaPagto(), "Dinheiro");
    EXPECT_EQ(aposBaixa.Sacado().Pessoa(), pFisica);

    EXPECT_EQ(lista[3].OcorrenciaOriginal().Descricao(), "28-Débito de Tarifas/Custas");
    EXPECT_EQ(lista[3].ValorOutrasDespesas(), reais("2.50"));

    // A code with no entry in the CNAB 240 table is kept, not mapped to another code. Its
    // description is built as the code followed by " - Ocorrência não catalogada", and CodigoBanco
    // returns the file's own "99".
    const TTitulo& desconhecido = lista[4];
    EXPECT_FALSE(desconhecido.OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(desconhecido.OcorrenciaOriginal().Descricao(), "99 - Ocorrência não catalogada");
    EXPECT_EQ(desconhecido.OcorrenciaOriginal().CodigoBanco(), "99") << "nunca \"02\"";

    // A write-off also gets its CodigoLiquidacaoDescricao from the channel table, not only
    // settlements.
    EXPECT_EQ(lista[5].OcorrenciaOriginal().Tipo(), toRetornoBaixado);
    EXPECT_EQ(lista[5].CodigoLiquidacaoDescricao(), "Comandada Cliente via Arquivo");
}

// ---------------------------------------------------------------- CNAB 400

TEST(CaixaRetorno400, OcorrenciasMotivosEDetalheTipo7) {
    // This mirrors the CNAB 240 test: the scenario starts in CNAB 240 and the file switches it to
    // CNAB 400.
    Cenario c(c240);
    lerArquivoDeRetorno(c, dados("retorno-400.ret"));
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 6);

    // Same title and amounts as in the CNAB 240 file, but the settlement occurrence is 21 here
    // instead of 06, because the two layouts use separate code tables.
    const TTitulo& pago = lista[0];
    EXPECT_EQ(pago.SeuNumero(), "4411") << "alinhado à direita no arquivo, aparado na leitura";
    EXPECT_EQ(pago.Carteira(), "24");
    EXPECT_EQ(pago.NossoNumero(), "000000000000123");
    EXPECT_EQ(pago.NumeroDocumento(), "NF1234/01");
    EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), "21-Liquidação");
    EXPECT_EQ(pago.DataOcorrencia(), dia(2027, 1, 16));
    EXPECT_EQ(pago.Vencimento(), dia(2027, 1, 15));
    EXPECT_EQ(pago.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("1.60"));
    EXPECT_EQ(pago.ValorRecebido(), reais("1501.25"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.DataCredito(), dia(2027, 1, 18));

    // In CNAB 400 a rejection is occurrence 99 with a single reason code. Its description is plain
    // text with no code prefix.
    const TTitulo& rejeitado = lista[1];
    EXPECT_EQ(rejeitado.OcorrenciaOriginal().Descricao(), "99-Rejeição do Título");
    EXPECT_EQ(rejeitado.MotivoRejeicaoComando(), (TStringList{"18"}));
    EXPECT_EQ(rejeitado.DescricaoMotivoRejeicaoComando(), (TStringList{"Código da Carteira inválido"}));

    EXPECT_EQ(lista[2].NossoNumero(), "000000000000888") << "detalhe do tipo 7";
    EXPECT_EQ(lista[2].OcorrenciaOriginal().Descricao(), "01-Entrada Confirmada");
    EXPECT_EQ(lista[3].OcorrenciaOriginal().Descricao(), "02-Baixa Manual Confirmada");
    // Code 50 has no entry in the CNAB 400 table, so it gets the same uncatalogued form as code 99
    // does in CNAB 240.
    EXPECT_FALSE(lista[4].OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(lista[4].OcorrenciaOriginal().Descricao(), "50 - Ocorrência não catalogada");
    EXPECT_EQ(lista[5].OcorrenciaOriginal().Descricao(), "31-Tarifa sobre Título Vencido");
    EXPECT_TRUE(lista[5].MotivoRejeicaoComando().empty()) << "só a rejeição lê o motivo de 80-81";
}

// The beneficiary of the file against the engine's: agency and code as
// numbers (and the CNPJ in CNAB 240); another beneficiary is refused and
// nothing is read.
TEST(CaixaRetorno, OutroBeneficiarioERecusado) {
    // Each layout gets a fresh Cenario in which only the beneficiary code differs from the files.
    // The refusal must leave the list empty, so no title is read before the header check fails.
    for (const char* arquivo : {"retorno-240.ret", "retorno-400.ret"}) {
        Cenario c;
        c.boleto.Cedente().setCodigoCedente("123457");
        const std::string erro = mensagemDoErro(c, lerArquivo(dados(arquivo)));
        EXPECT_NE(erro.find("não correspondem"), std::string::npos) << arquivo << ": " << erro;
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
    }
    // Only the CNAB 240 file is used for the CNPJ check, since the comment above limits the CNPJ
    // comparison to that layout.
    Cenario c;
    c.boleto.Cedente().setCNPJCPF("11444777000161");
    EXPECT_NE(mensagemDoErro(c, lerArquivo(dados("retorno-240.ret"))).find("CNPJ"), std::string::npos);
}

// The CNAB 400 header carries the 6-digit code right-padded with "0" to 7;
// with the 7-digit layout versions all 7 are the code.
TEST(CaixaRetorno, CodigoDoBeneficiarioNoCabecalho400) {
    // The unchanged file passes with the default six-digit code, whose padding "0" fills the
    // seventh position.
    std::string bytes = lerArquivo(dados("retorno-400.ret"));
    Cenario seis;
    EXPECT_EQ(mensagemDoErro(seis, bytes), "(aceito)");

    // Overwrites the seven characters starting at offset 30 of the header with a full seven-digit
    // code. The scenario then sets layout versions 107 and 67 together with the matching
    // seven-digit beneficiary code, so all seven digits are compared and the file is accepted.
    bytes.replace(30, 7, "1234567");
    Cenario sete;
    sete.boleto.Banco().setLayoutVersaoArquivo(107);
    sete.boleto.Banco().setLayoutVersaoLote(67);
    sete.boleto.Cedente().setCodigoCedente("1234567");
    EXPECT_EQ(mensagemDoErro(sete, bytes), "(aceito)");
}

// A remittance is not a return: refused, whatever its layout.
TEST(CaixaRetorno, RemessaNaoERetorno) {
    for (const char* remessa : {"remessa-240.rem", "remessa-400.rem"}) {
        Cenario c;
        EXPECT_NE(mensagemDoErro(c, lerArquivo(dados(remessa))).find("Não é um arquivo de Retorno"), std::string::npos)
            << remessa;
    }
    // Everything after this line reads the bank's real files and is gated by
    // BANCO_EXIGE_ARQUIVOS_REAIS.
    BANCO_EXIGE_ARQUIVOS_REAIS();
    int remessas = 0;
    for (const auto& e : std::filesystem::directory_iterator(banco_teste::pastaArquivosReais())) {
        if (e.path().filename().string().find("remessa") == std::string::npos) continue;
        Cenario c;
        c.boleto.setLeCedenteRetorno(true);
        EXPECT_NE(mensagemDoErro(c, lerArquivo(e.path().string())).find("Não é um arquivo de Retorno"),
                  std::string::npos)
            << e.path();
        ++remessas;
    }
    // Requiring at least two matches keeps an empty or renamed folder from passing the loop
    // without checking anything.
    EXPECT_GE(remessas, 2);
}

// ---------------------------------------------------------------- real files

// A real CNAB 240 return of the bank read against its own beneficiary (no
// adoption): every check passes and the titles carry the file's values.
TEST(CaixaRetornoReal, ArquivoDoBancoConferidoComOSeuBeneficiario) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Cenario c;
    // The beneficiary is set to the file's own CNPJ, agency and code, so every check passes
    // without setLeCedenteRetorno.
    c.boleto.Cedente().setCNPJCPF("05667963000167");
    c.boleto.Cedente().setAgencia("0667");
    c.boleto.Cedente().setCodigoCedente("052634");
    lerArquivoDeRetorno(c, (banco_teste::pastaArquivosReais() / "104-cnab240-opencnabphp-R2100095.RET").string());
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 36);
    Money documentos, recebidos;
    // All 36 titles must be settlements in wallet 24. The totals differ by 4.90 (2397.63 received
    // against 2392.73 in documents), which is the extra collected over the face values.
    for (int i = 0; i < lista.Count(); ++i) {
        EXPECT_EQ(lista[i].OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(lista[i].Carteira(), "24");
        documentos += lista[i].ValorDocumento();
        recebidos += lista[i].ValorRecebido();
    }
    EXPECT_EQ(documentos, reais("2392.73"));
    EXPECT_EQ(recebidos, reais("2397.63"));
    EXPECT_EQ(lista[0].NossoNumero(), "000000000085923");
    EXPECT_EQ(lista[0].CodigoLiquidacaoDescricao(), "Casa Lotérica");
    EXPECT_EQ(c.boleto.NumeroArquivo(), 2148);
    EXPECT_EQ(c.boleto.Cedente().Nome(), "COBRANTEX COMERCIO LTDA") << "o beneficiário do motor fica";
}

// Damaged copies of a real file are refused naming the line.
TEST(CaixaRetornoReal, ArquivoDanificadoERecusado) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string original =
        lerArquivo((banco_teste::pastaArquivosReais() / "104-cnab240-cnabphp-retorno_cnab240_caixa.ret").string());
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    // The file is split on CRLF, and a last fragment without CRLF would be dropped. The 22-line
    // assertion catches any change to the fixture before the cases run, and juntar restores a CRLF
    // after every line.
    for (std::size_t fim; (fim = original.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        linhas.push_back(original.substr(inicio, fim - inicio));
    ASSERT_EQ(linhas.size(), 22u);
    const auto juntar = [](const std::vector<std::string>& ls) {
        std::string s;
        for (const auto& l : ls) s += l + "\r\n";
        return s;
    };
    struct Caso {
        const char* nome;
        std::function<void(std::vector<std::string>&)> danificar;
        const char* trecho;
    };
    // Vector indices start at 0 while the expected messages count lines from 1. Erasing index 4
    // makes the fifth line the wrong one ("Linha 5"). Swapping indices 3 and 5, or inserting a
    // copy of index 2 at index 3, makes the fourth line wrong ("Linha 4"). Changing six characters
    // at index 20 flags "Linha 21", and removing one character at index 6 flags "Linha 7".
    const Caso casos[] = {
        {"T apagado", [](auto& ls) { ls.erase(ls.begin() + 4); }, "Linha 5"},
        {"U trocados", [](auto& ls) { std::swap(ls[3], ls[5]); }, "Linha 4"},
        {"detalhe duplicado", [](auto& ls) { ls.insert(ls.begin() + 3, ls[2]); }, "Linha 4"},
        {"trailer do lote mudado", [](auto& ls) { ls[20].replace(17, 6, "000019"); }, "Linha 21"},
        {"coluna perdida", [](auto& ls) { ls[6].erase(100, 1); }, "Linha 7"},
        {"dois arquivos juntos", [](auto& ls) { ls.insert(ls.end() - 1, ls.begin(), ls.end() - 1); }, "Linha 22"},
    };
    // Each case damages a fresh copy of the lines and reads it with a fresh Cenario, so one case's
    // damage never reaches the next. An empty list shows that a refusal drops every title,
    // including those read before the bad line.
    for (const Caso& caso : casos) {
        std::vector<std::string> ls = linhas;
        caso.danificar(ls);
        Cenario c;
        c.boleto.setLeCedenteRetorno(true);
        const std::string erro = mensagemDoErro(c, juntar(ls));
        EXPECT_NE(erro.find(caso.trecho), std::string::npos) << caso.nome << ": " << erro;
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0) << caso.nome;
    }
}

}  // namespace
