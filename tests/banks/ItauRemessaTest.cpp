// Itaú remittances, CNAB 400 and CNAB 240: the fixture run against golden
// files, the key positions of every record asserted one by one, the file
// format (lengths, Windows-1252, CR LF) and the edge cases of the layout.
#include <gtest/gtest.h>

#include "ConferenciasTeste.h"
#include "ItauRodada.h"
#include "boleto/EBoleto.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace itau_teste;

namespace {

using banco_teste::conferirFormato;

// Compares the bytes with the golden file of this name in the data folder.
void conferirGolden(const std::string& bytes, const std::string& nome) {
    banco_teste::conferirGolden(bytes, dados(nome));
}

// The remittance stops with a message naming the title, and writes nothing.
void esperarRecusa(Cenario& c, const std::string& titulo) {
    // Passes the engine and the text the refusal message must name.
    banco_teste::esperarRecusa(c.boleto, titulo);
}

// ---------------------------------------------------------------- CNAB 400

TEST(ItauRemessa400, RodadaCompleta) {
    Cenario c(c400);
    preencherRodada(c);
    // gerar returns both the raw bytes and the split lines; campo reads a line by 1-based position
    // and length.
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400.rem");
    // header, 1 + 2 + 5 of the full title, 1 of the minimal one, 61 + 62, trailer
    ASSERT_EQ(a.linhas.size(), 8u);
    // Positions 395-400 hold the record's 1-based sequence, so line i carries i + 1 in six digits.
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 26), "01REMESSA01COBRANCA       ");
    // Agency 0057, two zeros, account 12345 and its digit 7.
    EXPECT_EQ(campo(h, 27, 12), "005700123457");
    EXPECT_EQ(campo(h, 39, 8), "        ");
    EXPECT_EQ(campo(h, 47, 30), "COBRANTEX COMERCIO LTDA       ");
    EXPECT_EQ(campo(h, 77, 18), "341BANCO ITAU SA  ");
    // The fixed clock's day, 14/12/2026, written as DDMMYY.
    EXPECT_EQ(campo(h, 95, 6), "141226");
    EXPECT_EQ(campo(h, 101, 294), std::string(294, ' ')) << "o número da remessa não vai no cabeçalho";

    const std::string& d = a.linhas[1];
    // Record type 1, then 02 for the beneficiary's CNPJ, whose 14 digits follow.
    EXPECT_EQ(campo(d, 1, 3), "102");
    EXPECT_EQ(campo(d, 4, 14), "11222333000181");
    EXPECT_EQ(campo(d, 18, 12), "005700123457");
    EXPECT_EQ(campo(d, 30, 8), "    0000");
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01                ");
    EXPECT_EQ(campo(d, 63, 8), "12345678");
    EXPECT_EQ(campo(d, 71, 13), "0000000000000");
    EXPECT_EQ(campo(d, 84, 3), "109");
    // Position 108 holds the wallet's letter code and positions 109-110 the movement code, 01 for
    // a registration.
    EXPECT_EQ(campo(d, 108, 3), "I01");
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    // The due date 15/01/27 as DDMMYY, followed by the value 1500.75 in cents over 13 digits.
    EXPECT_EQ(campo(d, 121, 6), "150127");
    EXPECT_EQ(campo(d, 127, 13), "0000000150075");
    EXPECT_EQ(campo(d, 140, 8), "34100000");
    EXPECT_EQ(campo(d, 148, 3), "01A");
    EXPECT_EQ(campo(d, 151, 6), "141226");
    // The business-day test below gets instruction 35 for the same kind of protest date.
    EXPECT_EQ(campo(d, 157, 4), "3400") << "protesto em dias corridos sem Instrucao1";
    EXPECT_EQ(campo(d, 161, 13), "0000000000050");
    EXPECT_EQ(campo(d, 174, 6), "100127");
    EXPECT_EQ(campo(d, 180, 13), "0000000001500");
    EXPECT_EQ(campo(d, 193, 13), "0000000000000");
    EXPECT_EQ(campo(d, 206, 13), "0000000000525");
    // 02, then the payer's CNPJ reduced to its digits.
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do sacado só com dígitos";
    // Only letters a-z are raised; ã stays as the single Windows-1252 byte E3.
    EXPECT_EQ(campo(d, 235, 30), "PADARIA S\xE3O JO\xE3O LTDA         ") << "só a-z em maiúsculas, ã em um byte";
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS 120 LOJA 2              ");
    EXPECT_EQ(campo(d, 315, 12), "CENTRO      ");
    EXPECT_EQ(campo(d, 327, 8), "29100000");
    EXPECT_EQ(campo(d, 335, 17), "VILA VELHA     ES");
    EXPECT_EQ(campo(d, 352, 30), "JO\xE3O DA SILVA AVALISTA        ");
    // A DDMMYY date, then the protest days 05 at 392-393, then a blank.
    EXPECT_EQ(campo(d, 386, 9), "16012705 ");

    const std::string& multa = a.linhas[2];
    // Record 2: code 2 for a percentage, the fine date 16012027 as DDMMYYYY and 2.00 % as 200,
    // then blanks.
    EXPECT_EQ(campo(multa, 1, 23), "22160120270000000000200");
    EXPECT_EQ(campo(multa, 24, 371), std::string(371, ' '));

    const std::string& avalista = a.linhas[3];
    // Record 5 starts with the guarantor's e-mail, raised like the other text fields.
    EXPECT_EQ(campo(avalista, 1, 29), "5JOAO.AVALISTA@EXEMPLO.COM.BR");
    EXPECT_EQ(campo(avalista, 122, 16), "0100012345678909") << "tipo e CPF do avalista";
    EXPECT_EQ(campo(avalista, 138, 40), "AV. BRASIL 1000                         ");
    // Neighbourhood in 12, postcode in 8, city in 15 and state in 2: 37 positions.
    EXPECT_EQ(campo(avalista, 178, 37), "PRAIA       29101010VIT\xF3RIA        ES");

    const std::string& minimo = a.linhas[4];
    EXPECT_EQ(campo(minimo, 1, 1), "1");
    EXPECT_EQ(campo(minimo, 63, 8), "00000002");
    // Due date 01/02/27 and the value 10.00 as 1000.
    EXPECT_EQ(campo(minimo, 121, 19), "0102270000000001000");
    EXPECT_EQ(campo(minimo, 151, 10), "0000000000") << "sem data do documento nem instruções";
    // 01 for a payer with a CPF, whose eleven digits are zero-filled to fourteen.
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 327, 8), "00000000");
    // No protest date and zero protest days.
    EXPECT_EQ(campo(minimo, 386, 9), "00000000 ");

    const std::string& r61 = a.linhas[5];
    // Record 61 repeats agency and account, then wallet 102, number 00000777 and its digit 6,
    // matching the case table.
    EXPECT_EQ(campo(r61, 1, 31),
              "61005700123457102000007776"
              "0R$  ");
    EXPECT_EQ(campo(r61, 32, 29), "000000002500077        010327");
    EXPECT_EQ(campo(r61, 61, 26),
              "02N141226"
              "02"
              "011444777000161");
    EXPECT_EQ(campo(r61, 203, 30), "FIADORA LTDA                  ");
    EXPECT_EQ(campo(r61, 237, 55), "PAGAR PREFERENCIALMENTE NAS AGENCIAS DO BANCO ITAU SA  ");
    EXPECT_EQ(campo(r61, 347, 17), "01011222333000181") << "CNPJ do avalista só com dígitos, zeros à esquerda";

    const std::string& mensagem = a.linhas[6];
    EXPECT_EQ(campo(mensagem, 1, 2), "62");
    // Each message line takes 69 positions from position 3, so the fifth starts at 3 + 4 × 69 =
    // 279 and ends at 347.
    EXPECT_EQ(campo(mensagem, 3, 69), "LINHA 1" + std::string(62, ' '));
    EXPECT_EQ(campo(mensagem, 279, 69), "LINHA 5" + std::string(62, ' '));
    EXPECT_EQ(campo(mensagem, 348, 47), std::string(47, ' ')) << "a sexta linha não é escrita";

    // The trailer is 9, blanks to 394, then the sequence 8, which is also the record count.
    EXPECT_EQ(a.linhas[7], "9" + std::string(393, ' ') + "000008");
}

