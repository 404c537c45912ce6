// Caixa remittances, CNAB 400 and CNAB 240: the fixture run against golden
// files, the key positions of every record asserted one by one, the file
// format (lengths, Windows-1252, CR LF), the emission code of every way of
// issuing, and the edge cases and refusals of the layout.
#include <gtest/gtest.h>

#include "CaixaRodada.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace caixa_teste;

namespace {

using banco_teste::conferirFormato;

// Resolves the golden name inside this bank's fixture folder before the byte-for-byte comparison.
void conferirGolden(const std::string& bytes, const std::string& nome) {
    banco_teste::conferirGolden(bytes, dados(nome));
}

// Runs the shared refusal check on the scenario's engine. The error text must contain the given
// fragment.
void esperarRecusa(Cenario& c, const std::string& trecho) {
    banco_teste::esperarRecusa(c.boleto, trecho);
}

// ---------------------------------------------------------------- CNAB 400

TEST(CaixaRemessa400, RodadaCompleta) {
    // preencherRodada fills the worked example with three titles: full, minimal and one to be
    // returned. gerar writes it and hands back the raw bytes and the split lines.
    Cenario c(c400);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400.rem");
    // header, detail + message, detail, detail + message, trailer
    ASSERT_EQ(a.linhas.size(), 7u);
    // Positions 395-400 carry a running record number: 000001 on the header up to 000007 on the
    // trailer. The message records share this numbering with the details.
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 46), "01REMESSA01COBRANCA       12341234560         ");
    EXPECT_EQ(campo(h, 47, 30), "COBRANTEX COMERCIO LTDA       ");
    // The last six characters are the fixed clock's date, 14/12/2026, written as DDMMYY (141226).
    EXPECT_EQ(campo(h, 77, 24), "104C ECON FEDERAL 141226");
    EXPECT_EQ(campo(h, 101, 289), std::string(289, ' '));
    EXPECT_EQ(campo(h, 390, 5), "00007") << "número da remessa";

    const std::string& d = a.linhas[1];
    // Type 1, inscription type 02 with the 14-digit CNPJ, agency 1234 with code 123456, then
    // emission code 20, because the scenario's beneficiary issues (tbCliEmite).
    EXPECT_EQ(campo(d, 1, 31), "1021122233300018112341234562000") << "tipo, inscrição, agência+código, emissão";
    EXPECT_EQ(campo(d, 32, 25), std::string(21, ' ') + "4411");
    EXPECT_EQ(campo(d, 57, 17), "24000000000000123") << "modalidade e nosso número";
    EXPECT_EQ(campo(d, 74, 11), "    1601271") << "data de mora e código de desconto";
    EXPECT_EQ(campo(d, 107, 14), "0101NF1234/01 ");
    // The due date 15/01/2027 as DDMMYY is followed by the value 1,500.75 in cents, padded to 13
    // digits (0000000150075).
    EXPECT_EQ(campo(d, 121, 19), "1501270000000150075");
    EXPECT_EQ(campo(d, 140, 17),
              "10400000"
              "01A141226");
    EXPECT_EQ(campo(d, 157, 4), "0100") << "protestar";
    EXPECT_EQ(campo(d, 161, 13), "0000000000050");
    EXPECT_EQ(campo(d, 174, 19), "1001270000000001500");
    EXPECT_EQ(campo(d, 206, 13), "0000000000525");
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do pagador só com dígitos";
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA                   ") << "só a-z em maiúsculas";
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS, 120 LOJA 2             ");
    EXPECT_EQ(campo(d, 327, 25), "29100000VILA VELHA     ES");
    EXPECT_EQ(campo(d, 352, 16), "1601270000003002") << "2% de 1.500,75 = 30,015: 30,02";
    EXPECT_EQ(campo(d, 368, 22), "JO\xE3O DA SILVA AVALISTA");
    EXPECT_EQ(campo(d, 390, 5), "00051") << "5 dias para o protesto";

    const std::string& m = a.linhas[2];
    // The type-2 message record repeats the detail's identification and nosso número, so it cannot
    // be read apart from the detail before it.
    EXPECT_EQ(campo(m, 1, 28), "2021122233300018112341234560");
    EXPECT_EQ(campo(m, 57, 17), "24000000000000123");
    EXPECT_EQ(campo(m, 107, 4), "0101");
    EXPECT_EQ(campo(m, 140, 3), "104");
    EXPECT_EQ(campo(m, 143, 40), "N\xE3O RECEBER AP\xF3S 30 DIAS                ");
    EXPECT_EQ(campo(m, 223, 40), "OBRIGADO PELA PREFER\xEANCIA               ");
    EXPECT_EQ(campo(m, 263, 132), std::string(132, ' '));

    const std::string& minimo = a.linhas[3];
    // The minimal title is in wallet 11. Its nosso número is written as zeros, although it is set,
    // because the bank assigns it.
    EXPECT_EQ(campo(minimo, 57, 17), "11000000000000000") << "registrada enviada pelo banco: nosso número em zeros";
    EXPECT_EQ(campo(minimo, 148, 13), "01N0000000200") << "sem data do documento; devolver";
    EXPECT_EQ(campo(minimo, 174, 6), "000000");
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 352, 16), std::string(16, '0')) << "sem multa";
    EXPECT_EQ(campo(minimo, 390, 5), "00991") << "sem protesto nem baixa: 99";

    const std::string& devolucao = a.linhas[4];
    EXPECT_EQ(campo(devolucao, 148, 2), "02") << "NP";
    // 258 and 259 differ: with no discount date, 777777 is written, while a fixed penalty with no
    // date borrows the interest date, shown here as zeros.
    EXPECT_EQ(campo(devolucao, 174, 19), "7777770000000000500") << "desconto sem data: 777777";
    EXPECT_EQ(campo(devolucao, 352, 16), "0000000000000300") << "multa fixa de R$ 3,00 sem data: data da mora";
    EXPECT_EQ(campo(devolucao, 368, 22), "FIADORA LTDA          ");
    EXPECT_EQ(campo(devolucao, 390, 5), "00301") << "baixa 30 dias após o vencimento";
    EXPECT_EQ(campo(a.linhas[5], 1, 1), "2");
    EXPECT_EQ(campo(a.linhas[5], 143, 40), "PAG\xE1VEL EM QUALQUER LOT\xE9RICA            ");

    // The trailer is "9", 393 blanks and its own sequence 000007, which is also the total count of
    // lines.
    EXPECT_EQ(a.linhas[6], "9" + std::string(393, ' ') + "000007");
}

