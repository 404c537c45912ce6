// HSBC returns: hand-made CNAB 400 files of both schemes (CSB and CNR) and a
// CNAB 240 file for the occurrences and reasons the real one lacks, the
// beneficiary checks, the real file of the bank read through the engine,
// damaged copies refused with their line, and the code tables.
#include <gtest/gtest.h>

#include "BancoReal.h"
#include "ConferenciasTeste.h"
#include "HSBCCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace hsbc_teste;

namespace {

// Forwards to the shared helper with the scenario's boleto, so each test can pass its whole
// Cenario. A fresh Cenario is used per call because reading fills the boleto's list and, with
// LeCedenteRetorno, its Cedente.
std::string mensagemDoErro(Cenario& c, const std::string& bytes) {
    return banco_teste::mensagemDoErro(c.boleto, bytes);
}

// Joins the file name to the folder of real bank files and returns the path as a string, the form
// setNomeArqRetorno and lerArquivo take.
std::string real(const std::string& nome) {
    return (banco_teste::pastaArquivosReais() / nome).string();
}

// The lines of a fixture with one change, as a file.
std::string alterado(const std::string& nome, int linha, int posicao, const std::string& texto) {
    // Both linha and posicao are 1-based, as in the layout's column tables. The replace overwrites
    // exactly texto.size() characters, so the line keeps its length. For example, (2, 4,
    // "11444777000161") writes over columns 4 to 17 of the second line. linha must exist in the
    // fixture, since the vector is indexed without a check.
    std::vector<std::string> linhas = banco_teste::linhasDe(lerArquivo(dados(nome)));
    linhas[static_cast<std::size_t>(linha - 1)].replace(static_cast<std::size_t>(posicao - 1), texto.size(), texto);
    return banco_teste::juntarLinhas(linhas);
}

// One expected title per row, in the order the file lists them. codigo is the bank's two-character
// code, tipo and descricao are what it maps to, and motivos and textos are the reason codes and
// their texts, matched as whole vectors.
struct Esperado {
    const char* codigo;
    TTipoOcorrencia tipo;
    const char* descricao;
    std::vector<std::string> motivos;
    std::vector<std::string> textos;
};

void conferirOcorrencias(const TListadeBoletos& lista, const std::vector<Esperado>& esperados) {
    // ASSERT_EQ returns from the helper on a count mismatch, so the loop below never indexes past
    // the end of esperados.
    ASSERT_EQ(lista.Count(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lista.Count(); ++i) {
        const TTitulo& t = lista[i];
        const Esperado& e = esperados[static_cast<std::size_t>(i)];
        // Failures inside the loop carry the row index and code, for example "3 16", so a wrong
        // row is found without counting.
        SCOPED_TRACE(std::to_string(i) + " " + e.codigo);
        EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), e.codigo);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), e.tipo);
        EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), e.descricao);
        EXPECT_EQ(t.MotivoRejeicaoComando(), e.motivos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), e.textos);
    }
}

// ---------------------------------------------------------------- CNAB 400

