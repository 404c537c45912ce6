// The engine benchmarks with Sicoob titles: bar code and digitable line per
// title, CNAB 400 and CNAB 240 remittances, and CNAB 400 and CNAB 240 returns.
// The "Primeira" cases read once: run each alone
// (--benchmark_filter=BM_SicoobRetorno400Primeira) for the time of a fresh
// process, page faults of the new titles included.
#include <benchmark/benchmark.h>

#include <string>

#include "BancoBench.h"
#include "SicoobCenario.h"
#include "boleto/Registro.h"

namespace {

using namespace boleto;

using sicoob_teste::dia;

// The test scenario of the Sicoob layout (cooperative 3069-0, account
// 56732-9, code 5547, modality 01, fixed clock) with titles of the usual
// shape.
struct MotorSicoob : sicoob_teste::Cenario {
    using Cenario::Cenario;

    // Wallet 1, interest, fine, protest, payer; no message.
    TTitulo& titulo(int i) {
        // Each call appends a new title to the engine's list and fills it through the returned
        // reference, so calls for i = 0..n-1 leave n titles numbered 1..n in nosso número,
        // document and seu número.
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("1");
        t.setNossoNumero(std::to_string(i + 1));
        t.setNumeroDocumento("NF" + std::to_string(i + 1));
        t.setSeuNumero(std::to_string(i + 1));
        // Due dates cycle over 365 days: title 0 and title 365 share a due date.
        t.setVencimento(dia(2027, 1, 1).addDays(i % 365));
        t.setDataDocumento(dia(2026, 12, 14));
        // Values grow one cent a title: title 0 is 1,000 cents, title 99,999 is 100,999, so no two
        // titles of a run share a value.
        t.setValorDocumento(Money::fromCents(1000 + i));
        t.setValorMoraJuros(Money::fromCents(5));
        t.setPercentualMulta(Money::fromReais(2));
        t.setDiasDeProtesto(5);
        t.setInstrucao1("00");
        t.setInstrucao2("00");
        TSacado& s = t.Sacado();
        s.setPessoa(pJuridica);
        s.setNomeSacado("Padaria São João Ltda");
        s.setCNPJCPF("12.345.678/0001-95");
        s.setLogradouro("Rua das Acácias");
        s.setNumero("120");
        s.setBairro("Centro");
        s.setCEP("89805-052");
        s.setCidade("Chapecó");
        s.setUF("SC");
        return t;
    }
};

// One title built before the loop; each iteration rebuilds its bar code and then derives the
// digitable line from that code, so one item is one title through both steps.
void BM_SicoobCodigoBarrasELinhaDigitavel(benchmark::State& state) {
    MotorSicoob m(c400);
    const TTitulo& t = m.titulo(0);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SicoobCodigoBarrasELinhaDigitavel);

void BM_SicoobRemessa400(benchmark::State& state) {
    MotorSicoob m(c400);
    // The titles are in the engine before banco_bench::remessa receives it.
    for (int i = 0; i < state.range(0); ++i) m.titulo(i);
    banco_bench::remessa(state, m.boleto, "SICOOB400.REM");
}
BENCHMARK(BM_SicoobRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Four segments (P, Q, R, S) for every title and a batch numbered with five
// digits: 24,999 titles is the largest CNAB 240 file there is.
void BM_SicoobRemessa240(benchmark::State& state) {
    // Same titles as the CNAB 400 case; only the engine's layout differs.
    MotorSicoob m(c240);
    for (int i = 0; i < state.range(0); ++i) m.titulo(i);
    banco_bench::remessa(state, m.boleto, "SICOOB240.REM");
}
BENCHMARK(BM_SicoobRemessa240)->Arg(10'000)->Arg(24'999)->Unit(benchmark::kMillisecond);

// A CNAB 400 return of the beneficiary with paid titles.
std::string retorno400(int quantidade) {
    // The whole file is built in memory: a header, one detail per title and a trailer, each a
    // 400-column record ended by CR LF. Sequence numbers run header 1, details 2 to quantidade +
    // 1, trailer quantidade + 2: with 3 titles the details are 2, 3, 4 and the trailer 5.
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA       306900005547800567329")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "756BANCOOBCED")
        .fixo(95, "1512260000044")
        .fixo(395, "000001");
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro d(400);
        // Nosso número is (i + 1) % 10,000,000 * 10 in 12 digits (title 0 gives 10, title
        // 9,999,999 gives 0); the value 1000 + i, the one titulo(i) sets, is written both as the
        // title value and as the received amount.
        d.fixo(1, "10211222333000181306900005673290000000")
            .texto(38, 25, std::to_string(i + 1))
            .numero(63, 12, (i + 1) % 10'000'000 * 10, "NossoNumero")
            .fixo(75, "0100")
            .fixo(86, "000")
            .fixo(106, "20106151226")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .fixo(147, "100127")
            .numero(153, 13, 1000 + i, "Valor")
            .fixo(166, "75630690011612260000189")
            .numero(189, 65, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Recebido")
            .numero(267, 26, 0, "Zeros")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    t.fixo(1, "90275630690SICOOB").numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

// A CNAB 240 return with a T and a U for each paid title.
std::string retorno240(int quantidade) {
    // A file header, one batch header, a T and a U segment per title, a batch trailer and a file
    // trailer, each 240 columns ended by CR LF.
    std::string arquivo;
    Registro h(240);
    h.fixo(1, "75600000         211222333000181")
        .fixo(53, "0306900000000567329")
        .texto(73, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(143, "215122026083015000044081");
    arquivo += h.bytes() + "\r\n";
    Registro l(240);
    l.fixo(1, "75600011T01  040 2011222333000181");
    arquivo += l.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        // T takes sequence 2i + 1 and U 2i + 2: title 0 gets 1 and 2, title 1 gets 3 and 4, and at
        // 49,999 titles the last U is 99,998, still five digits.
        Registro t(240);
        t.fixo(1, "7560001300000T 0603069000000000567329")
            .numero(9, 5, 2 * i + 1, "Sequencial")
            .numero(38, 10, (i + 1) % 10'000'000 * 10, "NossoNumero")
            .fixo(48, "01014")
            .fixo(58, "1")
            .texto(59, 15, "NF" + std::to_string(i + 1))
            .fixo(74, "10012027")
            .numero(82, 15, 1000 + i, "Valor")
            .texto(106, 25, std::to_string(i + 1))
            .fixo(133, "2012345678000195")
            .texto(149, 40, "PADARIA SAO JOAO LTDA")
            .numero(189, 25, 250, "Tarifa")
            .fixo(214, "0400000000");
        arquivo += t.bytes() + "\r\n";
        Registro u(240);
        u.fixo(1, "7560001300000U 06")
            .numero(9, 5, 2 * i + 2, "Sequencial")
            .numero(18, 60, 0, "Zeros")
            .numero(78, 15, 1000 + i, "Pago")
            .numero(93, 15, 1000 + i, "Liquido")
            .numero(108, 30, 0, "Zeros")
            .fixo(138, "1512202616122026");
        arquivo += u.bytes() + "\r\n";
    }
    // The batch count, 2 * quantidade + 2, is the segments plus the batch header and trailer; the
    // file count adds two more: at 49,999 titles, 100,000 and 100,002.
    Registro tl(240);
    tl.fixo(1, "75600015").numero(18, 6, 2 * quantidade + 2, "Registros");
    arquivo += tl.bytes() + "\r\n";
    Registro ta(240);
    ta.fixo(1, "75699999").fixo(18, "000001").numero(24, 6, 2 * quantidade + 4, "Registros");
    arquivo += ta.bytes() + "\r\n";
    return arquivo;
}

// A CNAB 400 engine with no titles of its own reads both layouts; the count is checked after the
// measured runs, and a mismatch fails the benchmark with an error.
void retorno(benchmark::State& state, const std::string& arquivo, int quantidade) {
    MotorSicoob m(c400);
    banco_bench::retorno(state, m.boleto, arquivo, quantidade);
    if (m.boleto.ListadeBoletos().Count() != quantidade) state.SkipWithError("títulos lidos não conferem");
}

void BM_SicoobRetorno400(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    retorno(state, retorno400(quantidade), quantidade);
}
BENCHMARK(BM_SicoobRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// The same function under a second name with one iteration, so when run alone its single reading
// is the process's first.
BENCHMARK(BM_SicoobRetorno400)
    ->Name("BM_SicoobRetorno400Primeira")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Two segments a title: 49,999 titles fill a batch.
void BM_SicoobRetorno240(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    retorno(state, retorno240(quantidade), quantidade);
}
BENCHMARK(BM_SicoobRetorno240)->Arg(10'000)->Arg(49'999)->Unit(benchmark::kMillisecond);
// One reading of the fullest batch, under its own name for running alone.
BENCHMARK(BM_SicoobRetorno240)
    ->Name("BM_SicoobRetorno240Primeira")
    ->Arg(49'999)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
