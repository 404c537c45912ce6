#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "boleto/TBoleto.h"

// What every bank's benchmarks share: the engine's remittance written to a
// temporary folder, and a return read from memory, counted per title.
namespace banco_bench {

// Writes the engine's titles as a remittance named `nome` on every iteration.
inline void remessa(benchmark::State& state, boleto::TBoleto& boleto, const std::string& nome) {
    const auto dir = std::filesystem::temp_directory_path() / ("cobrantex-bench-" + nome);
    std::filesystem::create_directories(dir);
    boleto.setDirArqRemessa(dir.string());
    boleto.setNomeArqRemessa(nome);
    for (auto _ : state) benchmark::DoNotOptimize(boleto.GerarRemessa(1));
    state.SetItemsProcessed(state.iterations() * boleto.ListadeBoletos().Count());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / nome));
    std::filesystem::remove_all(dir);
}

// Reads the return file's bytes on every iteration; the titles of the
// previous reading are freed outside the measure.
inline void retorno(benchmark::State& state, boleto::TBoleto& boleto, const std::string& arquivo, int quantidade) {
    for (auto _ : state) {
        state.PauseTiming();
        boleto.ListadeBoletos().Clear();
        state.ResumeTiming();
        std::istringstream entrada(arquivo);
        boleto.LerRetorno(&entrada);
        benchmark::DoNotOptimize(boleto.ListadeBoletos().Count());
    }
    state.SetItemsProcessed(state.iterations() * quantidade);
}

}  // namespace banco_bench