// The message record: lines 1 to 6, spaces for the absent ones; the record
// after it continues the sequence.
TEST(CaixaRemessa400, MensagemDeSeisLinhasESequencia) {
    Cenario c(c400);
    c.titulo("SR", "1", dia(2027, 1, 1), reais("1")).Mensagem() = {"l1", "l2", "l3", "l4", "l5", "l6", "l7"};
    c.titulo("SR", "2", dia(2027, 1, 1), reais("1"));
    const Arquivo a = gerar(c);
    ASSERT_EQ(a.linhas.size(), 5u);
    // Header 1, detail 2, message 3, second detail 4, trailer 5. The message takes sequence 000003
    // and pushes the next detail to 000004.
    EXPECT_EQ(campo(a.linhas[2], 343, 40), "L6" + std::string(38, ' '));
    EXPECT_EQ(campo(a.linhas[2], 383, 18), std::string(12, ' ') + "000003");
    EXPECT_EQ(campo(a.linhas[3], 395, 6), "000004");
}

TEST(CaixaRemessa400, ConvenioLongoDaRegistroTipo7) {
    Cenario c(c400);
    c.boleto.Cedente().setConvenio("1234567");
    c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
    // Setting a 7-digit agreement turns the detail's record-type character from 1 into 7.
    EXPECT_EQ(campo(gerar(c).linhas[1], 1, 1), "7");
}