// Each code read is described by its own row: a settlement by cheque (16) is
// a settlement with its own text, a change of data (33) is not shown as a
// cancelled payment (22), a refused entry 99 is not shown as 03, and a code
// the bank does not list is never a success.
TEST(HSBCRetorno400, OcorrenciasEMotivos) {
    // Reads the hand-made CSB fixture, whose fourteen details cover the bank's codes, one unlisted
    // code (77) and reasons with and without texts.
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    // The "00" reason shown as "Sem Motivo" is for codes without a reason list of their own. For
    // 02 and 06 the same "00" has another text, so the text depends on the occurrence as well as
    // the code.
    const std::vector<std::string> semMotivo = {"00"}, semMotivoTexto = {"Sem Motivo"};
    conferirOcorrencias(
        c.boleto.ListadeBoletos(),
        {
            {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada", {"00"}, {"00-Ocorrencia aceita"}},
            {"03",
             toRetornoRegistroRecusado,
             "03-Entrada Rejeitada",
             {"08", "48"},
             {"Nosso numero invalido", "CEP invalido"}},
            {"06", toRetornoLiquidado, "06-Liquidação normal", {"00"}, {"00-Titulo pago com dinheiro"}},
            {"16", toRetornoLiquidado, "16-Titulo Pago em Cheque - Vinculado", {"15"}, {"15-Titulo pago com cheque"}},
            {"33", toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados", semMotivo,
             semMotivoTexto},
            {"34", toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira", semMotivo,
             semMotivoTexto},
            {"19",
             toRetornoRecebimentoInstrucaoProtestar,
             "19-Confirmação Recebimento Instrução de Protesto",
             {"A"},
             {"A - Aceito"}},
            {"28", toRetornoDebitoTarifas, "28-Débito de tarifas/custas", {"04"}, {"04-Tarifa de protesto"}},
            {"99", toRetornoRegistroRecusado, "99-Entrada Rejeitada", {"63"}, {"Entrada para titulo ja cadastrado"}},
            {"77", toRetornoOutrasOcorrencias, "77 - Ocorrência não catalogada", semMotivo, semMotivoTexto},
            {"32",
             toRetornoComandoRecusado,
             "32-Instrução Rejeitada",
             {"86", "XY"},
             {"86-Seu número inválido", "Motivo inválido"}},
            {"40", toRetornoEstornoPagamento, "40-Estorno de Pagamento", semMotivo, semMotivoTexto},
            {"10",
             toRetornoBaixadoInstAgencia,
             "10-Baixado conforme instruções da Agência",
             {"14"},
             {"14-Titulo protestado"}},
            {"27",
             toRetornoBaixaRejeitada,
             "27-Baixa Rejeitada",
             {"77"},
             {"77-Transferencia para desconto nao permitido para a carteira"}},
        });
    // The indexes follow the rows above: 3 is code 16, 8 is code 99 and 9 is the unlisted 77.
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    EXPECT_TRUE(lista[3].OcorrenciaOriginal().Catalogada()) << "16 é do banco";
    EXPECT_TRUE(lista[8].OcorrenciaOriginal().Catalogada()) << "99 é do banco";
    EXPECT_FALSE(lista[9].OcorrenciaOriginal().Catalogada());
    // An unlisted code keeps the code it was read with instead of falling back to the "02" that
    // the type tables give.
    EXPECT_EQ(lista[9].OcorrenciaOriginal().CodigoBanco(), "77") << "nunca \"02\"";
}

TEST(HSBCRetorno400, CamposDoArquivoCSB) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    // The layout is taken from the file, not set by the scenario, so a 400-column file switches
    // the boleto to c400.
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 43);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 16));
    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    ASSERT_EQ(lista.Count(), 14);

    const TTitulo& entrada = lista[0];
    // The CSB nosso número has 11 digits here, against 13 in a CNR file.
    EXPECT_EQ(entrada.NossoNumero(), "12345000427") << "o número CSB, como o arquivo traz";
    EXPECT_EQ(entrada.Carteira(), "1");
    // Seu Número keeps the field's trailing blanks, 9 characters plus 16 spaces, while
    // NumeroDocumento is a separate field with its own text ("/" instead of "-").
    EXPECT_EQ(entrada.SeuNumero(), "NF1234-01" + std::string(16, ' '));
    EXPECT_EQ(entrada.NumeroDocumento(), "NF1234/01");
    EXPECT_EQ(entrada.Vencimento(), dia(2027, 1, 15));
    EXPECT_EQ(entrada.DataOcorrencia(), dia(2026, 12, 15));
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    // An entry confirmation has no credit date, so the date stays null instead of being filled
    // from the header's credit date.
    EXPECT_TRUE(entrada.DataCredito().isNull());

    const TTitulo& pago = lista[2];
    EXPECT_EQ(pago.OcorrenciaOriginal().CodigoBanco(), "06");
    // Received and paid are the same here, and the fixture's 1501.25 is the face value 1500.75
    // plus the 0.50 of interest.
    EXPECT_EQ(pago.ValorRecebido(), reais("1501.25"));
    EXPECT_EQ(pago.ValorPago(), reais("1501.25"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("2.61"));
    // Index 4 is the 33 change of data, 7 the 28 fee debit and 12 the 10 write-off. The amounts
    // show that rebate, fee and discount are read on titles of any occurrence.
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
    // The CNR header carries no credit date, so DataCreditoLanc stays null.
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
    // The document number differs from Seu Número on this title, so the two come from different
    // fields of the CNR detail.
    EXPECT_EQ(lista[1].NumeroDocumento(), "000124X");
    EXPECT_TRUE(lista[1].DataCredito().isNull()) << "zeros: sem data";

    // A second reading with LeCedenteRetorno keeps the document set beforehand, because there is
    // none in the file to take.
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
    // Name and code are set to other values first, so the assertions below show that reading
    // replaced them.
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
    // The agency digit stays empty while the account digit has two characters ("90"), as this
    // layout gives them.
    EXPECT_EQ(ced.AgenciaDigito(), "");
    EXPECT_EQ(ced.Conta(), "45678");
    EXPECT_EQ(ced.ContaDigito(), "90");
}

