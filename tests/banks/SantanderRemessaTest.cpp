// Santander remittances, CNAB 400 and CNAB 240: the fixture run against golden
// files, the key positions of every record asserted one by one, the file
// format (lengths, Windows-1252, CR LF), continuous numbering of a CNAB 240
// batch that mixes registrations and commands, and the edge cases of the
// layout, each refused before anything is written where it cannot be sent.
#include <gtest/gtest.h>

#include <filesystem>

#include "ConferenciasTeste.h"
#include "SantanderRodada.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace santander_teste;

namespace {

using banco_teste::conferirFormato;

// Looks up the golden file by name in this bank's fixture folder, so callers give only the file
// name.
void conferirGolden(const std::string& bytes, const std::string& nome) {
    banco_teste::conferirGolden(bytes, dados(nome));
}

// True when trecho appears anywhere in texto; the refusal checks match fragments of a message, not
// whole messages.
bool contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

// The segment letters and movement codes of a CNAB 240 file's details, with
// their sequence numbers.
std::string segmentos(const Arquivo& a) {
    std::string r;
    // Starts at index 2 and stops while two lines remain, which skips the file and lot headers and
    // the lot and file trailers. For each detail it joins the sequence (9-13), the segment letter
    // (14) and the movement (16-17), leaving out the blank at 15; for example "00001P01 ".
    for (std::size_t i = 2; i + 2 < a.linhas.size(); ++i)
        r += campo(a.linhas[i], 9, 5) + campo(a.linhas[i], 14, 1) + campo(a.linhas[i], 16, 2) + " ";
    return r;
}

// ---------------------------------------------------------------- CNAB 400

TEST(SantanderRemessa400, RodadaCompleta) {
    Cenario c(c400);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    // Checks that every record is 400 bytes long and that the byte layout holds, before the golden
    // comparison and the position-by-position checks.
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400.rem");
    // header; detail + 3 messages; detail; detail; detail; detail + 7 messages; trailer
    ASSERT_EQ(a.linhas.size(), 17u);
    // The last six positions of every record hold its sequence starting at 1, header and trailer
    // included, so message records are numbered in line too.
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 26), "01REMESSA01COBRANCA       ");
    EXPECT_EQ(campo(h, 27, 20), kTransmissao400);
    EXPECT_EQ(campo(h, 47, 30), "COBRANTEX COMERCIO LTDA       ");
    EXPECT_EQ(campo(h, 77, 18), "033SANTANDER      ");
    // "141226" is the fixed clock's 14/12/2026 written as DDMMYY, followed by sixteen zeros.
    EXPECT_EQ(campo(h, 95, 22), "141226" + std::string(16, '0'));
    EXPECT_EQ(campo(h, 117, 275), std::string(275, ' '));
    EXPECT_EQ(campo(h, 392, 3), "000");

    const std::string& d = a.linhas[1];
    // Record kind "1", then "02" and the beneficiary's CNPJ in fourteen digits.
    EXPECT_EQ(campo(d, 1, 17), "10211222333000181");
    EXPECT_EQ(campo(d, 18, 20), kTransmissao400);
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01                ");
    // Number 1234 has the digit 3 (see modulo11); the seven digits "0001234" and that digit fill
    // eight positions.
    EXPECT_EQ(campo(d, 63, 8), "00012343") << "últimos 7 dígitos do nosso número e o dígito";
    EXPECT_EQ(campo(d, 71, 6), "201226") << "data do abatimento";
    EXPECT_EQ(campo(d, 77, 25), " 4020000" + std::string(13, '0') + "    ") << "multa de 2%";
    EXPECT_EQ(campo(d, 102, 6), "160127");
    EXPECT_EQ(campo(d, 108, 3), "501") << "carteira 101 vai como 5, registro";
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    EXPECT_EQ(campo(d, 121, 6), "150127");
    // The amount 1500.75 goes as 150075 cents in thirteen digits.
    EXPECT_EQ(campo(d, 127, 13), "0000000150075");
    EXPECT_EQ(campo(d, 140, 8), "03331632") << "agência cobradora com dígito na carteira 5";
    EXPECT_EQ(campo(d, 148, 9), "01N141226");
    EXPECT_EQ(campo(d, 157, 4), "0006") << "Instrucao1 \"00\" e protesto: 06 na segunda instrução";
    EXPECT_EQ(campo(d, 161, 13), "0000000000050");
    EXPECT_EQ(campo(d, 174, 19),
              "100127"
              "0000000001500");
    EXPECT_EQ(campo(d, 193, 26),
              "0000000000000"
              "0000000000525");
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do sacado só com dígitos";
    // The name is uppercased and padded to 40 positions; ã stays the single Windows-1252 byte E3.
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA" + std::string(19, ' '));
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS 120" +
                  std::string(21, ' '))
        << "sem o complemento";
    // Neighbourhood in 12 positions, CEP in 8 digits, city in 15, state in 2: 37 positions in all.
    EXPECT_EQ(campo(d, 315, 37), "CENTRO      29100000VILA VELHA     ES");
    EXPECT_EQ(campo(d, 352, 31), std::string(31, ' '));
    EXPECT_EQ(campo(d, 383, 12), "I25      05 ") << "conta, dígito e dias de protesto";

    for (int k = 0; k < 3; ++k) {
        const std::string& m = a.linhas[static_cast<std::size_t>(2 + k)];
        // Message records start with "2" and repeat the transmission code, so each can be matched
        // to its detail.
        EXPECT_EQ(campo(m, 1, 49), "2" + std::string(16, ' ') + kTransmissao400 + std::string(10, ' ') + "01");
        EXPECT_EQ(campo(m, 383, 12), "I25" + std::string(9, ' '));
    }
    // The message is uppercased like the name; ã and ó stay single bytes.
    EXPECT_EQ(campo(a.linhas[2], 50, 50), "N\xE3O RECEBER AP\xF3S 30 DIAS" + std::string(26, ' '))
        << "só a-z em maiúsculas, ã e ó em um byte";
    EXPECT_EQ(campo(a.linhas[4], 50, 50), "OBRIGADO PELA PREFER\xEANCIA" + std::string(25, ' '));

    const std::string& minimo = a.linhas[5];
    // Number 2 has the digit 7 (2·2 = 4, and 11 − 4 = 7).
    EXPECT_EQ(campo(minimo, 63, 8), "00000027");
    // With no abatement, fine or dates, the fields are zero and blank, never left out.
    EXPECT_EQ(campo(minimo, 71, 37), "000000 " + std::string(20, '0') + "    000000");
    EXPECT_EQ(campo(minimo, 108, 3), "501") << "carteira digitada como 5";
    EXPECT_EQ(campo(minimo, 140, 8), "03331632");
    EXPECT_EQ(campo(minimo, 148, 13), "01N0000000000") << "sem data do documento nem instruções";
    // "01" marks a CPF, followed by the CPF 529.982.247-25 in fourteen digits with leading zeros.
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 327, 8), "01310100") << "CEP só com dígitos";
    EXPECT_EQ(campo(minimo, 392, 2), "00");

    EXPECT_EQ(campo(a.linhas[6], 108, 3), "502") << "baixa";
    EXPECT_EQ(campo(a.linhas[6], 148, 2), "02") << "NP";
    EXPECT_EQ(campo(a.linhas[7], 108, 3), "506") << "alteração de vencimento";

    const std::string& r102 = a.linhas[8];
    // "9999999" sums to 9·35 = 315, and 315 % 11 = 7, so its digit is 11 − 7 = 4.
    EXPECT_EQ(campo(r102, 63, 8), "99999994");
    EXPECT_EQ(campo(r102, 108, 3), "401") << "carteira 102 vai como 4";
    EXPECT_EQ(campo(r102, 140, 8), "03300000") << "sem agência cobradora fora da carteira 5";
    EXPECT_EQ(campo(r102, 148, 2), "05") << "RC";
    EXPECT_EQ(campo(r102, 219, 16), "9911444777000161") << "sacado de outro tipo";
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(campo(a.linhas[static_cast<std::size_t>(9 + k)], 50, 8), "LINHA " + std::to_string(k + 1) + " ");

    // Trailer: "9", the record count 000017, the five titles' total in cents over thirteen digits,
    // zeros, and the trailer's own sequence 000017, for 7 + 13 + 374 + 6 = 400 bytes.
    EXPECT_EQ(a.linhas[16],
              "9000017"
              "0000000190265" +
                  std::string(374, '0') + "000017")
        << "linhas e total dos cinco títulos";
}

