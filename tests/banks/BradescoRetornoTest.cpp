// Bradesco returns: hand-made CNAB 240 and 400 files for the occurrences and
// reasons the real ones lack, the real files of the bank read through the
// engine, damaged copies refused with their line, and the code tables.
#include <gtest/gtest.h>

#include "BancoReal.h"
#include "BradescoCenario.h"
#include "ConferenciasTeste.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace bradesco_teste;

namespace {

// Forwards to the shared helper with this scenario's boleto so the tests here can pass a whole
// Cenario; the tests compare its result to "(aceito)" when the bytes are read and search it for an
// error text when they are refused.
std::string mensagemDoErro(Cenario& c, const std::string& bytes) {
    return banco_teste::mensagemDoErro(c.boleto, bytes);
}

// Joins a file name onto the folder of real bank files and returns the path as a string, the form
// both setNomeArqRetorno and lerArquivo take here.
std::string real(const std::string& nome) {
    return (banco_teste::pastaArquivosReais() / nome).string();
}

// One expected title of a return file, in the order of the detail records: the bank's code, the
// mapped type, the full description, then the reason codes and their texts, in matching order.
// catalogada defaults to true, so only unknown codes need to set it false.
struct Esperado {
    const char* codigo;
    TTipoOcorrencia tipo;
    const char* descricao;
    std::vector<std::string> motivos;
    std::vector<std::string> textos;
    bool catalogada = true;
};

// Pairs titles with expectations by index, so the expected list must follow the file's record
// order exactly, not the order of codes.
void conferirOcorrencias(const TListadeBoletos& lista, const std::vector<Esperado>& esperados) {
    // ASSERT rather than EXPECT: on a count mismatch the test stops here, because the loop indexes
    // esperados with the list's index and would read past its end.
    ASSERT_EQ(lista.Count(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lista.Count(); ++i) {
        const TTitulo& t = lista[i];
        const Esperado& e = esperados[static_cast<std::size_t>(i)];
        // Tags every failure inside the loop with the title's nosso número, so a mismatch points
        // at its row.
        SCOPED_TRACE(t.NossoNumero());
        EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), e.codigo);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), e.tipo);
        EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), e.descricao);
        EXPECT_EQ(t.OcorrenciaOriginal().Catalogada(), e.catalogada);
        EXPECT_EQ(t.MotivoRejeicaoComando(), e.motivos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), e.textos);
    }
}

// ---------------------------------------------------------------- CNAB 240

