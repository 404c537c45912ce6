// The engine benchmarks with HSBC titles: bar code and digitable line per
// title (CSB and CNR), the CNAB 400 remittance, and CNAB 400 and CNAB 240
// returns. The "Primeira" cases read once: run each alone
// (--benchmark_filter=BM_HSBCRetorno400Primeira) for the time of a fresh
// process, page faults of the new titles included.
#include <benchmark/benchmark.h>

#include <string>

#include "BancoBench.h"
#include "HSBCCenario.h"
#include "boleto/Registro.h"

namespace {

using namespace boleto;

using hsbc_teste::dia;

// The test scenario of the HSBC layout (agency 0123, account 45678-90,
// code 1234567, agreement 12345, fixed clock) with titles of the usual shape.
struct MotorHSBC : hsbc_teste::Cenario {
    using Cenario::Cenario;

    // A CSB title numbered as the collection screen does (a prefix and a
    // sequence, 10 digits), with interest, a fine by instruction 22, a protest and a
    // payer with address; or a CNR title.
    TTitulo& titulo(int i, const char* carteira = "CSB") {
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
        t.setNossoNumero(std::to_string(std::string(carteira) == "CSB" ? 1'234'500'000LL + i : i + 1LL));
        t.setNumeroDocumento("NF" + std::to_string(i + 1));
        t.setSeuNumero(std::to_string(i + 1));
        t.setVencimento(dia(2027, 1, 1).addDays(i % 365));
        t.setDataDocumento(dia(2026, 12, 14));
        t.setValorDocumento(Money::fromCents(1000 + i));
        t.setValorMoraJuros(Money::fromCents(5));
        t.setPercentualMulta(Money::fromReais(2));
        t.setInstrucao1("22");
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

void codigoBarras(benchmark::State& state, const char* carteira) {
    MotorHSBC m(c400);
    const TTitulo& t = m.titulo(0, carteira);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HSBCCodigoBarrasELinhaDigitavelCSB(benchmark::State& state) {
    codigoBarras(state, "CSB");
}
BENCHMARK(BM_HSBCCodigoBarrasELinhaDigitavelCSB);

void BM_HSBCCodigoBarrasELinhaDigitavelCNR(benchmark::State& state) {
    codigoBarras(state, "CNR");
}
BENCHMARK(BM_HSBCCodigoBarrasELinhaDigitavelCNR);

void BM_HSBCRemessa400(benchmark::State& state) {
    MotorHSBC m(c400);
    for (int i = 0; i < state.range(0); ++i) m.titulo(i);
    banco_bench::remessa(state, m.boleto, "HSBC.REM");
}
BENCHMARK(BM_HSBCRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A CNAB 400 return of the beneficiary (CSB) with settled titles.
std::string retorno400(int quantidade) {
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA       001235501234567890")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "399HSBC")
        .fixo(95, "151226")
        .fixo(109, "00001234567161226")
        .fixo(389, "00043 000001");
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro d(400);
        d.fixo(1, "10211222333000181")
            .texto(38, 25, std::to_string(i + 1))
            .fixo(108, "106151226")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .numero(127, 11, 12345000000 + i % 100'000, "NossoNumero")
            .fixo(147, "100127")
            .numero(153, 13, 1000 + i, "Valor")
            .numero(176, 13, 250, "Tarifa")
            .numero(228, 26, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Recebido")
            .numero(267, 13, 0, "Juros")
            .fixo(319, "00")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    t.fixo(1, "9").numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

// A CNAB 240 return with a T and a U for each settled title.
std::string retorno240(int quantidade) {
    std::string arquivo;
    Registro h(240);
    h.fixo(1, "39900000")
        .fixo(18, "211222333000181")
        .fixo(53, "0012300000004567890")
        .texto(73, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(143, "215122026")
        .fixo(158, "000043084");
    arquivo += h.bytes() + "\r\n";
    Registro l(240);
    l.fixo(1, "39900011T01  044 2011222333000181").fixo(200, "16122026");
    arquivo += l.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro t(240);
        t.fixo(1, "399000130")
            .numero(9, 5, 2 * i + 1, "Sequencial")
            .fixo(14, "T 06")
            .numero(38, 13, 12345000000 + i % 100'000, "NossoNumero")
            .fixo(58, "1")
            .texto(59, 15, "NF" + std::to_string(i + 1))
            .fixo(74, "10012027")
            .numero(82, 15, 1000 + i, "Valor")
            .fixo(97, "39900123")
            .numero(199, 15, 250, "Tarifa")
            .fixo(214, "00");
        arquivo += t.bytes() + "\r\n";
        Registro u(240);
        u.fixo(1, "399000130")
            .numero(9, 5, 2 * i + 2, "Sequencial")
            .fixo(14, "U 06")
            .numero(18, 60, 0, "Zeros")
            .numero(78, 15, 1000 + i, "Pago")
            .numero(93, 15, 750 + i, "Creditado")
            .numero(108, 30, 0, "Zeros")
            .fixo(138, "1512202616122026");
        arquivo += u.bytes() + "\r\n";
    }
    Registro tl(240);
    tl.fixo(1, "39900015").numero(18, 6, 2 * quantidade + 2, "Registros");
    arquivo += tl.bytes() + "\r\n";
    Registro ta(240);
    ta.fixo(1, "39999999").fixo(18, "000001").numero(24, 6, 2 * quantidade + 4, "Registros");
    arquivo += ta.bytes() + "\r\n";
    return arquivo;
}

void retorno(benchmark::State& state, const std::string& arquivo, int quantidade) {
    MotorHSBC m(c400);
    m.boleto.setLeCedenteRetorno(true);
    banco_bench::retorno(state, m.boleto, arquivo, quantidade);
    if (m.boleto.ListadeBoletos().Count() != quantidade) state.SkipWithError("títulos lidos não conferem");
}

void BM_HSBCRetorno400(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    retorno(state, retorno400(quantidade), quantidade);
}
BENCHMARK(BM_HSBCRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HSBCRetorno400)
    ->Name("BM_HSBCRetorno400Primeira")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Two segments a title: 49,999 titles fill a batch.
void BM_HSBCRetorno240(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    retorno(state, retorno240(quantidade), quantidade);
}
BENCHMARK(BM_HSBCRetorno240)->Arg(10'000)->Arg(49'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HSBCRetorno240)
    ->Name("BM_HSBCRetorno240Primeira")
    ->Arg(49'999)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
