// Banco do Brasil returns: the bank's real files read by the engine (the
// CBR643 file included), returns made here for what the real files lack
// (agreements of 4 and 6 digits, the free 17-digit number, rejections with
// their motives), damaged copies refused with their line, and remittances
// refused as returns.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "BancoReal.h"
#include "BrasilCenario.h"
#include "boleto/EBoleto.h"
#include "boleto/Registro.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace bb_teste;
namespace fs = std::filesystem;

namespace {

// Returns the whole content of the named file, taken from banco_teste::pastaArquivosReais(), as
// the bytes the engine will read.
std::string real(const std::string& nome) {
    return lerArquivo((banco_teste::pastaArquivosReais() / nome).string());
}

// Splits the bytes at each '\n' and keeps empty lines, so a copy can be edited line by line and
// joined again; a last line with no newline is still kept. For example "A\r\nB" gives {"A", "B"}.
std::vector<std::string> linhasDe(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::istringstream entrada(bytes);
    for (std::string l; std::getline(entrada, l);) {
        // Drops the '\r' of a CRLF file so that edits at fixed columns count only the record's own
        // characters, and so that juntar does not write the '\r' twice.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}

// Inverse of linhasDe: every line, the last one included, ends with "\r\n". An empty vector gives
// an empty string.
std::string juntar(const std::vector<std::string>& linhas) {
    std::string r;
    for (const std::string& l : linhas) r += l + "\r\n";
    return r;
}

// Reads the bytes as a return of the engine; the message when refused.
std::string ler(TBoleto& b, const std::string& bytes) {
    // The stream only lives for this call. A successful read returns an empty string, so
    // ASSERT_EQ(ler(...), "") shows the engine's message when the read fails; any exception other
    // than EBoleto goes up to gtest.
    std::istringstream entrada(bytes);
    try {
        b.LerRetorno(&entrada);
    } catch (const EBoleto& e) {
        return e.what();
    }
    return {};
}

// Scenario that adopts the beneficiary written in the file, through setLeCedenteRetorno(true), so
// the tests can check the agreement, agency and account read back. operator[] gives the titles in
// the order the engine listed them, which the tests expect to be the order of the details.
struct Leitura : Cenario {
    explicit Leitura(const std::string& convenio = "") : Cenario(convenio) { boleto.setLeCedenteRetorno(true); }
    TTitulo& operator[](int i) { return boleto.ListadeBoletos()[i]; }
};

// ---------------------------------------------------------------- real files

// The bank's CBR643 file (CNAB 400, agreement of 7 digits, detail "7"): 26
// settlements of 20/01/2009 credited on 22/01.
TEST(BrasilRetornoReal, ArquivoCbr643) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Leitura l;
    // ASSERT rather than EXPECT: if the file is refused, none of the checks below has a title to
    // look at.
    ASSERT_EQ(ler(l.boleto, real("001-cbr643-brcobranca-CBR64310.RET")), "");
    ASSERT_EQ(l.boleto.ListadeBoletos().Count(), 26);
    EXPECT_EQ(l.boleto.NumeroArquivo(), 7);
    EXPECT_EQ(l.boleto.DataArquivo(), dia(2009, 1, 20));
    EXPECT_EQ(l.boleto.Cedente().Convenio(), "1622420");
    EXPECT_EQ(l.boleto.Cedente().Agencia(), "3325");
    EXPECT_EQ(l.boleto.Cedente().ContaDigito(), "3");

    // The third title is a plain settlement. Its 10-digit number is taken from the 17-digit nosso
    // número, and it has no due date.
    TTitulo& t = l[2];
    EXPECT_EQ(t.NossoNumero(), "0000000031") << "os 10 dígitos do título no nosso número de 17";
    EXPECT_EQ(t.Carteira(), "18");
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "06");
    EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), "06-Liquidação Normal");
    EXPECT_EQ(t.ValorDocumento(), reais("165.33"));
    EXPECT_EQ(t.ValorRecebido(), reais("165.33"));
    EXPECT_EQ(t.ValorDespesaCobranca(), reais("5.00"));
    EXPECT_EQ(t.DataOcorrencia(), dia(2009, 1, 20));
    EXPECT_EQ(t.DataCredito(), dia(2009, 1, 22));
    EXPECT_TRUE(t.Vencimento().isNull());
    EXPECT_EQ(t.CodigoLiquidacaoDescricao(), "06-Liquidação Normal");
    // A settlement carries one motive, which is the settlement channel described under the motive
    // table.
    ASSERT_EQ(t.MotivoRejeicaoComando().size(), 1u);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], "01-Liquidação normal");
    // The sum of every amount received, 10051.83, catches an amount that was misread or placed in
    // the wrong column. The count of 26 titles alone would not show that.
    Money total;
    for (const auto& titulo : l.boleto.ListadeBoletos()) total += titulo->ValorRecebido();
    EXPECT_EQ(total, reais("10051.83"));
}