// Codes 20 and 46 share a type: each read code is described by its own row.
// A CNAB 400 code (10) and an unknown one (99) are not catalogued, never
// shown as a confirmed entry.
TEST(BradescoRetorno240, OcorrenciasMotivosEValores) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-240.ret"));
    c.boleto.LerRetorno();
    // The scenario is built the same way in the CNAB 400 test, which gets c400, so the layout
    // comes from the file that was read.
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    // Esperado keeps only a const char*; sustacao lives to the end of the test, so the pointer
    // from c_str() stays valid while the list is checked.
    const std::string sustacao = "20-Confirmação Recebimento Instrução Sustação de Protesto";
    // Only 26 and 28 give reason texts starting with their code. The 03 texts for 08 and 48 carry
    // no prefix, and 02 and 06 carry no reasons at all in this layout.
    conferirOcorrencias(
        c.boleto.ListadeBoletos(),
        {
            {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada", {}, {}},
            {"03",
             toRetornoRegistroRecusado,
             "03-Entrada Rejeitada",
             {"08", "48"},
             {"Nosso numero invalido", "CEP invalido"}},
            {"06", toRetornoLiquidado, "06-Liquidação Normal", {}, {}},
            {"20", toRetornoRecebimentoInstrucaoSustarProtesto, sustacao.c_str(), {}, {}},
            {"46",
             toRetornoRecebimentoInstrucaoSustarProtesto,
             "46-Instrução para Cancelar Protesto Confirmada",
             {},
             {}},
            {"26",
             toRetornoComandoRecusado,
             "26-Instrução Rejeitada",
             {"41"},
             {"41-Pedido de cancelamento/sustação para título sem instrução de protesto"}},
            {"28", toRetornoDebitoTarifas, "28-Débito de tarifas/custas", {"12"}, {"12-Tarifa de registro"}},
            {"24", toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira", {}, {}},
            {"99", toRetornoOutrasOcorrencias, "99 - Ocorrência não catalogada", {}, {}, false},
            {"10", toRetornoOutrasOcorrencias, "10 - Ocorrência não catalogada", {}, {}, false},
        });

    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    const TTitulo& entrada = lista[0];
    EXPECT_EQ(entrada.NossoNumero(), "00000000001");
    EXPECT_EQ(entrada.Carteira(), "09");
    EXPECT_EQ(entrada.NumeroDocumento(), "NF1234/01");
    EXPECT_EQ(entrada.SeuNumero(), "4411");
    EXPECT_EQ(entrada.Vencimento(), dia(2027, 1, 15));
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    // An entry confirmation carries no credit date, so DataCredito stays null.
    EXPECT_TRUE(entrada.DataCredito().isNull());

    // Index 2 is the 06 settlement. Its received amount and interest land in separate fields; the
    // occurrence date equals the file's date and the credit comes one day later.
    const TTitulo& pago = lista[2];
    EXPECT_EQ(pago.ValorRecebido(), reais("150.50"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.DataOcorrencia(), dia(2026, 12, 15));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 16));
    // Index 6 is the 28 tariff debit; its 1.90 is read into ValorDespesaCobranca.
    EXPECT_EQ(lista[6].ValorDespesaCobranca(), reais("1.90"));
}

// ---------------------------------------------------------------- CNAB 400

