// Santander remittances, CNAB 400: the fixture run against a golden file, the
// key positions of every record asserted one by one, the file format
// (lengths, Windows-1252, CR LF), and the edge cases of the layout, each
// refused before anything is written where it cannot be sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "SantanderRodada.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace santander_teste;

namespace {

// Compares with the checked-in file; COBRANTEX_ATUALIZAR_GOLDEN=1 rewrites it
// (then read the diff before committing).
void conferirGolden(const std::string& bytes, const std::string& nome) {
    const std::string caminho = dados(nome);
    if (std::getenv("COBRANTEX_ATUALIZAR_GOLDEN")) std::ofstream(caminho, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, lerArquivo(caminho)) << "difere de " << caminho;
}

void conferirFormato(const Arquivo& a, std::size_t tamanho) {
    ASSERT_GE(a.bytes.size(), 2u);
    EXPECT_EQ(a.bytes.substr(a.bytes.size() - 2), "\r\n");
    std::size_t total = 0;
    for (const std::string& l : a.linhas) {
        EXPECT_EQ(l.size(), tamanho);
        EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
        total += l.size() + 2;
    }
    EXPECT_EQ(total, a.bytes.size()) << "há algo fora das linhas";
}

bool contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

// ---------------------------------------------------------------- CNAB 400

TEST(SantanderRemessa400, RodadaCompleta) {
    Cenario c(c400);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    conferirGolden(a.bytes, "remessa-400.rem");
    // header; detail + 3 messages; detail; detail; detail; detail + 7 messages; trailer
    ASSERT_EQ(a.linhas.size(), 17u);
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 26), "01REMESSA01COBRANCA       ");
    EXPECT_EQ(campo(h, 27, 20), kTransmissao400);
    EXPECT_EQ(campo(h, 47, 30), "COBRANTEX COMERCIO LTDA       ");
    EXPECT_EQ(campo(h, 77, 18), "033SANTANDER      ");
    EXPECT_EQ(campo(h, 95, 22), "141226" + std::string(16, '0'));
    EXPECT_EQ(campo(h, 117, 275), std::string(275, ' '));
    EXPECT_EQ(campo(h, 392, 3), "000");

    const std::string& d = a.linhas[1];
    EXPECT_EQ(campo(d, 1, 17), "10211222333000181");
    EXPECT_EQ(campo(d, 18, 20), kTransmissao400);
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01                ");
    EXPECT_EQ(campo(d, 63, 8), "00012343") << "últimos 7 dígitos do nosso número e o dígito";
    EXPECT_EQ(campo(d, 71, 6), "201226") << "data do abatimento";
    EXPECT_EQ(campo(d, 77, 25), " 4020000" + std::string(13, '0') + "    ") << "multa de 2%";
    EXPECT_EQ(campo(d, 102, 6), "160127");
    EXPECT_EQ(campo(d, 108, 3), "501") << "carteira 101 vai como 5, registro";
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    EXPECT_EQ(campo(d, 121, 6), "150127");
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
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA" + std::string(19, ' '));
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS 120" +
                  std::string(21, ' '))
        << "sem o complemento";
    EXPECT_EQ(campo(d, 315, 37), "CENTRO      29100000VILA VELHA     ES");
    EXPECT_EQ(campo(d, 352, 31), std::string(31, ' '));
    EXPECT_EQ(campo(d, 383, 12), "I25      05 ") << "conta, dígito e dias de protesto";

    for (int k = 0; k < 3; ++k) {
        const std::string& m = a.linhas[static_cast<std::size_t>(2 + k)];
        EXPECT_EQ(campo(m, 1, 49), "2" + std::string(16, ' ') + kTransmissao400 + std::string(10, ' ') + "01");
        EXPECT_EQ(campo(m, 383, 12), "I25" + std::string(9, ' '));
    }
    EXPECT_EQ(campo(a.linhas[2], 50, 50), "N\xE3O RECEBER AP\xF3S 30 DIAS" + std::string(26, ' '))
        << "só a-z em maiúsculas, ã e ó em um byte";
    EXPECT_EQ(campo(a.linhas[4], 50, 50), "OBRIGADO PELA PREFER\xEANCIA" + std::string(25, ' '));

    const std::string& minimo = a.linhas[5];
    EXPECT_EQ(campo(minimo, 63, 8), "00000027");
    EXPECT_EQ(campo(minimo, 71, 37), "000000 " + std::string(20, '0') + "    000000");
    EXPECT_EQ(campo(minimo, 108, 3), "501") << "carteira digitada como 5";
    EXPECT_EQ(campo(minimo, 140, 8), "03331632");
    EXPECT_EQ(campo(minimo, 148, 13), "01N0000000000") << "sem data do documento nem instruções";
    EXPECT_EQ(campo(minimo, 219, 16), "0100052998224725");
    EXPECT_EQ(campo(minimo, 327, 8), "01310100") << "CEP de 7 dígitos completado à esquerda";
    EXPECT_EQ(campo(minimo, 392, 2), "00");

    EXPECT_EQ(campo(a.linhas[6], 108, 3), "502") << "baixa";
    EXPECT_EQ(campo(a.linhas[6], 148, 2), "02") << "NP";
    EXPECT_EQ(campo(a.linhas[7], 108, 3), "506") << "alteração de vencimento";

    const std::string& r102 = a.linhas[8];
    EXPECT_EQ(campo(r102, 63, 8), "99999994");
    EXPECT_EQ(campo(r102, 108, 3), "401") << "carteira 102 vai como 4";
    EXPECT_EQ(campo(r102, 140, 8), "03300000") << "sem agência cobradora fora da carteira 5";
    EXPECT_EQ(campo(r102, 148, 2), "05") << "RC";
    EXPECT_EQ(campo(r102, 219, 2), "99") << "sacado de outro tipo";
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(campo(a.linhas[static_cast<std::size_t>(9 + k)], 50, 8), "LINHA " + std::to_string(k + 1) + " ");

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
    ASSERT_EQ(a.linhas.size(), 6u);
    EXPECT_EQ(campo(a.linhas[1], 395, 6), "000002");
    for (std::size_t i = 2; i <= 4; ++i) {
        EXPECT_EQ(a.linhas[i][0], '2');
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6));
    }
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
    for (const Caso& caso : {Caso{"", "", "0600"}, Caso{"00", "", "0006"}, Caso{"00", "02", "0006"},
                             Caso{"6", "", "0600"}, Caso{"02", "06", "0206"}, Caso{"07", "08", "0706"}}) {
        Cenario c(c400);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
        t.setInstrucao1(caso.instrucao1);
        t.setInstrucao2(caso.instrucao2);
        t.setDataProtesto(dia(2027, 1, 20));
        const std::string d = gerar(c).linhas[1];
        EXPECT_EQ(campo(d, 157, 4), caso.esperado) << caso.instrucao1 << "/" << caso.instrucao2;
        EXPECT_EQ(campo(d, 392, 2), "10");
        EXPECT_EQ(t.Instrucao1(), caso.instrucao1) << "o título não é alterado";
    }
    Cenario c(c400);
    TTitulo& t = c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
    t.setInstrucao1("02");
    EXPECT_EQ(campo(gerar(c).linhas[1], 157, 4), "0200") << "sem protesto, instruções como vieram";
    t.setDataProtesto(dia(2027, 5, 10));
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
    for (const Caso& caso : {Caso{"101", "531632"}, Caso{"5", "531632"}, Caso{"201", "600000"}, Caso{"6", "600000"},
                             Caso{"102", "400000"}, Caso{"4", "400000"}, Caso{"1", "100000"}, Caso{"7", "700000"}}) {
        Cenario c(c400);
        c.titulo(caso.carteira, "1", dia(2027, 1, 10), reais("100"));
        const std::string d = gerar(c).linhas[1];
        EXPECT_EQ(campo(d, 108, 1) + campo(d, 143, 5), caso.esperado) << caso.carteira;
    }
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
        c.titulo("101", "12345678", dia(2027, 1, 10), reais("100")).setNumeroDocumento("DOC-NN");
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, "Título DOC-NN")) << erro;
        EXPECT_TRUE(contem(erro, "NossoNumero")) << erro;
    }
    {
        Cenario c(c400);
        c.titulo("101", "000001234567", dia(2027, 1, 10), reais("100"));
        EXPECT_EQ(campo(gerar(c).linhas[1], 63, 8), "12345679") << "zeros à esquerda não contam";
    }
    {
        Cenario c(c400);
        TTitulo& t = c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
        t.setPercentualMulta(reais("30"));
        t.setMultaValorFixo(true);
        EXPECT_TRUE(contem(recusa(c), "valor fixo")) << "multa em reais não vai como percentual";
    }
    {
        Cenario c(c400);
        c.titulo("101", "1", dia(2027, 1, 10), reais("100")).setEspecieDoc("DMI");
        EXPECT_TRUE(contem(recusa(c), "DMI"));
    }
    for (const char* transmissao : {"", "0", "316307401949013002861", "3163074019490130028A"}) {
        Cenario c(c400);
        c.boleto.Cedente().setCodigoTransmissao(transmissao);
        c.titulo("101", "1", dia(2027, 1, 10), reais("100"));
        EXPECT_TRUE(contem(recusa(c), "código de transmissão")) << transmissao;
    }
}

