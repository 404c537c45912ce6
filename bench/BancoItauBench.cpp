// The engine benchmarks with Itaú titles: bar code and digitable line per
// title, CNAB 400 and CNAB 240 remittances and a CNAB 400 return, at up to
// 100,000 titles (run under /usr/bin/time -v for the peak memory).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ItauCenario.h"
#include "RetornoItauGerado.h"
#include "boleto/Registro.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TCedente.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"

namespace {

using namespace boleto;

using itau_teste::dia;

// The test scenario of the Itaú layout (beneficiary 0057 / 12345-7, fixed
// clock) with titles of the usual shape.
struct MotorItau : itau_teste::Cenario {
    using Cenario::Cenario;

    // A title of the usual shape: wallet 109, interest, fine, payer.
    TTitulo& titulo(int i) {
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("109");
        t.setNossoNumero(std::to_string(i + 1));
        t.setNumeroDocumento("NF" + std::to_string(i + 1));
        t.setSeuNumero(std::to_string(i + 1));
        t.setVencimento(dia(2027, 1, 1).addDays(i % 365));
        t.setDataDocumento(dia(2026, 12, 14));
        t.setValorDocumento(Money::fromCents(1000 + i));
        t.setValorMoraJuros(Money::fromCents(5));
        t.setPercentualMulta(Money::fromReais(2));
        TSacado& s = t.Sacado();
        s.setPessoa(pJuridica);
        s.setNomeSacado("Padaria São João Ltda");
        s.setCNPJCPF("12.345.678/0001-95");
        s.setLogradouro("Rua das Acácias");
        s.setNumero("120");
        s.setBairro("Centro");
        s.setCEP("29100-000");
        s.setCidade("Vila Velha");
        s.setUF("ES");
        return t;
    }
};

void BM_ItauCodigoBarrasELinhaDigitavel(benchmark::State& state) {
    MotorItau m(c400);
    const TTitulo& t = m.titulo(0);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItauCodigoBarrasELinhaDigitavel);

void remessa(benchmark::State& state, TLayoutRemessa layout) {
    MotorItau m(layout);
    const int quantidade = static_cast<int>(state.range(0));
    for (int i = 0; i < quantidade; ++i) m.titulo(i);
    const auto dir = std::filesystem::temp_directory_path() / "cobrantex-bench-itau";
    std::filesystem::create_directories(dir);
    m.boleto.setDirArqRemessa(dir.string());
    m.boleto.setNomeArqRemessa("ITAU.REM");
    for (auto _ : state) benchmark::DoNotOptimize(m.boleto.GerarRemessa(1));
    state.SetItemsProcessed(state.iterations() * quantidade);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "ITAU.REM"));
    std::filesystem::remove_all(dir);
}

void BM_ItauRemessa400(benchmark::State& state) {
    remessa(state, c400);
}
BENCHMARK(BM_ItauRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Itaú writes three segments (P, Q, R) for each title registered, and a batch
// numbers its records with five digits: 33,333 titles is the largest CNAB 240
// file there is (100,000 titles are refused before anything is written).
void BM_ItauRemessa240(benchmark::State& state) {
    remessa(state, c240);
}
BENCHMARK(BM_ItauRemessa240)->Arg(10'000)->Arg(33'333)->Unit(benchmark::kMillisecond);

void BM_ItauRetorno400(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    MotorItau m(c400);
    const std::string arquivo = itau_bench::retorno400(quantidade);
    for (auto _ : state) {
        // The titles of the previous reading are freed outside the measure.
        state.PauseTiming();
        m.boleto.ListadeBoletos().Clear();
        state.ResumeTiming();
        std::istringstream entrada(arquivo);
        m.boleto.LerRetorno(&entrada);
        benchmark::DoNotOptimize(m.boleto.ListadeBoletos().Count());
    }
    state.SetItemsProcessed(state.iterations() * quantidade);
}
BENCHMARK(BM_ItauRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