// A 7-digit beneficiary code goes after "000" in the detail, whole.
TEST(CaixaRemessa400, CodigoDeSeteDigitos) {
    Cenario c(c400);
    // Layout versions 107 and 67 are what allow a 7-digit beneficiary code. Without them the same
    // code is refused (see RecusasAntesDeEscrever).
    c.boleto.Banco().setLayoutVersaoArquivo(107);
    c.boleto.Banco().setLayoutVersaoLote(67);
    c.boleto.Cedente().setCodigoCedente("1234567");
    c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
    const Arquivo a = gerar(c);
    // The header puts the code right after agency 1234. The detail pads it to 10 with three
    // leading zeros.
    EXPECT_EQ(campo(a.linhas[0], 27, 11), "12341234567");
    EXPECT_EQ(campo(a.linhas[1], 18, 10), "0001234567");
}

TEST(CaixaRemessa400, TipoDeDescontoEEspecie) {
    struct Caso {
        TTipoDesconto tipo;
        const char* especie;
        const char* esperado;  // position 84 and 148-149
    };
    // The discount type sets position 84, from 1 to 6. tdValorFixoAteDataInformada writes 1, like
    // tdNaoConcederDesconto. The kind code is case sensitive: "DM" gives 01, while lowercase "dm"
    // gives 00 like "ME".
    for (const Caso& caso :
         {Caso{tdNaoConcederDesconto, "DM", "101"}, Caso{tdPercentualAteDataInformada, "NS", "205"},
          Caso{tdValorAntecipacaoDiaCorrido, "LC", "306"}, Caso{tdValorAntecipacaoDiaUtil, "OU", "409"},
          Caso{tdPercentualSobreValorNominalDiaCorrido, "DS", "503"},
          Caso{tdPercentualSobreValorNominalDiaUtil, "dm", "600"}, Caso{tdValorFixoAteDataInformada, "ME", "100"}}) {
        Cenario c(c400);
        TTitulo& t = c.titulo("SR", "1", dia(2027, 1, 1), reais("100"));
        t.setValorDesconto(reais("1"));
        t.setDataDesconto(dia(2026, 12, 20));
        t.setTipoDesconto(caso.tipo);
        t.setEspecieDoc(caso.especie);
        const std::string d = gerar(c).linhas[1];
        EXPECT_EQ(campo(d, 84, 1) + campo(d, 148, 2), caso.esperado) << caso.especie;
    }
}

TEST(CaixaRemessa400, MovimentosDoCnab400) {
    struct Caso {
        TTipoOcorrencia tipo;
        const char* codigo;
    };
    // CNAB 400 has no protest movement of its own: toRemessaProtestar writes 01, the same as
    // registering.
    for (const Caso& caso :
         {Caso{toRemessaRegistrar, "01"}, Caso{toRemessaBaixar, "02"}, Caso{toRemessaConcederAbatimento, "03"},
          Caso{toRemessaAlterarVencimento, "05"}, Caso{toRemessaAlterarUsoEmpresa, "06"},
          Caso{toRemessaAlterarDevolucaoProtesto, "12"}, Caso{toRemessaProtestar, "01"}}) {
        Cenario c(c400);
        c.titulo("SR", "1", dia(2027, 1, 1), reais("1")).OcorrenciaOriginal().setTipo(caso.tipo);
        EXPECT_EQ(campo(gerar(c).linhas[1], 109, 2), caso.codigo) << caso.codigo;
    }
}

// The title is not changed by the remittance (instructions are computed).
TEST(CaixaRemessa400, TituloNaoEAlterado) {
    // Instruction 09 with 3 protest days comes out as "0100" in the record. Reading the title back
    // afterwards shows that gerar computes instructions without storing them.
    Cenario c(c400);
    TTitulo& t = c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
    t.setInstrucao1("09");
    t.setDiasDeProtesto(3);
    EXPECT_EQ(campo(gerar(c).linhas[1], 157, 4), "0100");
    EXPECT_EQ(t.Instrucao1(), "09");
    EXPECT_EQ(t.Instrucao2(), "");
}

// ---------------------------------------------------------------- CNAB 240