// The Part's example: a detail with three message lines, each record
// numbered after the detail, and the trailer's count equal to its sequence.
TEST(SantanderRemessa400, MensagensNumeradasDepoisDoDetalhe) {
    Cenario c(c400);
    c.titulo("101", "1", dia(2027, 1, 1), reais("100")).Mensagem() = {"um", "dois", "três"};
    const Arquivo a = gerar(c);
    // Header, detail, three message records and trailer make six records.
    ASSERT_EQ(a.linhas.size(), 6u);
    EXPECT_EQ(campo(a.linhas[1], 395, 6), "000002");
    for (std::size_t i = 2; i <= 4; ++i) {
        EXPECT_EQ(a.linhas[i][0], '2');
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6));
    }
    // The trailer's count at 2-7 equals the number of records, which is also its own sequence at
    // 395-400.
    EXPECT_EQ(campo(a.linhas[5], 2, 6), "000006");
    EXPECT_EQ(campo(a.linhas[5], 395, 6), "000006");
}

// Protest: a protest date after the due date sends "06" with the days, in the
// first instruction when it is free, in the second when the screen filled the
// first; an instruction already "06" is not repeated.
TEST(SantanderRemessa400, ProtestoComInstrucao06) {
    struct Caso {
        const char* instrucao1;
        const char* instrucao2;
        const char* esperado;  // positions 157-160
    };
    // Both empty gives 06 in the first place; "00" in the first leaves 06 for the second; "6"
    // counts as 06 already; "02"/"06" already carries 06; with both places taken, 06 replaces the
    // second, so 07/08 gives 0706.
    for (const Caso& caso : {Caso{"", "", "0600"}, Caso{"00", "", "0006"}, Caso{"00", "02", "0006"},
                             Caso{"6", "", "0600"}, Caso{"02", "06", "0206"}, Caso{"07", "08", "0706"}}) {
        Cenario c(c400);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
        t.setInstrucao1(caso.instrucao1);
        t.setInstrucao2(caso.instrucao2);
        t.setDataProtesto(dia(2027, 1, 20));
        const std::string d = gerar(c).linhas[1];
        EXPECT_EQ(campo(d, 157, 4), caso.esperado) << caso.instrucao1 << "/" << caso.instrucao2;
        // The protest date is ten days after the 2027-01-10 due date, so 392-393 carry 10.
        EXPECT_EQ(campo(d, 392, 2), "10");
        // The 06 is put into the record only; the title's own instruction stays as typed.
        EXPECT_EQ(t.Instrucao1(), caso.instrucao1) << "o título não é alterado";
    }
    Cenario c(c400);
    TTitulo& t = c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
    t.setInstrucao1("02");
    EXPECT_EQ(campo(gerar(c).linhas[1], 157, 4), "0200") << "sem protesto, instruções como vieram";
    t.setDataProtesto(dia(2027, 5, 10));
    // 2027-01-10 to 2027-05-10 is 120 days, more than the 99 that two positions can hold.
    EXPECT_TRUE(contem(recusa(c), "Dias de protesto")) << "120 dias não cabem em 392-393";
}