// Without LeCedenteRetorno a file of another beneficiary is refused, in the
// order the bank checks (document, beneficiary code, agency, account), and
// nothing is read.
TEST(HSBCRetorno400, OutroCedenteRecusado) {
    // linha and posicao use the same 1-based numbering as alterado.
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
        // Each case gets its own Cenario, and the count of 0 shows that a refused file leaves no
        // titles behind, not even those before the failing check.
        EXPECT_EQ(mensagemDoErro(c, alterado("retorno-400.ret", caso.linha, caso.posicao, caso.texto)), caso.mensagem);
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
    }
    // A document of zeros is a field the bank did not fill.
    Cenario c;
    // Fourteen zeros over the document at columns 4 to 17 must not be taken as another
    // beneficiary; the expected text is "(aceito)" instead of an error.
    EXPECT_EQ(mensagemDoErro(c, alterado("retorno-400.ret", 2, 4, std::string(14, '0'))), "(aceito)");
}

// ---------------------------------------------------------------- CNAB 240

// The beneficiary's code of a CNAB 240 file is its account and digit.
struct Cenario240 : Cenario {
    // "4567890" is the account 456789 followed by its digit 0, which the file carries, as the
    // reading at the code assertion below shows.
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
    // The fixture holds a Y segment besides the T/U pairs of four titles, and it adds no title.
    ASSERT_EQ(lista.Count(), 4) << "o segmento Y não é um título";

    const TTitulo& entrada = lista[0];
    // Columns 74 to 81 of the first T segment are the ones the damaged-file test overwrites with
    // an impossible date.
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
    // Paid and credited are separate fields in CNAB 240. In this fixture the credited value is
    // paid minus the fee: 1501.25 - 2.61 = 1498.64.
    EXPECT_EQ(pago.ValorRecebido(), reais("1498.64")) << "valor creditado, 93-107";
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.ValorDespesaCobranca(), reais("2.61"));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 16));
    // Bank 000 in the file means the collecting bank itself, so it is reported as 399.
    EXPECT_EQ(pago.Liquidacao().Banco(), 399) << "banco 000 é o próprio HSBC";
    EXPECT_EQ(pago.Liquidacao().Agencia(), "04567");
    // The settlement code keeps its full ten-character field: "00" followed by eight blanks.
    EXPECT_EQ(pago.CodigoLiquidacao(), "00        ");
    EXPECT_EQ(lista[2].ValorPago(), reais("250"));
    EXPECT_EQ(lista[2].Liquidacao().Banco(), 399);
    // The third title has its own credit date (17th), not the header's 16th, so a title's credit
    // date is read per title.
    EXPECT_EQ(lista[2].DataCredito(), dia(2026, 12, 17));

    // The first reason whenever given (00 has a text for these occurrences),
    // the others only when not 00; a code read is described by its own row.
    conferirOcorrencias(
        lista,
        {
            {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada", {"00"}, {"00-Ocorrencia aceita"}},
            {"06", toRetornoLiquidado, "06-Liquidação normal", {"00"}, {"00-Titulo pago com dinheiro"}},
            {"16", toRetornoLiquidado, "16-Titulo Pago em Cheque - Vinculado", {"15"}, {"15-Titulo pago com cheque"}},
            {"03",
             toRetornoRegistroRecusado,
             "03-Entrada Rejeitada",
             {"08", "48"},
             {"Nosso numero invalido", "CEP invalido"}},
        });
}

