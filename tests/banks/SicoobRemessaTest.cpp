// Sicoob remittances, CNAB 400 and CNAB 240: the fixture run against golden
// files, the key positions of every record asserted one by one, the file
// format (lengths, Windows-1252, CR LF), four segments per title numbered in
// one sequence across the batch and counted in the trailers, and the edge
// cases of the layout, each refused before anything is written where it
// cannot be sent.
#include <gtest/gtest.h>

#include "ConferenciasTeste.h"
#include "SicoobRodada.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace sicoob_teste;

namespace {

using banco_teste::conferirFormato;

// Resolves the golden file through dados, so callers pass only a fixture name such as
// "remessa-400.rem"; the byte comparison itself is left to banco_teste::conferirGolden.
void conferirGolden(const std::string& bytes, const std::string& nome) {
    banco_teste::conferirGolden(bytes, dados(nome));
}

// True when trecho occurs anywhere in texto. Refusal tests use it to require the field name, title
// or value in the message without pinning the whole wording; an empty trecho would always match.
bool contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

// The first detail of a one-title remittance (CNAB 400) or the segment of the
// given letter (CNAB 240).
std::string detalhe400(Cenario& c) {
    // Index 1 is the record right after the header. The file is generated again from the scenario
    // on each call, and at() throws if the file has fewer than two lines.
    return gerar(c).linhas.at(1);
}
// A CNAB 240 detail has '3' at position 8 (index 7) and its segment letter at position 14 (index
// 13). Only the first match is returned, so with several titles this is the first title's segment.
// When nothing matches, the empty result fails every later comparison.
std::string segmento(Cenario& c, char letra) {
    for (const std::string& l : gerar(c).linhas)
        if (l.size() == 240 && l[7] == '3' && l[13] == letra) return l;
    return {};
}

// ---------------------------------------------------------------- CNAB 400

TEST(SicoobRemessa400, RodadaCompleta) {
    Cenario c(c400);
    preencherRodada(c);
    // gerar gives both the raw bytes, which are compared to the golden file, and the lines split
    // from them, which the field checks below index into.
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400.rem");
    ASSERT_EQ(a.linhas.size(), 7u) << "header, cinco detalhes, trailer";
    // Positions 395-400 number every record from 1, so line index i holds i + 1. The trailer at
    // index 6 therefore ends in "000007", as the last check of this test repeats.
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 19),
              "01REMESSA01COBRAN\xC7"
              "A")
        << "Ç em um byte";
    // Cooperative 3069 and the beneficiary code 5547, zero-padded, sit between blank runs of 7 and
    // 6 positions.
    EXPECT_EQ(campo(h, 20, 27), "       30690000005547      ") << "cooperativa, dígito e código do cedente";
    // "COBRANTEX COMÉRCIO LTDA" has 23 characters, so 7 blanks lead in the 30 positions. The name
    // is upper-cased here, while the CNAB 240 header keeps its mixed case.
    EXPECT_EQ(campo(h, 47, 30), "       COBRANTEX COM\xE9RCIO LTDA") << "nome alinhado à direita";
    EXPECT_EQ(campo(h, 77, 18), "756BANCOOBCED     ");
    // Date 141226 (day, month, two-digit year) is followed by the remittance number 7 in seven
    // digits.
    EXPECT_EQ(campo(h, 95, 13), "1412260000007") << "data e número da remessa";
    EXPECT_EQ(campo(h, 108, 287), std::string(287, ' '));

    const std::string& d = a.linhas[1];
    // Record type 1 comes first, then the document kind "02" and the 14-digit CNPJ. Cooperative
    // 3069 and its digit 0 follow, then the account 56732 in the eight positions 23-30, its digit
    // 9 at 31, and zeros to 37.
    EXPECT_EQ(campo(d, 1, 37), "1021122233300018130690000567329000000");
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01                ");
    // Nosso número 15759 fills 11 digits and is followed by its check digit 5, matching the
    // "0015759-5" the CLI prints.
    EXPECT_EQ(campo(d, 63, 12), "000000157595") << "nosso número e dígito";
    EXPECT_EQ(campo(d, 75, 2), "01") << "parcela 0 vai como 1";
    EXPECT_EQ(campo(d, 77, 29), "00       0000000000000000    ");
    EXPECT_EQ(campo(d, 106, 5), "20101") << "cedente emite, modalidade 01, registro";
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    // Due date 150127 is followed by 13 digits with two implied decimals: 0000000150075 is R$
    // 1.500,75.
    EXPECT_EQ(campo(d, 121, 19), "1501270000000150075");
    EXPECT_EQ(campo(d, 140, 17), "75630690011141226") << "banco, cooperativa, DM, aceite, emissão";
    EXPECT_EQ(campo(d, 157, 4), "0000") << "as instruções \"00\" da tela";
    // 005000 is R$ 0,5000 of interest a day with four decimals. 020000 is the 2% fine.
    EXPECT_EQ(campo(d, 161, 12), "005000020000") << "juros e multa com quatro casas";
    // 173 is the distribution flag "2". The discount date 100127 follows, then R$ 15,00 in 13
    // digits.
    EXPECT_EQ(campo(d, 173, 20),
              "2100127"
              "0000000001500")
        << "distribuição e desconto";
    EXPECT_EQ(campo(d, 193, 26), "9" + std::string(25, '0'));
    // Two digits of kind, then 14 digits. A CPF gets kind "01" and is zero-padded, as the next
    // title shows with 00052998224725.
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do sacado só com dígitos";
    // "PADARIA SÃO JOÃO LTDA" is 21 characters plus 19 blanks to fill 40, with the accents kept as
    // single bytes.
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA" + std::string(19, ' '));
    EXPECT_EQ(campo(d, 275, 37),
              "RUA DAS AC\xE1"
              "CIAS 120" +
                  std::string(18, ' '))
        << "sem o complemento";
    // Neighbourhood in 15 positions, CEP 89805052 at 327-334, city in 15 positions, state "SC" at
    // 350-351.
    EXPECT_EQ(campo(d, 312, 40), "CENTRO         89805052CHAPEC\xF3        SC");
    EXPECT_EQ(campo(d, 352, 40), "N\xE3O RECEBER AP\xF3S 30 DIASREFERENTE AO PED") << "linhas juntas, cortadas em 40";
    // 392-393 carry the protest days and 394 stays blank before the sequence.
    EXPECT_EQ(campo(d, 392, 3), "05 ") << "dias de protesto";

    const std::string& minimo = a.linhas[2];
    EXPECT_EQ(campo(minimo, 63, 14), "00000000002002") << "número 2, dígito 0, parcela 2";
    EXPECT_EQ(campo(minimo, 148, 9), "010000000") << "DM, sem aceite nem data do documento";
    EXPECT_EQ(campo(minimo, 161, 19), "0000000000002000000") << "sem juros, multa nem desconto";
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 327, 8), "01310100") << "CEP só com dígitos";

    // 107-108 is the modality "01", 109-110 the movement "02", and 111-120 the document number
    // padded with blanks.
    EXPECT_EQ(campo(a.linhas[3], 107, 14), "0102DUP-77    ") << "baixa";
    EXPECT_EQ(campo(a.linhas[3], 148, 2), "02") << "NP";
    EXPECT_EQ(campo(a.linhas[4], 107, 14), "0106DUP-78    ") << "alteração de vencimento";

    const std::string& mensal = a.linhas[5];
    // The largest seven-digit number, 9999999, with check digit 7.
    EXPECT_EQ(campo(mensal, 63, 12), "000099999997");
    EXPECT_EQ(campo(mensal, 148, 2), "RC") << "espécie sem código vai como está";
    EXPECT_EQ(campo(mensal, 161, 6), "020000") << "taxa de 2% com quatro casas";
    // A message line of exactly 40 characters fills the field with nothing cut.
    EXPECT_EQ(campo(mensal, 352, 40), "LINHA UM COM QUARENTA CARACTERES EXATOS.");

    // The trailer is "9", 393 blanks and the record sequence 7.
    EXPECT_EQ(a.linhas[6], "9" + std::string(393, ' ') + "000007");
}

