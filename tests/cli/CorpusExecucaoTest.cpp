// Replays the fuzz corpus of the run-file reader: every file must end in an
// accepted run or a refusal, never in a crash or another exception.
#include <gtest/gtest.h>

#include <filesystem>

#include "DiretorioTemporario.h"
#include "ExecucaoNaoConfiavel.h"

namespace cobrantex::cli {
namespace {

namespace fs = std::filesystem;

TEST(CorpusExecucao, TodoArquivoDaUmResultadoOuUmaRecusa) {
    boleto::teste::RegistroBancoTeste registro;
    const fs::path corpus = fs::path(COBRANTEX_CORPUS_EXECUCAO);
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    int arquivos = 0, aceitos = 0;
    for (const auto& e : fs::recursive_directory_iterator(corpus)) {
        if (!e.is_regular_file()) continue;
        ++arquivos;
        SCOPED_TRACE(e.path().string());
        bool aceito = false;
        EXPECT_NO_THROW(aceito = teste::LerExecucaoNaoConfiavel(boleto::teste::lerArquivo(e.path())));
        aceitos += aceito;
    }
    EXPECT_GT(arquivos, 10);
    EXPECT_GT(aceitos, 0) << "the corpus keeps valid runs, so the fuzzer starts from them";
}

}  // namespace
}  // namespace cobrantex::cli
