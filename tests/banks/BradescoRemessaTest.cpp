// Bradesco remittances, CNAB 400 and CNAB 240: the fixture run against golden
// files, the key positions of every record asserted one by one, the file
// format (lengths, Windows-1252, CR LF), the emission code of every way of
// issuing, and the edge cases and refusals of the layout.
#include <gtest/gtest.h>

#include "BradescoRodada.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace bradesco_teste;

namespace {

using banco_teste::conferirFormato;

// Resolves the golden file's name inside this bank's fixture folder, so each test passes only the
// bare file name.
void conferirGolden(const std::string& bytes, const std::string& nome) {
    banco_teste::conferirGolden(bytes, dados(nome));
}

// Hands the scenario's engine to the shared check; the fragment must appear in the refusal, so it
// names the offending field or value.
void esperarRecusa(Cenario& c, const std::string& trecho) {
    banco_teste::esperarRecusa(c.boleto, trecho);
}

// ---------------------------------------------------------------- CNAB 400

TEST(BradescoRemessa400, RodadaCompleta) {
    Cenario c(c400);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400.rem");
    // header, detail + message, detail, detail, detail, trailer
    ASSERT_EQ(a.linhas.size(), 7u);
    // Positions 395-400 of every record hold its 1-based sequence, so index 0 expects 000001 and
    // the trailer at index 6 expects 000007.
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    // Positions 1-46 are 0, 1, REMESSA, 01 and COBRANCA padded to 15, then company code 4540691
    // right-aligned in 20 digits.
    EXPECT_EQ(campo(h, 1, 46), "01REMESSA01COBRANCA       00000000000004540691");
    EXPECT_EQ(campo(h, 47, 30), "COBRANTEX COMERCIO LTDA       ");
    // Bank 237, the name padded to 15, then the generation date as DDMMYY from the fixed clock: 14
    // Dec 2026 gives 141226.
    EXPECT_EQ(campo(h, 77, 24), "237BRADESCO       141226");
    // Eight blanks, MX, then the run's remittance number 7 in seven digits.
    EXPECT_EQ(campo(h, 101, 17), "        MX0000007") << "parâmetro de movimento e número da remessa";
    EXPECT_EQ(campo(h, 118, 277), std::string(277, ' '));

    const std::string& d = a.linhas[1];
    EXPECT_EQ(campo(d, 1, 37), "1" + std::string(19, '0') +
                                   "0009"
                                   "01234"
                                   "0012345"
                                   "6")
        << "débito automático em zeros; carteira, agência, conta e dígito";
    // Positions 38-62 carry the participant's own control text 4411, left-aligned and
    // blank-padded.
    EXPECT_EQ(campo(d, 38, 25), "4411" + std::string(21, ' '));
    EXPECT_EQ(campo(d, 63, 8), "00020200") << "multa de 2%";
    // 71-82: the title's number 1 in eleven digits, followed by its check digit 1.
    EXPECT_EQ(campo(d, 71, 12), "000000000011") << "nosso número e dígito";
    // Position 93 is 2 because the scenario issues as the client (tbCliEmite);
    // CodigoDeEmissaoDeCadaEscolha covers the other choices.
    EXPECT_EQ(campo(d, 83, 11), "00000000102") << "desconto por dia e emissão pelo cliente";
    EXPECT_EQ(campo(d, 94, 15), std::string(12, ' ') + "2  ");
    // Movement 01 at 109-110, document number NF1234/01 in ten characters, then the due date 15
    // Jan 2027 as 150127.
    EXPECT_EQ(campo(d, 109, 18), "01NF1234/01 150127");
    // The value 1.500,75 goes as 150075 cents in thirteen digits.
    EXPECT_EQ(campo(d, 127, 13), "0000000150075");
    // Eight zeros, species 01 at 148-149, N at 150, issue date 141226 from the clock.
    EXPECT_EQ(campo(d, 140, 17),
              "00000000"
              "01N141226");
    EXPECT_EQ(campo(d, 157, 4), "0605") << "protestar em 5 dias";
    // Daily interest 0,50 in 13 digits, discount limit date 10 Jan 2027 as 100127, discount 15,00
    // as 1500.
    EXPECT_EQ(campo(d, 161, 32),
              "0000000000050"
              "100127"
              "0000000001500");
    // Thirteen zeros of IOF, then an abatement of 5,25.
    EXPECT_EQ(campo(d, 193, 26), std::string(13, '0') + "0000000000525");
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do pagador só com dígitos";
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA                   ") << "só a-z em maiúsculas";
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS 120 LOJA 2" +
                  std::string(14, ' '));
    // Positions 315-326 are blank; the eight CEP digits fill 327-334.
    EXPECT_EQ(campo(d, 315, 20), std::string(12, ' ') + "29100000") << "CEP só com dígitos";
    EXPECT_EQ(campo(d, 335, 60), "N\xE3O RECEBER AP\xF3S 30 DIAS" + std::string(36, ' ')) << "linha 1 da mensagem";