// Position 108 holds one digit: 101, 201 and 102 go as 5, 6 and 4, a code of
// one digit goes as typed, and a wallet that does not fit or is missing stops
// the remittance naming the title.
TEST(SantanderRemessa400, CodigoDaCarteira) {
    struct Caso {
        const char* carteira;
        const char* esperado;  // positions 108 and 143-147
    };
    // Position 108 and the collecting agency at 143-147 read together: wallet 5 (101 or 5) carries
    // agency and digit 31632, the other wallets carry zeros.
    for (const Caso& caso : {Caso{"101", "531632"}, Caso{"5", "531632"}, Caso{"201", "600000"}, Caso{"6", "600000"},
                             Caso{"102", "400000"}, Caso{"4", "400000"}, Caso{"1", "100000"}, Caso{"7", "700000"}}) {
        Cenario c(c400);
        c.titulo(caso.carteira, "1", dia(2027, 1, 10), reais("100"));
        const std::string d = gerar(c).linhas[1];
        EXPECT_EQ(campo(d, 108, 1) + campo(d, 143, 5), caso.esperado) << caso.carteira;
    }
    // Two digits, empty, zero and letters cannot go in the single position 108; the refusal must
    // name the title by its document number and mention the wallet.
    for (const char* carteira : {"12", "", "0", "SR"}) {
        Cenario c(c400);
        c.titulo(carteira, "1", dia(2027, 1, 10), reais("100")).setNumeroDocumento("DOC-C");
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, "Título DOC-C")) << carteira << ": " << erro;
        EXPECT_TRUE(contem(erro, "arteira")) << erro;
    }
}

// Values the CNAB 400 detail cannot carry stop the remittance instead of
// reaching the bank changed.
TEST(SantanderRemessa400, ValoresQueNaoCabemSaoRecusados) {
    {
        Cenario c(c400);
        // Eight significant digits do not fit the seven-digit place at 63-69, so the remittance is
        // refused naming the title and the field.
        c.titulo("101", "12345678", dia(2027, 1, 10), reais("100")).setNumeroDocumento("DOC-NN");
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, "Título DOC-NN")) << erro;
        EXPECT_TRUE(contem(erro, "NossoNumero")) << erro;
    }
    {
        Cenario c(c400);
        c.titulo("101", "000001234567", dia(2027, 1, 10), reais("100"));
        // Significant digits 1234567 weigh 7·2 + 6·3 + 5·4 + 4·5 + 3·6 + 2·7 + 1·8 = 112, 112 % 11
        // = 2, so the digit is 9.
        EXPECT_EQ(campo(gerar(c).linhas[1], 63, 8), "12345679") << "zeros à esquerda não contam";
    }
    {
        Cenario c(c400);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
        t.setPercentualMulta(reais("30"));
        t.setMultaValorFixo(true);
        // A fixed-amount fine of 30 would be read as 30 percent in this layout, so the remittance
        // is refused.
        EXPECT_TRUE(contem(recusa(c), "valor fixo")) << "multa em reais não vai como percentual";
    }
    {
        Cenario c(c400);
        c.titulo("101", "1", dia(2027, 1, 10), reais("100")).setEspecieDoc("DMI");
        // DMI has no CNAB 400 code, and the refusal names it.
        EXPECT_TRUE(contem(recusa(c), "DMI"));
    }
    // The code must be exactly 20 digits: empty, one digit, 21 digits and a letter at the end are
    // all refused.
    for (const char* transmissao : {"", "0", "316307401949013002861", "3163074019490130028A"}) {
        Cenario c(c400);
        c.boleto.Cedente().setCodigoTransmissao(transmissao);
        c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
        EXPECT_TRUE(contem(recusa(c), "código de transmissão")) << transmissao;
    }
}

TEST(SantanderRemessa400, EspecieDoDocumento) {
    // Known abbreviations become the bank's codes after trimming (" DS " gives 06). Numeric codes
    // go as typed, right-aligned with a space when they have one digit ("9" gives " 9"). An
    // unknown abbreviation such as DP goes as typed, unlike CNAB 240, which refuses it.
    for (const auto& [especie, codigo] : {std::pair{"DM", "01"},
                                          {"NP", "02"},
                                          {"NS", "03"},
                                          {"RC", "05"},
                                          {"DS", "06"},
                                          {"LC", "07"},
                                          {"BDP", "08"},
                                          {"BCC", "19"},
                                          {" DS ", "06"},
                                          {"12", "12"},
                                          {"9", " 9"},
                                          {"DP", "DP"}}) {
        Cenario c(c400);
        c.titulo("101", "1", dia(2027, 1, 10), reais("100")).setEspecieDoc(especie);
        EXPECT_EQ(campo(gerar(c).linhas[1], 148, 2), codigo) << especie;
    }
}