TEST(CaixaRemessa240, RodadaCompleta) {
    Cenario c(c240);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 240);
    conferirGolden(a.bytes, "remessa-240.rem");
    // headers; P Q R S S; P Q R; P Q R S; trailers
    ASSERT_EQ(a.linhas.size(), 16u);
    std::string segmentos;
    for (std::size_t i = 2; i < 14; ++i) {
        segmentos += campo(a.linhas[i], 14, 1);
        EXPECT_EQ(campo(a.linhas[i], 1, 13), "1040001300" + NumeroComZeros(static_cast<int>(i) - 1, 3))
            << "numeração contínua, linha " << i + 1;
    }
    EXPECT_EQ(segmentos, "PQRSSPQRPQRS");

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 17), "10400000         ");
    EXPECT_EQ(campo(h, 18, 15), "211222333000181");
    EXPECT_EQ(campo(h, 33, 20), std::string(20, '0'));
    EXPECT_EQ(campo(h, 53, 20),
              "01234"
              "0"
              "1234560"
              "000000"
              "0");
    // The bank name is a fixed 30-character text written after the 30-character beneficiary name.
    EXPECT_EQ(campo(h, 73, 60), "COBRANTEX COMERCIO LTDA       CAIXA ECONOMICA FEDERAL       ");
    EXPECT_EQ(campo(h, 133, 10), std::string(10, ' '));
    // The file is marked as a remittance (1), then date 14122026 and time 103015 from the fixed
    // clock (10*3600+30*60+15 seconds). The remittance number follows in 6 digits, then file
    // layout version 050.
    EXPECT_EQ(campo(h, 143, 29),
              "1"
              "14122026"
              "103015"
              "000007"
              "050"
              "00000");
    EXPECT_EQ(campo(h, 172, 69), std::string(20, ' ') + "REMESSA-PRODUCAO" + std::string(33, ' '));

    const std::string& lote = a.linhas[1];
    // Batch 0001, operation R and service 01; positions 14-16 hold batch layout version 030.
    EXPECT_EQ(campo(lote, 1, 17), "10400011R0100030 ");
    EXPECT_EQ(campo(lote, 18, 16), "2011222333000181");
    EXPECT_EQ(campo(lote, 34, 40),
              "1234560"
              "0000000000000"
              "01234"
              "0"
              "123456"
              "0000000"
              "0");
    EXPECT_EQ(campo(lote, 74, 30), "COBRANTEX COMERCIO LTDA       ");
    EXPECT_EQ(campo(lote, 104, 80), std::string(80, ' '));
    // The remittance number reappears here in 8 digits (00000007), with the recording date
    // 14122026.
    EXPECT_EQ(campo(lote, 184, 57),
              "00000007"
              "14122026"
              "00000000" +
                  std::string(33, ' '));

    const std::string& p = a.linhas[2];
    EXPECT_EQ(campo(p, 1, 17), "1040001300001P 01");
    EXPECT_EQ(campo(p, 18, 45),
              "01234"
              "0"
              "1234560"
              "0000000000"
              "24"
              "000000000000123"
              "112"
              "20");
    EXPECT_EQ(campo(p, 63, 15), "NF1234/01      ");
    // The due date becomes DDMMYYYY and the value 15 digits in cents, 150075 for 1,500.75.
    EXPECT_EQ(campo(p, 78, 31),
              "15012027"
              "000000000150075"
              "00000"
              "0"
              "02");
    EXPECT_EQ(campo(p, 109, 9), "A14122026");
    EXPECT_EQ(campo(p, 118, 24),
              "1"
              "16012027"
              "000000000000050");
    EXPECT_EQ(campo(p, 142, 24),
              "1"
              "10012027"
              "000000000001500");
    EXPECT_EQ(campo(p, 166, 30),
              "000000000000000"
              "000000000000525");
    EXPECT_EQ(campo(p, 196, 25), "4411" + std::string(21, ' '));
    EXPECT_EQ(campo(p, 221, 20),
              "1"
              "05"
              "2"
              "000"
              "09"
              "0000000000"
              " ")
        << "protestar em 5 dias, não baixar";

    const std::string& q = a.linhas[3];
    EXPECT_EQ(campo(q, 1, 18), "1040001300002Q 012");
    EXPECT_EQ(campo(q, 19, 15), "012345678000195");
    EXPECT_EQ(campo(q, 34, 40), "Padaria S\xE3o Jo\xE3o Ltda                   ") << "o CNAB 240 não muda a caixa";
    // Unlike CNAB 400, which keeps "ACÁCIAS, 120", segment Q drops the comma as well as keeping
    // the case.
    EXPECT_EQ(campo(q, 74, 40),
              "Rua das Ac\xE1"
              "cias 120 Loja 2              ");
    EXPECT_EQ(campo(q, 129, 25), "29100000Vila Velha     ES");
    EXPECT_EQ(campo(q, 154, 16), "1000012345678909") << "avalista pessoa física, CPF só com dígitos";
    EXPECT_EQ(campo(q, 170, 40), "Jo\xE3o da Silva Avalista                  ");
    // Positions 210-212 depend on the layout version: blank at 050 and "000" at 107 (see
    // CodigoDeSeteDigitos).
    EXPECT_EQ(campo(q, 210, 31), std::string(31, ' ')) << "versão 050: 210-212 em branco";

    const std::string& r = a.linhas[4];
    EXPECT_EQ(campo(r, 1, 18), "1040001300003R 010");
    EXPECT_EQ(campo(r, 19, 47), std::string(47, '0'));
    EXPECT_EQ(campo(r, 66, 24),
              "2"
              "16012027"
              "000000000000200");
    EXPECT_EQ(campo(r, 90, 90), std::string(90, ' '));
    // Segment R ends with the payer's e-mail, left-aligned in 61 positions.
    EXPECT_EQ(campo(r, 180, 61), "financeiro@padaria.com.br" + std::string(36, ' '));

    // Three message lines: lines 1 and 2 in a type-2 segment, line 3 in a
    // type-3 one; both written and counted.
    const std::string& s2 = a.linhas[5];
    EXPECT_EQ(campo(s2, 1, 20), "1040001300004S 01200");
    EXPECT_EQ(campo(s2, 21, 140), "N\xE3o receber ap\xF3s 30 dias / Referente ao pedido 4411" + std::string(89, ' '));
    EXPECT_EQ(campo(s2, 161, 80), "00" + std::string(78, ' '));
    const std::string& s3 = a.linhas[6];
    EXPECT_EQ(campo(s3, 1, 18), "1040001300005S 013");
    EXPECT_EQ(campo(s3, 19, 40), "Obrigado pela prefer\xEAncia               ");
    EXPECT_EQ(campo(s3, 59, 182), std::string(182, ' '));

    const std::string& pMinimo = a.linhas[7];
    EXPECT_EQ(campo(pMinimo, 41, 22),
              "11"
              "000000000000002"
              "112"
              "20");
    EXPECT_EQ(campo(pMinimo, 110, 9),
              "00000000"
              "3")
        << "sem data do documento; sem juros: isento";
    EXPECT_EQ(campo(pMinimo, 221, 9), "300100009") << "não protestar, baixar";
    EXPECT_EQ(campo(a.linhas[9], 66, 24), std::string(24, '0')) << "sem multa: campos da multa zerados";

    const std::string& pDevolucao = a.linhas[10];
    EXPECT_EQ(campo(pDevolucao, 107, 2), "12") << "NP";
    EXPECT_EQ(campo(pDevolucao, 142, 24),
              "1"
              "00000000"
              "000000000000500")
        << "desconto sem data";
    EXPECT_EQ(campo(pDevolucao, 196, 25), "DUP-77" + std::string(19, ' ')) << "sem seu número: o documento";
    EXPECT_EQ(campo(pDevolucao, 221, 9), "300103009") << "baixar 30 dias após o vencimento";
    EXPECT_EQ(campo(a.linhas[11], 154, 16), "2011222333000181");
    EXPECT_EQ(campo(a.linhas[12], 66, 24),
              "1"
              "02032027"
              "000000000000300")
        << "multa fixa, dia seguinte ao vencimento";
    EXPECT_EQ(campo(a.linhas[13], 18, 143), "200Pag\xE1vel em qualquer lot\xE9rica" + std::string(112, ' '));

    const std::string& trailerLote = a.linhas[14];
    EXPECT_EQ(campo(trailerLote, 1, 17), "10400015         ");
    // Fourteen records are the twelve segments plus the batch header and trailer. Three titles are
    // counted, and the total is the sum of their values in cents.
    EXPECT_EQ(campo(trailerLote, 18, 29),
              "000014"
              "000003"
              "00000000000176075")
        << "registros, títulos e total";
    EXPECT_EQ(campo(trailerLote, 47, 46), std::string(46, '0'));
    EXPECT_EQ(campo(trailerLote, 93, 148), std::string(148, ' '));
    // The file trailer counts one batch and 16 records, which is every line of the file, its own
    // included.
    EXPECT_EQ(a.linhas[15], "10499999         000001000016" + std::string(211, ' '));
}

