// Banco do Brasil remittances: the fixture run against golden files in CNAB
// 400 (records "7" and "1") and CNAB 240, the key positions of every record
// asserted one by one, the file format, and the layout's edge cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "BrasilRodada.h"
#include "boleto/EBoleto.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace bb_teste;

namespace {

// Compares with the checked-in file; COBRANTEX_ATUALIZAR_GOLDEN=1 rewrites it
// (then read the diff before committing).
void conferirGolden(const std::string& bytes, const std::string& nome) {
    // Any value of the variable, even "0", rewrites the golden file, because only its presence is
    // tested. The temporary ofstream closes at the end of this statement, before lerArquivo reads
    // the file, so after a rewrite the comparison below passes against the bytes just written.
    const std::string caminho = dados(nome);
    if (std::getenv("COBRANTEX_ATUALIZAR_GOLDEN")) std::ofstream(caminho, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, lerArquivo(caminho)) << "difere de " << caminho;
}

// Checks three things: the file ends in CR LF, every line has the layout's width, and the whole
// file is made of lines. For example, 8 CNAB 400 lines need 8 × 402 = 3216 bytes.
void conferirFormato(const Arquivo& a, std::size_t tamanho) {
    // ASSERT rather than EXPECT, because substr(size - 2) on a shorter string would start past the
    // end and throw.
    ASSERT_GE(a.bytes.size(), 2u);
    EXPECT_EQ(a.bytes.substr(a.bytes.size() - 2), "\r\n");
    std::size_t total = 0;
    for (const std::string& l : a.linhas) {
        EXPECT_EQ(l.size(), tamanho);
        total += l.size() + 2;
    }
    // gerar keeps only the text that ends in CR LF, so a tail after the last CR LF never reaches a
    // line. This sum catches that tail.
    EXPECT_EQ(total, a.bytes.size()) << "há algo fora das linhas";
}

// The remittance stops with a message naming the title, and writes nothing.
void esperarRecusa(Cenario& c, const std::string& trecho) {
    // The stream is an ostringstream. Any record written before the refusal would stay in it, so
    // the empty check at the end proves the validation ran before the first write.
    std::ostringstream saida;
    // Only EBoleto is caught. Any other exception leaves the helper and fails the test.
    try {
        c.boleto.GerarRemessaStream(1, saida);
        ADD_FAILURE() << "a remessa foi gerada";
    } catch (const EBoleto& e) {
        EXPECT_NE(std::string(e.what()).find(trecho), std::string::npos) << e.what();
    }
    EXPECT_TRUE(saida.str().empty());
}

// ---------------------------------------------------------------- CNAB 400

TEST(BrasilRemessa400, ConvenioDeSeteComRegistro7) {
    // preencherRodada fills the shared run of three titles. Gerar then writes it with remittance
    // number 7.
    Cenario c("1234567", c400);
    preencherRodada(c);
    const Arquivo a = gerar(c.boleto);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400-convenio7.rem");
    // header, 7 + 5 for each of the three titles, trailer
    ASSERT_EQ(a.linhas.size(), 8u);
    // Positions 395-400 carry the record's sequence. Line i gets i + 1, so the eighth line, the
    // trailer, is "000008".
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 26), "01REMESSA01COBRANCA       ");
    // This field holds agency 1234, its digit 5, account 00123456 padded to 8, digit 7 and six
    // zeros. With a six-digit agreement the zeros become the agreement itself, as in
    // ConvenioDeSeisComRegistro1.
    EXPECT_EQ(campo(h, 27, 20), "12345001234567000000") << "agência, conta e convênio de 7 fora de 41-46";
    EXPECT_EQ(campo(h, 47, 30), "COBRANTEX COM\xE9RCIO LTDA       ");
    EXPECT_EQ(campo(h, 77, 18), "001BANCO DO BRASIL");
    // "141226" is the fixed clock's 14/12/2026 as ddmmyy. "0000007" is the remittance number that
    // gerar passes by default.
    EXPECT_EQ(campo(h, 95, 13), "1412260000007");
    EXPECT_EQ(campo(h, 108, 22), std::string(22, ' '));
    EXPECT_EQ(campo(h, 130, 7), "1234567");
    EXPECT_EQ(campo(h, 137, 258), std::string(258, ' '));

    const std::string& d = a.linhas[1];
    // "7" is the record type, "02" the legal-entity registration kind, then the beneficiary's
    // 14-digit CNPJ.
    EXPECT_EQ(campo(d, 1, 17), "70211222333000181");
    EXPECT_EQ(campo(d, 18, 21),
              "12345001234567"
              "1234567");
    EXPECT_EQ(campo(d, 39, 25), "NF1234-01                ");
    // The seven-digit agreement 1234567 followed by the title number padded to 10 digits.
    EXPECT_EQ(campo(d, 64, 17), "12345670000000001") << "nosso número de 17 sem dígito";
    EXPECT_EQ(campo(d, 81, 14), "0000   A   019");
    EXPECT_EQ(campo(d, 95, 7), "0000000");
    EXPECT_EQ(campo(d, 102, 9), "     1701");
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    // Due date 15/01/27 as ddmmyy, then the value 1500.75 as 13 digits of cents.
    EXPECT_EQ(campo(d, 121, 19), "1501270000000150075");
    EXPECT_EQ(campo(d, 140, 17), "0010000 01A141226");
    EXPECT_EQ(campo(d, 157, 4), "0500") << "protesto em 5 dias: instrução 05";
    EXPECT_EQ(campo(d, 161, 13), "0000000000050");
    EXPECT_EQ(campo(d, 174, 6), "100127");
    EXPECT_EQ(campo(d, 180, 39),
              "0000000001500"
              "0000000000000"
              "0000000000525");
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do sacado só com dígitos";
    // Accented letters are single Latin-1 bytes, so each one fills exactly one position. The
    // 21-character name plus 19 spaces makes 40.
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA" + std::string(16, ' ') + "   ");
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS, 120, LOJA 2" +
                  std::string(12, ' '));
    EXPECT_EQ(campo(d, 315, 37), "CENTRO      29100000VILA VELHA     ES");
    // The message keeps its accents in CNAB 400 and is uppercased, unlike the accent-free header
    // name in CNAB 240.
    EXPECT_EQ(campo(d, 352, 40), "N\xE3O RECEBER AP\xF3S 30 DIAS" + std::string(16, ' '));
    EXPECT_EQ(campo(d, 392, 3), "   ") << "dias de protesto em branco com a instrução 05";

    // Fine record "5": code 2 at position 4, date 16/01/27 (the day after the 15/01/27 due date),
    // then a 12-digit value.
    EXPECT_EQ(campo(a.linhas[2], 1, 22), "5992160127000000000200");
    EXPECT_EQ(campo(a.linhas[2], 23, 372), std::string(372, ' '));

    const std::string& minimo = a.linhas[3];
    EXPECT_EQ(campo(minimo, 64, 17), "12345670000000002");
    EXPECT_EQ(campo(minimo, 88, 1), " ") << "sem avalista";
    EXPECT_EQ(campo(minimo, 148, 13), "01N0000000700") << "sem protesto: instrução 07";
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 327, 8), "        ");
    EXPECT_EQ(campo(minimo, 352, 43), std::string(43, ' '));
    EXPECT_EQ(campo(a.linhas[4], 1, 22), "5999000000000000000000") << "sem multa: código 9";

    const std::string& banco = a.linhas[5];
    EXPECT_EQ(campo(banco, 64, 17), std::string(17, '0')) << "carteira 11: o banco numera";
    EXPECT_EQ(campo(banco, 102, 9), "     1101");
    EXPECT_EQ(campo(banco, 148, 2), "02") << "NP";
    EXPECT_EQ(campo(banco, 157, 4), "0600") << "protesto em 30 dias: instrução 06";
    // 352-391 holds the guarantor's name cut to 21 characters, then " CNPJ" and its 14 digits,
    // exactly 40 positions. "30" at 392-393 is the protest days that go with instruction 06, and
    // 394 is blank.
    EXPECT_EQ(campo(banco, 352, 43), "FIADORA COMERCIAL LTD CNPJ1122233300018130 ");
    EXPECT_EQ(campo(a.linhas[6], 1, 22), "5991020327000000000350") << "multa fixa sem data: dia seguinte ao vencimento";

    // The trailer has only its type, blanks, and the same sequence as every other record.
    EXPECT_EQ(a.linhas[7], "9" + std::string(393, ' ') + "000008");
}