// ---------------------------------------------------------------- CNAB 240

TEST(SantanderRemessa240, RodadaCompleta) {
    Cenario c(c240);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    // Checks that every record is 240 bytes long, as in the CNAB 400 test with 400.
    conferirFormato(a, 240);
    conferirGolden(a.bytes, "remessa-240.rem");
    // headers, P Q R S, P Q R S, P, P, P Q R S, trailers
    ASSERT_EQ(a.linhas.size(), 18u);
    // Titles with four, one or four segments still share a single run of sequence numbers from 1
    // to 14.
    EXPECT_EQ(segmentos(a),
              "00001P01 00002Q01 00003R01 00004S01 00005P01 00006Q01 00007R01 00008S01 00009P02 00010P06 "
              "00011P01 00012Q01 00013R01 00014S01 ")
        << "uma só numeração no lote, seja qual for o número de segmentos de cada título";

    const std::string& h = a.linhas[0];
    // Bank 033, lot 0000 and record kind 0 mark the file header.
    EXPECT_EQ(campo(h, 1, 16), "03300000        ");
    EXPECT_EQ(campo(h, 17, 16), "2011222333000181");
    EXPECT_EQ(campo(h, 33, 15), kTransmissao240);
    EXPECT_EQ(campo(h, 48, 25), std::string(25, ' '));
    EXPECT_EQ(campo(h, 73, 60), "COBRANTEX COMERCIO LTDA       BANCO SANTANDER               ");
    // Position 143 is "1", 144-151 hold the fixed clock's date 14122026, 158-163 hold remittance
    // number 7 (gerar's default), then 164-166.
    EXPECT_EQ(campo(h, 143, 24), "114122026      000007040");
    EXPECT_EQ(campo(h, 167, 74), std::string(74, ' '));

    const std::string& lote = a.linhas[1];
    // Bank 033, lot 0001 and record kind 1 mark the lot header.
    EXPECT_EQ(campo(lote, 1, 17), "03300011R01  030 ");
    EXPECT_EQ(campo(lote, 18, 16), "2011222333000181");
    EXPECT_EQ(campo(lote, 34, 40), std::string(20, ' ') + kTransmissao240 + "     ");
    EXPECT_EQ(campo(lote, 74, 30), "COBRANTEX COMERCIO LTDA       ");
    EXPECT_EQ(campo(lote, 104, 80), std::string(80, ' '));
    // The remittance number 7 in eight digits, then the clock's date as DDMMYYYY.
    EXPECT_EQ(campo(lote, 184, 16), "0000000714122026");

    const std::string& p = a.linhas[2];
    // Bank, lot 0001, kind 3, sequence 00001, segment P, a blank and movement 01.
    EXPECT_EQ(campo(p, 1, 17), "0330001300001P 01");
    EXPECT_EQ(campo(p, 18, 27),
              "31632"
              "0130028625"
              "0130028625"
              "  ");
    // The twelve-digit number 000000001234 followed by its digit 3.
    EXPECT_EQ(campo(p, 45, 13), "0000000012343");
    EXPECT_EQ(campo(p, 58, 5), "111  ") << "simples, registrada, tradicional";
    EXPECT_EQ(campo(p, 63, 15), "NF1234/01      ");
    // The due date as DDMMYYYY, then the amount 150075 cents in fifteen digits.
    EXPECT_EQ(campo(p, 78, 23),
              "15012027"
              "000000000150075");
    EXPECT_EQ(campo(p, 101, 17), "00000 02A14122026");
    EXPECT_EQ(campo(p, 118, 24),
              "1"
              "16012027"
              "000000000000050");
    EXPECT_EQ(campo(p, 142, 24),
              "1"
              "10012027"
              "000000000001500")
        << "desconto com valor nunca vai com o código 0";
    EXPECT_EQ(campo(p, 166, 30), std::string(15, '0') + "000000000000525");
    EXPECT_EQ(campo(p, 196, 25), "NF1234-01                ");
    EXPECT_EQ(campo(p, 221, 20),
              "105"
              "2"
              "0"
              "00"
              "00" +
                  std::string(11, ' '))
        << "protesto em 5 dias corridos; \"00 NENHUMA INSTRUÇÃO\" é não baixar";

    const std::string& q = a.linhas[3];
    EXPECT_EQ(campo(q, 1, 18), "0330001300002Q 012");
    EXPECT_EQ(campo(q, 19, 15), "012345678000195");
    // Segment Q keeps the name in mixed case, unlike the uppercased CNAB 400 detail; the accented
    // letters are still single bytes.
    EXPECT_EQ(campo(q, 34, 40), "Padaria S\xE3o Jo\xE3o Ltda" + std::string(19, ' '));
    EXPECT_EQ(campo(q, 74, 40),
              "Rua das Ac\xE1"
              "cias 120 Loja 2" +
                  std::string(14, ' '));
    EXPECT_EQ(campo(q, 114, 40), "Centro         29100000Vila Velha     ES");
    // Kind 1 for a CPF, then the guarantor's CPF 123.456.789-09 in fifteen digits.
    EXPECT_EQ(campo(q, 154, 16), "1000012345678909") << "avalista pessoa física, CPF só com dígitos";
    EXPECT_EQ(campo(q, 170, 40), "Jo\xE3o da Silva Avalista" + std::string(18, ' '));
    EXPECT_EQ(campo(q, 210, 31), std::string(12, '0') + std::string(19, ' '));

    const std::string& r = a.linhas[4];
    EXPECT_EQ(campo(r, 1, 18), "0330001300003R 010");
    EXPECT_EQ(campo(r, 19, 47), std::string(23, '0') + std::string(24, ' '));
    // Fine code 2 with the fine date and 2% written as 200, that is with two decimals.
    EXPECT_EQ(campo(r, 66, 24),
              "2"
              "16012027"
              "000000000000200");
    // Segment R carries the first two message lines in 40 positions each; the third goes to
    // segment S.
    EXPECT_EQ(campo(r, 100, 40), "N\xE3o receber ap\xF3s 30 dias" + std::string(16, ' '));
    EXPECT_EQ(campo(r, 140, 40), "Referente ao pedido 4411" + std::string(16, ' '));
    EXPECT_EQ(campo(r, 180, 61), std::string(61, ' '));

    const std::string& s = a.linhas[5];
    EXPECT_EQ(campo(s, 1, 18), "0330001300004S 012");
    EXPECT_EQ(campo(s, 19, 40), "Obrigado pela prefer\xEAncia" + std::string(15, ' '));
    EXPECT_EQ(campo(s, 59, 182), std::string(182, ' '));

    const std::string& pMinimo = a.linhas[6];
    // The minimal title's number 2 with its digit 7, now over thirteen positions.
    EXPECT_EQ(campo(pMinimo, 45, 13), "0000000000027");
    EXPECT_EQ(campo(pMinimo, 101, 50),
              "00000 02N00000000"
              "3"
              "00000000" +
                  std::string(15, '0') +
                  "0"
                  "00000000");
    EXPECT_EQ(campo(pMinimo, 221, 7), "0002000") << "sem protesto; não baixar";
    const std::string& qMinimo = a.linhas[7];
    // A CPF goes with kind 1 here, where segment Q of the complete title shows kind 2 for a CNPJ.
    EXPECT_EQ(campo(qMinimo, 18, 16), "1000052998224725");
    EXPECT_EQ(campo(qMinimo, 129, 8), "01310100");
    // With no guarantor the kind is 0 and the document is all zeros.
    EXPECT_EQ(campo(qMinimo, 154, 16), "0" + std::string(15, '0')) << "sem avalista";
    EXPECT_EQ(campo(a.linhas[8], 66, 24), "2" + std::string(23, '0')) << "sem multa";
    // The minimal title's segment S is written even though it is blank.
    EXPECT_EQ(campo(a.linhas[9], 19, 200), std::string(200, ' ')) << "S em branco com duas linhas ou menos";

    // NP goes as 12 in CNAB 240 (01 in CNAB 400), and the acceptance flag N follows it.
    EXPECT_EQ(campo(a.linhas[10], 107, 3), "12N") << "baixa: NP, só o segmento P";
    EXPECT_EQ(campo(a.linhas[11], 63, 15), "DUP-78         ");

    const std::string& sMensagens = a.linhas[15];
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(campo(sMensagens, 19 + 40 * k, 40), "linha " + std::to_string(k + 3) + std::string(33, ' '));
    EXPECT_EQ(campo(a.linhas[12], 118, 1), "3") << "sem juros";
    EXPECT_EQ(campo(a.linhas[13], 18, 16), "9011444777000161") << "sacado de outro tipo";

    // Lot trailer: lot 0001, kind 5 and 16 records, which are the 14 details plus the lot header
    // and trailer.
    EXPECT_EQ(a.linhas[16], "03300015         000016" + std::string(217, ' '));
    // File trailer: lot 9999, kind 9, one lot and 18 records, the whole file.
    EXPECT_EQ(a.linhas[17], "03399999         000001000018" + std::string(211, ' '));
}