TEST(CaixaRemessa240, HomologacaoMarcaOArquivoDeTeste) {
    Cenario c(c240);
    c.boleto.setHomologacao(true);
    c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
    // Homologation swaps the header's REMESSA-PRODUCAO (positions 192-211) for REMESSA-TESTE.
    EXPECT_EQ(campo(gerar(c).linhas[0], 192, 20), "REMESSA-TESTE       ");
}

// With the 7-digit layout versions the code fills 7 positions and the batch
// header's 6-digit field is zeros; segment Q 210-212 is "000".
TEST(CaixaRemessa240, CodigoDeSeteDigitos) {
    Cenario c(c240);
    c.boleto.Banco().setLayoutVersaoArquivo(107);
    c.boleto.Banco().setLayoutVersaoLote(67);
    c.boleto.Cedente().setCodigoCedente("1234567");
    c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
    const Arquivo a = gerar(c);
    EXPECT_EQ(campo(a.linhas[0], 59, 7), "1234567");
    EXPECT_EQ(campo(a.linhas[0], 164, 3), "107");
    EXPECT_EQ(campo(a.linhas[1], 14, 3), "067");
    EXPECT_EQ(campo(a.linhas[1], 34, 7), "1234567");
    // The batch header's 6-digit code field cannot hold the code, so it is zeros. The 7 digits go
    // at 34.
    EXPECT_EQ(campo(a.linhas[1], 60, 6), "000000");
    EXPECT_EQ(campo(a.linhas[2], 24, 7), "1234567");
    EXPECT_EQ(campo(a.linhas[3], 210, 3), "000");
}