// Interest goes with four implied decimals in six positions: R$ 99,9999 a
// day is the largest; R$ 100,00 is refused naming the title, never written as
// R$ 0,00 or cut to its last digits.
TEST(SicoobRemessa400, JurosQueNaoCabemSaoRecusados) {
    Cenario c(c400);
    // R$ 99,9999 is written as "999999" in the six positions of four-decimal interest.
    c.titulo("1", "1", dia(2027, 1, 10), reais("1000")).setValorMoraJuros(reais("99.9999"));
    EXPECT_EQ(campo(detalhe400(c), 161, 6), "999999");
    Cenario d(c400);
    TTitulo& t = d.titulo("1", "1", dia(2027, 1, 10), reais("1000"));
    t.setNumeroDocumento("DOC-J");
    // R$ 333,33 needs 3333300, seven digits, so it cannot fit. The message must quote the value
    // with a decimal comma and name the title by its document number.
    t.setValorMoraJuros(reais("333.33"));
    const std::string erro = recusa(d);
    EXPECT_TRUE(contem(erro, "Título DOC-J")) << erro;
    EXPECT_TRUE(contem(erro, "ValorMoraJuros")) << erro;
    EXPECT_TRUE(contem(erro, "333,33")) << erro;
}

// Values the CNAB 400 detail cannot carry stop the remittance before anything
// is written.
TEST(SicoobRemessa400, ValoresQueNaoCabemSaoRecusados) {
    // preparar breaks one thing on the scenario or on the title. trecho is text the refusal
    // message must contain.
    struct Caso {
        const char* nome;
        std::function<void(Cenario&, TTitulo&)> preparar;
        const char* trecho;
    };
    const Caso casos[] = {
        {"conta com mais de 8 dígitos", [](Cenario& c, TTitulo&) { c.boleto.Cedente().setConta("123456789"); },
         "Conta"},
        {"espécie de 3 letras", [](Cenario&, TTitulo& t) { t.setEspecieDoc("DMI"); }, "DMI"},
        {"instrução com letra", [](Cenario&, TTitulo& t) { t.setInstrucao1("A1"); }, "Instrucao1"},
        {"120 dias de protesto", [](Cenario&, TTitulo& t) { t.setDiasDeProtesto(120); }, "DiasDeProtesto"},
        {"sem modalidade", [](Cenario& c, TTitulo&) { c.boleto.Cedente().setModalidade(""); }, "Modalidade"},
        {"código do cedente de 10 dígitos",
         [](Cenario& c, TTitulo&) { c.boleto.Cedente().setCodigoCedente("1234567890"); }, "CodigoCedente"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh scenario for each case keeps one case's change out of the next. SCOPED_TRACE
        // labels any failure with the case's name.
        Cenario c(c400);
        TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        t.setNumeroDocumento("DOC-X");
        caso.preparar(c, t);
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, caso.trecho)) << erro;
    }
    // Leading zeros of the account beyond its 8 positions are only zeros.
    Cenario c(c400);
    // "000056732" has nine characters but only eight significant digits, so it is written as
    // "00056732". "123456789" in the cases above is refused instead.
    c.boleto.Cedente().setConta("000056732");
    c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
    EXPECT_EQ(campo(detalhe400(c), 23, 8), "00056732");
}