    const std::string& m = a.linhas[2];
    EXPECT_EQ(campo(m, 1, 81), "2REFERENTE AO PEDIDO 4411" + std::string(56, ' '));
    EXPECT_EQ(campo(m, 82, 80), "OBRIGADO PELA PREFER\xEANCIA" + std::string(55, ' '));
    EXPECT_EQ(campo(m, 162, 160), std::string(160, ' '));
    EXPECT_EQ(campo(m, 322, 38), std::string(38, '0'));
    // Wallet 009, agency, account, digit, number and check digit repeated from the detail, in
    // 367-394.
    EXPECT_EQ(campo(m, 367, 28),
              "009"
              "01234"
              "0012345"
              "6"
              "00000000001"
              "1");

    // The fourth record is the second title, which has no fine, protest or message.
    const std::string& minimo = a.linhas[3];
    // Position 66 is the fine flag, here 0. Number 2 gets the check digit P, as in the boleto
    // field 09/00000000002-P.
    EXPECT_EQ(campo(minimo, 63, 20),
              "000"
              "0"
              "0000"
              "00000000002P")
        << "sem multa; dígito P";
    EXPECT_EQ(campo(minimo, 93, 1), "1") << "o banco envia o boleto";
    EXPECT_EQ(campo(minimo, 157, 4), "0000");
    // Type 01 for a CPF, then the eleven CPF digits right-aligned in fourteen.
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 335, 60), std::string(60, ' '));

    // The third title has a fixed fine, and its number 7 gets check digit 0.
    const std::string& fixa = a.linhas[4];
    EXPECT_EQ(campo(fixa, 66, 17),
              "2"
              "0200"
              "000000000070")
        << "multa de R$ 3,00 sobre R$ 150,00: 2%; dígito 0";
    EXPECT_EQ(campo(fixa, 148, 2), "02") << "NP";
    EXPECT_EQ(campo(fixa, 157, 4), "0030") << "baixa 30 dias após o vencimento";
    EXPECT_EQ(campo(fixa, 174, 19),
              "000000"
              "0000000000500")
        << "desconto sem data";
    // The payer's CEP, 8 digits at 327-334.
    EXPECT_EQ(campo(fixa, 327, 8), "01310100");
    // The fixed-fine title's message fits in one line, so the record after its detail is already
    // the next title's detail.
    EXPECT_EQ(campo(a.linhas[5], 1, 1), "1") << "mensagem de uma linha: nenhum registro 2";

    // The fourth title's number 3 with check digit 8, as in the boleto field 09/00000000003-8.
    EXPECT_EQ(campo(a.linhas[5], 71, 12), "000000000038");
    EXPECT_EQ(campo(a.linhas[5], 109, 2), "02") << "pedido de baixa";
    // Type 9, 393 blanks, then sequence 7, which also counts the file's records.
    EXPECT_EQ(a.linhas[6], "9" + std::string(393, ' ') + "000007");
}

