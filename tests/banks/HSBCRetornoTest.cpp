// HSBC returns: hand-made CNAB 400 files of both schemes (CSB and CNR) and a
// CNAB 240 file for what the real one lacks, the beneficiary checks, the
// real file of the bank read through the engine, and damaged copies refused
// with their line.
#include <gtest/gtest.h>

#include "BancoReal.h"
#include "ConferenciasTeste.h"
#include "HSBCCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace hsbc_teste;

namespace {

std::string mensagemDoErro(Cenario& c, const std::string& bytes) {
    return banco_teste::mensagemDoErro(c.boleto, bytes);
}

std::string real(const std::string& nome) {
    return (banco_teste::pastaArquivosReais() / nome).string();
}

// The lines of a fixture with one change, as a file.
std::string alterado(const std::string& nome, int linha, int posicao, const std::string& texto) {
    std::vector<std::string> linhas = banco_teste::linhasDe(lerArquivo(dados(nome)));
    linhas[static_cast<std::size_t>(linha - 1)].replace(static_cast<std::size_t>(posicao - 1), texto.size(), texto);
    return banco_teste::juntarLinhas(linhas);
}

// ---------------------------------------------------------------- CNAB 400

TEST(HSBCRetorno400, CamposDoArquivoCSB) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 43);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 16));
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 14);

    const TTitulo& entrada = lista[0];
    EXPECT_EQ(entrada.NossoNumero(), "12345000427") << "o número CSB, como o arquivo traz";
    EXPECT_EQ(entrada.Carteira(), "1");
    EXPECT_EQ(entrada.SeuNumero(), "NF1234-01" + std::string(16, ' '));
    EXPECT_EQ(entrada.NumeroDocumento(), "NF1234/01");
    EXPECT_EQ(entrada.Vencimento(), dia(2027, 1, 15));
    EXPECT_EQ(entrada.DataOcorrencia(), dia(2026, 12, 15));
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    EXPECT_TRUE(entrada.DataCredito().isNull());

    const TTitulo& pago = lista[2];
    EXPECT_EQ(pago.OcorrenciaOriginal().CodigoBanco(), "06");
    EXPECT_EQ(pago.ValorRecebido(), reais("1501.25"));
    EXPECT_EQ(pago.ValorPago(), reais("1501.25"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("2.61"));
    EXPECT_EQ(lista[4].ValorAbatimento(), reais("10"));
    EXPECT_EQ(lista[7].ValorDespesaCobranca(), reais("5"));
    EXPECT_EQ(lista[12].ValorDesconto(), reais("1"));
}

// A CNR file keeps its nosso número at 63-75, its Seu Número at 117-122 and
// the credit date at 83-88; its header has no credit date and its document is
// not the beneficiary's.
TEST(HSBCRetorno400, ArquivoCNR) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-cnr-400.ret"));
    c.boleto.LerRetorno();
    EXPECT_TRUE(c.boleto.DataCreditoLanc().isNull());
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0].NossoNumero(), "0000000001234");
    EXPECT_EQ(lista[0].Carteira(), "2");
    EXPECT_EQ(lista[0].SeuNumero(), "000123");
    EXPECT_EQ(lista[0].NumeroDocumento(), "000123");
    EXPECT_EQ(lista[0].Vencimento(), dia(2025, 8, 15));
    EXPECT_EQ(lista[0].DataCredito(), dia(2025, 8, 18));
    EXPECT_EQ(lista[0].ValorRecebido(), reais("1234.56"));
    EXPECT_EQ(lista[0].ValorDespesaCobranca(), reais("1.50"));
    EXPECT_EQ(lista[1].SeuNumero(), "000124");
    EXPECT_EQ(lista[1].NumeroDocumento(), "000124X");
    EXPECT_TRUE(lista[1].DataCredito().isNull()) << "zeros: sem data";

    Cenario adota;
    adota.boleto.setLeCedenteRetorno(true);
    adota.boleto.Cedente().setCNPJCPF("11.444.777/0001-61");
    adota.boleto.setNomeArqRetorno(dados("retorno-cnr-400.ret"));
    adota.boleto.LerRetorno();
    EXPECT_EQ(SomenteNumeros(adota.boleto.Cedente().CNPJCPF()), "11444777000161") << "o CNR não traz o documento";
}