// ---------------------------------------------------------------- CNAB 240

TEST(SicoobRemessa240, RodadaCompleta) {
    Cenario c(c240);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 240);
    conferirGolden(a.bytes, "remessa-240.rem");
    // 2 headers + 5 titles × 4 segments + 2 trailers = 24.
    ASSERT_EQ(a.linhas.size(), 24u) << "dois headers, 5 × P Q R S, dois trailers";

    const std::string& h = a.linhas[0];
    // Bank 756, batch 0000, record type 0, 9 blanks, then CNPJ kind "2" and the 14-digit document
    // at 19-32.
    EXPECT_EQ(campo(h, 1, 32), "75600000         211222333000181");
    EXPECT_EQ(campo(h, 33, 20), std::string(20, ' ')) << "convênio";
    // Cooperative 03069 in five digits and its digit 0, then account 56732 in 12 digits, its digit
    // 9 and one blank. Each segment repeats this block at 18-37.
    EXPECT_EQ(campo(h, 53, 20), "0306900000000567329 ");
    // 30 positions hold the name, "Cobrantex Comércio Ltda" plus 7 blanks, and 30 hold "SICOOB".
    EXPECT_EQ(campo(h, 73, 60), "Cobrantex Com\xE9rcio Ltda       SICOOB                        ");
    // 143 is "1". It is followed by date 14122026, time 103015, remittance number 000007 at
    // 158-163, version 081 at 164-166 and five zeros.
    EXPECT_EQ(campo(h, 143, 29), "11412202610301500000708100000") << "remessa, data, hora, número, versão 081";

    const std::string& lote = a.linhas[1];
    // "0001" is batch 1 and "R" marks a remittance batch. Version 040 sits at 14-16, and the
    // document here takes kind "2" plus 15 digits.
    EXPECT_EQ(campo(lote, 1, 33), "75600011R01  040 2011222333000181");
    EXPECT_EQ(campo(lote, 54, 20), "0306900000000567329 ");
    // Remittance number 7 in eight digits, the date 14122026, then eight zeros where a return's
    // batch header carries the credit date.
    EXPECT_EQ(campo(lote, 184, 24),
              "00000007"
              "14122026"
              "00000000");

    // P Q R S for every title, whatever its command, numbered 1 to 20.
    for (int i = 0; i < 20; ++i) {
        // Titles start at index 2. Positions 9-13 count 1 to 20 across the whole batch, not per
        // title, and the letter at index 13 cycles through P, Q, R, S.
        const std::string& s = a.linhas[static_cast<std::size_t>(2 + i)];
        EXPECT_EQ(campo(s, 1, 8), "75600013");
        EXPECT_EQ(campo(s, 9, 5), NumeroComZeros(i + 1, 5));
        EXPECT_EQ(s[13], "PQRS"[i % 4]);
    }
    // Every segment of a title repeats that title's movement at 16-17. The third title is a
    // write-off (02) and the fourth a due-date change (06).
    const char* movimentos[] = {"01", "01", "02", "06", "01"};
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(campo(a.linhas[static_cast<std::size_t>(2 + 4 * t + k)], 16, 2), movimentos[t]);

    const std::string& p = a.linhas[2];
    EXPECT_EQ(campo(p, 18, 20), "0306900000000567329 ");
    EXPECT_EQ(campo(p, 38, 15), "000015759501014") << "nosso número e dígito, parcela 0 como 1, modalidade, 4";
    // Positions 61-62 are emission and distribution. "22" is what CodigoDeEmissao expects for
    // tbCliEmite.
    EXPECT_EQ(campo(p, 53, 10), "     10 22") << "carteira, cedente emite e distribui";
    EXPECT_EQ(campo(p, 63, 15), "NF1234/01      ");
    // Due date 15012027, R$ 1.500,75 in 15 digits, five zeros, a blank, and espécie "02" (DM) at
    // 107-108.
    EXPECT_EQ(campo(p, 78, 31),
              "15012027"
              "000000000150075"
              "00000 02");
    // Aceite "A" at 109, then the issue date 14122026 at 110-117.
    EXPECT_EQ(campo(p, 109, 9), "A14122026");
    EXPECT_EQ(campo(p, 118, 24),
              "1"
              "16012027"
              "000000000000050")
        << "juros por dia";
    EXPECT_EQ(campo(p, 142, 24),
              "1"
              "10012027"
              "000000000001500")
        << "desconto sem tipo vai como valor fixo";
    // The first 15 positions are zero. The rebate of R$ 5,25 follows at 181-195.
    EXPECT_EQ(campo(p, 166, 30),
              "000000000000000"
              "000000000000525");
    EXPECT_EQ(campo(p, 196, 25), "NF1234-01                ");
    EXPECT_EQ(campo(p, 221, 20), "1050   090000000000 ") << "protesto em 5 dias corridos";

    const std::string& q = a.linhas[3];
    EXPECT_EQ(campo(q, 18, 16), "2012345678000195");
    // Unlike CNAB 400, the address here keeps the complement "Loja 2": 26 characters and 14
    // blanks.
    EXPECT_EQ(campo(q, 74, 40),
              "Rua das Ac\xE1"
              "cias 120 Loja 2" +
                  std::string(14, ' '));
    EXPECT_EQ(campo(q, 129, 8), "89805052");
    // Guarantor kind 1 and CPF 12345678909, zero-padded to 15 digits.
    EXPECT_EQ(campo(q, 154, 16), "1000012345678909") << "avalista pessoa física";
    EXPECT_EQ(campo(q, 210, 3), "000");

    const std::string& r = a.linhas[4];
    // 18-65 hold the second and third discount blocks, all zero when absent.
    EXPECT_EQ(campo(r, 18, 48), std::string(48, '0')) << "sem segundo desconto";
    // Code 2 (percent), date 16012027 and 2.00 in 15 digits.
    EXPECT_EQ(campo(r, 66, 24),
              "2"
              "16012027"
              "000000000000200")
        << "multa de 2%";
    // Each message line takes its own 40 positions: 24 characters plus 16 blanks.
    EXPECT_EQ(campo(r, 100, 40), "N\xE3o receber ap\xF3s 30 dias" + std::string(16, ' '));
    EXPECT_EQ(campo(r, 140, 40), "Referente ao pedido 4411" + std::string(16, ' '));
    EXPECT_EQ(campo(r, 200, 41),
              "00000000"
              "00000000 000000000000  0         ");

    const std::string& s = a.linhas[5];
    EXPECT_EQ(campo(s, 18, 1), "3");
    // The three message lines are joined without separators: 24 + 24 + 25 = 73 characters plus 127
    // blanks make 200.
    EXPECT_EQ(campo(s, 19, 200), "N\xE3o receber ap\xF3s 30 diasReferente ao pedido 4411Obrigado pela prefer\xEAncia" +
                                     std::string(127, ' '))
        << "a mensagem inteira em cinco pedaços de 40";

    const std::string& pMinimo = a.linhas[6];
    EXPECT_EQ(campo(pMinimo, 38, 15), "000000002002014") << "número 2 dígito 0, parcela 2";
    EXPECT_EQ(campo(pMinimo, 58, 1), "3");
    EXPECT_EQ(campo(pMinimo, 118, 48), std::string(48, '0')) << "sem juros nem desconto";
    EXPECT_EQ(campo(pMinimo, 221, 3), "300") << "sem dias de protesto: código 3";
    // Index 7 is the second title's Q. An 11-digit document gives kind 1.
    EXPECT_EQ(campo(a.linhas[7], 18, 16), "1000052998224725") << "CPF de 11 dígitos: pessoa física";
    EXPECT_EQ(campo(a.linhas[7], 154, 16), std::string(16, '0')) << "sem avalista";

    // Index 18 is the fifth title's P (2 + 4 × 4).
    const std::string& pMensal = a.linhas[18];
    EXPECT_EQ(campo(pMensal, 38, 10), "0099999997");
    EXPECT_EQ(campo(pMensal, 107, 2), "17") << "RC";
    // A monthly rate of 2.00 goes with code 2 and a zero date.
    EXPECT_EQ(campo(pMensal, 118, 24),
              "2"
              "00000000"
              "000000000000200")
        << "taxa mensal, sem data";
    // Code 8 with 30 days at 222-223.
    EXPECT_EQ(campo(pMensal, 221, 3), "830") << "negativação em 30 dias";
    const std::string& rMensal = a.linhas[20];
    // The fifth title's R carries its second discount: code 1, date 28042027 and R$ 1,10.
    EXPECT_EQ(campo(rMensal, 18, 24),
              "1"
              "28042027"
              "000000000000110");
    EXPECT_EQ(campo(rMensal, 66, 24), std::string(24, '0')) << "sem multa";
    EXPECT_EQ(campo(rMensal, 200, 8), "02062027") << "data limite de pagamento";
    // The S text is 51 characters plus 149 'x'. Anything past position 218 is dropped without
    // refusing the remittance.
    EXPECT_EQ(campo(a.linhas[21], 19, 200),
              "linha um com quarenta caracteres exatos..linha dois" + std::string(149, 'x'))
        << "o que passa de 200 posições fica de fora";

    // Records 22, titles 5, then the total R$ 1.902,65 in 17 digits with two implied decimals.
    EXPECT_EQ(a.linhas[22], "75600015" + std::string(9, ' ') +
                                "000022"
                                "000005"
                                "00000000000190265" +
                                std::string(69, '0') + std::string(125, ' '))
        << "5 × 4 segmentos + 2, cinco títulos e o seu total";
    // One batch and 24 records, the two trailers included.
    EXPECT_EQ(a.linhas[23], "75699999" + std::string(9, ' ') +
                                "000001"
                                "000024"
                                "000000" +
                                std::string(205, ' '));
}