TEST(BradescoRetorno400, OcorrenciasMotivosEValores) {
    Cenario c;
    c.boleto.setNomeArqRetorno(dados("retorno-400.ret"));
    c.boleto.LerRetorno();
    // Same default scenario as the CNAB 240 test, now c400, and the same file number and date.
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    // Against CNAB 240: 02 and 06 carry reason 00 with a text, an uncatalogued 99 gets reason 00
    // described as "Sem Motivo", 24 is a CEP rejection rather than a withdrawal from the notary,
    // 19's reason is the letter A, and 09's text uses "=" after its code.
    conferirOcorrencias(
        c.boleto.ListadeBoletos(),
        {
            {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada", {"00"}, {"00-Ocorrência aceita"}},
            {"03",
             toRetornoRegistroRecusado,
             "03-Entrada Rejeitada",
             {"08", "48"},
             {"Nosso numero invalido", "CEP invalido"}},
            {"06", toRetornoLiquidado, "06-Liquidação Normal", {"00"}, {"00-Titulo pago com dinheiro"}},
            {"24",
             toRetornoEntradaRejeitaCEPIrregular,
             "24-Entrada Rejeitada por CEP Irregular",
             {"48"},
             {"48-CEP invalido"}},
            {"28",
             toRetornoDebitoTarifas,
             "28-Débito de tarifas/custas",
             {"12", "13"},
             {"12-Tarifa de registro", "13-Tarifa titulo pago no Bradesco"}},
            {"19",
             toRetornoRecebimentoInstrucaoProtestar,
             "19-Confirmação Recebimento Instrução de Protesto",
             {"A"},
             {"A - Aceito"}},
            {"99", toRetornoOutrasOcorrencias, "99 - Ocorrência não catalogada", {"00"}, {"Sem Motivo"}, false},
            {"27",
             toRetornoBaixaRejeitada,
             "27-Baixa Rejeitada",
             {"77"},
             {"77-Transferencia para desconto nao permitido para a carteira"}},
            {"09",
             toRetornoBaixadoViaArquivo,
             "09-Baixado Automaticamente via Arquivo",
             {"10"},
             {"10=Baixa comandada pelo cliente"}},
            {"17",
             toRetornoLiquidadoAposBaixaOuNaoRegistro,
             "17-Liquidação após baixa ou Título não registrado",
             {"15"},
             {"15-Pago com cheque"}},
        });

    const TListadeBoletos& lista = c.boleto.ListadeBoletos();
    const TTitulo& entrada = lista[0];
    EXPECT_EQ(entrada.NossoNumero(), "00000000001") << "sem o dígito";
    EXPECT_EQ(entrada.Carteira(), "09") << "posições 22-24 com os dois dígitos do banco";
    EXPECT_EQ(entrada.NumeroDocumento(), "NF1234/01");
    // Aparar trims the value because the field read here may be padded with spaces; the CNAB 240
    // test compares SeuNumero directly.
    EXPECT_EQ(Aparar(entrada.SeuNumero()), "4411");
    EXPECT_EQ(entrada.ValorDocumento(), reais("1500.75"));
    // In CNAB 400 the entry row itself carries the 1.90 charge, where the CNAB 240 file puts it on
    // the 28 row.
    EXPECT_EQ(entrada.ValorDespesaCobranca(), reais("1.90"));

    const TTitulo& pago = lista[2];
    // CNAB 400 fills ValorPago, while the CNAB 240 reading fills ValorRecebido.
    EXPECT_EQ(pago.ValorPago(), reais("150.50"));
    EXPECT_EQ(pago.ValorMoraJuros(), reais("0.50"));
    EXPECT_EQ(pago.DataCredito(), dia(2026, 12, 16));
    // The bank and agency where the payment was made are read from the detail into Liquidacao.
    EXPECT_EQ(pago.Liquidacao().Banco(), 237);
    EXPECT_EQ(pago.Liquidacao().Agencia(), "0338");

    // Index 9 is the 17 settlement after write-off. No due date is read, so Vencimento stays null,
    // and this payment was made at bank 1.
    const TTitulo& aposBaixa = lista[9];
    EXPECT_TRUE(aposBaixa.Vencimento().isNull());
    EXPECT_EQ(aposBaixa.ValorPago(), reais("0.02"));
    EXPECT_EQ(aposBaixa.Liquidacao().Banco(), 1);
}

// Without LeCedenteRetorno the file is checked against the beneficiary: its
// company code, agency and account (CNAB 400) and its document (CNAB 240).
TEST(BradescoRetorno, ConfereOCedenteSemLeCedente) {
    for (const char* arquivo : {"retorno-240.ret", "retorno-400.ret"}) {
        SCOPED_TRACE(arquivo);
        const std::string bytes = lerArquivo(dados(arquivo));
        // The default beneficiary matches both files, so each one is accepted and the configured
        // company code is left in place.
        Cenario certo;
        EXPECT_EQ(mensagemDoErro(certo, bytes), "(aceito)");
        EXPECT_EQ(certo.boleto.Cedente().CodigoCedente(), "4540691") << "sem LeCedenteRetorno o cedente fica";

        // Each scenario differs from the default in one beneficiary field, so a refusal can be
        // tied to that field alone.
        Cenario documento;
        documento.boleto.Cedente().setCNPJCPF("11444777000161");
        Cenario conta;
        conta.boleto.Cedente().setConta("54321");
        Cenario codigo;
        codigo.boleto.Cedente().setCodigoCedente("4540692");
        // CNAB 240 is refused on the document. CNAB 400 is refused on the account, and also on the
        // company code with an exact message.
        if (std::string(arquivo) == "retorno-240.ret") {
            EXPECT_NE(mensagemDoErro(documento, bytes).find("não corresponde aos dados do Cedente"), std::string::npos);
        } else {
            EXPECT_NE(mensagemDoErro(conta, bytes).find("não correspondem aos dados do Cedente"), std::string::npos);
            EXPECT_EQ(mensagemDoErro(codigo, bytes), "Código da Empresa do arquivo inválido");
            // A refused file loads no titles: the list stays empty after the company-code error.
            EXPECT_EQ(codigo.boleto.ListadeBoletos().Count(), 0);
        }
    }
}

// ---------------------------------------------------------------- real files

TEST(BradescoRetornoReal, ArquivosDoBancoSaoLidos) {
    // Guard placed before any real file is opened, here and in each test below that reads one.
    BANCO_EXIGE_ARQUIVOS_REAIS();
    // Expected title count and the account and digit read from each file's header.
    struct Caso {
        const char* arquivo;
        int titulos;
        const char* conta;
        const char* digito;
    };
    for (const Caso& caso : {Caso{"237-cnab400-br_boleto-bradesco.ret", 6, "0019669", "P"},
                             Caso{"237-cnab400-brcobranca-CNAB400BRADESCO.RET", 6, "0019669", "P"},
                             Caso{"237-cnab400-cnabphp-retorno-cb030400-bradesco.ret", 7, "0016910", "2"}}) {
        SCOPED_TRACE(caso.arquivo);
        Cenario c;
        // With LeCedenteRetorno set, the beneficiary comes from the file. The default account is
        // therefore replaced by the file's, as the Conta and ContaDigito checks expect.
        c.boleto.setLeCedenteRetorno(true);
        c.boleto.setNomeArqRetorno(real(caso.arquivo));
        c.boleto.LerRetorno();
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), caso.titulos);
        EXPECT_EQ(c.boleto.Cedente().Conta(), caso.conta);
        EXPECT_EQ(c.boleto.Cedente().ContaDigito(), caso.digito) << "o dígito da conta do Bradesco pode ser P";
        // The list yields pointer-like items, hence t->. Every title in these files must be
        // catalogued, on wallet 09, with an 11-digit nosso número.
        for (const auto& t : c.boleto.ListadeBoletos()) {
            EXPECT_TRUE(t->OcorrenciaOriginal().Catalogada()) << t->NossoNumero();
            EXPECT_EQ(t->Carteira(), "09");
            EXPECT_EQ(t->NossoNumero().size(), 11u);
        }
    }
    // The settlement of the CNAB 400 file of a cooperative: paid 5,00 on the
    // due date's eve, credited two days later.
    Cenario c;
    c.boleto.setLeCedenteRetorno(true);
    c.boleto.setNomeArqRetorno(real("237-cnab400-cnabphp-retorno-cb030400-bradesco.ret"));
    c.boleto.LerRetorno();
    // Index 1 of that file is its single 06 settlement.
    const TTitulo& liquidado = c.boleto.ListadeBoletos()[1];
    EXPECT_EQ(liquidado.OcorrenciaOriginal().Descricao(), "06-Liquidação Normal");
    EXPECT_EQ(liquidado.ValorPago(), reais("5.00"));
    // DataOcorrencia and DataCredito are separate fields, here two days apart.
    EXPECT_EQ(liquidado.DataOcorrencia(), dia(2012, 4, 11));
    EXPECT_EQ(liquidado.DataCredito(), dia(2012, 4, 13));
}