// Edge cases of the CNAB 400 detail, each on its own small remittance.
TEST(ItauRemessa400, RegistroDeMultaDoExemplo) {
    Cenario c(c400);
    TTitulo& t = c.titulo("109", "1", dia(2020, 5, 10), reais("100"));
    t.setPercentualMulta(reais("2"));
    t.setDataMulta(dia(2020, 5, 11));
    const Arquivo a = gerar(c);
    // Header, detail, record 2 and trailer; record 2 is third, hence sequence 000003.
    ASSERT_EQ(a.linhas.size(), 4u);
    EXPECT_EQ(a.linhas[2],
              "2"
              "2"
              "11052020"
              "0000000000200" +
                  std::string(371, ' ') + "000003");
}

TEST(ItauRemessa400, MultaSemDataVaiComZeros) {
    Cenario c(c400);
    TTitulo& t = c.titulo("109", "1", dia(2020, 5, 10), reais("100"));
    t.setPercentualMulta(reais("3.5"));
    t.setMultaValorFixo(true);
    const Arquivo a = gerar(c);
    // A fixed value gets code 1, a zero date when none is set, and 3.5 as 350.
    EXPECT_EQ(campo(a.linhas[2], 1, 23), "21000000000000000000350");
}

TEST(ItauRemessa400, ProtestoEmDiasUteisViraInstrucao35) {
    Cenario c(c400);
    TTitulo& t = c.titulo("109", "1", dia(2020, 5, 6), reais("100"));
    t.setTipoDiasProtesto(diUteis);
    t.setDataProtesto(dia(2020, 5, 11));
    const Arquivo a = gerar(c);
    // A business-day protest gives instruction 35 followed by 00.
    EXPECT_EQ(campo(a.linhas[1], 157, 4), "3500");
    // The count runs from the due date, 6 May, to 11 May: five days.
    EXPECT_EQ(campo(a.linhas[1], 392, 2), "05");
    // ObterInstrucoes400 returns the same code without writing it into the title.
    EXPECT_EQ(c.itau().ObterInstrucoes400(t), "3500");
    EXPECT_EQ(t.Instrucao1(), "") << "o título não é alterado pela remessa";
}