// The Part's example: two titles give eight segments numbered 1 to 8, a batch
// of 10 records with 2 titles, and a file of 12 records.
TEST(SicoobRemessa240, DoisTitulosOitoSegmentos) {
    Cenario c(c240);
    c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
    c.titulo("1", "2", dia(2027, 1, 11), reais("0.01"));
    const Arquivo a = gerar(c);
    ASSERT_EQ(a.linhas.size(), 12u);
    // Positions 9-14 read sequence and letter together, e.g. "00001P" to "00008S".
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(campo(a.linhas[static_cast<std::size_t>(2 + i)], 9, 6), NumeroComZeros(i + 1, 5) + "PQRS"[i % 4]);
    // 10 records are 8 segments + batch header + batch trailer. R$ 100,00 + R$ 0,01 gives the
    // total 10001.
    EXPECT_EQ(campo(a.linhas[10], 18, 29),
              "000010"
              "000002"
              "00000000000010001");
    // One batch and 12 records.
    EXPECT_EQ(campo(a.linhas[11], 18, 12), "000001000012");
}

// Who issues the boleto, for every choice the collection screen sends
// ("1" bank, "2" bank does not reissue, "3" bank reissues, "4" company) and
// the pre-issued boleto that only a run file can ask for.
TEST(SicoobRemessa, CodigoDeEmissao) {
    struct Caso {
        TResponEmissao responsavel;
        // d106 joins position 106 (emission) and position 173 (distribution) of the CNAB 400
        // detail.
        const char* p61;   // CNAB 240 emission and distribution
        const char* d106;  // CNAB 400 emission ... distribution (173)
    };
    for (const Caso& caso :
         {Caso{tbBancoEmite, "11", "11"}, Caso{tbBancoNaoReemite, "41", "11"}, Caso{tbBancoReemite, "31", "11"},
          Caso{tbCliEmite, "22", "22"}, Caso{tbBancoPreEmite, "11", "11"}}) {
        SCOPED_TRACE(static_cast<int>(caso.responsavel));
        // Both layouts get the same responsible party and title, so one case checks both.
        Cenario c240(boleto::c240), c400(boleto::c400);
        for (Cenario* c : {&c240, &c400}) {
            c->boleto.Cedente().setResponEmissao(caso.responsavel);
            c->titulo("1", "1", dia(2027, 1, 10), reais("100"));
        }
        // Only tbCliEmite changes CNAB 400 ("22"). In CNAB 240 the no-reissue and reissue choices
        // get 4 and 3, and the pre-issued boleto is written like the bank-issued one.
        EXPECT_EQ(campo(segmento(c240, 'P'), 61, 2), caso.p61);
        const std::string d = detalhe400(c400);
        EXPECT_EQ(campo(d, 106, 1) + campo(d, 173, 1), caso.d106);
    }
}