// The Part's own counts: three registrations have segments 1 to 12 and
// trailers of 14 and 16; three write-offs have P 1 to 3 and 5 and 7.
TEST(SantanderRemessa240, ContagensDoLote) {
    for (const auto& [movimento, esperado, lote, arquivo] :
         {std::tuple{toRemessaRegistrar, 12, "000014", "000016"}, std::tuple{toRemessaBaixar, 3, "000005", "000007"}}) {
        Cenario c(c240);
        for (const char* nn : {"1", "2", "3"})
            c.titulo("101", nn, dia(2027, 1, 1), reais("1")).OcorrenciaOriginal().setTipo(movimento);
        const Arquivo a = gerar(c);
        // Four lines beyond the details: two headers and two trailers.
        ASSERT_EQ(a.linhas.size(), static_cast<std::size_t>(esperado + 4));
        for (int i = 0; i < esperado; ++i)
            EXPECT_EQ(campo(a.linhas[static_cast<std::size_t>(i + 2)], 9, 5), NumeroComZeros(i + 1, 5));
        EXPECT_EQ(campo(a.linhas[a.linhas.size() - 2], 18, 6), lote);
        EXPECT_EQ(campo(a.linhas.back(), 24, 6), arquivo);
    }
}

// Commands numbered before, between and after registrations.
TEST(SantanderRemessa240, LoteMisturadoNumeradoSemBuracos) {
    Cenario c(c240);
    // Write-off, protest, discount and cancel protest each write one P (02, 09, 10, 98). The two
    // registrations write P Q R S, so there are 12 details and trailers of 14 and 16.
    const TTipoOcorrencia movimentos[] = {toRemessaBaixar,           toRemessaRegistrar, toRemessaProtestar,
                                          toRemessaConcederDesconto, toRemessaRegistrar, toRemessaNaoProtestar};
    int n = 0;
    for (TTipoOcorrencia m : movimentos)
        c.titulo("101", std::to_string(++n), dia(2027, 1, 1), reais("1")).OcorrenciaOriginal().setTipo(m);
    const Arquivo a = gerar(c);
    EXPECT_EQ(segmentos(a),
              "00001P02 00002P01 00003Q01 00004R01 00005S01 00006P09 00007P10 00008P01 00009Q01 00010R01 "
              "00011S01 00012P98 ");
    EXPECT_EQ(campo(a.linhas[a.linhas.size() - 2], 18, 6), "000014");
    EXPECT_EQ(campo(a.linhas.back(), 24, 6), "000016");
}

