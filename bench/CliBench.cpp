// The command-line tool as a user runs it: the whole cobrantex-boleto
// process on 100,000 Itaú titles, for `boletos`, `remessa` (and its
// `--verificar`) and `retorno`. Each iteration starts the real program with
// its output in a file; the counters give the sizes of input and output and
// the program's peak memory (the largest of all its runs), to compare with
// the goal of at most twice the larger file.
//   build-rel/bench/cli_bench --benchmark_repetitions=3
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RetornoItauGerado.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The folder is created once per process, on the first call. Every input and output file of these
// benchmarks lives here.
const fs::path& pasta() {
    static const fs::path p = [] {
        const fs::path d = fs::temp_directory_path() / "cobrantex-cli-bench";
        fs::create_directories(d);
        return d;
    }();
    return p;
}

// A run of `quantidade` Itaú titles of the usual shape (wallet 109,
// interest, fine, a company as payer), pretty-printed as a person or a
// program would hand it over.
fs::path execucaoItau(int quantidade, const char* layout) {
    // The file name carries the layout and the count, and an existing file is reused as it is. A
    // change to the JSON written below only shows after the old file is deleted.
    const fs::path caminho = pasta() / ("execucao-" + std::string(layout) + "-" + std::to_string(quantidade) + ".json");
    if (fs::exists(caminho)) return caminho;
    std::ofstream f(caminho, std::ios::binary);
    f << "{\n  \"Banco\": {\"Numero\": 341},\n  \"LayoutRemessa\": \"" << layout
      << "\",\n  \"NumeroRemessa\": 1,\n  \"NomeArqRemessa\": \"BENCH.REM\",\n"
         "  \"Cedente\": {\n    \"Nome\": \"Cobrantex Comércio Ltda\", \"TipoInscricao\": \"pJuridica\",\n"
         "    \"CNPJCPF\": \"11.222.333/0001-81\", \"Agencia\": \"0057\", \"Conta\": \"12345\", \"ContaDigito\": "
         "\"7\"\n"
         "  },\n  \"Titulos\": [\n";
    for (int i = 0; i < quantidade; ++i) {
        // Amounts use a decimal comma: 1,000 cents gives "10,00" and 1,005 gives "10,05", where
        // the extra "0" pads cents below 10.
        const int centavos = 1000 + i;
        // Days cycle 1-28 and months 1-12, so every date is valid. For example, i = 30 gives
        // 2027-02-03, whose 10 characters plus terminator fill the 11-byte buffer.
        const int dia = 1 + i % 28, mes = 1 + (i / 28) % 12;
        char vencimento[11];
        std::snprintf(vencimento, sizeof vencimento, "2027-%02d-%02d", mes, dia);
        f << "    {\n      \"Carteira\": \"109\",\n      \"NossoNumero\": \"" << i + 1
          << "\",\n      \"NumeroDocumento\": \"NF" << i + 1 << "\",\n      \"SeuNumero\": \"" << i + 1
          << "\",\n      \"Vencimento\": \"" << vencimento
          << "\",\n      \"DataDocumento\": \"2026-12-14\",\n      \"ValorDocumento\": \"" << centavos / 100 << ","
          << (centavos % 100 < 10 ? "0" : "") << centavos % 100
          << "\",\n      \"EspecieDoc\": \"DM\",\n      \"ValorMoraJuros\": \"0,05\",\n"
             "      \"PercentualMulta\": \"2\",\n      \"Sacado\": {\n        \"Pessoa\": \"pJuridica\",\n"
             "        \"NomeSacado\": \"Padaria São João Ltda\",\n        \"CNPJCPF\": \"12.345.678/0001-95\",\n"
             "        \"Logradouro\": \"Rua das Acácias\",\n        \"Numero\": \"120\",\n"
             "        \"Bairro\": \"Centro\",\n        \"Cidade\": \"Vila Velha\",\n        \"UF\": \"ES\",\n"
             "        \"CEP\": \"29100-000\"\n      }\n    }"
          << (i + 1 < quantidade ? ",\n" : "\n");
    }
    f << "  ]\n}\n";
    return caminho;
}