// A discount amount always goes with a code that grants it; without an amount
// the code is 0, whatever kind the title carries.
TEST(SicoobRemessa240, CodigoDoDesconto) {
    struct Caso {
        TTipoDesconto tipo;
        const char* valor;
        const char* codigo;
    };
    for (const Caso& caso : {Caso{tdNaoConcederDesconto, "5", "1"}, Caso{tdValorFixoAteDataInformada, "5", "1"},
                             Caso{tdPercentualAteDataInformada, "5", "2"}, Caso{tdValorAntecipacaoDiaCorrido, "5", "3"},
                             Caso{tdNaoConcederDesconto, "0", "0"}, Caso{tdPercentualAteDataInformada, "0", "0"}}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        // Both discount blocks get the same kind and amount, so P (first) and R (second) must
        // agree. Only their dates differ, 05012027 and 06012027.
        t.setTipoDesconto(caso.tipo);
        t.setValorDesconto(reais(caso.valor));
        t.setDataDesconto(dia(2027, 1, 5));
        t.setTipoDesconto2(caso.tipo);
        t.setValorDesconto2(reais(caso.valor));
        t.setDataDesconto2(dia(2027, 1, 6));
        const std::string p = segmento(c, 'P'), r = segmento(c, 'R');
        // With amount 5, even tdNaoConcederDesconto gets code 1. With amount 0 the code and date
        // are zeros whatever the kind.
        const bool com = std::string(caso.valor) != "0";
        EXPECT_EQ(campo(p, 142, 9), caso.codigo + std::string(com ? "05012027" : "00000000")) << caso.tipo;
        EXPECT_EQ(campo(r, 18, 9), caso.codigo + std::string(com ? "06012027" : "00000000")) << caso.tipo;
    }
}