TEST(BrasilRemessa400, ConvenioDeSeisComRegistro1) {
    Cenario c("123456", c400);
    preencherRodada(c);
    const Arquivo a = gerar(c.boleto);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400-convenio6.rem");
    ASSERT_EQ(a.linhas.size(), 8u);
    // With a six-digit agreement, positions 41-46 carry 123456 instead of the zeros of the
    // seven-digit case.
    EXPECT_EQ(campo(a.linhas[0], 27, 20), "12345001234567123456");
    EXPECT_EQ(campo(a.linhas[0], 108, 287), std::string(287, ' '));

    const std::string& d = a.linhas[1];
    EXPECT_EQ(campo(d, 1, 1), "1");
    EXPECT_EQ(campo(d, 32, 6), "123456");
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01                ");
    // Agreement 123456, the title number padded to 5 digits, and the check digit 7.
    EXPECT_EQ(campo(d, 63, 12), "123456000017") << "nosso número de 11 e o seu dígito";
    EXPECT_EQ(campo(d, 75, 27), "0000   A   019" + std::string(13, '0'));
    EXPECT_EQ(campo(d, 102, 9), "     1701");
    EXPECT_EQ(campo(a.linhas[5], 63, 12), "00000000000 ") << "carteira 11: zeros e o dígito em branco";
}