// Lines 2 to 5 of a message go to the record "2", the first to the detail;
// the bank's records have no place for a sixth line. The record after it
// continues the sequence.
TEST(BradescoRemessa400, MensagemDeSeisLinhasESequencia) {
    Cenario c(c400);
    c.titulo("09", "1", dia(2027, 1, 1), reais("1")).Mensagem() = {"l1", "l2", "l3", "l4", "l5", "l6"};
    c.titulo("09", "2", dia(2027, 1, 1), reais("1"));
    const Arquivo a = gerar(c);
    ASSERT_EQ(a.linhas.size(), 5u);
    // The text is uppercased: l1 is written as L1.
    EXPECT_EQ(campo(a.linhas[1], 335, 2), "L1");
    EXPECT_EQ(campo(a.linhas[2], 2, 2), "L2");
    EXPECT_EQ(campo(a.linhas[2], 242, 2), "L5");
    EXPECT_EQ(a.bytes.find("L6"), std::string::npos);
    // Header 1 and detail 2 put record 2 at 3, and the second title's detail follows at 4.
    EXPECT_EQ(campo(a.linhas[2], 395, 6), "000003");
    EXPECT_EQ(campo(a.linhas[3], 395, 6), "000004");
}

// The fine of positions 66-70: a percentage with two decimals, from the
// amount when the title gives one; the percentage is rounded half to even.
TEST(BradescoRemessa400, MultaEmPercentual) {
    // multa is PercentualMulta; with valorFixo it is an amount, turned into a percentage of valor.
    // esperado is positions 66-70: the flag and four digits.
    struct Caso {
        const char* multa;
        bool valorFixo;
        const char* valor;
        const char* esperado;
    };
    // 2.5 becomes 20250. A fixed 3 on 150 is 2% (20200). A fixed 1 on 300 is 0.333% (0033). A
    // fixed 0.5 on 4000 is 0.0125% (0001). A zero fine gives 00000 even when fixed.
    for (const Caso& caso :
         {Caso{"2", false, "150", "20200"}, Caso{"2.5", false, "150", "20250"}, Caso{"3", true, "150", "20200"},
          Caso{"1", true, "300", "20033"}, Caso{"0.5", true, "4000", "20001"}, Caso{"0", false, "150", "00000"},
          Caso{"0", true, "150", "00000"}}) {
        Cenario c(c400);
        TTitulo& t = c.titulo("09", "1", dia(2027, 1, 1), reais(caso.valor));
        t.setPercentualMulta(reais(caso.multa));
        t.setMultaValorFixo(caso.valorFixo);
        EXPECT_EQ(campo(gerar(c).linhas[1], 66, 5), caso.esperado) << caso.multa << " sobre " << caso.valor;
    }
}

// A discount date before 2000 is not sent, even with a discount value.
TEST(BradescoRemessa400, DataDeDescontoAntigaNaoVai) {
    Cenario c(c400);
    TTitulo& t = c.titulo("09", "1", dia(2027, 1, 1), reais("100"));
    t.setValorDesconto(reais("1"));
    t.setDataDesconto(dia(1999, 12, 31));
    // The date field 174-179 goes as zeros, while the discount value 1,00 is still sent as 100.
    EXPECT_EQ(campo(gerar(c).linhas[1], 174, 19),
              "000000"
              "0000000000100");
}

// ---------------------------------------------------------------- CNAB 240