// Interest: an amount per day is "1", a monthly rate "2", an exemption or no
// amount "0" with zeros; a code typed on the title is kept. The kinds the bank
// has no code for are refused instead of being sent as "no interest".
TEST(SicoobRemessa240, CodigoDosJuros) {
    struct Caso {
        TCodigoJuros tipo;
        const char* codigoMora;
        const char* valor;
        const char* esperado;  // positions 118-141
    };
    for (const Caso& caso : {
             Caso{cjValorDia, "", "1.25",
                  "1"
                  "11012027"
                  "000000000000125"},
             Caso{cjTaxaMensal, "", "3",
                  "2"
                  "11012027"
                  "000000000000300"},
             Caso{cjIsento, "", "1",
                  "0"
                  "00000000"
                  "000000000000000"},
             Caso{cjValorDia, "", "0",
                  "0"
                  "00000000"
                  "000000000000000"},
             Caso{cjValorDia, "2", "3",
                  "2"
                  "11012027"
                  "000000000000300"},
             Caso{cjTaxaMensal, "0", "3",
                  "0"
                  "00000000"
                  "000000000000000"},
         }) {
        Cenario c(c240);
        TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        // A typed CodigoMora wins over the kind: cjValorDia with "2" is written as a rate. "0"
        // blanks cjTaxaMensal completely. The date 11012027 appears only when a code other than 0
        // is written.
        t.setCodigoMoraJuros(caso.tipo);
        t.setCodigoMora(caso.codigoMora);
        t.setValorMoraJuros(reais(caso.valor));
        t.setDataMoraJuros(dia(2027, 1, 11));
        EXPECT_EQ(campo(segmento(c, 'P'), 118, 24), caso.esperado) << caso.tipo << "/" << caso.codigoMora;
    }
    // These two kinds have no bank code. The refusal names the title by its document number and
    // the two accepted forms.
    for (TCodigoJuros tipo : {cjValorMensal, cjTaxaDiaria}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        t.setNumeroDocumento("DOC-M");
        t.setCodigoMoraJuros(tipo);
        t.setValorMoraJuros(reais("1"));
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, "Título DOC-M")) << erro;
        EXPECT_TRUE(contem(erro, "valor por dia ou em taxa mensal")) << erro;
    }
}