// A protest dated on the due date is refused before any record, naming the
// title, instead of silently becoming instruction 07 (do not protest); the
// title itself is not changed.
TEST(BrasilRemessa400, ProtestoNoVencimentoERecusado) {
    // Due date and protest date are both 15/01/2027. The protest must fall strictly after the due
    // date.
    Cenario c("1234567", c400);
    TTitulo& t = c.titulo("17", "1", dia(2027, 1, 15), reais("10"));
    t.setNumeroDocumento("DOC-15");
    t.setInstrucao1("09");
    t.setDataProtesto(dia(2027, 1, 15));
    esperarRecusa(c, "Título DOC-15: DataProtesto \"15/01/2027\" deve ser posterior ao vencimento (15/01/2027)");
    // Instruction 09 set by the test is still there after the refusal.
    EXPECT_EQ(t.Instrucao1(), "09") << "a remessa não altera o título";
}

TEST(BrasilRemessa400, InstrucoesEDiasDeProtesto) {
    struct Caso {
        const char* instrucao1;
        const char* instrucao2;
        int diasAposVencimento;  // 0: no protest date
        int diasDeProtesto;
        const char* codigos;  // 157-160
        const char* dias;     // 392-393
    };
    // Reading the table: a protest date 3 or 4 days out gives instruction 03/04 with blank days;
    // "4" is zero-padded to "04". A date 15 days out with only Instrucao2 fills 06 first and
    // writes 15 at 392-393. DiasDeProtesto alone, as in the "88" rows, gives the days. With
    // neither a date nor days the title gets 07.
    for (const Caso& caso :
         {Caso{"", "", 3, 0, "0300", "  "}, Caso{"4", "", 4, 0, "0400", "  "}, Caso{"09", "", 4, 0, "0900", "  "},
          Caso{"", "10", 15, 0, "0610", "15"}, Caso{"06", "", 99, 0, "0600", "99"}, Caso{"44", "", 15, 0, "4400", "15"},
          Caso{"88", "", 0, 12, "8800", "12"}, Caso{"", "88", 10, 7, "0088", "07"}, Caso{"", "", 0, 0, "0700", "  "}}) {
        Cenario c("1234567", c400);
        TTitulo& t = c.titulo("17", "1", dia(2027, 1, 15), reais("10"));
        t.setInstrucao1(caso.instrucao1);
        t.setInstrucao2(caso.instrucao2);
        // A zero in diasAposVencimento means no protest date is set at all.
        if (caso.diasAposVencimento > 0) t.setDataProtesto(dia(2027, 1, 15).addDays(caso.diasAposVencimento));
        if (caso.diasDeProtesto > 0) t.setDiasDeProtesto(caso.diasDeProtesto);
        // linhas[1] is the first detail, right after the header.
        const std::string d = gerar(c.boleto).linhas[1];
        EXPECT_EQ(campo(d, 157, 4), caso.codigos)
            << caso.instrucao1 << "/" << caso.instrucao2 << " +" << caso.diasAposVencimento;
        EXPECT_EQ(campo(d, 392, 2), caso.dias)
            << caso.instrucao1 << "/" << caso.instrucao2 << " +" << caso.diasAposVencimento;
    }
}