TEST(SantanderRemessa400, EspecieDoDocumento) {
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

// ---------------------------------------------------------------- both

// Santander's records have no place for who issues the boleto: every choice of the collection screen
// gives the same file.
TEST(SantanderRemessa, ResponsavelPelaEmissaoNaoMudaOArquivo) {
    for (TLayoutRemessa layout : {c400}) {
        std::string primeiro;
        for (TResponEmissao resp : {tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite}) {
            Cenario c(layout);
            c.boleto.Cedente().setResponEmissao(resp);
            preencherRodada(c);
            const std::string bytes = gerar(c).bytes;
            if (primeiro.empty()) primeiro = bytes;
            EXPECT_EQ(bytes, primeiro) << "layout " << layout << ", emissão " << resp;
        }
    }
}

// A remittance refused by one title writes no file at all.
TEST(SantanderRemessa, RecusaNaoGravaArquivo) {
    for (TLayoutRemessa layout : {c400}) {
        Cenario c(layout);
        preencherRodada(c);
        c.boleto.ListadeBoletos()[4].setEspecieDoc("DP-X");
        const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "santander-recusa";
        std::filesystem::remove_all(pasta);
        c.boleto.setDirArqRemessa(pasta.string());
        c.boleto.setNomeArqRemessa("SANT.REM");
        EXPECT_THROW(c.boleto.GerarRemessa(1), EBoleto);
        EXPECT_TRUE(std::filesystem::is_empty(pasta)) << "layout " << layout;
        std::filesystem::remove_all(pasta);
    }
}

}  // namespace