// With LeCedenteRetorno the file's beneficiary is taken: name, document,
// agency (without digit), account and its two digits.
TEST(HSBCRetorno400, CedenteDoArquivo) {
    Cenario c;
    c.boleto.Cedente().setNome("OUTRO");
    c.boleto.Cedente().setCodigoCedente("999");
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    const TCedente& ced = c.boleto.Cedente();
    EXPECT_EQ(ced.Nome(), "COBRANTEX COMERCIO LTDA");
    EXPECT_EQ(SomenteNumeros(ced.CNPJCPF()), "11222333000181");
    EXPECT_EQ(ced.TipoInscricao(), pJuridica);
    EXPECT_EQ(ced.Agencia(), "0123");
    EXPECT_EQ(ced.AgenciaDigito(), "");
    EXPECT_EQ(ced.Conta(), "45678");
    EXPECT_EQ(ced.ContaDigito(), "90");
}

// Without LeCedenteRetorno a file of another beneficiary is refused, in the
// order the bank checks (document, beneficiary code, agency, account), and
// nothing is read.
TEST(HSBCRetorno400, OutroCedenteRecusado) {
    struct Caso {
        int linha, posicao;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {2, 4, "11444777000161", "CNPJ\\CPF do arquivo inválido"},
        {1, 109, "00007654321", "Cedente do arquivo inválido\r\n\r\nInformado = 1234567\r\nEsperado = 00007654321"},
        {1, 28, "0124", "Agencia do arquivo inválido\r\n\r\nInformado = 0123\r\nEsperado = 0124"},
        {1, 38, "45679", "Conta do arquivo inválido\r\n\r\nInformado = 45678\r\nEsperado = 45679"},
    };
    for (const Caso& caso : casos) {
        Cenario c;
        EXPECT_EQ(mensagemDoErro(c, alterado("retorno-400.ret", caso.linha, caso.posicao, caso.texto)), caso.mensagem);
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
    }
    // A document of zeros is a field the bank did not fill.
    Cenario c;
    EXPECT_EQ(mensagemDoErro(c, alterado("retorno-400.ret", 2, 4, std::string(14, '0'))), "(aceito)");
}

// ---------------------------------------------------------------- CNAB 240

// The beneficiary's code of a CNAB 240 file is its account and digit.
struct Cenario240 : Cenario {
    Cenario240() { boleto.Cedente().setCodigoCedente("4567890"); }
};

TEST(HSBCRetorno240, CamposDoArquivo) {
    Cenario240 c;
    c.boleto.setNomeArqRetorno(dados("retorno-240.ret"));
    c.boleto.LerRetorno();
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 43);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 16));
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 4) << "o segmento Y não é um título";

    const TTitulo& entrada = lista[0];
    EXPECT_EQ(entrada.Vencimento(), dia(2025, 8, 15)) << "15082025 nas posições 74-81";
    EXPECT_EQ(entrada.NossoNumero(), "0000012345000");
    EXPECT_EQ(entrada.Carteira(), "1");
    EXPECT_EQ(entrada.SeuNumero(), "NF1234-01");
    EXPECT_EQ(entrada.NumeroDocumento(), "NF1234-01");
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    EXPECT_EQ(entrada.DataOcorrencia(), dia(2026, 12, 15));
    EXPECT_TRUE(entrada.DataCredito().isNull());

    const TTitulo& pago = lista[1];
    EXPECT_EQ(pago.ValorPago(), reais("1501.25")) << "valor pago, 78-92";
    EXPECT_EQ(pago.ValorRecebido(), reais("1498.64")) << "valor creditado, 93-107";
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("2.61"));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 16));
    EXPECT_EQ(pago.Liquidacao().Banco(), 399) << "banco 000 é o próprio HSBC";
    EXPECT_EQ(pago.Liquidacao().Agencia(), "04567");
    EXPECT_EQ(pago.CodigoLiquidacao(), "00        ");
    EXPECT_EQ(lista[2].ValorPago(), reais("250"));
    EXPECT_EQ(lista[2].Liquidacao().Banco(), 399);
    EXPECT_EQ(lista[2].DataCredito(), dia(2026, 12, 17));
}

TEST(HSBCRetorno240, CedenteDoArquivoEOutroCedente) {
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(dados("retorno-240.ret"));
    c.boleto.LerRetorno();
    const TCedente& ced = c.boleto.Cedente();
    EXPECT_EQ(ced.Nome(), "COBRANTEX COMERCIO LTDA");
    EXPECT_EQ(SomenteNumeros(ced.CNPJCPF()), "11222333000181");
    EXPECT_EQ(ced.Agencia(), "0123");
    EXPECT_EQ(ced.AgenciaDigito(), "0");
    EXPECT_EQ(ced.Conta(), "000000456789");
    EXPECT_EQ(ced.ContaDigito(), "0");
    EXPECT_EQ(ced.CodigoCedente(), "0000004567890");

    Cenario outro;  // its beneficiary code is not the file's account
    EXPECT_EQ(mensagemDoErro(outro, lerArquivo(dados("retorno-240.ret"))),
              "Agencia: 00123 \\ Conta: 0000004567890 do arquivo não correspondem aos dados do Cedente!");
    Cenario240 documento;
    documento.boleto.Cedente().setCNPJCPF("11.444.777/0001-61");
    const std::string erro = mensagemDoErro(documento, lerArquivo(dados("retorno-240.ret")));
    EXPECT_NE(erro.find("CNPJ\\CPF: 11222333000181 do arquivo não corresponde"), std::string::npos) << erro;
}