// With LeCedenteRetorno the CNAB 240 beneficiary is taken with a one-digit agency and account
// digit, and an account padded to twelve digits. The code is account plus digit padded to
// thirteen.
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

    // Its default beneficiary code does not match, so the refusal message quotes the file's agency
    // and account.
    Cenario outro;  // its beneficiary code is not the file's account
    EXPECT_EQ(mensagemDoErro(outro, lerArquivo(dados("retorno-240.ret"))),
              "Agencia: 00123 \\ Conta: 0000004567890 do arquivo não correspondem aos dados do Cedente!");
    Cenario240 documento;
    documento.boleto.Cedente().setCNPJCPF("11.444.777/0001-61");
    // The beneficiary code matches here, so the document check is what fails. Only a substring is
    // compared, leaving the rest of the message free.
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
    // LeCedenteRetorno is set so that the real file's agency and account are taken rather than
    // checked against the scenario's.
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(real("399-cnab400-laravel-boleto-hsbc.ret"));
    c.boleto.LerRetorno();
    ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 1);
    const TTitulo& t = c.boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "02");
    EXPECT_EQ(t.NumeroDocumento(), "1");
    // A nosso número of all zeros is read as it stands, without refusing the title.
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
    // A remittance this scenario generates is fed back as a return. The message must say it is not
    // a CNAB400 return, so the record and service codes are checked, not just the line width.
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

// ---------------------------------------------------------------- tables

// The code of each occurrence type: the first of the codes that share it,
// and 16 for a title paid by cheque; a type the bank does not report has no
// text and the code "02", which a read title never shows (it keeps the code
// it was read with).
TEST(HSBCTabelas, CodigosEDescricoesDasOcorrencias) {
    Cenario c;
    TBanco& banco = c.boleto.Banco();
    const std::pair<TTipoOcorrencia, const char*> codigos[] = {
        {toRetornoRegistroRecusado, "03"},
        {toRetornoLiquidado, "06"},
        {toRetornoRecebimentoInstrucaoAlterarDados, "22"},
        {toRetornoRetiradoDeCartorio, "34"},
        {toRetornoTituloPagoEmCheque, "16"},
        {toRetornoLiquidadoSemRegistro, "38"},
        {toRetornoBaixaAutomatica, "02"},
    };
    // A type shared by several codes yields the first listed code, so AlterarDados gives "22" even
    // though 33 also maps to it. BaixaAutomatica, which the bank never reports, yields "02".
    for (const auto& [tipo, codigo] : codigos) EXPECT_EQ(banco.TipoOCorrenciaToCod(tipo), codigo);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoRetiradoDeCartorio),
              "34-Retirado de Cartório e Manutenção Carteira");
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoAlterarDados),
              "22-Titulo com Pagamento Cancelado");
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoTituloPagoEmCheque), "16-Titulo Pago em Cheque - Vinculado");
    // A type the bank does not report gets an empty description, never the text of the "02" code
    // it is given.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), "") << "nunca \"02-Entrada Confirmada\"";

    // Every code of the bank's list, and codes it does not list.
    const std::pair<int, TTipoOcorrencia> tipos[] = {
        {2, toRetornoRegistroConfirmado},
        {3, toRetornoRegistroRecusado},
        {99, toRetornoRegistroRecusado},
        {6, toRetornoLiquidado},
        {16, toRetornoLiquidado},
        {9, toRetornoBaixadoViaArquivo},
        {10, toRetornoBaixadoInstAgencia},
        {11, toRetornoTituloEmSer},
        {12, toRetornoAbatimentoConcedido},
        {13, toRetornoAbatimentoCancelado},
        {14, toRetornoVencimentoAlterado},
        {15, toRetornoLiquidadoEmCartorio},
        {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
        {18, toRetornoAcertoDepositaria},
        {19, toRetornoRecebimentoInstrucaoProtestar},
        {20, toRetornoRecebimentoInstrucaoSustarProtesto},
        {21, toRetornoAcertoControleParticipante},
        {22, toRetornoRecebimentoInstrucaoAlterarDados},
        {33, toRetornoRecebimentoInstrucaoAlterarDados},
        {23, toRetornoEncaminhadoACartorio},
        {24, toRetornoEntradaRejeitaCEPIrregular},
        {27, toRetornoBaixaRejeitada},
        {28, toRetornoDebitoTarifas},
        {29, toRetornoOcorrenciasDoSacado},
        {30, toRetornoAlteracaoOutrosDadosRejeitada},
        {31, toRetornoLiquidadoPorConta},
        {32, toRetornoComandoRecusado},
        {34, toRetornoRetiradoDeCartorio},
        {35, toRetornoDesagendamentoDebitoAutomatico},
        {38, toRetornoLiquidadoSemRegistro},
        {40, toRetornoEstornoPagamento},
        {55, toRetornoSustadoJudicial},
        {68, toRetornoAcertoDadosRateioCredito},
        {69, toRetornoCancelamentoDadosRateio},
        {1, toRetornoOutrasOcorrencias},
        {25, toRetornoOutrasOcorrencias},
        {98, toRetornoOutrasOcorrencias},
    };
    // Codes 1, 25 and 98 are not in the bank's list and map to OutrasOcorrencias, while 99 maps to
    // the same type as 03.
    for (const auto& [codigo, tipo] : tipos) EXPECT_EQ(banco.CodOcorrenciaToTipo(codigo), tipo) << codigo;
}