// Protest days that do not fit two digits stop the remittance naming the
// title, instead of becoming another number of days.
TEST(BrasilRemessa400, DiasDeProtestoQueNaoCabemSaoRecusados) {
    Cenario c("1234567", c400);
    TTitulo& t = c.titulo("17", "1", dia(2027, 1, 15), reais("10"));
    t.setNumeroDocumento("DOC-9");
    // 15/05/2027 is 120 days after the 15/01/2027 due date (31 + 28 + 31 + 30). That is three
    // digits, so the remittance is refused.
    t.setDataProtesto(dia(2027, 5, 15));
    esperarRecusa(c, "DOC-9");
}

TEST(BrasilRemessa400, EspecieVariacaoEDescontoAntigo) {
    Cenario c("123456", c400);
    c.boleto.Cedente().setCaracTitulo(tcDescontada);
    TTitulo& t = c.titulo("17", "1", dia(2027, 1, 15), reais("10"));
    t.setEspecieDoc("ds");
    t.setValorDesconto(reais("1"));
    c.titulo("18", "2", dia(2027, 1, 15), reais("10")).setEspecieDoc("XX");
    const Arquivo a = gerar(c.boleto);
    // Wallet 17 with a discounted beneficiary writes "04DSC" at 102-106. The lowercase species
    // "ds" is accepted and becomes code 12.
    EXPECT_EQ(campo(a.linhas[1], 102, 5), "04DSC");
    EXPECT_EQ(campo(a.linhas[1], 148, 2), "12");
    // A discount with no discount date writes 777777 in place of the date.
    EXPECT_EQ(campo(a.linhas[1], 174, 6), "777777") << "desconto sem data";
    EXPECT_EQ(campo(a.linhas[3], 102, 5), "     ") << "a variação só vai nas carteiras 11 e 17";
    // The unknown species "XX" on the wallet-18 title becomes 00.
    EXPECT_EQ(campo(a.linhas[3], 148, 2), "00");
}

// Which titles may go without a nosso número: those the bank numbers, as the
// writers put zeros in their place. A title the bank does not number, or a
// wallet outside the bank's numbering, is refused before any record.
TEST(BrasilRemessa, NossoNumeroDadoPeloBanco) {
    struct Caso {
        TLayoutRemessa layout;
        const char* carteira;
        TResponEmissao responsavel;
        const char* nossoNumero;
        const char* recusa;  // nullptr: accepted, with zeros in the file
    };
    // Reading the table: in CNAB 400, wallets 11 and 31 accept a zero or empty number even when
    // the beneficiary prints, and wallet 17 accepts it only with tbBancoReemite. In CNAB 240,
    // wallet 11 needs tbBancoEmite. The "0" in the messages shows up padded to 10 digits.
    for (const Caso& caso : {
             Caso{c400, "11", tbCliEmite, "0", nullptr},
             Caso{c400, "31", tbCliEmite, "", nullptr},
             Caso{c400, "17", tbBancoReemite, "", nullptr},
             Caso{c400, "17", tbCliEmite, "", "NossoNumero não informado"},
             Caso{c400, "18", tbBancoEmite, "0", "NossoNumero \"0000000000\" não pode ser zero"},
             Caso{c240, "17", tbBancoNaoReemite, "", nullptr},
             Caso{c240, "11", tbBancoEmite, "0", nullptr},
             Caso{c240, "11", tbCliEmite, "0", "NossoNumero \"0000000000\" não pode ser zero"},
             Caso{c240, "18", tbBancoEmite, "", "NossoNumero não informado"},
         }) {
        // Names the failing case, since every case runs in the same test.
        SCOPED_TRACE(std::string(caso.layout == c400 ? "c400 " : "c240 ") + caso.carteira + " \"" + caso.nossoNumero +
                     "\" " + std::to_string(static_cast<int>(caso.responsavel)));
        Cenario c("1234567", caso.layout);
        c.boleto.Cedente().setResponEmissao(caso.responsavel);
        c.titulo(caso.carteira, caso.nossoNumero, dia(2027, 1, 1), reais("1")).setNumeroDocumento("DOC-1");
        if (caso.recusa) {
            esperarRecusa(c, std::string("Título DOC-1: ") + caso.recusa);
            continue;
        }
        const Arquivo a = gerar(c.boleto);
        // The zeros are checked in the first detail (64-80) for CNAB 400, and in segment P (38-57,
        // linhas[2]) for CNAB 240.
        if (caso.layout == c400)
            EXPECT_EQ(campo(a.linhas[1], 64, 17), std::string(17, '0'));
        else
            EXPECT_EQ(campo(a.linhas[2], 38, 20), std::string(20, '0'));
    }
}