// The document kind: the bank's abbreviations, one of its codes as itself,
// anything else stops the remittance with the bank's message.
TEST(SantanderRemessa240, EspecieDoDocumento) {
    // CNAB 240 has its own codes (DM is 02 here, 01 in CNAB 400). Case and surrounding blanks are
    // ignored, and a two-digit code of the bank goes as typed.
    for (const auto& [especie, codigo] : {std::pair{"DM", "02"},
                                          {"dm", "02"},
                                          {" DS ", "04"},
                                          {"NP", "12"},
                                          {"NR", "13"},
                                          {"RC", "17"},
                                          {"AP", "20"},
                                          {"CH", "97"},
                                          {"ND", "98"},
                                          {"12", "12"},
                                          {"97", "97"}}) {
        Cenario c(c240);
        c.titulo("101", "1", dia(2027, 1, 1), reais("1")).setEspecieDoc(especie);
        EXPECT_EQ(campo(gerar(c).linhas[2], 107, 2), codigo) << especie;
    }
    // DP, the CNAB 400 code 01, a single digit and an empty kind all give exactly the same
    // message, prefixed with the title's document number.
    for (const char* especie : {"DP", "01", "2", ""}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
        t.setEspecieDoc(especie);
        t.setNumeroDocumento("NF-9");
        EXPECT_EQ(recusa(c), "Título NF-9: Espécie de documento informada incorretamente!") << especie;
    }
}

// Write-off code (224): the screen's "00 NENHUMA INSTRUÇÃO" (and "0" or
// nothing) is "2", do not write off; the bank's codes go as typed; anything
// else stops the remittance with the bank's message.
TEST(SantanderRemessa240, CodigoDeBaixa) {
    // Empty, "0", "00" and blank-padded "00" all mean do not write off (2); the single digits 1 to
    // 3 go as typed.
    for (const auto& [instrucao, codigo] :
         {std::pair{"", "2"}, {"0", "2"}, {"00", "2"}, {" 00 ", "2"}, {"1", "1"}, {"2", "2"}, {"3", "3"}}) {
        Cenario c(c240);
        c.titulo("101", "1", dia(2027, 1, 1), reais("1")).setInstrucao2(instrucao);
        EXPECT_EQ(campo(gerar(c).linhas[2], 224, 1), codigo) << "\"" << instrucao << "\"";
    }
    // "02" has two digits and 4, 9 and X are not codes, so each is refused with the exact message.
    for (const char* instrucao : {"02", "4", "9", "X"}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
        t.setInstrucao2(instrucao);
        t.setNumeroDocumento("NF-8");
        EXPECT_EQ(recusa(c), "Título NF-8: Código de Baixa/Devolução informado incorretamente!") << instrucao;
    }
    Cenario c(c240);
    TTitulo& t = c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
    t.setInstrucao2("1");
    t.setDataBaixa(dia(2027, 1, 31));
    // Code 1, then the days from the 2027-01-01 due date to 2027-01-31: 030 at 225-227.
    EXPECT_EQ(campo(gerar(c).linhas[2], 224, 4), "1030") << "30 dias do vencimento à baixa";
    t.setDataBaixa(dia(2026, 12, 31));
    // A write-off date before the due date would give negative days, so the remittance is refused.
    EXPECT_TRUE(contem(recusa(c), "Dias para baixa")) << "baixa antes do vencimento";
}