// Protest (position 221) and its days: negativation "8" with its days,
// protest by the title's kind of days ("1" calendar, "2" working) or "1" for
// the protest codes, and "3" with "00" when there are no days.
TEST(SicoobRemessa240, InstrucaoDeProtesto) {
    struct Caso {
        TCodigoNegativacao codigo;
        TTipoDiasIntrucao tipoDias;
        int diasProtesto;
        int diasNegativacao;
        const char* esperado;
    };
    // First digit is the code and the next two are the days. cnNegativar without negativation days
    // falls back to "300" rather than writing its five protest days.
    for (const Caso& caso :
         {Caso{cnNenhum, diCorridos, 5, 0, "105"}, Caso{cnNenhum, diUteis, 7, 0, "207"},
          Caso{cnProtestarCorrido, diUteis, 10, 0, "110"}, Caso{cnProtestarUteis, diUteis, 10, 0, "110"},
          Caso{cnNegativar, diCorridos, 5, 45, "845"}, Caso{cnNaoProtestar, diCorridos, 0, 0, "300"},
          Caso{cnNegativar, diCorridos, 5, 0, "300"}}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        t.setCodigoNegativacao(caso.codigo);
        t.setTipoDiasProtesto(caso.tipoDias);
        t.setDiasDeProtesto(caso.diasProtesto);
        t.setDiasDeNegativacao(caso.diasNegativacao);
        EXPECT_EQ(campo(segmento(c, 'P'), 221, 3), caso.esperado) << caso.codigo << "/" << caso.diasProtesto;
    }
    Cenario c(c240);
    // 120 needs three digits but only 222-223 exist.
    c.titulo("1", "1", dia(2027, 1, 10), reais("100")).setDiasDeProtesto(120);
    EXPECT_TRUE(contem(recusa(c), "DiasDeProtesto")) << "120 dias não cabem em 222-223";
}