// ---------------------------------------------------------------- CNAB 240

TEST(BrasilRemessa240, RodadaComTitulosPorEmail) {
    Cenario c("1234567", c240);
    preencherRodada(c);
    // In CNAB 240 the bank numbers a wallet-11 title only when it prints the
    // boleto; here the beneficiary does, so the title goes with its own number.
    c.boleto.ListadeBoletos()[2].setNossoNumero("77");
    // The third title goes by e-mail and so gets an S segment. That gives the PQRS + PQR + PQRS
    // pattern asserted below.
    c.boleto.ListadeBoletos()[2].setCarteiraEnvio(tceBancoEmail);
    const Arquivo a = gerar(c.boleto);
    conferirFormato(a, 240);
    conferirGolden(a.bytes, "remessa-240.rem");
    // two headers, P Q R S + P Q R + P Q R S, two trailers
    ASSERT_EQ(a.linhas.size(), 15u);

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 17), "00100000         ");
    EXPECT_EQ(campo(h, 18, 15), "211222333000181");
    // The agreement padded to 9 digits, "0014", wallet 17, modality 019, two blanks.
    EXPECT_EQ(campo(h, 33, 20), "001234567001417019  ") << "convênio, 0014, carteira, modalidade";
    EXPECT_EQ(campo(h, 46, 2), "17");
    EXPECT_EQ(campo(h, 53, 20),
              "012345000000123456"
              "7 ");
    EXPECT_EQ(campo(h, 73, 30), "COBRANTEX COMERCIO LTDA       ") << "maiúsculas sem acentos";
    EXPECT_EQ(campo(h, 103, 30), "BANCO DO BRASIL               ");
    // "1" is the remittance code, then 14122026 and 103015 from the fixed clock (10·3600 + 30·60 +
    // 15 seconds). "000007" is the remittance number at 158-163, "030" the default layout version,
    // then zeros.
    EXPECT_EQ(campo(h, 143, 29), "11412202610301500000703000000");
    EXPECT_EQ(campo(h, 192, 20), std::string(20, '0'));
    EXPECT_EQ(campo(h, 223, 6), "CSP000");

    const std::string& lote = a.linhas[1];
    // Bank 001, batch 0001, record type 1, operation R, service 01, "00", then batch version 020
    // at 14-16.
    EXPECT_EQ(campo(lote, 1, 17), "00100011R0100020 ");
    EXPECT_EQ(campo(lote, 18, 16), "2011222333000181");
    EXPECT_EQ(campo(lote, 34, 20), "001234567001417019  ");
    EXPECT_EQ(campo(lote, 54, 20),
              "012345000000123456"
              "7 ");
    EXPECT_EQ(campo(lote, 74, 30), "Cobrantex Com\xE9rcio Ltda       ");
    // The remittance number padded to 8 digits, then the fixed clock's date and eight zeros.
    EXPECT_EQ(campo(lote, 184, 24), "000000071412202600000000");

    std::string segmentos;
    // Starts after the two headers and stops before the two trailers. Positions 9-13 count
    // segments from 00001 across all titles.
    for (std::size_t i = 2; i + 2 < a.linhas.size(); ++i) {
        segmentos += campo(a.linhas[i], 14, 1);
        EXPECT_EQ(campo(a.linhas[i], 9, 5), NumeroComZeros(static_cast<int>(i) - 1, 5)) << "linha " << i + 1;
    }
    EXPECT_EQ(segmentos, "PQRSPQRPQRS") << "numeração contínua com títulos de 4 e de 3 segmentos";

    const std::string& p = a.linhas[2];
    // Record type 3, segment sequence 00001, segment P, movement 01.
    EXPECT_EQ(campo(p, 1, 17), "0010001300001P 01");
    EXPECT_EQ(campo(p, 18, 20),
              "012345000000123456"
              "7 ");
    EXPECT_EQ(campo(p, 38, 20), "12345670000000001   ") << "convênio de 7: sem dígito";
    EXPECT_EQ(campo(p, 58, 5), "71022") << "carteira 17 simples: 7; cliente emite";
    EXPECT_EQ(campo(p, 63, 15), "NF1234/01      ");
    EXPECT_EQ(campo(p, 78, 23), "15012027000000000150075");
    EXPECT_EQ(campo(p, 101, 17), "00000 02A14122026");
    EXPECT_EQ(campo(p, 118, 24), "116012027000000000000050");
    EXPECT_EQ(campo(p, 142, 24), "110012027000000000001500");
    EXPECT_EQ(campo(p, 166, 30), std::string(15, '0') + "000000000000525");
    EXPECT_EQ(campo(p, 196, 25), "NF1234-01                ");
    // "1" is protest in calendar days and "05" is 5 days. This is the same code and days scheme
    // that the Protesto table checks at 221-223, e.g. "110".
    EXPECT_EQ(campo(p, 221, 20),
              "105"
              "0000"
              "09"
              "0000000000 ")
        << "protesto em 5 dias corridos";

    const std::string& q = a.linhas[3];
    EXPECT_EQ(campo(q, 1, 33), "0010001300002Q 012012345678000195");
    EXPECT_EQ(campo(q, 34, 40), "Padaria S\xE3o Jo\xE3o Ltda" + std::string(19, ' '));
    EXPECT_EQ(campo(q, 129, 8), "29100000");
    // State ES, then registration kind 1 and the guarantor's CPF padded to 15 digits.
    EXPECT_EQ(campo(q, 152, 18), "ES1000012345678909") << "avalista pessoa física";

    const std::string& r = a.linhas[4];
    EXPECT_EQ(campo(r, 14, 4), "R 01");
    EXPECT_EQ(campo(r, 18, 48), std::string(48, '0'));
    EXPECT_EQ(campo(r, 66, 24), "216012027000000000000200");
    EXPECT_EQ(campo(r, 100, 40), "N\xE3o receber ap\xF3s 30 dias" + std::string(16, ' '));
    EXPECT_EQ(campo(r, 200, 32), std::string(32, '0'));

    const std::string& s = a.linhas[5];
    EXPECT_EQ(campo(s, 14, 7), "S 01800");
    EXPECT_EQ(campo(s, 21, 25), "financeiro@padaria.com.br");
    EXPECT_EQ(campo(s, 161, 2), "00");

    EXPECT_EQ(campo(a.linhas[6], 38, 21), "12345670000000002   7");
    EXPECT_EQ(campo(a.linhas[7], 154, 16), "0000000000000000");
    EXPECT_EQ(campo(a.linhas[8], 66, 24), std::string(24, '0')) << "sem multa";

    const std::string& pBanco = a.linhas[9];
    EXPECT_EQ(campo(pBanco, 38, 21), "12345670000000077   1") << "o cliente emite: vai o número do título";
    EXPECT_EQ(campo(pBanco, 107, 2), "12") << "NP";
    EXPECT_EQ(campo(pBanco, 221, 3), "130");

    const std::string& trailerLote = a.linhas[13];
    EXPECT_EQ(campo(trailerLote, 1, 17), "00100015         ");
    // 13 records is the batch header, 11 segments and the trailer. Three titles follow, then their
    // summed value as 17 digits of cents (1760.75).
    EXPECT_EQ(campo(trailerLote, 18, 29),
              "000013"
              "000003"
              "00000000000176075")
        << "registros, títulos e total";
    EXPECT_EQ(campo(trailerLote, 47, 69), std::string(69, '0'));
    // Bank 001, batch 9999, one batch, 15 records in the whole file.
    EXPECT_EQ(a.linhas[14], "00199999         000001000015" + std::string(211, ' '));
}