TEST(BradescoRemessa240, RodadaCompleta) {
    Cenario c(c240);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 240);
    conferirGolden(a.bytes, "remessa-240.rem");
    // two headers, P Q R for each of the four titles, two trailers
    ASSERT_EQ(a.linhas.size(), 16u);

    const std::string& h = a.linhas[0];
    // Bank 237, batch 0000, record type 0, nine blanks.
    EXPECT_EQ(campo(h, 1, 17), "23700000         ");
    // Type 2 for a CNPJ, the CNPJ, the company code in 20 digits, agency 01234-0, account
    // 000000012345-6, then a blank.
    EXPECT_EQ(campo(h, 18, 55),
              "2"
              "11222333000181"
              "00000000000004540691"
              "01234"
              "0"
              "000000012345"
              "6"
              " ");
    EXPECT_EQ(campo(h, 103, 30), "BRADESCO" + std::string(22, ' '));
    // File code 1, date 14122026, and time 103015 from the clock's 37815 seconds (10×3600 + 30×60
    // + 15). Then file number 7, layout 084 and density 06250.
    EXPECT_EQ(campo(h, 143, 29),
              "1"
              "14122026"
              "103015"
              "000007"
              "084"
              "06250");
    // Positions 172-240: 20 blanks, REMESSA-PRODUCAO, then 33 blanks.
    EXPECT_EQ(campo(h, 172, 69), std::string(20, ' ') + "REMESSA-PRODUCAO" + std::string(33, ' '));
    const std::string& l = a.linhas[1];
    // Batch 0001, type 1, operation R, service 01, two blanks, then layout 042 and a blank.
    EXPECT_EQ(campo(l, 1, 17), "23700011R01  042 ");
    EXPECT_EQ(campo(l, 34, 20), "00000000000004540691");
    // Remittance number 7 in eight digits, then the recording date.
    EXPECT_EQ(campo(l, 184, 16),
              "00000007"
              "14122026");

    // Segments numbered 1 to 12 in the batch, each title's three in a row.
    const char letras[] = "PQR";
    // Segments start at index 2, after both headers. Each title takes three records, so i%3 picks
    // the letter. Only the fourth title (i from 9 to 11) carries movement 02.
    for (int i = 0; i < 12; ++i) {
        const std::string& s = a.linhas[static_cast<std::size_t>(i) + 2];
        EXPECT_EQ(campo(s, 1, 15), "2370001300" + NumeroComZeros(i + 1, 3) + letras[i % 3] + " ") << i;
        EXPECT_EQ(campo(s, 16, 2), i < 9 ? "01" : "02") << i;
    }

    const std::string& p = a.linhas[2];
    // Agency and digit, account in twelve digits and digit, a blank, then wallet 009.
    EXPECT_EQ(campo(p, 18, 23),
              "01234"
              "0"
              "000000012345"
              "6"
              " "
              "009")
        << "agência, conta e carteira";
    // Five zeros, the eleven-digit number, then its check digit.
    EXPECT_EQ(campo(p, 41, 17),
              "00000"
              "00000000001"
              "1")
        << "nosso número e dígito";
    // 61-62 are 22 because the client issues and distributes; see the emission test.
    EXPECT_EQ(campo(p, 58, 5), "11122") << "característica, cadastramento, documento, emissão e distribuição";
    // Document number in 15 characters, due date 15012027, value 1.500,75 in 15 digits.
    EXPECT_EQ(campo(p, 63, 38),
              "NF1234/01      "
              "15012027"
              "000000000150075");
    // Collecting agency and digit as zeros, species 02, acceptance A, issue date 14122026.
    EXPECT_EQ(campo(p, 101, 17),
              "00000"
              "0"
              "02"
              "A"
              "14122026");
    // Code 1, starting the day after the due date (16012027), at 0,50.
    EXPECT_EQ(campo(p, 118, 24),
              "1"
              "16012027"
              "000000000000050")
        << "juros";
    // Code 1, limit date 10012027, value 15,00.
    EXPECT_EQ(campo(p, 142, 24),
              "1"
              "10012027"
              "000000000001500")
        << "desconto";
    // IOF as fifteen zeros, then the 5,25 abatement.
    EXPECT_EQ(campo(p, 166, 30), std::string(15, '0') + "000000000000525");
    EXPECT_EQ(campo(p, 196, 25), "4411" + std::string(21, ' '));
    // Protest code 1 with 05 days, baixa code 2 with 000 days, currency 09, ten contract zeros and
    // a blank.
    EXPECT_EQ(campo(p, 221, 20),
              "1"
              "05"
              "2"
              "000"
              "09"
              "0000000000"
              " ")
        << "protesto em 5 dias, sem baixa";

    const std::string& q = a.linhas[3];
    // Type 2 and the CNPJ in fifteen digits.
    EXPECT_EQ(campo(q, 18, 16),
              "2"
              "012345678000195");
    EXPECT_EQ(campo(q, 34, 40), "Padaria S\xE3o Jo\xE3o Ltda" + std::string(19, ' ')) << "sem maiúsculas";
    EXPECT_EQ(campo(q, 74, 40),
              "Rua das Ac\xE1"
              "cias 120 Loja 2" +
                  std::string(14, ' '));
    // District in 15, CEP as five digits plus a three-digit suffix, city in 15, then the state.
    EXPECT_EQ(campo(q, 114, 40),
              "Centro         "
              "29100"
              "000"
              "Vila Velha     "
              "ES");
    EXPECT_EQ(campo(q, 154, 16), std::string(16, '0')) << "o sacador/avalista não vai no segmento Q";
    EXPECT_EQ(campo(q, 170, 71), std::string(40, ' ') + "000" + std::string(28, ' '));

    const std::string& r = a.linhas[4];
    EXPECT_EQ(campo(r, 18, 48), std::string(48, '0'));
    // Code 2 (percentage), date 16012027, then 2,00% as 200.
    EXPECT_EQ(campo(r, 66, 24),
              "2"
              "16012027"
              "000000000000200")
        << "multa de 2,00%";
    EXPECT_EQ(campo(r, 90, 110), std::string(110, ' '));
    EXPECT_EQ(campo(r, 200, 41), std::string(16, '0') + " " + std::string(12, '0') + "  3" + std::string(9, ' '));

    // Index 5 is the P segment of the second title.
    const std::string& minimo = a.linhas[5];
    EXPECT_EQ(campo(minimo, 46, 12), "00000000002P");
    // Code 3 at 118 means no interest.
    EXPECT_EQ(campo(minimo, 118, 1), "3") << "sem juros";
    EXPECT_EQ(campo(minimo, 142, 1), "0") << "sem desconto";
    EXPECT_EQ(campo(minimo, 196, 25), "2" + std::string(24, ' ')) << "sem seu número: o número do documento";
    // 3 means no protest, 00 days, 2 means no baixa, 000 days.
    EXPECT_EQ(campo(minimo, 221, 7), "3002000") << "não protestar, não baixar";
    // Index 7 is the second title's R segment: fine code 0 and the rest zero.
    EXPECT_EQ(campo(a.linhas[7], 66, 24), "0" + std::string(23, '0')) << "sem multa";

    // Index 8 is the third title's P: number 7 with check digit 0.
    const std::string& fixa = a.linhas[8];
    EXPECT_EQ(campo(fixa, 46, 12), "000000000070");
    EXPECT_EQ(campo(fixa, 142, 24),
              "1"
              "00000000"
              "000000000000500")
        << "desconto sem data";
    // 3 means no protest, 00 days, then baixa code 1 after 030 days.
    EXPECT_EQ(campo(fixa, 221, 7), "3001030") << "baixa 30 dias após o vencimento";
    // Index 10 is the third title's R segment; the fine dated 02032027 goes as an amount rather
    // than a percentage.
    EXPECT_EQ(campo(a.linhas[10], 66, 24),
              "1"
              "02032027"
              "000000000000300")
        << "multa em valor fixo: código 1 e R$ 3,00";

    // The batch trailer counts the records with its header and trailer, the
    // titles and their total (1.500,75 + 10,00 + 150,00 + 250,00).
    const std::string& trailerLote = a.linhas[14];
    // Bank 237, batch 0001, type 5, 14 records (2 + 12), 4 titles, total 1.910,75 in 17 digits.
    EXPECT_EQ(campo(trailerLote, 1, 46),
              "23700015         000014000004"
              "00000000000191075");
    EXPECT_EQ(campo(trailerLote, 47, 69), std::string(69, '0'));
    // File trailer: batch 9999, type 9, one batch and 16 records in the whole file.
    EXPECT_EQ(campo(a.linhas[15], 1, 35), "23799999         000001000016000000");
}