// ---------------------------------------------------------------- real file

// The bank's real file (from a peer library's fixtures: a CSB file whose
// fields are mostly zeros) reads with its one title; a remittance is not a
// return.
TEST(HSBCRetornoReal, ArquivoDoBancoELido) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(real("399-cnab400-laravel-boleto-hsbc.ret"));
    c.boleto.LerRetorno();
    ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 1);
    const TTitulo& t = c.boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "02");
    EXPECT_EQ(t.NumeroDocumento(), "1");
    EXPECT_EQ(t.NossoNumero(), "00000000000");
    EXPECT_EQ(t.Vencimento(), dia(2016, 10, 20));
    EXPECT_EQ(t.DataOcorrencia(), dia(2016, 10, 20));
    EXPECT_EQ(t.ValorDocumento(), reais("100"));
    EXPECT_EQ(t.ValorRecebido(), reais("100"));
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2016, 10, 20));
    EXPECT_EQ(c.boleto.Cedente().Agencia(), "1111");
    EXPECT_EQ(c.boleto.Cedente().Conta(), "99999");
    EXPECT_EQ(c.boleto.Cedente().ContaDigito(), "99");

    Cenario remessa;
    remessa.titulo("CSB", "42", dia(2027, 1, 15), reais("10"));
    const Arquivo a = gerar(remessa);
    const std::string erro = mensagemDoErro(remessa, a.bytes);
    EXPECT_NE(erro.find("Não é um arquivo de Retorno de cobrança com layout CNAB400"), std::string::npos) << erro;
}

// ---------------------------------------------------------------- damaged

using banco_teste::Dano;

TEST(HSBCRetornoDanificado, Cnab400RealRecusadoComALinha) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string original = lerArquivo(real("399-cnab400-laravel-boleto-hsbc.ret"));
    const std::string sequencial = "número sequencial";
    const std::vector<Dano> danos = {
        {"detalhe apagado", [](auto& l) { l.erase(l.begin() + 1); }, sequencial.c_str(), 2},
        {"detalhe repetido", [](auto& l) { l.insert(l.begin() + 1, l[1]); }, sequencial.c_str(), 3},
        {"coluna a mais", [](auto& l) { l[1].insert(99, "0"); }, "401 posições", 2},
        {"dois arquivos juntos",
         [](auto& l) {
             const auto copia = l;
             l.insert(l.end(), copia.begin(), copia.end());
         },
         "trailer (registro 9) antes do fim", 3},
        {"data que não é data", [](auto& l) { l[1].replace(110, 6, "310216"); }, "data inválida \"310216\"", 2},
        {"valor que não é número", [](auto& l) { l[1].replace(253, 13, "00000000100X0"); }, "ValorRecebido", 2},
    };
    banco_teste::conferirDanos<Cenario>(original, danos);
}

TEST(HSBCRetornoDanificado, Cnab240RecusadoComALinha) {
    const std::string original = lerArquivo(dados("retorno-240.ret"));
    const std::string sequencial = "número sequencial";
    const std::vector<Dano> danos = {
        {"segmento T apagado", [](auto& l) { l.erase(l.begin() + 2); }, sequencial.c_str(), 3},
        {"segmento U apagado", [](auto& l) { l.erase(l.begin() + 3); }, sequencial.c_str(), 4},
        {"dois U trocados", [](auto& l) { std::swap(l[3], l[5]); }, sequencial.c_str(), 4},
        {"coluna perdida", [](auto& l) { l[4].erase(99, 1); }, "termina em branco", 5},
        {"trailer do lote mudado", [](auto& l) { l[11].replace(17, 6, "000012"); }, "registros do lote", 12},
        {"data que não é data", [](auto& l) { l[2].replace(73, 8, "31022025"); }, "data inválida \"31022025\"", 3},
    };
    banco_teste::conferirDanos<Cenario>(original, danos);
}

}  // namespace