// Two titles sent by e-mail: segments 1-4 and 5-8, batch trailer 10, file
// trailer 12.
TEST(BrasilRemessa240, DoisTitulosPorEmail) {
    Cenario c("1234567", c240);
    for (const char* nn : {"1", "2"}) c.titulo("17", nn, dia(2027, 1, 1), reais("1")).setCarteiraEnvio(tceBancoEmail);
    const Arquivo a = gerar(c.boleto);
    ASSERT_EQ(a.linhas.size(), 12u);
    // Each title takes 4 segments, so the eighth segment (linhas[9]) is the second title's S. The
    // batch trailer then counts 10 records and the file trailer 12.
    EXPECT_EQ(campo(a.linhas[9], 9, 6), "00008S");
    EXPECT_EQ(campo(a.linhas[10], 18, 6), "000010");
    EXPECT_EQ(campo(a.linhas[11], 24, 6), "000012");
}

// Who prints and sends the boleto, for every choice of the collection screen.
TEST(BrasilRemessa240, CodigoDeEmissaoParaCadaResponsavel) {
    struct Caso {
        TResponEmissao responsavel;
        TCarteiraEnvio envio;
        const char* codigo;
    };
    // tbBancoNaoReemite gives 52 whatever the sending choice. tbCliEmite gives 22 even when the
    // boleto is sent by e-mail.
    for (const Caso& caso : {Caso{tbBancoEmite, tceBanco, "11"}, Caso{tbBancoEmite, tceBancoEmail, "13"},
                             Caso{tbBancoReemite, tceBanco, "41"}, Caso{tbBancoReemite, tceBancoEmail, "43"},
                             Caso{tbBancoNaoReemite, tceBanco, "52"}, Caso{tbBancoNaoReemite, tceBancoEmail, "52"},
                             Caso{tbCliEmite, tceCedente, "22"}, Caso{tbCliEmite, tceBancoEmail, "22"}}) {
        Cenario c("1234567", c240);
        c.boleto.Cedente().setResponEmissao(caso.responsavel);
        c.titulo("18", "1", dia(2027, 1, 1), reais("1")).setCarteiraEnvio(caso.envio);
        EXPECT_EQ(campo(gerar(c.boleto).linhas[2], 61, 2), caso.codigo) << static_cast<int>(caso.responsavel);
    }
}