// Versions left at 0 (not set, as the collection screen starts the engine)
// are written as the bank's 050 and 030, never "000".
TEST(CaixaRemessa240, VersoesNaoDefinidasSaoAsDoBanco) {
    Cenario c(c240);
    // Zero means unset. The writer substitutes 050 and 030, and segment Q 210-212 stays blank as
    // at version 050.
    c.boleto.Banco().setLayoutVersaoArquivo(0);
    c.boleto.Banco().setLayoutVersaoLote(0);
    c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
    const Arquivo a = gerar(c);
    EXPECT_EQ(campo(a.linhas[0], 164, 3), "050");
    EXPECT_EQ(campo(a.linhas[1], 14, 3), "030");
    EXPECT_EQ(campo(a.linhas[3], 210, 3), "   ");
}

TEST(CaixaRemessa240, MovimentosECodigoDeJuros) {
    struct Caso {
        TTipoOcorrencia tipo;
        const char* movimento;
    };
    for (const Caso& caso :
         {Caso{toRemessaRegistrar, "01"}, Caso{toRemessaBaixar, "02"}, Caso{toRemessaConcederAbatimento, "04"},
          Caso{toRemessaProtestar, "09"}, Caso{toRemessaDispensarJuros, "13"},
          Caso{toRemessaAlterarNomeEnderecoSacado, "31"}, Caso{toRemessaAlterarUsoEmpresa, "01"}}) {
        Cenario c(c240);
        TTitulo& t = c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
        t.OcorrenciaOriginal().setTipo(caso.tipo);
        t.setCodigoMora("2");
        const Arquivo a = gerar(c);
        // P, Q and R all carry the same movement code at 16-17. toRemessaAlterarUsoEmpresa writes
        // 01 here but 06 in CNAB 400.
        for (int i = 2; i <= 4; ++i) EXPECT_EQ(campo(a.linhas[i], 16, 2), caso.movimento) << caso.movimento;
        EXPECT_EQ(campo(a.linhas[2], 118, 1), "2") << "código de juros informado";
    }
}