TEST(BradescoRetornoReal, RemessasNaoSaoRetornos) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    for (const char* arquivo : {"237-cnab400-remessa-brcobranca-remessa-bradesco-cnab400.rem",
                                "237-cnab400-remessa-laravel-boleto-remessa.txt"}) {
        Cenario c;
        c.boleto.setLeCedenteRetorno(true);
        // A remittance given to the return reader is refused with this message and leaves no
        // titles.
        EXPECT_NE(mensagemDoErro(c, lerArquivo(real(arquivo))).find("Não é um arquivo de Retorno"), std::string::npos)
            << arquivo;
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
    }
}

// ---------------------------------------------------------------- damaged

using banco_teste::Dano;

// Binds the shared damage checker to this bank's Cenario. Each Dano has a name, an edit of the
// file's lines, a fragment expected in the error, and the line number the error must name, counted
// from 1.
void conferirDanos(const std::string& original, const std::vector<Dano>& danos) {
    banco_teste::conferirDanos<Cenario>(original, danos);
}

// A real CNAB 400 file: header, seven details (02, 06, five 17), trailer
// counting one 02 and one 06.
TEST(BradescoRetornoDanificado, Cnab400RealRecusadoComALinha) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::string original = lerArquivo(real("237-cnab400-cnabphp-retorno-cb030400-bradesco.ret"));
    const std::vector<Dano> danos = {
        {"linha apagada", [](auto& l) { l.erase(l.begin() + 3); }, "número sequencial", 4},
        {"linha repetida", [](auto& l) { l.insert(l.begin() + 3, l[2]); }, "número sequencial", 4},
        {"linhas trocadas", [](auto& l) { std::swap(l[2], l[3]); }, "número sequencial", 3},
        {"coluna perdida", [](auto& l) { l[4].erase(100, 1); }, "número sequencial", 5},
        {"dois arquivos juntos",
         [](auto& l) {
             // Copies first, because inserting a range of l into l itself would read from a vector
             // that the insertion may reallocate.
             const auto copia = l;
             l.insert(l.end(), copia.begin(), copia.end());
         },
         "trailer", 9},
        {"trailer com outra quantidade de entradas", [](auto& l) { l[8].replace(57, 5, "00002"); },
         "entradas confirmadas (02, posições 58-62) informa \"00002\" mas o arquivo tem 1", 9},
        {"ocorrência trocada", [](auto& l) { l[2].replace(108, 2, "09"); },
         "liquidações (06, posições 87-91) informa \"00001\" mas o arquivo tem 0", 9},
        {"trailer com letra", [](auto& l) { l[8].replace(103, 5, "0000X"); }, "baixas (09 e 10", 9},
    };
    conferirDanos(original, danos);
}