TEST(BrasilRemessa240, NossoNumeroProtestoECaracteristica) {
    struct Caso {
        const char* convenio;
        const char* carteira;
        const char* nossoNumero;
        TCodigoNegativacao negativacao;
        int dias;
        TCaracTitulo carac;
        const char* campo38a62;  // nosso número, wallet kind, "1", document kind, emission
    };
    for (const Caso& caso : {
             // The rows show how the agreement shapes the number. Six digits: the agreement, 5
             // digits and a check digit. Four digits: the agreement, 7 digits and a check digit.
             // Seven digits: no check digit. The 17 digits given with wallet 16 go as they are.
             // Position 58 follows the title's characteristic: 7, 2, 3 or 5.
             Caso{"123456", "17", "123", cnNenhum, 0, tcSimples, "123456001234        71022"},
             Caso{"123456", "16", "12345678901234567", cnNenhum, 0, tcSimples, "12345678901234567   71022"},
             Caso{"1234", "11", "12", cnNenhum, 0, tcVinculada, "123400000127        21022"},
             Caso{"1234567", "31", "5", cnNenhum, 0, tcCaucionada, "12345670000000005   31022"},
             Caso{"1234567", "51", "5", cnNenhum, 0, tcVendor, "12345670000000005   51022"},
         }) {
        Cenario c(caso.convenio, c240);
        TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, dia(2027, 1, 1), reais("1"));
        t.setCaracTitulo(caso.carac);
        EXPECT_EQ(campo(gerar(c.boleto).linhas[2], 38, 25), caso.campo38a62) << caso.convenio << " " << caso.carteira;
    }

    // Wallet 11 printed by the bank without a number: the bank numbers it.
    Cenario banco("1234567", c240);
    banco.boleto.Cedente().setResponEmissao(tbBancoEmite);
    banco.titulo("11", "0", dia(2027, 1, 1), reais("1"));
    // Twenty zeros for the number, and 1 at position 58.
    EXPECT_EQ(campo(gerar(banco.boleto).linhas[2], 38, 21), std::string(20, '0') + "1");

    struct Protesto {
        TCodigoNegativacao codigo;
        TTipoDiasIntrucao tipo;
        int diasProtesto, diasNegativacao;
        const char* esperado;  // 221-223
    };
    // Negativation with 45 days gives "845", but without days it falls back to "300".
    // cnProtestarUteis forces business days ("2") even though diCorridos is set. Protest days with
    // cnNenhum use the day type, giving "210".
    for (const Protesto& caso :
         {Protesto{cnNenhum, diCorridos, 0, 0, "300"}, Protesto{cnNenhum, diUteis, 10, 0, "210"},
          Protesto{cnProtestarCorrido, diUteis, 10, 0, "110"}, Protesto{cnProtestarUteis, diCorridos, 5, 0, "205"},
          Protesto{cnNegativar, diCorridos, 30, 45, "845"}, Protesto{cnNegativar, diCorridos, 30, 0, "300"}}) {
        Cenario c("1234567", c240);
        TTitulo& t = c.titulo("17", "1", dia(2027, 1, 1), reais("1"));
        t.setCodigoNegativacao(caso.codigo);
        t.setTipoDiasProtesto(caso.tipo);
        t.setDiasDeProtesto(caso.diasProtesto);
        t.setDiasDeNegativacao(caso.diasNegativacao);
        EXPECT_EQ(campo(gerar(c.boleto).linhas[2], 221, 3), caso.esperado);
    }
}