// The emission code for every choice of the collection screen's "Resp.
// Emissão": segment P 61-62 (emission and distribution), CNAB 400 position
// 93; when the bank issues, the CNAB 400 nosso número goes as zeros for the
// bank to number.
TEST(BradescoRemessa, CodigoDeEmissaoDeCadaEscolha) {
    // p240 is segment P 61-62; cnab400 is position 93; nossoNumero400 is 71-82.
    struct Caso {
        TResponEmissao emissao;
        const char* p240;
        const char* cnab400;
        const char* nossoNumero400;
    };
    for (const Caso& caso :
         {Caso{tbBancoEmite, "11", "1", "000000000000"}, Caso{tbBancoNaoReemite, "55", "1", "000000000011"},
          Caso{tbBancoReemite, "44", "1", "000000000011"}, Caso{tbCliEmite, "22", "2", "000000000011"}}) {
        SCOPED_TRACE(static_cast<int>(caso.emissao));
        for (TLayoutRemessa layout : {c240, c400}) {
            Cenario c(layout);
            c.boleto.Cedente().setResponEmissao(caso.emissao);
            c.titulo("09", "1", dia(2027, 1, 1), reais("1"));
            const Arquivo a = gerar(c);
            if (layout == c240) {
                EXPECT_EQ(campo(a.linhas[2], 61, 2), caso.p240);
                // CNAB 240 sends the number and its digit whoever issues.
                EXPECT_EQ(campo(a.linhas[2], 46, 12), "000000000011");
            } else {
                EXPECT_EQ(campo(a.linhas[1], 93, 1), caso.cnab400);
                // Only tbBancoEmite zeroes the CNAB 400 number.
                EXPECT_EQ(campo(a.linhas[1], 71, 12), caso.nossoNumero400);
            }
        }
    }
    // The bank numbers the title: without a nosso número, zeros and digit 0.
    Cenario c(c240);
    c.boleto.Cedente().setResponEmissao(tbBancoEmite);
    // An empty nosso número becomes twelve zeros, check digit included.
    c.titulo("09", "", dia(2027, 1, 1), reais("1"));
    EXPECT_EQ(campo(gerar(c).linhas[2], 46, 12), "000000000000");
}

