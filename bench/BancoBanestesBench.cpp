// The engine benchmarks with Banestes titles: bar code (ASBACE key) and
// digitable line per title, the CNAB 400 remittance and the CNAB 400 return.
// The "Primeira" case reads once: run it alone
// (--benchmark_filter=BM_BanestesRetorno400Primeira) for the time of a fresh
// process, page faults of the new titles included.
#include <benchmark/benchmark.h>

#include <string>

#include "BancoBench.h"
#include "BanestesCenario.h"
#include "boleto/Registro.h"

namespace {

using namespace boleto;

using banestes_teste::dia;

// The test scenario of the Banestes layout (account 00000657331-5, modality 4,
// fixed clock) with titles of the usual shape.
struct MotorBanestes : banestes_teste::Cenario {
    using Cenario::Cenario;

    // A title with interest, a fine, a protest and a payer with address.
    TTitulo& titulo(int i) {
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("1");
        t.setNossoNumero(std::to_string(i + 1));
        t.setNumeroDocumento("NF" + std::to_string(i + 1));
        t.setSeuNumero(std::to_string(i + 1));
        t.setVencimento(dia(2027, 1, 1).addDays(i % 365));
        t.setDataDocumento(dia(2026, 12, 14));
        t.setValorDocumento(Money::fromCents(1000 + i));
        t.setValorMoraJuros(Money::fromCents(5));
        t.setPercentualMulta(Money::fromReais(2));
        t.setDiasDeProtesto(5);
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

void BM_BanestesCodigoBarrasELinhaDigitavel(benchmark::State& state) {
    MotorBanestes m;
    const TTitulo& t = m.titulo(0);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BanestesCodigoBarrasELinhaDigitavel);

void BM_BanestesRemessa400(benchmark::State& state) {
    MotorBanestes m;
    for (int i = 0; i < state.range(0); ++i) m.titulo(i);
    banco_bench::remessa(state, m.boleto, "BANESTES.REM");
}
BENCHMARK(BM_BanestesRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A CNAB 400 return of the beneficiary with settled titles.
std::string retorno400(int quantidade) {
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA       00006573315")
        .texto(47, 30, "TESTE QUALQUER LTDA")
        .fixo(77, "021BANESTES")
        .fixo(95, "150127")
        .numero(395, 6, 1, "Sequencial");
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro d(400);
        d.fixo(1, "1021122233300018100006573315")
            .texto(38, 25, std::to_string(i + 1))
            .numero(63, 8, i % 100'000'000, "NossoNumero")
            .fixo(83, "03")
            .fixo(108, "106150127")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .fixo(147, "150127021")
            .numero(156, 10, 1000 + i, "Valor")
            .fixo(174, "01")
            .numero(176, 13, 250, "Tarifa")
            .numero(215, 39, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Pago")
            .numero(267, 26, 0, "Zeros")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    t.fixo(1, "9").numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

void BM_BanestesRetorno400(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    const std::string arquivo = retorno400(quantidade);
    MotorBanestes m;
    m.boleto.setLeCedenteRetorno(true);
    banco_bench::retorno(state, m.boleto, arquivo, quantidade);
    if (m.boleto.ListadeBoletos().Count() != quantidade) state.SkipWithError("títulos lidos não conferem");
}
BENCHMARK(BM_BanestesRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BanestesRetorno400)
    ->Name("BM_BanestesRetorno400Primeira")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