// The payer's kind in segment Q follows the document; the title itself is
// never changed by a remittance.
TEST(SicoobRemessa240, TipoDoSacadoPeloDocumentoSemMudarOTitulo) {
    Cenario c(c240);
    TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
    // pOutras with an 11-digit CPF is written as kind 1. The checks after the segment show the
    // title keeps pOutras and carteira "1".
    t.Sacado().setPessoa(pOutras);
    t.Sacado().setCNPJCPF("52998224725");
    const std::string q = segmento(c, 'Q');
    EXPECT_EQ(campo(q, 18, 16), "1000052998224725");
    EXPECT_EQ(t.Sacado().Pessoa(), pOutras);
    EXPECT_EQ(t.Carteira(), "1");
}

// A nosso número of zeros (the bank numbers the title) goes without a digit.
TEST(SicoobRemessa240, NossoNumeroDoBanco) {
    Cenario c(c240);
    c.boleto.Cedente().setResponEmissao(tbBancoEmite);
    TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
    // An empty nosso número is written as ten zeros at 38-47, digit position included.
    t.setNossoNumero("");
    EXPECT_EQ(campo(segmento(c, 'P'), 38, 10), std::string(10, '0'));
}

// Layout versions left at 0 (as the collection screen starts the engine) are
// the bank's 081 and 040; others are written as set.
TEST(SicoobRemessa240, VersoesDoLeiaute) {
    Cenario c(c240);
    c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
    // 0 becomes 081 for the file and 040 for the batch. Any other value, such as 87 or 45, is
    // zero-padded to three digits as given.
    c.boleto.Banco().setLayoutVersaoArquivo(0);
    c.boleto.Banco().setLayoutVersaoLote(0);
    Arquivo a = gerar(c);
    EXPECT_EQ(campo(a.linhas[0], 164, 3), "081");
    EXPECT_EQ(campo(a.linhas[1], 14, 3), "040");
    c.boleto.Banco().setLayoutVersaoArquivo(87);
    c.boleto.Banco().setLayoutVersaoLote(45);
    a = gerar(c);
    EXPECT_EQ(campo(a.linhas[0], 164, 3), "087");
    EXPECT_EQ(campo(a.linhas[1], 14, 3), "045");
}

// What the segments cannot carry stops the remittance naming the title.
TEST(SicoobRemessa240, ValoresQueNaoCabemSaoRecusados) {
    {
        Cenario c(c240);
        TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        t.setNumeroDocumento("DOC-P");
        // Parcela 100 needs three digits but the segment has two, 48-49.
        t.setParcela(100);
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, "Título DOC-P")) << erro;
        EXPECT_TRUE(contem(erro, "Parcela")) << erro;
    }
    {
        Cenario c(c240);
        // An 11-digit Operacao is refused even though the title itself is valid.
        c.boleto.Cedente().setOperacao("12345678901");
        c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        EXPECT_TRUE(contem(recusa(c), "Operacao"));
    }
}

}  // namespace