TEST(ItauRemessa400, InstrucaoInformadaNaoETrocadaPeloProtesto) {
    Cenario c(c400);
    TTitulo& t = c.titulo("109", "1", dia(2020, 5, 6), reais("100"));
    t.setInstrucao1("9");
    t.setInstrucao2("10");
    t.setDataProtesto(dia(2020, 5, 11));
    // The given instructions 9 and 10 are written as 09 and 10; the protest date's instruction
    // does not replace them.
    EXPECT_EQ(campo(gerar(c).linhas[1], 157, 4), "0910");
}

TEST(ItauRemessa400, EspecieECodigoDeMovimento) {
    struct Caso {
        const char* especie;
        TTipoOcorrencia movimento;
        // The movement code followed by the species code.
        const char* esperado;  // positions 109-110 and 148-149
    };
    // " DM " is matched after its blanks are trimmed, while lowercase "dm" falls to species 99.
    for (const Caso& caso : {Caso{"DM", toRemessaRegistrar, "0101"}, Caso{"dm", toRemessaRegistrar, "0199"},
                             Caso{" DM ", toRemessaBaixar, "0201"}, Caso{"CT", toRemessaProtestar, "0906"},
                             Caso{"PS", toRemessaNaoProtestar, "1017"}, Caso{"BDP", toRemessaOutrasAlteracoes, "3199"},
                             Caso{"NP", toRemessaCancelarInstrucaoProtesto, "0102"},
                             Caso{"EC", toRemessaCedenteSolicitaDispensaJuros, "4716"}}) {
        Cenario c(c400);
        TTitulo& t = c.titulo("109", "1", dia(2027, 1, 1), reais("1"));
        t.setEspecieDoc(caso.especie);
        t.OcorrenciaOriginal().setTipo(caso.movimento);
        // A copy, because the Arquivo returned by gerar is a temporary destroyed at the end of
        // this statement.
        const std::string d = gerar(c).linhas[1];
        EXPECT_EQ(campo(d, 109, 2) + campo(d, 148, 2), caso.esperado) << caso.especie;
    }
}