// Protest code (221) and days: with a protest date and days, a code of the
// bank is kept and any other becomes protest in calendar or working days.
TEST(SantanderRemessa240, CodigoDeProtesto) {
    struct Caso {
        const char* instrucao1;
        TTipoDiasIntrucao tipo;
        int dias;
        const char* esperado;  // positions 221-223
    };
    // "00" and empty become 1 (calendar days) or 2 (working days) according to the title's day
    // type; "34" is not a bank code and becomes 1 with its 10 days; "3" and "9" stay as typed;
    // zero days give 000 whatever the code.
    for (const Caso& caso :
         {Caso{"00", diCorridos, 5, "105"}, Caso{"", diUteis, 5, "205"}, Caso{"34", diCorridos, 10, "110"},
          Caso{"3", diCorridos, 5, "305"}, Caso{"9", diUteis, 5, "905"}, Caso{"1", diCorridos, 0, "000"},
          Caso{"2", diUteis, 0, "000"}}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
        t.setInstrucao1(caso.instrucao1);
        t.setTipoDiasProtesto(caso.tipo);
        t.setDiasDeProtesto(caso.dias);
        EXPECT_EQ(campo(gerar(c).linhas[2], 221, 3), caso.esperado) << caso.instrucao1 << " " << caso.dias;
        EXPECT_EQ(t.Instrucao1(), caso.instrucao1) << "o título não é alterado";
    }
    Cenario c(c240);
    c.titulo("101", "1", dia(2027, 1, 1), reais("1")).setDiasDeProtesto(120);
    // 120 days do not fit the two positions 222-223, so the refusal names DiasDeProtesto.
    EXPECT_TRUE(contem(recusa(c), "DiasDeProtesto"));
}

// Discount (142-165): an amount always goes with a code that grants it.
TEST(SantanderRemessa240, CodigoDeDesconto) {
    struct Caso {
        TTipoDesconto tipo;
        const char* valor;
        const char* esperado;  // positions 142-150
    };
    // An amount of 15 goes with code 1 even when the type is "do not grant"; a percentage goes
    // with code 2; a zero amount zeroes the code and the date whatever the type. The date
    // 10/01/2027 follows each non-zero code.
    for (const Caso& caso :
         {Caso{tdNaoConcederDesconto, "15", "110012027"}, Caso{tdValorFixoAteDataInformada, "15", "110012027"},
          Caso{tdPercentualAteDataInformada, "2", "210012027"}, Caso{tdValorFixoAteDataInformada, "0", "000000000"},
          Caso{tdNaoConcederDesconto, "0", "000000000"}}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 15), reais("100"));
        t.setTipoDesconto(caso.tipo);
        t.setValorDesconto(reais(caso.valor));
        t.setDataDesconto(dia(2027, 1, 10));
        EXPECT_EQ(campo(gerar(c).linhas[2], 142, 9), caso.esperado) << caso.tipo << " " << caso.valor;
    }
    Cenario c(c240);
    TTitulo& t = c.titulo("101", "1", dia(2027, 1, 15), reais("100"));
    t.setTipoDesconto(tdValorAntecipacaoDiaCorrido);
    t.setValorDesconto(reais("1"));
    // A discount type with no CNAB 240 code is refused, naming TipoDesconto.
    EXPECT_TRUE(contem(recusa(c), "TipoDesconto"));
}

// Interest (118-141): code 2 sends the monthly rate with the bank's decimals.
TEST(SantanderRemessa240, JurosDeMora) {
    Cenario c(c240);
    TTitulo& t = c.titulo("101", "1", dia(2027, 1, 15), reais("100"));
    t.setValorMoraJuros(reais("2"));
    t.setCodigoMora("2");
    // Code 2 has no date (eight zeros) and the monthly rate 2 goes as 200, with two decimals.
    EXPECT_EQ(campo(gerar(c).linhas[2], 118, 24),
              "2"
              "00000000"
              "000000000000200");
    t.setCodigoMora("1");
    t.setDataMoraJuros(dia(2027, 1, 16));
    t.setValorMoraJuros(reais("0.0333"));
    // Code 1 takes the interest date, and 0.0333 is written as 3 in the same two-decimal field.
    EXPECT_EQ(campo(gerar(c).linhas[2], 118, 24),
              "1"
              "16012027"
              "000000000000003");
}

// A fine without its date goes with code 2 and zeros (the Part's example); a
// fixed amount with code 1.
TEST(SantanderRemessa240, Multa) {
    Cenario c(c240);
    TTitulo& t = c.titulo("101", "1", dia(2027, 1, 31), reais("100"));
    t.setPercentualMulta(reais("10"));
    // Segment R is the third line after the two headers. A 10% fine with no fine date goes as code
    // 2, a zero date and 1000.
    EXPECT_EQ(campo(gerar(c).linhas[4], 66, 24),
              "2"
              "00000000"
              "000000000001000");
    t.setMultaValorFixo(true);
    t.setDataMulta(dia(2027, 2, 1));
    // With setMultaValorFixo and a date, the same amount goes with code 1 and the date 01022027.
    EXPECT_EQ(campo(gerar(c).linhas[4], 66, 24),
              "1"
              "01022027"
              "000000000001000");
}