// The reason texts the bank gives, one per list, and codes without a row.
TEST(HSBCTabelas, TextosDosMotivos) {
    // Reason texts are looked up per occurrence type. The same code 1 gives three different texts
    // under AlteracaoOutrosDadosRejeitada, RegistroConfirmado and RegistroRecusado.
    Cenario c;
    TBanco& banco = c.boleto.Banco();
    struct Caso {
        TTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    const Caso casos[] = {
        {toRetornoAlteracaoOutrosDadosRejeitada, 1, "01-Código do Banco inválido"},
        {toRetornoAlteracaoOutrosDadosRejeitada, 8, "08-Nosso número inválido"},
        {toRetornoAlteracaoOutrosDadosRejeitada, 91, "91-E-mail sacado não recebido"},
        {toRetornoBaixadoInstAgencia, 0, "00-Baixado conforme instrucoes na agencia"},
        {toRetornoBaixadoInstAgencia, 20, "20-Titulo baixado e transferido para desconto"},
        {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
        {toRetornoBaixaRejeitada, 85, "85-Titulo com pagamento vinculado"},
        {toRetornoComandoRecusado, 2, "02-Código do registro detalhe inválido"},
        {toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
        {toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
        {toRetornoDebitoTarifas, 3, "03-Tarifa de sustação"},
        {toRetornoDebitoTarifas, 107, "107-Extrato de protesto"},
        {toRetornoDebitoTarifas, 60, "60-Tarifa: consulte o banco (motivo 60)"},
        {toRetornoDebitoTarifas, 7, "07 - Outros Motivos"},
        {toRetornoDesagendamentoDebitoAutomatico, 83,
         "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
        {toRetornoEntradaRejeitaCEPIrregular, 48, "48-CEP invalido"},
        {toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
        {toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00-Pago com dinheiro"},
        {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {toRetornoRegistroConfirmado, 1, "01-Codigo de banco inválido"},
        {toRetornoRegistroConfirmado, 90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
        {toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
        {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
        {toRetornoRegistroRecusado, 75, "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
        {toRetornoRegistroRecusado, 1, "01 - Outros Motivos"},
        {toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
    };
    // A code without a row in its type's list gives "NN - Outros Motivos" with the code padded to
    // two digits, as 1, 5 and 7 show. Code 60 under DebitoTarifas instead has a text of its own.
    for (const Caso& caso : casos)
        EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(caso.tipo, caso.codigo), caso.texto) << caso.codigo;
}

}  // namespace