fs::path retornoItau(int quantidade) {
    const fs::path caminho = pasta() / ("retorno-" + std::to_string(quantidade) + ".ret");
    // Like the JSON run, the return file is only written when it is missing.
    if (!fs::exists(caminho)) std::ofstream(caminho, std::ios::binary) << itau_bench::retorno400(quantidade);
    return caminho;
}

// Runs the program with its standard output in `saida`; returns its status.
int executar(std::vector<std::string> argumentos, const fs::path& saida) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // Only descriptor 1 is redirected. It is truncated on each run, so the file holds only the
    // last run's output, while standard error stays on the benchmark's terminal.
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // argumentos is taken by value, so prepending the program path as argv[0] leaves the caller's
    // vector alone. The pointers pushed into argv stay valid while argumentos lives.
    argumentos.insert(argumentos.begin(), COBRANTEX_BOLETO_BIN);
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    int status = -1;
    // posix_spawn does no PATH search, so argv[0] must be a path to the program. If spawning
    // fails, status stays -1 and nothing is waited for.
    if (posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&acoes);
    // A run ended by a signal rather than by exit yields -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void medir(benchmark::State& state, const std::vector<std::string>& argumentos, const fs::path& entrada,
           const fs::path& saida, int statusEsperado = 0) {
    for (auto _ : state) {
        // Every iteration sends standard output to saida.txt, whatever `saida` names. A wrong
        // status stops the benchmark at once, before any counter is set.
        if (executar(argumentos, pasta() / "saida.txt") != statusEsperado) {
            state.SkipWithError("cobrantex-boleto falhou");
            return;
        }
    }
    rusage uso{};
    // RUSAGE_CHILDREN covers only children that have been waited for, which the waitpid in
    // executar ensures. Its ru_maxrss is the peak of the largest of those children.
    getrusage(RUSAGE_CHILDREN, &uso);
    const double mb = 1024.0 * 1024.0;
    state.counters["entrada_MB"] = static_cast<double>(fs::file_size(entrada)) / mb;
    state.counters["saida_MB"] = static_cast<double>(fs::file_size(saida)) / mb;
    // On Linux, ru_maxrss is in kilobytes, hence the factor 1024 before dividing by a mebibyte.
    state.counters["pico_MB"] = static_cast<double>(uso.ru_maxrss) * 1024.0 / mb;
    // Items are titles: iterations times the count given in Arg, e.g. 3 × 100,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CliBoletos(benchmark::State& state) {
    const fs::path execucao = execucaoItau(static_cast<int>(state.range(0)), "c400");
    // Here the output counter measures the program's standard output.
    medir(state, {"boletos", execucao.string()}, execucao, pasta() / "saida.txt");
}
BENCHMARK(BM_CliBoletos)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRemessa400(benchmark::State& state) {
    const fs::path execucao = execucaoItau(static_cast<int>(state.range(0)), "c400");
    // With -o, the remittance is written into the benchmark folder under the NomeArqRemessa the
    // JSON names, BENCH.REM, and that is the file the output counter measures. --hoje pins the
    // same date the JSON uses as DataDocumento.
    medir(state, {"remessa", execucao.string(), "-o", pasta().string(), "--sobrescrever", "--hoje", "2026-12-14"},
          execucao, pasta() / "BENCH.REM");
}
BENCHMARK(BM_CliRemessa400)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRemessaVerificar(benchmark::State& state) {
    const fs::path execucao = execucaoItau(static_cast<int>(state.range(0)), "c400");
    // With --verificar, the output measured is standard output.
    medir(state, {"remessa", execucao.string(), "--verificar"}, execucao, pasta() / "saida.txt");
}
BENCHMARK(BM_CliRemessaVerificar)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRetorno400(benchmark::State& state) {
    const fs::path retorno = retornoItau(static_cast<int>(state.range(0)));
    // --banco 341 matches the bank of the generated Itaú return.
    medir(state, {"retorno", retorno.string(), "--banco", "341"}, retorno, pasta() / "saida.txt");
}
BENCHMARK(BM_CliRetorno400)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