// Characteristic (58) from the beneficiary, registration form (59) and
// document kind (60).
TEST(SantanderRemessa240, CaracteristicaCadastramentoEDocumento) {
    // Vinculada and SimplesRapComReg share code 5; the other supported characteristics each have
    // their own code.
    for (const auto& [carac, codigo] : {std::pair{tcSimples, "1"},
                                        {tcVinculada, "5"},
                                        {tcSimplesRapComReg, "5"},
                                        {tcCaucionada, "3"},
                                        {tcDescontada, "4"},
                                        {tcCaucionadaRapComReg, "6"}}) {
        Cenario c(c240);
        c.boleto.Cedente().setCaracTitulo(carac);
        c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
        EXPECT_EQ(campo(gerar(c).linhas[2], 58, 1), codigo) << carac;
    }
    for (TCaracTitulo carac : {tcVendor, tcDireta, tcDiretaEspecial}) {
        Cenario c(c240);
        c.boleto.Cedente().setCaracTitulo(carac);
        c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
        // Vendor, direct and special direct have no code at position 58, so the remittance is
        // refused.
        EXPECT_TRUE(contem(recusa(c), "característica de cobrança")) << carac;
    }
    Cenario c(c240);
    c.boleto.Cedente().setTipoCarteira(tctSimples);
    c.boleto.Cedente().setTipoDocumento(2);
    c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
    // Characteristic 1, registration form 2 for tctSimples (the registered fixture gives 1, as the
    // full run shows), and document kind 2 at 60.
    EXPECT_EQ(campo(gerar(c).linhas[2], 58, 3), "122");
}

// Agency, account and their digits fill fixed places: one that does not fit
// stops the remittance instead of shifting or cutting it.
TEST(SantanderRemessa240, AgenciaEContaQueNaoCabemSaoRecusadas) {
    struct Caso {
        const char* agencia;
        const char* digitoAgencia;
        const char* conta;
        const char* digitoConta;
        const char* trecho;
    };
    // Two-digit agency digit, empty account digit, an account digit with a letter, and a ten-digit
    // account: each is refused, and the message must name the field.
    for (const Caso& caso :
         {Caso{"3163", "21", "13002862", "5", "dígito da agência"},
          Caso{"3163", "2", "13002862", "", "Dígito da conta"}, Caso{"3163", "2", "13002862", "5X", "dígito da conta"},
          Caso{"3163", "2", "1234567890", "5", "Conta"}}) {
        Cenario c(c240);
        TCedente& ced = c.boleto.Cedente();
        ced.setAgencia(caso.agencia);
        ced.setAgenciaDigito(caso.digitoAgencia);
        ced.setConta(caso.conta);
        ced.setContaDigito(caso.digitoConta);
        c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, caso.trecho)) << caso.agencia << "-" << caso.digitoAgencia << "/" << caso.conta << "-"
                                               << caso.digitoConta << ": " << erro;
    }
    // The CNAB 240 code must be exactly 15 digits: empty, 16 digits and a letter are all refused.
    for (const char* transmissao : {"", "3163000074019490", "31630000740194A"}) {
        Cenario c(c240);
        c.boleto.Cedente().setCodigoTransmissao(transmissao);
        c.titulo("101", "1", dia(2027, 1, 1), reais("1"));
        EXPECT_TRUE(contem(recusa(c), "código de transmissão")) << transmissao;
    }
}

// Four segments a title and five digits of sequence: 24,999 registrations
// fill a batch; one more stops the remittance naming it.
TEST(SantanderRemessa240, LoteAlemDoSequencialERecusado) {
    Cenario c(c240);
    // The sequence has five digits, so 99,999 at most. 24,999 titles use 99,996 segments, and the
    // 25,000th would need numbers up to 100,000.
    for (int i = 1; i <= 25'000; ++i)
        c.titulo("101", std::to_string(i), dia(2027, 1, 1), reais("1")).setNumeroDocumento("NF" + std::to_string(i));
    // The refusal names the first title that no longer fits, NF25000.
    EXPECT_TRUE(contem(recusa(c), "Título NF25000"));
}

// ---------------------------------------------------------------- both

// Santander's records have no place for who issues the boleto (positions
// 61-62 of segment P are the bank's): every choice of the collection screen
// gives the same file.
TEST(SantanderRemessa, ResponsavelPelaEmissaoNaoMudaOArquivo) {
    for (TLayoutRemessa layout : {c400, c240}) {
        std::string primeiro;
        for (TResponEmissao resp : {tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite}) {
            Cenario c(layout);
            c.boleto.Cedente().setResponEmissao(resp);
            preencherRodada(c);
            const std::string bytes = gerar(c).bytes;
            // The first choice's bytes become the reference; every other choice of the same layout
            // must match them byte for byte.
            if (primeiro.empty()) primeiro = bytes;
            EXPECT_EQ(bytes, primeiro) << "layout " << layout << ", emissão " << resp;
        }
    }
}

// A remittance refused by one title writes no file at all.
TEST(SantanderRemessa, RecusaNaoGravaArquivo) {
    for (TLayoutRemessa layout : {c400, c240}) {
        Cenario c(layout);
        preencherRodada(c);
        // Only the fifth title of the run gets the kind DP-X, so the other titles are valid and
        // one title alone must stop the file.
        c.boleto.ListadeBoletos()[4].setEspecieDoc("DP-X");
        const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "santander-recusa";
        // The folder is removed first, so files left by an earlier run cannot make is_empty fail.
        std::filesystem::remove_all(pasta);
        c.boleto.setDirArqRemessa(pasta.string());
        c.boleto.setNomeArqRemessa("SANT.REM");
        EXPECT_THROW(c.boleto.GerarRemessa(1), EBoleto);
        // After the throw, the folder must hold no file, not even a partly written one.
        EXPECT_TRUE(std::filesystem::is_empty(pasta)) << "layout " << layout;
        std::filesystem::remove_all(pasta);
    }
}

}  // namespace