// Five segments a title at most and five digits of sequence: a batch that
// would pass 99,999 records stops naming the title, and nothing is written.
TEST(CaixaRemessa240, LoteAlemDoSequencialERecusado) {
    Cenario c(c240);
    // The minimal titles take P, Q and R, three records each. 33,333 titles fill sequence 99,999
    // exactly, so the 33,334th title overflows, and it is named by its document number NF33334.
    for (int i = 1; i <= 33'334; ++i)
        c.titulo("SR", std::to_string(i), dia(2027, 1, 1), reais("1")).setNumeroDocumento("NF" + std::to_string(i));
    esperarRecusa(c, "NF33334");
}

// ---------------------------------------------------------------- both

// The emission code of each way of issuing the screen can choose
// ("Banco Emite", "Banco Nao Reemite", "Banco Reemite", "Cliente Emite").
// CNAB 400 has no code for reissuing: a boleto the bank reissues or not is
// one the bank issues and delivers, "11".
TEST(CaixaRemessa, CodigoDeEmissaoDeCadaRespEmissao) {
    struct Caso {
        TResponEmissao resposta;
        const char* cnab240;
        const char* cnab400;
    };
    for (const Caso& caso : {Caso{tbBancoEmite, "11", "11"}, Caso{tbBancoNaoReemite, "52", "11"},
                             Caso{tbBancoReemite, "41", "11"}, Caso{tbCliEmite, "20", "20"}}) {
        // Each case builds one scenario per layout, so both codes come from the same beneficiary
        // setting.
        Cenario c240(boleto::c240), c400(boleto::c400);
        for (Cenario* c : {&c240, &c400}) {
            c->boleto.Cedente().setResponEmissao(caso.resposta);
            c->titulo("SR", "1", dia(2027, 1, 1), reais("1"));
        }
        EXPECT_EQ(campo(gerar(c240).linhas[2], 61, 2), caso.cnab240) << caso.cnab240;
        EXPECT_EQ(campo(gerar(c400).linhas[1], 28, 2), caso.cnab400) << caso.cnab240;
    }
}

// Refused before anything is written, with the reason.
TEST(CaixaRemessa, RecusasAntesDeEscrever) {
    // Every refusal below is checked in both layouts, each with a fresh scenario.
    for (TLayoutRemessa layout : {c240, c400}) {
        {
            Cenario c(layout);
            c.boleto.Cedente().setCodigoCedente("7654321");
            c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
            // The default layout versions accept only the 6-digit code, so a 7-digit code is
            // refused with its digit count in the message.
            esperarRecusa(c, "\"7654321\" tem 7 dígitos");
        }
        {
            Cenario c(layout);
            c.boleto.Cedente().setResponEmissao(tbBancoPreEmite);
            c.titulo("SR", "1", dia(2027, 1, 1), reais("1")).setNumeroDocumento("PRE-1");
            esperarRecusa(c, "pré-emitido pelo banco");
        }
        {
            Cenario c(layout);
            c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
            // The first title, in wallet SR, is accepted. The second, in wallet CR, is refused and
            // named by its document number.
            c.titulo("CR", "2", dia(2027, 1, 1), reais("1")).setNumeroDocumento("CART-2");
            esperarRecusa(c, "CART-2");
        }
        {
            Cenario c(layout);
            c.boleto.Cedente().setAgencia("12A4");
            c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
            // Refused by the check every bank shares, before Caixa's records.
            esperarRecusa(c, "Agencia \"12A4\" deve conter apenas números");
        }
    }
    // A 5-digit agency passes the shared all-digits check. CNAB 400 still refuses it for having
    // more than 4 digits.
    Cenario c(c400);
    c.boleto.Cedente().setAgencia("91234");
    c.titulo("SR", "1", dia(2027, 1, 1), reais("1"));
    esperarRecusa(c, "mais de 4 dígitos");
}

}  // namespace