TEST(BradescoRetornoDanificado, Cnab240RecusadoComALinha) {
    const std::string original = lerArquivo(dados("retorno-240.ret"));
    const std::vector<Dano> danos = {
        {"segmento T apagado", [](auto& l) { l.erase(l.begin() + 4); }, "", 5},
        {"segmentos U trocados", [](auto& l) { std::swap(l[3], l[5]); }, "", 4},
        {"trailer do lote", [](auto& l) { l[22].replace(17, 6, "000099"); }, "registros do lote", 23},
    };
    conferirDanos(original, danos);
}

// A trailer cut by a transfer tool after its counts is still read.
TEST(BradescoRetornoDanificado, TrailerAparadoELido) {
    std::vector<std::string> linhas = banco_teste::linhasDe(lerArquivo(dados("retorno-400.ret")));
    // Rebuilds the trailer from a fixed 7-character start, 386 spaces and the old text from index
    // 393 on. The line keeps its length, and only columns 8 to 393 become blank.
    linhas.back() = "9201237" + std::string(386, ' ') + linhas.back().substr(393);
    Cenario c;
    EXPECT_EQ(mensagemDoErro(c, banco_teste::juntarLinhas(linhas)), "(aceito)");
}

// ---------------------------------------------------------------- tables

// Every row's text starts with its own code; a type goes back to the code of
// the file's layout first (20 and 46 share one in CNAB 240).
TEST(BradescoTabelas, OcorrenciasPorLayout) {
    for (TLayoutRemessa layout : {c240, c400}) {
        Cenario c(layout);
        TBanco& banco = c.boleto.Banco();
        for (const OcorrenciaRetorno& o : banco.BancoClass().TabelaOcorrencias()) {
            // Rows of the other layout are skipped, so each layout checks only the codes it reads.
            if (!ValeNoLayout(o.layout, layout)) continue;
            // The first three characters must be the code zero-padded to two digits and a hyphen:
            // code 6 needs "06-".
            EXPECT_EQ(o.descricao.substr(0, 3), NumeroComZeros(o.codigo, 2) + "-") << o.descricao;
            EXPECT_TRUE(banco.BancoClass().ConheceOcorrencia(o.codigo));
            EXPECT_EQ(banco.BancoClass().DescricaoOcorrencia(o.codigo), o.descricao);
        }
        // Going back from a type picks the layout's own code. The sustar type gives 46 in CNAB 240
        // and 20 in CNAB 400, although 20 also reads to that type in CNAB 240.
        EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), layout == c240 ? "46" : "20");
        EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoComandoRecusado), layout == c240 ? "26" : "32");
        // Code 15 maps to a different type in each layout. Code 98, which has no row, falls to
        // toRetornoOutrasOcorrencias.
        EXPECT_EQ(banco.CodOcorrenciaToTipo(15),
                  layout == c240 ? toRetornoBaixadoFrancoPagamento : toRetornoLiquidadoEmCartorio);
        EXPECT_EQ(banco.CodOcorrenciaToTipo(6), toRetornoLiquidado);
        EXPECT_EQ(banco.CodOcorrenciaToTipo(98), toRetornoOutrasOcorrencias);
    }
}