// Reading never changes the bank's sizes: a title typed after a return keeps
// the agreement's rules.
TEST(BrasilRetornoReal, LeituraNaoMudaTamanhosDoBanco) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Leitura l;
    // Both real files are read first: neither the 400 file with its 7-digit agreement nor the 240
    // file may leave a size behind in the bank object.
    ASSERT_EQ(ler(l.boleto, real("001-cbr643-brcobranca-CBR64310.RET")), "");
    ASSERT_EQ(ler(l.boleto, real("001-cnab240-brcobranca-CNAB240.RET")), "");
    EXPECT_EQ(l.boleto.Banco().TamanhoMaximoNossoNum(), 0);
    // The agreement is set after the reads. With 6 digits the typed number "123" is padded to the
    // 5 digits of that rule, giving "00123".
    l.boleto.Cedente().setConvenio("123456");
    TTitulo& t = l.titulo("17", "123", dia(2027, 1, 1), reais("1"));
    EXPECT_EQ(t.NossoNumero(), "00123");
}

// The CNAB 240 file of the bank, with right-trimmed lines: 35 titles settled
// after write-off, with the amount paid and the net amount credited.
TEST(BrasilRetornoReal, Cnab240) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    Leitura l;
    ASSERT_EQ(ler(l.boleto, real("001-cnab240-brcobranca-CNAB240.RET")), "");
    ASSERT_EQ(l.boleto.ListadeBoletos().Count(), 35);
    EXPECT_EQ(l.boleto.NumeroArquivo(), 2108);
    EXPECT_EQ(l.boleto.Cedente().Convenio(), "1999957");
    TTitulo& t = l[0];
    EXPECT_EQ(t.NossoNumero(), "0000020673");
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "17");
    EXPECT_EQ(t.ValorDocumento(), reais("344.00"));
    EXPECT_EQ(t.ValorPago(), reais("344.00"));
    // The amount paid (344.00) and the net amount credited (342.97) are read from separate fields;
    // their difference of 1.03 must not be folded into either one.
    EXPECT_EQ(t.ValorRecebido(), reais("342.97"));
    EXPECT_EQ(t.ValorMoraJuros(), reais("0.09"));
    EXPECT_EQ(t.DataCredito(), dia(2012, 1, 2));
    ASSERT_EQ(t.DescricaoMotivoRejeicaoComando().size(), 1u);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], "03-No proprio banco");
}