// The third title gets 7, 8 and 9 whatever came before; a batch of N titles
// counts 3N + 2 records with its real title count and total.
TEST(BradescoRemessa240, SequenciaETrailerDoLote) {
    Cenario c(c240);
    // Five titles of 10,01 each, numbered 1 to 5.
    for (int i = 1; i <= 5; ++i) c.titulo("09", std::to_string(i), dia(2027, 1, 1), reais("10.01"));
    const Arquivo a = gerar(c);
    // Two headers, 15 segments and two trailers make 19 records.
    ASSERT_EQ(a.linhas.size(), 19u);
    // Index 8 is 2 + 6, the third title's P at batch sequence 7.
    EXPECT_EQ(campo(a.linhas[8], 9, 6), "00007P");
    EXPECT_EQ(campo(a.linhas[10], 9, 6), "00009R");
    // 17 records (15 + 2), 5 titles, total 50,05.
    EXPECT_EQ(campo(a.linhas[17], 18, 29),
              "000017"
              "000005"
              "00000000000005005");
}

// Movement codes of both layouts, by the screen's command code.
TEST(BradescoRemessa, CodigosDeMovimento) {
    struct Caso {
        TTipoOcorrencia tipo;
        const char* c240;
        const char* c400;
    };
    for (const Caso& caso :
         {Caso{toRemessaRegistrar, "01", "01"}, Caso{toRemessaBaixar, "02", "02"},
          Caso{toRemessaProtestoFinsFalimentares, "01", "03"}, Caso{toRemessaConcederDesconto, "07", "01"},
          Caso{toRemessaAlterarControleParticipante, "01", "07"},
          Caso{toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
          Caso{toRemessaCancelarInstrucaoProtesto, "11", "19"}, Caso{toRemessaAlterarNomeEnderecoSacado, "31", "01"},
          Caso{toRemessaOutrasOcorrencias, "01", "31"}, Caso{toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"}}) {
        for (TLayoutRemessa layout : {c240, c400}) {
            Cenario c(layout);
            // The same occurrence maps to a different code per layout. Some, such as protest for
            // bankruptcy, fall back to 01 in one of them.
            EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCodRemessa(caso.tipo), layout == c240 ? caso.c240 : caso.c400)
                << static_cast<int>(caso.tipo);
        }
    }
    // The default layout is CNAB 400.
    Cenario c;
    TBanco& banco = c.boleto.Banco();
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(2), toRemessaBaixar);
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(69), toRemessaCancelarRateioCredito);
    // An unlisted code such as 99 reads as a registration.
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(99), toRemessaRegistrar);
}

