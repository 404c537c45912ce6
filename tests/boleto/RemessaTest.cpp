/*
 * Tests remittance generation through TBoleto::GerarRemessaStream and GerarRemessa. It uses a
 * Cenario fixture holding a configured engine and its titles, and checks each field of the CNAB
 * 400 and CNAB 240 output by 1-based position. linhasDe splits the output on CR LF, campo cuts a
 * field out of a line, and gerar runs a generation and returns its lines. Other cases cover
 * refusals that name the offending title, that generation leaves titles and beneficiary unchanged,
 * automatic file naming in a directory, and that a failed write leaves no file behind.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Cenario.h"
#include "DiretorioTemporario.h"
#include "boleto/EBoleto.h"
#include "boleto/TStringList.h"

namespace boleto {
namespace {

using teste::Cenario;
using teste::DiretorioTemporario;

// The lines of a composed remittance, without their CR LF (which are checked).
std::vector<std::string> linhasDe(const std::string& bytes) {
    // Bytes after the last CR LF are reported as a failure and then dropped.
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const auto fim = bytes.find("\r\n", inicio);
        EXPECT_NE(fim, std::string::npos) << "every line ends with CR LF";
        if (fim == std::string::npos) break;
        linhas.push_back(bytes.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

std::string campo(const std::string& linha, int posicao, int tamanho) {
    // Positions are 1-based, as the layouts number them. A position past the end of the line makes
    // substr throw std::out_of_range.
    return linha.substr(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(tamanho));
}

// numero is the remittance number written into the header, for example "0000007" at position 111
// in CNAB 400.
std::vector<std::string> gerar(TBoleto& boleto, int numero = 7) {
    std::ostringstream s;
    boleto.GerarRemessaStream(numero, s);
    return linhasDe(s.str());
}

// One title gives header, detail and trailer. Positions 395 to 400 of every record hold its
// sequence number.
TEST(Remessa400, CabecalhoGenericoPosicaoAPosicao) {
    Cenario c;
    c.titulo();
    const auto linhas = gerar(c.boleto);
    ASSERT_EQ(linhas.size(), 3u);
    const std::string& h = linhas[0];
    ASSERT_EQ(h.size(), 400u);
    EXPECT_EQ(campo(h, 1, 11), "01REMESSA01");
    EXPECT_EQ(campo(h, 12, 15), "COBRANCA       ");
    EXPECT_EQ(campo(h, 27, 20), "00000000000000004321");
    // The name is upper-cased except for é, ç and ã, which come out as single Windows-1252 bytes.
    EXPECT_EQ(campo(h, 47, 30), std::string("JOS\xE9 CONCEI\xE7\xE3O LTDA") + std::string(11, ' '))
        << "only a to z are upper-cased";
    EXPECT_EQ(campo(h, 77, 3), "389");
    EXPECT_EQ(campo(h, 80, 15), "BANCO TESTE    ");
    EXPECT_EQ(campo(h, 95, 6), "141226");
    EXPECT_EQ(campo(h, 101, 10), std::string(10, ' '));
    EXPECT_EQ(campo(h, 111, 7), "0000007");
    EXPECT_EQ(campo(h, 118, 277), std::string(277, ' '));
    EXPECT_EQ(campo(h, 395, 6), "000001");
}

// Ten titles give 12 lines. The trailer's sequence number equals the line count.
TEST(Remessa400, TrailerNumeraDepoisDeTodasAsLinhas) {
    Cenario c;
    for (int i = 0; i < 10; ++i) c.titulo(std::to_string(i + 1), "NF" + std::to_string(i));
    const auto linhas = gerar(c.boleto);
    ASSERT_EQ(linhas.size(), 12u);
    const std::string& t = linhas.back();
    EXPECT_EQ(campo(t, 1, 1), "9");
    EXPECT_EQ(campo(t, 2, 393), std::string(393, ' '));
    EXPECT_EQ(campo(t, 395, 6), "000012");
    // The expected value is built as (5 − digits) zeros, then "0", then the index. For index 12
    // that is "000" + "0" + "12" = "000012".
    for (std::size_t i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(campo(linhas[i], 395, 6),
                  std::string(5 - std::to_string(i + 1).size(), '0') + "0" + std::to_string(i + 1));
}

// The second title's single message line adds no record, so the lines are header, detail, type-2
// record, detail and trailer. The type-2 record holds the message from its second line on, at
// positions 2 and 82.
TEST(Remessa400, RegistroDeMensagemSoComDuasLinhasOuMais) {
    Cenario c;
    TTitulo& t = c.titulo("12345678");
    t.Mensagem() = {"primeira", "segunda linha", "terceira"};
    TTitulo& u = c.titulo("2", "NF2");
    u.Mensagem() = {"só uma"};
    const auto linhas = gerar(c.boleto);
    ASSERT_EQ(linhas.size(), 5u);
    const std::string& m = linhas[2];
    EXPECT_EQ(campo(m, 1, 1), "2");
    EXPECT_EQ(campo(m, 2, 13), "segunda linha");
    EXPECT_EQ(campo(m, 82, 8), "terceira");
    EXPECT_EQ(campo(m, 162, 160), std::string(160, ' '));
    EXPECT_EQ(campo(m, 322, 38), std::string(38, '0'));
    EXPECT_EQ(campo(m, 360, 7), std::string(7, ' '));
    EXPECT_EQ(campo(m, 367, 3), "109");
    EXPECT_EQ(campo(m, 370, 5), "01234");
    EXPECT_EQ(campo(m, 375, 7), "0012345");
    EXPECT_EQ(campo(m, 382, 1), "6");
    EXPECT_EQ(campo(m, 383, 11), "00012345678");
    EXPECT_EQ(campo(m, 394, 1), "9");
    EXPECT_EQ(campo(m, 395, 6), "000003");
    EXPECT_EQ(campo(linhas[3], 1, 1), "1") << "a single message line makes no record";
}

// "Ana\tMaria\r\nSilva" becomes "Ana Maria  Silva": the CR LF pair turns into two blanks, so the
// record count does not change.
TEST(Remessa400, AcentosEControles) {
    Cenario c;
    TTitulo& t = c.titulo();
    t.Sacado().setNomeSacado("Ana\tMaria\r\nSilva");
    std::vector<std::string> linhas = gerar(c.boleto);
    ASSERT_EQ(linhas.size(), 3u) << "a line break typed in a field never splits a record";
    EXPECT_EQ(campo(linhas[1], 235, 16), "Ana Maria  Silva");
    EXPECT_EQ(campo(linhas[1], 335, 9), "S\xE3o Paulo");

    // The accents are removed after upper-casing, which touches only a to z, so the accented
    // letters come out lower case, as in "JOSe CONCEIcaO".
    c.boleto.setRemoveAcentosArqRemessa(true);
    linhas = gerar(c.boleto);
    EXPECT_EQ(campo(linhas[0], 47, 14), "JOSe CONCEIcaO");
    EXPECT_EQ(campo(linhas[1], 335, 9), "Sao Paulo");
}

// In CNAB 240 one title gives file header, lot header, two detail segments, lot trailer and file
// trailer, six lines of 240 bytes. The remittance number 15 appears at position 158 of the file
// header and position 184 of the lot header.
TEST(Remessa240, CabecalhosGenericosPosicaoAPosicao) {
    Cenario c(c240);
    c.titulo();
    const auto linhas = gerar(c.boleto, 15);
    ASSERT_EQ(linhas.size(), 6u);
    for (const auto& l : linhas) ASSERT_EQ(l.size(), 240u);
    const std::string& a = linhas[0];
    EXPECT_EQ(campo(a, 1, 3), "389");
    EXPECT_EQ(campo(a, 4, 5), "00000");
    EXPECT_EQ(campo(a, 9, 9), std::string(9, ' '));
    EXPECT_EQ(campo(a, 18, 1), "2");
    EXPECT_EQ(campo(a, 19, 14), "11222333000181");
    EXPECT_EQ(campo(a, 33, 20), "00000000000000998877");
    EXPECT_EQ(campo(a, 53, 5), "01234");
    EXPECT_EQ(campo(a, 58, 1), "5");
    EXPECT_EQ(campo(a, 59, 12), "000000012345");
    EXPECT_EQ(campo(a, 71, 2), "6 ");
    EXPECT_EQ(campo(a, 73, 30), std::string("Jos\xE9 Concei\xE7\xE3o Ltda") + std::string(11, ' '));
    EXPECT_EQ(campo(a, 103, 30), "BANCO TESTE" + std::string(19, ' '));
    EXPECT_EQ(campo(a, 133, 10), std::string(10, ' '));
    EXPECT_EQ(campo(a, 143, 1), "1");
    EXPECT_EQ(campo(a, 144, 8), "14122026");
    EXPECT_EQ(campo(a, 152, 6), "102030");
    EXPECT_EQ(campo(a, 158, 6), "000015");
    EXPECT_EQ(campo(a, 164, 3), "040");
    EXPECT_EQ(campo(a, 167, 5), "00000");
    EXPECT_EQ(campo(a, 172, 69), std::string(20, ' ') + "REMESSA-PRODUCAO" + std::string(33, ' '));

    const std::string& l = linhas[1];
    EXPECT_EQ(campo(l, 1, 17), "38900011R01  030 ");
    EXPECT_EQ(campo(l, 18, 1), "2");
    EXPECT_EQ(campo(l, 19, 15), "011222333000181");
    EXPECT_EQ(campo(l, 34, 20), "00000000000000998877");
    EXPECT_EQ(campo(l, 54, 5), "01234");
    EXPECT_EQ(campo(l, 59, 1), "5");
    EXPECT_EQ(campo(l, 60, 12), "000000012345");
    EXPECT_EQ(campo(l, 72, 2), "6 ");
    EXPECT_EQ(campo(l, 104, 80), std::string(80, ' '));
    EXPECT_EQ(campo(l, 184, 8), "00000015");
    EXPECT_EQ(campo(l, 192, 8), "14122026");
    EXPECT_EQ(campo(l, 200, 8), "00000000");
    EXPECT_EQ(campo(l, 208, 33), std::string(33, ' '));
}

// Segments are numbered within the lot, so two titles give 00001 to 00004. The lot trailer counts
// 6 records (header, 4 segments, trailer) and 2 titles, and sums 150,00 + 0,99 = 150,99 as 17 cent
// digits. The file trailer counts 1 lot and all 8 records.
TEST(Remessa240, TrailersContamSegmentosTitulosEValor) {
    Cenario c(c240);
    c.titulo("1", "A");
    c.titulo("2", "B").setValorDocumento(*Money::parse("0.99"));
    const auto linhas = gerar(c.boleto);
    ASSERT_EQ(linhas.size(), 8u);
    EXPECT_EQ(campo(linhas[2], 9, 5), "00001");
    EXPECT_EQ(campo(linhas[5], 9, 5), "00004");
    const std::string& lote = linhas[6];
    EXPECT_EQ(campo(lote, 1, 17), "38900015         ");
    EXPECT_EQ(campo(lote, 18, 6), "000006");
    EXPECT_EQ(campo(lote, 24, 6), "000002");
    EXPECT_EQ(campo(lote, 30, 17), "00000000000015099");
    EXPECT_EQ(campo(lote, 47, 69), std::string(69, '0'));
    EXPECT_EQ(campo(lote, 116, 125), std::string(125, ' '));
    const std::string& arquivo = linhas[7];
    EXPECT_EQ(campo(arquivo, 1, 17), "38999999         ");
    EXPECT_EQ(campo(arquivo, 18, 6), "000001");
    EXPECT_EQ(campo(arquivo, 24, 6), "000008");
    EXPECT_EQ(campo(arquivo, 30, 6), "000000");
    EXPECT_EQ(campo(arquivo, 36, 205), std::string(205, ' '));
}

// An empty list is refused first. BRB then has neither layout, and the message names the layout
// that was tried.
TEST(Remessa, ListaVaziaEBancoSemLayout) {
    Cenario c;
    std::ostringstream s;
    try {
        c.boleto.GerarRemessaStream(1, s);
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_STREQ(e.what(), "Lista de Boletos está vazia");
    }
    c.boleto.Banco().setTipoCobranca(cobBRB);
    c.titulo();
    for (TLayoutRemessa layout : {c400, c240}) {
        c.boleto.setLayoutRemessa(layout);
        try {
            c.boleto.GerarRemessaStream(1, s);
            FAIL();
        } catch (const EBoleto& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Layout ") + (layout == c240 ? "CNAB240" : "CNAB400") +
                                                 " não suportado pelo banco BRB");
        }
    }
}

TEST(Remessa, EstouroDeCampoNomeiaOTitulo) {
    Cenario c;
    c.titulo("1", "NF1");
    c.titulo("2", "NF2").setValorDocumento(*Money::parse("123456789012.00"));
    std::ostringstream s;
    try {
        c.boleto.GerarRemessaStream(1, s);
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_STREQ(
            e.what(),
            "Título NF2: Campo ValorDocumento (posição 127, 13 dígitos) não comporta o valor 123.456.789.012,00");
    }
}

// Generation leaves the title fields as they were. Afterwards DigitoVerificadorAgenciaConta is
// still empty even with a two-character account digit set.
TEST(Remessa, TitulosNaoSaoAlterados) {
    Cenario c(c240);
    TTitulo& t = c.titulo();
    c.boleto.Cedente().setContaDigito("6X");
    const std::string antes = t.NossoNumero() + t.Carteira() + t.EspecieDoc() + t.Instrucao1();
    gerar(c.boleto);
    EXPECT_EQ(t.NossoNumero() + t.Carteira() + t.EspecieDoc() + t.Instrucao1(), antes);
    EXPECT_EQ(c.boleto.Cedente().DigitoVerificadorAgenciaConta(), "");
}

// The automatic name is "cb", four date digits, a two-digit index and ".rem", using the first free
// index. Files 01 and 02 exist, so 03 is chosen. Removing 01 makes it free again. With 01 to 99
// all present, generation throws.
TEST(RemessaArquivo, NomeAutomaticoReusaBuracosEParaNo99) {
    Cenario c;
    c.titulo();
    DiretorioTemporario dir;
    c.boleto.setDirArqRemessa(dir.str());
    teste::gravarArquivo(dir.caminho() / "cb141201.rem", "x");
    teste::gravarArquivo(dir.caminho() / "cb141202.rem", "x");
    const std::string nome = c.boleto.GerarRemessa(1);
    EXPECT_EQ(nome, (dir.caminho() / "cb141203.rem").string());
    const std::string bytes = teste::lerArquivo(nome);
    // Three records of 400 bytes, each followed by CR LF.
    EXPECT_EQ(bytes.size(), 3u * 402u);
    EXPECT_EQ(bytes.substr(400, 2), "\r\n");
    std::filesystem::remove(dir.caminho() / "cb141201.rem");
    EXPECT_EQ(c.boleto.GerarRemessa(2), (dir.caminho() / "cb141201.rem").string());
    for (int i = 1; i <= 99; ++i)
        teste::gravarArquivo(dir.caminho() / ("cb1412" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".rem"),
                             "x");
    EXPECT_THROW(c.boleto.GerarRemessa(3), EBoleto);
}

// The missing directory "novo/dir" is created even when generation then fails; is_empty would
// throw if it did not exist.
TEST(RemessaArquivo, FalhaNaoDeixaArquivoNemTemporario) {
    Cenario c;
    c.titulo().setValorDocumento(*Money::parse("123456789012.00"));
    DiretorioTemporario dir;
    c.boleto.setDirArqRemessa((dir.caminho() / "novo" / "dir").string());
    c.boleto.setNomeArqRemessa("REMESSA.REM");
    EXPECT_THROW(c.boleto.GerarRemessa(1), EBoleto);
    EXPECT_TRUE(std::filesystem::is_empty(dir.caminho() / "novo" / "dir"));

    // A failed generation keeps an existing file of the same name intact.
    teste::gravarArquivo(dir.caminho() / "novo" / "dir" / "REMESSA.REM", "anterior");
    EXPECT_THROW(c.boleto.GerarRemessa(1), EBoleto);
    EXPECT_EQ(teste::lerArquivo(dir.caminho() / "novo" / "dir" / "REMESSA.REM"), "anterior");

    // Once the value fits, the named file is written and it is the only file in the directory.
    c.boleto.ListadeBoletos()[0].setValorDocumento(Money::fromCents(100));
    const std::string nome = c.boleto.GerarRemessa(1);
    EXPECT_EQ(nome, (dir.caminho() / "novo" / "dir" / "REMESSA.REM").string());
    EXPECT_EQ(teste::lerArquivo(nome).size(), 3u * 402u);
    int arquivos = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.caminho() / "novo" / "dir"))
        ++arquivos;
    EXPECT_EQ(arquivos, 1) << "no temporary file is left behind";
}

// A path that names a regular file is refused as a directory, with the path after CR LF in the
// message.
TEST(RemessaArquivo, DiretorioInvalido) {
    Cenario c;
    c.titulo();
    DiretorioTemporario dir;
    teste::gravarArquivo(dir.caminho() / "arquivo", "x");
    c.boleto.setDirArqRemessa((dir.caminho() / "arquivo").string());
    try {
        c.boleto.GerarRemessa(1);
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_EQ(std::string(e.what()), "Diretório inválido:\r\n" + (dir.caminho() / "arquivo").string());
    }
}

}  // namespace
}  // namespace boleto