// Copies of the real files with a line deleted, two lines swapped, a T
// without its U, or a trailer changed are refused naming the line.
TEST(BrasilRetornoReal, ArquivoDanificadoERecusadoComALinha) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const auto cbr643 = linhasDe(real("001-cbr643-brcobranca-CBR64310.RET"));
    const auto cnab240 = linhasDe(real("001-cnab240-brcobranca-CNAB240.RET"));
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        const char* trecho;
    };
    std::vector<Caso> casos;
    {
        // Index 5 is the sixth line. Once it is gone, the line that now sits there is out of
        // sequence, and the message must name "Linha 6".
        auto v = cbr643;
        v.erase(v.begin() + 5);
        casos.push_back({"400 sem a linha 6", v, "Linha 6 "});
    }
    {
        // Swapping indexes 3 and 4 makes the fourth line the first one out of order, so the
        // message names "Linha 4".
        auto v = cbr643;
        std::swap(v[3], v[4]);
        casos.push_back({"400 com linhas trocadas", v, "Linha 4 "});
    }
    {
        // The whole file is put in front of its own trailer, so the copy's header lands where the
        // trailer stood. That position is the line the refusal must name.
        auto v = cbr643;
        v.insert(v.end() - 1, v.begin(), v.end());
        casos.push_back({"400 com dois arquivos juntos", v, "Linha 28 "});
    }
    {
        // The fourth line is removed. In the order retorno240 also builds (file header, batch
        // header, then T and U pairs), this leaves a T segment with no U after it.
        auto v = cnab240;
        v.erase(v.begin() + 3);
        casos.push_back({"240 sem um segmento U", v, "Linha 4 "});
    }
    {
        auto v = cnab240;
        // Columns 18-23 of the 73rd line are overwritten. retorno240 writes the batch trailer's
        // record count at those columns, so the count no longer matches the records actually read.
        v[72].replace(17, 6, "000070");
        casos.push_back({"240 com trailer do lote mudado", v, "Linha 73 "});
    }
    // Each case gets a fresh Leitura. The second check requires a refused file to leave no titles
    // behind, even the ones read before the damaged line.
    for (const Caso& caso : casos) {
        Leitura l;
        const std::string erro = ler(l.boleto, juntar(caso.linhas));
        EXPECT_NE(erro.find(caso.trecho), std::string::npos) << caso.nome << ": " << erro;
        EXPECT_TRUE(l.boleto.ListadeBoletos().empty()) << caso.nome;
    }
}

// The remittances of the bank's folder are not returns.
TEST(BrasilRetornoReal, RemessaNaoELidaComoRetorno) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    // One remittance in CNAB 400 and one in CNAB 240. Each must be refused by its header before
    // any detail is read.
    for (const char* nome : {"001-cnab400-remessa-brcobranca-remessa-banco-brasil-cnab400.rem",
                             "001-cnab240-remessa-brcobranca-remessa-banco_brasil-cnab240.rem"}) {
        Leitura l;
        const std::string erro = ler(l.boleto, real(nome));
        EXPECT_NE(erro.find("Não é um arquivo de Retorno"), std::string::npos) << nome << ": " << erro;
    }
}

// ---------------------------------------------------------------- CNAB 400 made here

// A CNAB 400 return of the beneficiary 1234-5 / 123456-7 with the agreement
// in the header (41-46 for up to 6 digits, 150-156 for 7) and the details.
std::string retorno400(const std::string& convenio, const std::vector<Registro>& detalhes) {
    // The header carries the beneficiary and the agreement. Each detail gets its sequential number
    // here, so callers only build the fields that matter to the case.
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA")
        .fixo(27, "12345001234567")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "001BANCO DO BRASIL")
        .fixo(95, "1512260000042")
        .fixo(395, "000001");
    // Agreements under 7 digits fill the 6 positions from 41. A 7-digit agreement leaves zeros
    // there and is written from 150 instead, as the comment above states.
    if (convenio.size() < 7)
        h.digitos(41, 6, convenio, "convênio");
    else
        h.fixo(41, "000000").fixo(150, convenio);
    arquivo += h.bytes() + "\r\n";
    // The sequence starts at 2 because the header is record 000001.
    int sequencia = 2;
    // Each detail is taken by value, so stamping the sequence does not change the caller's
    // Registro. Details are numbered 2, 3 and so on in columns 395-400.
    for (Registro d : detalhes) arquivo += d.numero(395, 6, sequencia++, "Sequencial").bytes() + "\r\n";
    Registro t(400);
    // The trailer takes the number after the last detail. For example, 6 details are numbered 2 to
    // 7 and the trailer 8.
    t.fixo(1, "9201001").numero(395, 6, sequencia, "Sequencial");
    return arquivo + t.bytes() + "\r\n";
}

