// The remittance written a title at a time: refusing to replace a file,
// removing what a killed run left behind, and the check that builds every
// title and collects every problem.
#include <gtest/gtest.h>

#include <filesystem>

#include "Cenario.h"
#include "DiretorioTemporario.h"
#include "boleto/EBoleto.h"
#include "boleto/EscritorRemessa.h"
#include "boleto/VerificacaoRemessa.h"

namespace boleto {
namespace {

using teste::Cenario;
using teste::DiretorioTemporario;
namespace fs = std::filesystem;

// Counts every entry in the folder, to show that no temporary file was left next to the refused
// one.
int arquivosEm(const fs::path& pasta) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta)) ++n;
    return n;
}

// Writing title by title with the same sequence number 7 must give, byte for byte, the file that
// GerarRemessa writes for the whole list.
TEST(GravacaoRemessa, TituloATituloDaOMesmoArquivoQueALista) {
    Cenario c;
    c.titulo("1", "NF1");
    c.titulo("2", "NF2");
    DiretorioTemporario dir;
    c.boleto.setDirArqRemessa(dir.str());
    c.boleto.setNomeArqRemessa("LISTA.REM");
    const std::string daLista = teste::lerArquivo(c.boleto.GerarRemessa(7));

    c.boleto.setNomeArqRemessa("PARTES.REM");
    GravacaoRemessa gravacao(c.boleto, 7);
    int i = 0;
    // The second argument is the title's position in the list, counted from 0.
    for (const auto& t : c.boleto.ListadeBoletos()) gravacao.Adicionar(*t, i++);
    EXPECT_EQ(teste::lerArquivo(gravacao.Concluir()), daLista);
}

TEST(GravacaoRemessa, NaoSubstituiArquivoExistenteQuandoPedido) {
    Cenario c;
    c.titulo();
    DiretorioTemporario dir;
    c.boleto.setDirArqRemessa(dir.str());
    c.boleto.setNomeArqRemessa("REMESSA.REM");
    teste::gravarArquivo(dir.caminho() / "REMESSA.REM", "enviada ontem");
    try {
        // The third argument, false, refuses to replace an existing file. The constructor throws
        // before any title is added.
        GravacaoRemessa gravacao(c.boleto, 1, false);
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_EQ(std::string(e.what()), "Já existe o arquivo de remessa:\r\n" +
                                             (dir.caminho() / "REMESSA.REM").string() +
                                             "\r\nEle pode já ter sido enviado ao banco; escolha outro nome ou "
                                             "confirme a substituição.");
    }
    // The refused run leaves the old file unchanged and leaves no temporary beside it.
    EXPECT_EQ(teste::lerArquivo(dir.caminho() / "REMESSA.REM"), "enviada ontem");
    EXPECT_EQ(arquivosEm(dir.caminho()), 1);
    // The engine's own call keeps replacing, as the collection screen expects.
    EXPECT_EQ(teste::lerArquivo(c.boleto.GerarRemessa(1)).size(), 3u * 402u);
}

TEST(GravacaoRemessa, RemoveTemporariosAbandonadosEPoupaOsOutros) {
    Cenario c;
    c.titulo();
    DiretorioTemporario dir;
    c.boleto.setDirArqRemessa(dir.str());
    c.boleto.setNomeArqRemessa("NOVA.REM");
    // Two leftovers have the form of a remittance name, a number and ".tmp", and they are removed.
    // A numbered temporary without ".rem" in its name, and one without a number, are spared.
    teste::gravarArquivo(dir.caminho() / "cb141201.rem.123456.tmp", "abandonado por um kill");
    teste::gravarArquivo(dir.caminho() / "ITAU.REM.9.tmp", "abandonado");
    teste::gravarArquivo(dir.caminho() / "notas.123.tmp", "de outro programa");
    teste::gravarArquivo(dir.caminho() / "cb141201.rem.tmp", "nome que não é nosso");
    {
        // A writer still running in this folder keeps its file.
        ArquivoAtomico emAndamento((dir.caminho() / "OUTRA.REM").string());
        // GerarRemessa runs the cleanup here, while the ArquivoAtomico is still open.
        c.boleto.GerarRemessa(1);
        int temporarios = 0;
        for (const auto& e : fs::directory_iterator(dir.caminho()))
            temporarios += e.path().filename().string().starts_with("OUTRA.REM.");
        // The running writer's temporary has the same form as the leftovers but survives the
        // cleanup.
        EXPECT_EQ(temporarios, 1);
    }
    EXPECT_FALSE(fs::exists(dir.caminho() / "cb141201.rem.123456.tmp"));
    EXPECT_FALSE(fs::exists(dir.caminho() / "ITAU.REM.9.tmp"));
    EXPECT_TRUE(fs::exists(dir.caminho() / "notas.123.tmp"));
    EXPECT_TRUE(fs::exists(dir.caminho() / "cb141201.rem.tmp"));
    EXPECT_TRUE(fs::exists(dir.caminho() / "NOVA.REM"));
}

TEST(VerificacaoRemessa, JuntaTodosOsProblemasSemGravarNada) {
    Cenario c;
    c.titulo("1", "NF1");
    // 123456789012 reais is 12345678901200 in cents: 14 digits, one more than the 13-digit field
    // at position 127. The same holds for 999999999999.
    c.titulo("2", "NF2").setValorDocumento(Money::fromReais(123456789012));
    c.titulo("3", "NF3");
    c.titulo("4", "NF4").setValorDocumento(Money::fromReais(999999999999));
    DiretorioTemporario dir;
    c.boleto.setDirArqRemessa(dir.str());
    // Builds every title without writing, so both problems are collected instead of stopping at
    // the first.
    const auto problemas = VerificacaoRemessa::VerificarLista(c.boleto, 1);
    ASSERT_EQ(problemas.size(), 2u);
    // indice is the position in the list counted from 0, so NF2, the second title, has index 1.
    EXPECT_EQ(problemas[0].indice, 1);
    EXPECT_EQ(problemas[0].titulo, "NF2");
    EXPECT_EQ(problemas[0].mensagem,
              "Campo ValorDocumento (posição 127, 13 dígitos) não comporta o valor 123.456.789.012,00");
    EXPECT_EQ(problemas[1].titulo, "NF4");
    // Nothing was written to the remittance folder.
    EXPECT_TRUE(fs::is_empty(dir.caminho()));
}

TEST(VerificacaoRemessa, ProblemasDoArquivoEAnotacoesDoChamador) {
    Cenario c;
    c.boleto.Cedente().setNome("");
    // The check used step by step: Anotar adds the caller's own problems, Verificar builds one
    // title, and Concluir returns everything collected.
    VerificacaoRemessa v(c.boleto, 1);
    v.Anotar(0, "NF1", "Tamanho Máximo do Nosso Número é: 8");
    v.Verificar(c.titulo(), 1);
    const auto problemas = v.Concluir();
    ASSERT_EQ(problemas.size(), 2u);
    // A problem of the file rather than of a title has index -1, and it comes before the
    // annotation made earlier.
    EXPECT_EQ(problemas[0].indice, -1);
    EXPECT_EQ(problemas[0].mensagem, "Nome do cedente não informado");
    EXPECT_EQ(problemas[1].titulo, "NF1");

    Cenario vazio;
    // An empty list yields a single problem rather than an empty result.
    const auto semTitulos = VerificacaoRemessa::VerificarLista(vazio.boleto, 1);
    ASSERT_EQ(semTitulos.size(), 1u);
    EXPECT_EQ(semTitulos[0].mensagem, "Lista de Boletos está vazia");
}

}  // namespace
}  // namespace boleto
