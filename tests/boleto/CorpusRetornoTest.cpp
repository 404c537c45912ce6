// Replays the fuzz corpus of the return reader (and the bank files kept
// beside the project, when present): every file must end in a result or an
// EBoleto, never in a crash or another exception.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DiretorioTemporario.h"
#include "LeituraNaoConfiavel.h"

namespace boleto {
namespace {

namespace fs = std::filesystem;

int reproduzir(const fs::path& pasta) {
    int arquivos = 0;
    for (const auto& e : fs::recursive_directory_iterator(pasta)) {
        if (!e.is_regular_file()) continue;
        ++arquivos;
        SCOPED_TRACE(e.path().string());
        EXPECT_NO_THROW(teste::LerRetornoNaoConfiavel(teste::lerArquivo(e.path())));
    }
    return arquivos;
}

TEST(CorpusRetorno, TodoArquivoDaUmResultadoOuUmErroDoMotor) {
    teste::RegistroBancoTeste registro;
    const fs::path corpus = fs::path(COBRANTEX_CORPUS_RETORNO);
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    EXPECT_GT(reproduzir(corpus), 10);
}

TEST(CorpusRetorno, ArquivosDeBancosReais) {
    const char* fixtures = std::getenv("COBRANTEX_FIXTURES");
    if (!fixtures || !fs::is_directory(fixtures)) {
        const char* ci = std::getenv("CI");
        if (ci && std::string(ci) == "true") FAIL() << "pasta de arquivos reais dos bancos não encontrada";
        GTEST_SKIP() << "sem a pasta de arquivos de bancos";
    }
    teste::RegistroBancoTeste registro;
    EXPECT_GT(reproduzir(fixtures), 0);
}

// The damaged copies of the valid files in the corpus are refused whole.
TEST(CorpusRetorno, ArquivosDanificadosSaoRecusados) {
    teste::RegistroBancoTeste registro;
    const char* danos[] = {"400-linha-apagada.ret",      "400-linha-repetida.ret",     "400-linhas-trocadas.ret",
                           "400-coluna-perdida.ret",     "400-dois-arquivos.ret",      "400-data-invalida.ret",
                           "240-segmento-t-apagado.ret", "240-segmentos-trocados.ret", "240-dois-arquivos.ret",
                           "240-trailer-lote-mudado.ret"};
    for (const char* nome : danos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(teste::LerRetornoNaoConfiavel(teste::lerArquivo(fs::path(COBRANTEX_CORPUS_RETORNO) / nome)), 0);
    }
}

TEST(CorpusRetorno, ArquivoValidoDoCorpusELido) {
    teste::RegistroBancoTeste registro;
    const std::string bytes = teste::lerArquivo(fs::path(COBRANTEX_CORPUS_RETORNO) / "400-valido.ret");
    EXPECT_EQ(teste::LerRetornoNaoConfiavel(bytes), 2);
    EXPECT_EQ(
        teste::LerRetornoNaoConfiavel(teste::lerArquivo(fs::path(COBRANTEX_CORPUS_RETORNO) / "240-bem-formado.ret")),
        2);
}

}  // namespace
}  // namespace boleto