Registro detalhe400(char tipo, const std::string& carteira, const std::string& ocorrencia) {
    // Amounts are given in cents. 15075 is read as 150.75 for both the value and the amount
    // received, and the tariff 250 as 2.50, which the tests expect as ValorDespesaCobranca.
    Registro d(400);
    d.fixo(1, std::string(1, tipo))
        .fixo(18, "12345001234567")
        .fixo(107, carteira)
        .fixo(109, ocorrencia)
        .fixo(111, "151226")
        .fixo(147, "101226")
        .numero(153, 13, 15075, "Valor")
        .fixo(166, "0011234")
        .numero(182, 7, 250, "Tarifa")
        .numero(254, 13, 15075, "Recebido");
    return d;
}

TEST(BrasilRetorno400, ConvenioDeSeisLeNossoNumeroPelaCarteira) {
    // With a 6-digit agreement, field 63 holds the agreement 123456 followed by the 5-digit title
    // number 00123, which is what the first title must read.
    Registro carteira17 = detalhe400('1', "17", "06");
    carteira17.fixo(38, "NF1234-01").fixo(63, "12345600123").fixo(74, "4").fixo(81, "01");
    // Wallet 11 is not cut: all 11 digits of field 63 become the nosso número.
    Registro carteira11 = detalhe400('1', "11", "02");
    carteira11.fixo(63, "12345612345").fixo(74, "X").fixo(81, "00");
    // Occurrence 03 is a refused command; motive 09 must come back with its description.
    Registro recusado = detalhe400('1', "17", "03");
    recusado.fixo(63, "12345600077").fixo(81, "09");
    // "A1" is not in the motive table. The raw code is kept, and the description becomes "Motivo
    // inválido".
    Registro invalido = detalhe400('1', "17", "03");
    invalido.fixo(63, "12345600078").fixo(81, "A1");
    // Occurrence 85 uses its own motive descriptions, so the same code 01 reads differently than
    // it does for a settlement.
    Registro negativacao = detalhe400('1', "17", "85");
    negativacao.fixo(63, "12345600079").fixo(81, "01");
    Registro tipo7 = detalhe400('7', "17", "06");  // not a detail with an agreement of 6

    Leitura l;
    // Six details are written but five titles are expected, because the type-7 detail is skipped
    // under a 6-digit agreement.
    ASSERT_EQ(ler(l.boleto, retorno400("123456", {carteira17, carteira11, recusado, invalido, negativacao, tipo7})),
              "");
    ASSERT_EQ(l.boleto.ListadeBoletos().Count(), 5);
    EXPECT_EQ(l.boleto.Cedente().Convenio(), "123456");
    EXPECT_EQ(l.boleto.NumeroArquivo(), 42);

    EXPECT_EQ(l[0].NossoNumero(), "00123");
    EXPECT_EQ(l[0].SeuNumero(), "NF1234-01");
    // The settlement code is kept without its leading zero, while its description still shows
    // "06".
    EXPECT_EQ(l[0].CodigoLiquidacao(), "6");
    EXPECT_EQ(l[0].CodigoLiquidacaoDescricao(), "06-Liquidação Normal");
    EXPECT_EQ(l[0].DescricaoMotivoRejeicaoComando()[0], "01-Liquidação normal");
    EXPECT_EQ(l[0].ValorDespesaCobranca(), reais("2.50"));
    EXPECT_EQ(l[0].Liquidacao().Banco(), 1);
    EXPECT_EQ(l[1].NossoNumero(), "12345612345") << "carteira 11: os 11 dígitos";
    EXPECT_EQ(l[1].OcorrenciaOriginal().Descricao(), "02-Confirmação de Entrada de Título");
    EXPECT_EQ(l[1].DescricaoMotivoRejeicaoComando()[0], "00-Por meio magnético");
    EXPECT_EQ(l[2].OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
    EXPECT_EQ(l[2].DescricaoMotivoRejeicaoComando()[0], "09-Data de vencimento inválida");
    EXPECT_EQ(l[3].MotivoRejeicaoComando()[0], "A1");
    EXPECT_EQ(l[3].DescricaoMotivoRejeicaoComando()[0], "Motivo inválido");
    EXPECT_EQ(l[4].OcorrenciaOriginal().Descricao(), "85 – Inclusão de Negativação");
    EXPECT_EQ(l[4].DescricaoMotivoRejeicaoComando()[0], "01 - Outros Motivos");
}

// An agreement of 4 digits leaves 7 for the title's number (63-66 agreement,
// 67-73 number).
TEST(BrasilRetorno400, ConvenioDeQuatroLeSeteDigitos) {
    Registro d = detalhe400('1', "17", "06");
    // The 11 characters at 63 split into the agreement 1234 and the 7-digit number 1234567. The
    // digit at 74 is not part of the number read.
    d.fixo(63, "12341234567").fixo(74, "1");
    Leitura l;
    ASSERT_EQ(ler(l.boleto, retorno400("1234", {d})), "");
    EXPECT_EQ(l[0].NossoNumero(), "1234567");
}

// Codes the bank does not list are never taken for a known occurrence.
TEST(BrasilRetorno400, OcorrenciasDoBanco) {
    struct Caso {
        const char* codigo;
        TTipoOcorrencia tipo;
        const char* descricao;
        bool catalogada;
    };
    // Catalogued codes map to their own type and description. Codes outside the table all become
    // toRetornoOutrasOcorrencias with Catalogada false, and the description is built from the code
    // itself.
    for (const Caso& caso : {Caso{"05", toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro", true},
                             Caso{"07", toRetornoLiquidadoPorConta, "07-Liquidação por Conta", true},
                             Caso{"24", toRetornoProtestoSustado, "24-Sustar Protesto", true},
                             Caso{"97", toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto", true},
                             Caso{"17", toRetornoOutrasOcorrencias, "17 - Ocorrência não catalogada", false},
                             Caso{"99", toRetornoOutrasOcorrencias, "99 - Ocorrência não catalogada", false}}) {
        Registro d = detalhe400('7', "17", caso.codigo);
        // Under a 7-digit agreement, the 17 digits at 64 are the agreement 1234567 followed by the
        // title's 10 digits, here 0000000001.
        d.fixo(64, "12345670000000001");
        Leitura l;
        ASSERT_EQ(ler(l.boleto, retorno400("1234567", {d})), "");
        EXPECT_EQ(l[0].NossoNumero(), "0000000001");
        EXPECT_EQ(l[0].OcorrenciaOriginal().Tipo(), caso.tipo) << caso.codigo;
        EXPECT_EQ(l[0].OcorrenciaOriginal().Descricao(), caso.descricao) << caso.codigo;
        EXPECT_EQ(l[0].OcorrenciaOriginal().Catalogada(), caso.catalogada) << caso.codigo;
    }
    Leitura l;
    TBanco& banco = l.boleto.Banco();
    // The reverse mapping, from type back to the bank's code, is checked on a fresh Leitura with
    // nothing read.
    EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoProtestoSustado), "24");
    EXPECT_EQ(banco.TipoOCorrenciaToCod(toRetornoLiquidadoSaldoRestante), "08");
}

// The engine checks the file against its own beneficiary when it does not
// adopt the file's; the positions still follow the file's agreement.
TEST(BrasilRetorno400, ConfereAgenciaEContaDoCedente) {
    Registro d = detalhe400('7', "17", "06");
    d.fixo(64, "12345670000000009");
    // A plain Cenario without setLeCedenteRetorno(true). The read must leave its empty agreement
    // unchanged, yet the number is still cut by the 7-digit agreement found in the file.
    Cenario certo("");
    ASSERT_EQ(ler(certo.boleto, retorno400("1234567", {d})), "");
    EXPECT_EQ(certo.boleto.ListadeBoletos()[0].NossoNumero(), "0000000009");
    EXPECT_EQ(certo.boleto.Cedente().Convenio(), "") << "o cedente do motor não muda";

    Cenario outro("1234567");
    // Only the account changes. The agency and account written in the file no longer match this
    // beneficiary, so the read is refused.
    outro.boleto.Cedente().setConta("999999");
    EXPECT_NE(ler(outro.boleto, retorno400("1234567", {d})).find("não correspondem aos dados do Cedente"),
              std::string::npos);
}

// ---------------------------------------------------------------- CNAB 240 made here

std::string retorno240(const std::string& convenio, const std::vector<std::pair<Registro, Registro>>& titulos) {
    // Builds one file header, one batch, a T and U pair per title, the batch trailer and the file
    // trailer, joined with CRLF. The agreement fills 9 digits at 33.
    std::vector<std::string> linhas;
    Registro h(240);
    h.fixo(1, "00100000")
        .fixo(18, "211222333000181")
        .digitos(33, 9, convenio, "convênio")
        .fixo(42, "0014")
        .fixo(53,
              "012345000000123456"
              "7")
        .texto(73, 30, "COBRANTEX COMERCIO LTDA")
        .texto(103, 30, "BANCO DO BRASIL")
        .fixo(143, "215122026")
        .fixo(158, "000042030");
    linhas.push_back(h.bytes());
    Registro lote(240);
    lote.fixo(1, "00100011T0100020");
    linhas.push_back(lote.bytes());
    // Inside the batch the segments are numbered from 1 at columns 9-13. Each T and each U takes
    // its own number.
    int sequencia = 1;
    for (auto [t, u] : titulos) {
        linhas.push_back(t.numero(9, 5, sequencia++, "seq").bytes());
        linhas.push_back(u.numero(9, 5, sequencia++, "seq").bytes());
    }
    Registro trailerLote(240);
    // After n titles, sequencia is 2n+1, so the batch count is 2n+2: the batch header, 2n segments
    // and this trailer. For one title that is 4.
    trailerLote.fixo(1, "00100015").numero(18, 6, sequencia + 1, "registros");
    linhas.push_back(trailerLote.bytes());
    Registro trailer(240);
    // The file count adds the file header and the file trailer to the batch's 2n+2 records, giving
    // 2n+4. The one batch is written as "000001".
    trailer.fixo(1, "00199999").fixo(18, "000001").numero(24, 6, sequencia + 3, "registros");
    linhas.push_back(trailer.bytes());
    return juntar(linhas);
}

std::pair<Registro, Registro> titulo240(const std::string& ocorrencia, const std::string& nossoNumero,
                                        const std::string& motivos = "") {
    // The nosso número is free text of up to 20 characters at 38. Each motive takes 2 of the 10
    // characters at 214. The value 15075 and the tariff 250 are in cents.
    Registro t(240);
    t.fixo(1, "0010001300000T ")
        .fixo(16, ocorrencia)
        .fixo(18,
              "012345000000123456"
              "7")
        .texto(38, 20, nossoNumero)
        .fixo(58, "1")
        .texto(59, 15, "NF-1")
        .fixo(74, "10122026")
        .numero(82, 15, 15075, "valor")
        .texto(106, 25, "SEU-1")
        .numero(199, 15, 250, "tarifa")
        .texto(214, 10, motivos);
    // The U segment repeats the occurrence. The amount paid is 150.75, and the net amount is
    // 148.25, which is 150.75 less the 2.50 tariff.
    Registro u(240);
    u.fixo(1, "0010001300000U ")
        .fixo(16, ocorrencia)
        .numero(78, 15, 15075, "pago")
        .numero(93, 15, 14825, "liquido")
        .fixo(138, "1512202616122026");
    return {t, u};
}

// An agreement of 6 digits with the free 17-digit number (service 21) reads
// the whole number; one of 11 digits and its check digit reads the title's 5.
TEST(BrasilRetorno240, ConvenioDeSeisComNossoNumeroDe17) {
    Leitura l;
    // The first number is 17 free digits. "123456001234" is the 6-digit agreement, the title's
    // 00123 and a trailing digit. "0845  A1" holds three motives, because the blank pair is
    // skipped. Code 99 is not catalogued.
    const std::string arquivo =
        retorno240("123456", {titulo240("06", "12345678901234567", "01"), titulo240("02", "123456001234"),
                              titulo240("03", "123456000451", "0845  A1"), titulo240("99", "123456000461")});
    ASSERT_EQ(ler(l.boleto, arquivo), "");
    ASSERT_EQ(l.boleto.ListadeBoletos().Count(), 4);
    EXPECT_EQ(l.boleto.Cedente().Convenio(), "123456");
    EXPECT_EQ(l[0].NossoNumero(), "12345678901234567");
    EXPECT_EQ(l[0].Carteira(), "1");
    EXPECT_EQ(l[0].NumeroDocumento(), "NF-1");
    EXPECT_EQ(l[0].SeuNumero(), "SEU-1");
    EXPECT_EQ(l[0].ValorPago(), reais("150.75"));
    // The amount received is the net figure from U (148.25), not the 150.75 paid.
    EXPECT_EQ(l[0].ValorRecebido(), reais("148.25"));
    EXPECT_EQ(l[0].DataCredito(), dia(2026, 12, 16));
    EXPECT_EQ(l[0].OcorrenciaOriginal().Descricao(), "06 – Liquidação");
    EXPECT_EQ(l[0].DescricaoMotivoRejeicaoComando()[0], "01-Por saldo");
    EXPECT_EQ(l[1].NossoNumero(), "00123");
    EXPECT_EQ(l[1].OcorrenciaOriginal().Descricao(), "02 – Entrada confirmada");
    ASSERT_EQ(l[2].MotivoRejeicaoComando().size(), 3u);
    EXPECT_EQ(l[2].DescricaoMotivoRejeicaoComando()[0], "08-Nosso numero invalido");
    EXPECT_EQ(l[2].DescricaoMotivoRejeicaoComando()[1], "45-Nome do sacado nao informado");
    EXPECT_EQ(l[2].DescricaoMotivoRejeicaoComando()[2], "Motivo inválido");
    EXPECT_FALSE(l[3].OcorrenciaOriginal().Catalogada());
    EXPECT_EQ(l[3].OcorrenciaOriginal().Descricao(), "99 - Ocorrência não catalogada");
}

TEST(BrasilRetorno240, PosicaoDoNossoNumeroPeloConvenioDoArquivo) {
    struct Caso {
        const char* convenio;
        const char* campo38;
        const char* nossoNumero;
    };
    // The file's agreement decides the cut. 1234 leaves 7 digits plus a trailing digit. 12345 is
    // read as 012345 and leaves 5 digits plus a trailing digit. 1234567 leaves the last 10 of 17
    // digits.
    for (const Caso& caso : {Caso{"1234", "123412345675", "1234567"}, Caso{"12345", "012345123451", "12345"},
                             Caso{"1234567", "12345670000000123", "0000000123"}}) {
        Leitura l;
        ASSERT_EQ(ler(l.boleto, retorno240(caso.convenio, {titulo240("06", caso.campo38)})), "") << caso.convenio;
        EXPECT_EQ(l[0].NossoNumero(), caso.nossoNumero) << caso.convenio;
    }
}

}  // namespace