// A number too big for its field stops the remittance naming the title,
// instead of losing digits.
TEST(ItauRemessa400, ValorQueNaoCabeNoCampoERecusado) {
    Cenario c(c400);
    TTitulo& t = c.titulo("109", "1", dia(2027, 1, 1), reais("10"));
    t.setNumeroDocumento("DOC-9");
    // 1 January to 1 May 2027 is 31 + 28 + 31 + 30 = 120 days, more than a two-digit field holds.
    t.setDataProtesto(dia(2027, 5, 1));  // 120 days: does not fit positions 392-393
    esperarRecusa(c, "DOC-9");
}

// ---------------------------------------------------------------- CNAB 240

TEST(ItauRemessa240, RodadaCompleta) {
    Cenario c(c240);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 240);
    conferirGolden(a.bytes, "remessa-240.rem");
    // file and batch headers, P Q R for each of the three titles, two trailers
    ASSERT_EQ(a.linhas.size(), 13u);

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 17), "34100000         ");
    // Inscription type 2 and the CNPJ.
    EXPECT_EQ(campo(h, 18, 15), "211222333000181");
    EXPECT_EQ(campo(h, 33, 20), std::string(20, ' '));
    // Agency in 5 digits, a blank, account in 12, a blank, then the digit.
    EXPECT_EQ(campo(h, 53, 20), "00057 000000012345 7");
    EXPECT_EQ(campo(h, 73, 30), "COBRANTEX COMERCIO LTDA       ");
    EXPECT_EQ(campo(h, 103, 30), "BANCO ITAU SA                 ");
    // Code 1, then the fixed clock's date 14122026 and time 103015.
    EXPECT_EQ(campo(h, 143, 29), "11412202610301500000704000000");
    EXPECT_EQ(campo(h, 172, 69), std::string(54, ' ') + "000" + std::string(12, ' '));

    const std::string& lote = a.linhas[1];
    EXPECT_EQ(campo(lote, 1, 17), "34100011R01  030 ");
    EXPECT_EQ(campo(lote, 18, 16), "2011222333000181");
    EXPECT_EQ(campo(lote, 54, 20), "00057 000000012345 7");
    EXPECT_EQ(campo(lote, 184, 24), "000000071412202600000000");

    const std::string& p = a.linhas[2];
    // Record type 3 in batch 0001, sequence 00001, segment P at position 14 and movement 01 at
    // 16-17.
    EXPECT_EQ(campo(p, 1, 18), "3410001300001P 010");
    EXPECT_EQ(campo(p, 19, 30), "0057 000000012345 710912345678");
    // The same digit 0 as the boleto for 109/12345678.
    EXPECT_EQ(campo(p, 49, 1), "0") << "dígito do nosso número";
    EXPECT_EQ(campo(p, 58, 15), "00000NF1234/01 ");
    // The due date as DDMMYYYY and the value 1500.75 in 15 digits.
    EXPECT_EQ(campo(p, 78, 23), "15012027000000000150075");
    EXPECT_EQ(campo(p, 101, 17), "00000001A14122026");
    EXPECT_EQ(campo(p, 118, 24), "016012027000000000000050");
    EXPECT_EQ(campo(p, 142, 24), "010012027000000000001500");
    EXPECT_EQ(campo(p, 166, 30), "000000000000000000000000000525");
    EXPECT_EQ(campo(p, 196, 25), "NF1234-01                ");
    // Position 221 holds the protest code, 222-223 its days (05), 224 the write-off code and
    // 225-226 its days.
    EXPECT_EQ(campo(p, 221, 20),
              "105000"
              "0000000000000 ");

    const std::string& q = a.linhas[3];
    EXPECT_EQ(campo(q, 1, 18), "3410001300002Q 012");
    EXPECT_EQ(campo(q, 19, 15), "012345678000195");
    EXPECT_EQ(campo(q, 129, 8), "29100000");
    EXPECT_EQ(campo(q, 152, 18), "ES1000012345678909") << "avalista pessoa física, CPF só com dígitos";
    EXPECT_EQ(campo(q, 170, 30), "Jo\xE3o da Silva Avalista        ") << "o CNAB 240 não muda a caixa";
    EXPECT_EQ(campo(q, 210, 3), "000");

    const std::string& r = a.linhas[4];
    EXPECT_EQ(campo(r, 1, 18), "3410001300003R 010");
    EXPECT_EQ(campo(r, 19, 47), std::string(47, '0'));
    // Fine code 2, date 16/01/2027 and 2.00 %: the same fine as record 2 of the CNAB 400 run.
    EXPECT_EQ(campo(r, 66, 24), "216012027000000000000200");
    EXPECT_EQ(campo(r, 200, 32), std::string(16, '0') + " " + std::string(12, '0') + "  0");

    EXPECT_EQ(campo(a.linhas[5], 9, 5), "00004");
    const std::string& pMinimo = a.linhas[5];
    EXPECT_EQ(campo(pMinimo, 78, 8), "01022027");
    EXPECT_EQ(campo(pMinimo, 110, 8), "00000000") << "data ausente vai com zeros";
    EXPECT_EQ(campo(pMinimo, 221, 6), "000000");
    const std::string& rMinimo = a.linhas[7];
    EXPECT_EQ(campo(rMinimo, 66, 24), std::string(24, '0')) << "sem multa: campos da multa zerados";

    EXPECT_EQ(campo(a.linhas[8], 38, 12), "102000007776");
    EXPECT_EQ(campo(a.linhas[8], 107, 2), "02");

    const std::string& trailerLote = a.linhas[11];
    EXPECT_EQ(campo(trailerLote, 1, 17), "34100015         ");
    // 11 records in the batch (header, 9 segments, trailer) and 3 titles.
    EXPECT_EQ(campo(trailerLote, 18, 12), "000011000003") << "registros do lote e títulos";
    // The sum of the three titles' values, in cents.
    EXPECT_EQ(campo(trailerLote, 30, 17), "00000000000176075");
    EXPECT_EQ(campo(trailerLote, 47, 69), std::string(69, '0'));
    const std::string& trailerArquivo = a.linhas[12];
    // The file trailer counts 1 batch and 13 records.
    EXPECT_EQ(campo(trailerArquivo, 1, 35), "34199999         000001000013000000");
}