TEST(BradescoTabelas, Motivos) {
    Cenario c;
    TBanco& banco = c.boleto.Banco();
    // The same reason number reads differently under another type, so both the type and the number
    // select the text.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoAlteracaoOutrosDadosRejeitada, 57),
              "57-Código da multa inválido");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoAlteracaoOutrosDadosRejeitada, 91),
              "91-E-mail sacado não recebido");
    // The doubled backslashes are C++ escapes; the expected text holds single backslashes.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 7), "07-Agencia\\Conta\\Digito invalidos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 94),
              "94-Título Penhorado – Instrução Não Liberada pela Agência");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 85), "85-Sem uso");
    // Three-digit reasons are printed as they are, e.g. 110, and 99 has its own text pointing to
    // the bank.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 110),
              "110-Tarifa reg/pagto Bradesco Expresso");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 99),
              "99-Tarifa ou custa de cobrança (consulte o banco: código 99)");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 67), "67-Débito automático agendado");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 2),
              "02-Codigo do registro detalhe invalido");
    // Reason 63 under a rejected entry has no code prefix, like the 08 and 48 texts read from the
    // CNAB 240 file.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 63), "Entrada para titulo ja cadastrado");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoOcorrenciasDoSacado, 116),
              "116-Sacado aceita/reconhece o faturamento");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidadoEmCartorio, 15), "15-Pago com cheque");
    // Without a row: the whole code.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), "01 - Outros Motivos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 111), "111 - Outros Motivos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoVencimentoAlterado, 5), "05 - Outros Motivos");

    // The number of rows the bank publishes under each type.
    const auto quantos = [&](TTipoOcorrencia tipo) {
        // Returns the size of the first entry for the type, or 0 when there is none, so a missing
        // type fails the count checks below instead of crashing.
        for (const MotivosDoTipo& m : banco.BancoClass().TabelaMotivos())
            if (m.tipo == tipo) return m.motivos.size();
        return std::size_t{0};
    };
    EXPECT_EQ(quantos(toRetornoAlteracaoOutrosDadosRejeitada), 34u);
    EXPECT_EQ(quantos(toRetornoBaixaRejeitada), 10u);
    EXPECT_EQ(quantos(toRetornoComandoRecusado), 23u);
    // Tariff debits have the largest table, 103 rows.
    EXPECT_EQ(quantos(toRetornoDebitoTarifas), 103u);
    EXPECT_EQ(quantos(toRetornoRegistroConfirmado), 24u) << "23 do banco e o 00";
    EXPECT_EQ(quantos(toRetornoRegistroRecusado), 34u);
}

}  // namespace