// Layout versions: a version the bank lists goes in the header with its batch
// version, any other is written as 30.
TEST(BrasilRemessa240, VersaoDoLeiaute) {
    // Version 0 and the unlisted 50 both come out as 030 with batch 020 and "CSP" at 223-225.
    // Listed versions blank that field.
    for (const auto& [versao, esperado] : std::initializer_list<std::pair<int, const char*>>{
             {0, "030020CSP"}, {40, "040030   "}, {87, "087045   "}, {50, "030020CSP"}}) {
        Cenario c("1234567", c240);
        c.boleto.Banco().BancoClass().setLayoutVersaoArquivo(versao);
        c.titulo("17", "1", dia(2027, 1, 1), reais("1"));
        const Arquivo a = gerar(c.boleto);
        EXPECT_EQ(campo(a.linhas[0], 164, 3) + campo(a.linhas[1], 14, 3) + campo(a.linhas[0], 223, 3), esperado)
            << versao;
    }
}

// Four segments a title by e-mail and five digits of sequence: 24,999 such
// titles fill a batch; one more stops the remittance naming it.
TEST(BrasilRemessa240, LoteAlemDoSequencialERecusado) {
    Cenario c("1234567", c240);
    // Each title takes 4 segments and the sequence has 5 digits, so 24,999 titles use 99,996
    // numbers. Title 25,000 would need 99,997-100,000 and is refused by its NF25000 document
    // number.
    for (int i = 1; i <= 25'000; ++i) {
        TTitulo& t = c.titulo("17", std::to_string(i), dia(2027, 1, 1), reais("1"));
        t.setNumeroDocumento("NF" + std::to_string(i));
        t.setCarteiraEnvio(tceBancoEmail);
    }
    esperarRecusa(c, "NF25000");
}

}  // namespace