// Segment R goes only with movement codes 01, 49 and 31; the trailers count
// the segments really written and the titles.
TEST(ItauRemessa240, SegmentoRSoNoRegistroEContagens) {
    Cenario c(c240);
    c.titulo("109", "1", dia(2027, 1, 1), reais("1"));
    // Title 2 is a write-off (movement 02) and title 3 a due-date change (06); only title 1 is a
    // registration.
    c.titulo("109", "2", dia(2027, 1, 1), reais("2")).OcorrenciaOriginal().setTipo(toRemessaBaixar);
    c.titulo("109", "3", dia(2027, 1, 1), reais("3")).OcorrenciaOriginal().setTipo(toRemessaAlterarVencimento);
    const Arquivo a = gerar(c);
    std::string segmentos;
    // Skips the two headers and the two trailers.
    for (std::size_t i = 2; i + 2 < a.linhas.size(); ++i)
        segmentos += campo(a.linhas[i], 14, 1) + campo(a.linhas[i], 16, 2);
    EXPECT_EQ(segmentos, "P01Q01R01P02Q02P06Q06");
    // The batch trailer counts 9 records (header, 7 segments, trailer) and 3 titles, with 1 + 2 +
    // 3 = 6.00 as 600 cents.
    EXPECT_EQ(campo(a.linhas[9], 18, 29),
              "000009000003"
              "00000000000000600");
    // The file trailer counts 11: the batch's 9 plus the file header and trailer.
    EXPECT_EQ(campo(a.linhas[10], 24, 6), "000011");
}