// Values that would be cut or shifted are refused, naming the title, before
// anything is written.
TEST(BradescoRemessa, RecusasAntesDeGravar) {
    for (TLayoutRemessa layout : {c240, c400}) {
        SCOPED_TRACE(layout == c240 ? "240" : "400");
        {
            Cenario c(layout);
            // A two-character account digit cannot fit its one position.
            c.boleto.Cedente().setContaDigito("12");
            c.titulo("09", "1", dia(2027, 1, 1), reais("1"));
            esperarRecusa(c, "ContaDigito \"12\"");
        }
        {
            Cenario c(layout);
            // Eight digits overflow the CNAB 400 account field of seven.
            c.boleto.Cedente().setConta("12345678");
            c.titulo("09", "1", dia(2027, 1, 1), reais("1"));
            esperarRecusa(c, "Conta");
        }
        {
            Cenario c(layout);
            // 120 days does not fit the two-digit protest days field.
            c.titulo("09", "1", dia(2027, 1, 1), reais("1")).setDiasDeProtesto(120);
            esperarRecusa(c, "120");
        }
        {
            Cenario c(layout);
            // A seven-digit CEP would shift the eight-digit field.
            c.titulo("09", "1", dia(2027, 1, 1), reais("1")).Sacado().setCEP("2910000");
            esperarRecusa(c, "CEP");
        }
    }
    // A fixed fine a hundred times the title does not fit four digits.
    Cenario c(c400);
    // A fixed 100 on a title of 1 is 10000%, which overflows the four-digit percentage.
    TTitulo& t = c.titulo("09", "1", dia(2027, 1, 1), reais("1"));
    t.setPercentualMulta(reais("100"));
    t.setMultaValorFixo(true);
    esperarRecusa(c, "PercentualMulta");
}

// Account and agency digits of Bradesco may be the letter P.
TEST(BradescoRemessa, DigitoPDaContaEDaAgencia) {
    for (TLayoutRemessa layout : {c240, c400}) {
        Cenario c(layout);
        c.boleto.Cedente().setAgenciaDigito("P");
        // A lowercase p is written as P.
        c.boleto.Cedente().setContaDigito("p");
        c.titulo("09", "1", dia(2027, 1, 1), reais("1"));
        const Arquivo a = gerar(c);
        if (layout == c240) {
            // Position 23 is the agency digit and 36 the account digit.
            EXPECT_EQ(campo(a.linhas[2], 23, 1), "P");
            EXPECT_EQ(campo(a.linhas[2], 36, 1), "P");
        } else {
            // CNAB 400 has only the account digit, at position 37.
            EXPECT_EQ(campo(a.linhas[1], 37, 1), "P");
        }
    }
}

}  // namespace
