// Sicoob CNAB 400 remittances: the fixture run against a golden file, the key
// positions of every record asserted one by one, the file format (lengths,
// Windows-1252, CR LF), and the edge cases of the layout, each refused before
// anything is written where it cannot be sent.
#include <gtest/gtest.h>

#include "ConferenciasTeste.h"
#include "SicoobRodada.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace sicoob_teste;

namespace {

using banco_teste::conferirFormato;

void conferirGolden(const std::string& bytes, const std::string& nome) {
    banco_teste::conferirGolden(bytes, dados(nome));
}

bool contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

// The first detail of a one-title remittance.
std::string detalhe400(Cenario& c) {
    return gerar(c).linhas.at(1);
}
// ---------------------------------------------------------------- CNAB 400

TEST(SicoobRemessa400, RodadaCompleta) {
    Cenario c(c400);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400.rem");
    ASSERT_EQ(a.linhas.size(), 7u) << "header, cinco detalhes, trailer";
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 19),
              "01REMESSA01COBRAN\xC7"
              "A")
        << "Ç em um byte";
    EXPECT_EQ(campo(h, 20, 27), "       30690000005547      ") << "cooperativa, dígito e código do cedente";
    EXPECT_EQ(campo(h, 47, 30), "       COBRANTEX COM\xE9RCIO LTDA") << "nome alinhado à direita";
    EXPECT_EQ(campo(h, 77, 18), "756BANCOOBCED     ");
    EXPECT_EQ(campo(h, 95, 13), "1412260000007") << "data e número da remessa";
    EXPECT_EQ(campo(h, 108, 287), std::string(287, ' '));

    const std::string& d = a.linhas[1];
    EXPECT_EQ(campo(d, 1, 37), "1021122233300018130690000567329000000");
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01                ");
    EXPECT_EQ(campo(d, 63, 12), "000000157595") << "nosso número e dígito";
    EXPECT_EQ(campo(d, 75, 2), "01") << "parcela 0 vai como 1";
    EXPECT_EQ(campo(d, 77, 29), "00       0000000000000000    ");
    EXPECT_EQ(campo(d, 106, 5), "20101") << "cedente emite, modalidade 01, registro";
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    EXPECT_EQ(campo(d, 121, 19), "1501270000000150075");
    EXPECT_EQ(campo(d, 140, 17), "75630690011141226") << "banco, cooperativa, DM, aceite, emissão";
    EXPECT_EQ(campo(d, 157, 4), "0000") << "as instruções \"00\" da tela";
    EXPECT_EQ(campo(d, 161, 12), "005000020000") << "juros e multa com quatro casas";
    EXPECT_EQ(campo(d, 173, 20),
              "2100127"
              "0000000001500")
        << "distribuição e desconto";
    EXPECT_EQ(campo(d, 193, 26), "9" + std::string(25, '0'));
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do sacado só com dígitos";
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA" + std::string(19, ' '));
    EXPECT_EQ(campo(d, 275, 37),
              "RUA DAS AC\xE1"
              "CIAS 120" +
                  std::string(18, ' '))
        << "sem o complemento";
    EXPECT_EQ(campo(d, 312, 40), "CENTRO         89805052CHAPEC\xF3        SC");
    EXPECT_EQ(campo(d, 352, 40), "N\xE3O RECEBER AP\xF3S 30 DIASREFERENTE AO PED") << "linhas juntas, cortadas em 40";
    EXPECT_EQ(campo(d, 392, 3), "05 ") << "dias de protesto";

    const std::string& minimo = a.linhas[2];
    EXPECT_EQ(campo(minimo, 63, 14), "00000000002002") << "número 2, dígito 0, parcela 2";
    EXPECT_EQ(campo(minimo, 148, 9), "010000000") << "DM, sem aceite nem data do documento";
    EXPECT_EQ(campo(minimo, 161, 19), "0000000000002000000") << "sem juros, multa nem desconto";
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 327, 8), "01310100") << "CEP só com dígitos";

    EXPECT_EQ(campo(a.linhas[3], 107, 14), "0102DUP-77    ") << "baixa";
    EXPECT_EQ(campo(a.linhas[3], 148, 2), "02") << "NP";
    EXPECT_EQ(campo(a.linhas[4], 107, 14), "0106DUP-78    ") << "alteração de vencimento";

    const std::string& mensal = a.linhas[5];
    EXPECT_EQ(campo(mensal, 63, 12), "000099999997");
    EXPECT_EQ(campo(mensal, 148, 2), "RC") << "espécie sem código vai como está";
    EXPECT_EQ(campo(mensal, 161, 6), "020000") << "taxa de 2% com quatro casas";
    EXPECT_EQ(campo(mensal, 352, 40), "LINHA UM COM QUARENTA CARACTERES EXATOS.");

    EXPECT_EQ(a.linhas[6], "9" + std::string(393, ' ') + "000007");
}

// Interest goes with four implied decimals in six positions: R$ 99,9999 a
// day is the largest; R$ 100,00 is refused naming the title, never written as
// R$ 0,00 or cut to its last digits.
TEST(SicoobRemessa400, JurosQueNaoCabemSaoRecusados) {
    Cenario c(c400);
    c.titulo("1", "1", dia(2027, 1, 10), reais("1000")).setValorMoraJuros(reais("99.9999"));
    EXPECT_EQ(campo(detalhe400(c), 161, 6), "999999");
    Cenario d(c400);
    TTitulo& t = d.titulo("1", "1", dia(2027, 1, 10), reais("1000"));
    t.setNumeroDocumento("DOC-J");
    t.setValorMoraJuros(reais("333.33"));
    const std::string erro = recusa(d);
    EXPECT_TRUE(contem(erro, "Título DOC-J")) << erro;
    EXPECT_TRUE(contem(erro, "ValorMoraJuros")) << erro;
    EXPECT_TRUE(contem(erro, "333,33")) << erro;
}

// Values the CNAB 400 detail cannot carry stop the remittance before anything
// is written.
TEST(SicoobRemessa400, ValoresQueNaoCabemSaoRecusados) {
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
        Cenario c(c400);
        TTitulo& t = c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
        t.setNumeroDocumento("DOC-X");
        caso.preparar(c, t);
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, caso.trecho)) << erro;
    }
    // Leading zeros of the account beyond its 8 positions are only zeros.
    Cenario c(c400);
    c.boleto.Cedente().setConta("000056732");
    c.titulo("1", "1", dia(2027, 1, 10), reais("100"));
    EXPECT_EQ(campo(detalhe400(c), 23, 8), "00056732");
}

}  // namespace