TEST(ItauRemessa240, TresTitulosRegistrados) {
    Cenario c(c240);
    for (const char* nn : {"1", "2", "3"}) c.titulo("109", nn, dia(2027, 1, 1), reais("1"));
    const Arquivo a = gerar(c);
    // Three registered titles give 3 × 3 segments.
    ASSERT_EQ(a.linhas.size(), 13u);
    EXPECT_EQ(campo(a.linhas[11], 18, 6), "000011");
    EXPECT_EQ(campo(a.linhas[12], 24, 6), "000013");
}

TEST(ItauRemessa240, EspecieSemCaixaENegativacao) {
    Cenario c(c240);
    TTitulo& t = c.titulo("109", "1", dia(2027, 1, 1), reais("1"));
    t.setEspecieDoc("dm");
    t.setCodigoNegativacao(cnNegativar);
    t.setDiasDeNegativacao(10);
    t.setDiasDeProtesto(30);
    TTitulo& u = c.titulo("109", "2", dia(2027, 1, 1), reais("1"));
    u.setEspecieDoc(" DM ");
    u.setCodigoNegativacao(cnNaoProtestar);
    u.setDiasDeProtesto(30);
    u.setDataBaixa(dia(2027, 1, 31));
    const Arquivo a = gerar(c);
    EXPECT_EQ(campo(a.linhas[2], 107, 2), "01");
    // Code 7 with 10 days; the 30 protest days are not written, and the write-off part is 000.
    EXPECT_EQ(campo(a.linhas[2], 221, 6), "710000") << "negativação: dias de negativação";
    // Here " DM " gives 99, while lowercase "dm" gives 01.
    EXPECT_EQ(campo(a.linhas[5], 107, 2), "99");
    // Code 3 with 00 days, then write-off code 1 with 30 days, from 1 to 31 January.
    EXPECT_EQ(campo(a.linhas[5], 221, 6), "300130") << "não protestar: zero dias; baixa 30 dias após";
}

// Three segments a title and five digits of sequence: 33,333 titles fill a
// batch; one more stops the remittance naming it, and nothing is written.
TEST(ItauRemessa240, LoteAlemDoSequencialERecusado) {
    Cenario c(c240);
    // 33,333 × 3 = 99,999 segments fit in five digits; title 33,334 would need 100,002.
    for (int i = 1; i <= 33'334; ++i)
        c.titulo("109", std::to_string(i), dia(2027, 1, 1), reais("1")).setNumeroDocumento("NF" + std::to_string(i));
    esperarRecusa(c, "NF33334");
}

// The fine of segment R without a date: the day after the due date, never
// 30/12/1899.
TEST(ItauRemessa240, MultaSemDataEODiaSeguinteAoVencimento) {
    Cenario c(c240);
    TTitulo& t = c.titulo("109", "1", dia(2027, 1, 31), reais("100"));
    t.setPercentualMulta(reais("10"));
    t.setMultaValorFixo(true);
    // Code 1, then 01/02/2027, the day after 31 January across the month's end, then 10.00 as
    // 1000.
    EXPECT_EQ(campo(gerar(c).linhas[4], 66, 24), "101022027000000000001000");
}

}  // namespace
