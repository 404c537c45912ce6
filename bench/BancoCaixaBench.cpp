// The engine benchmarks with Caixa titles: bar code and digitable line per
// title, CNAB 400 and CNAB 240 remittances and CNAB 400 and 240 returns, at
// up to 100,000 titles (run a return case alone for a fresh process, under
// /usr/bin/time -v for the peak memory).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "CaixaCenario.h"
#include "boleto/Registro.h"
#include "boleto/Texto.h"

namespace {

using namespace boleto;

using caixa_teste::dia;

// The test scenario of the Caixa layout (agency 1234-0, beneficiary code
// 123456, fixed clock) with titles of the usual shape.
struct MotorCaixa : caixa_teste::Cenario {
    using Cenario::Cenario;

    // A title of the usual shape: wallet SR sent by the beneficiary,
    // interest, fine, payer with address.
    TTitulo& titulo(int i) {
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("SR");
        t.setCarteiraEnvio(tceCedente);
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

void BM_CaixaCodigoBarrasELinhaDigitavel(benchmark::State& state) {
    MotorCaixa m(c400);
    const TTitulo& t = m.titulo(0);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaixaCodigoBarrasELinhaDigitavel);

void remessa(benchmark::State& state, TLayoutRemessa layout) {
    MotorCaixa m(layout);
    const int quantidade = static_cast<int>(state.range(0));
    for (int i = 0; i < quantidade; ++i) m.titulo(i);
    const auto dir = std::filesystem::temp_directory_path() / "cobrantex-bench-caixa";
    std::filesystem::create_directories(dir);
    m.boleto.setDirArqRemessa(dir.string());
    m.boleto.setNomeArqRemessa("CAIXA.REM");
    for (auto _ : state) benchmark::DoNotOptimize(m.boleto.GerarRemessa(1));
    state.SetItemsProcessed(state.iterations() * quantidade);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "CAIXA.REM"));
    std::filesystem::remove_all(dir);
}

void BM_CaixaRemessa400(benchmark::State& state) {
    remessa(state, c400);
}
BENCHMARK(BM_CaixaRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Three segments (P, Q, R) a title without a message and five digits of batch
// sequence: 33,333 titles is the largest CNAB 240 file.
void BM_CaixaRemessa240(benchmark::State& state) {
    remessa(state, c240);
}
BENCHMARK(BM_CaixaRemessa240)->Arg(10'000)->Arg(33'333)->Unit(benchmark::kMillisecond);

// A CNAB 400 return of the beneficiary with paid titles.
std::string retorno400(int quantidade) {
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA")
        .fixo(27, "12341234560")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "104C ECON FEDERAL")
        .fixo(95, "151226")
        .fixo(390, "00042000001");
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro d(400);
        d.fixo(1, "1021122233300018112341234562000")
            .textoDireita(32, 25, std::to_string(i + 1))
            .fixo(57, "24")
            .numero(59, 15, i + 1, "NossoNumero")
            .fixo(107, "0121151226")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .fixo(147, "100127")
            .numero(153, 13, 1000 + i, "Valor")
            .fixo(166, "10401234")
            .numero(176, 13, 250, "Tarifa")
            .numero(189, 65, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Recebido")
            .numero(267, 26, 0, "Zeros")
            .fixo(294, "171226")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    t.fixo(1, "9").numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

// A CNAB 240 return of the same beneficiary: one T and one U a title.
std::string retorno240(int quantidade) {
    std::string arquivo;
    Registro h(240);
    h.fixo(1, "10400000")
        .fixo(18, "211222333000181")
        .numero(33, 20, 0, "Zeros")
        .fixo(53, "0123401234560")
        .texto(73, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(143, "215122026013000000042050");
    arquivo += h.bytes() + "\r\n";
    Registro l(240);
    l.fixo(1, "10400011T0100030 2011222333000181").fixo(192, "1512202616122026");
    arquivo += l.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro t(240);
        t.fixo(1, "104000130")
            .numero(9, 5, 2 * i + 1, "Sequencial")
            .fixo(14, "T 06000000123456")
            .fixo(40, "24")
            .numero(42, 15, i + 1, "NossoNumero")
            .texto(59, 11, "NF" + std::to_string(i + 1))
            .fixo(74, "10012027")
            .numero(82, 15, 1000 + i, "Valor")
            .fixo(97, "10401234")
            .texto(106, 25, std::to_string(i + 1))
            .numero(199, 15, 250, "Tarifa")
            .fixo(214, "0201");
        arquivo += t.bytes() + "\r\n";
        Registro u(240);
        u.fixo(1, "104000130")
            .numero(9, 5, 2 * i + 2, "Sequencial")
            .fixo(14, "U 06")
            .numero(18, 60, 0, "Zeros")
            .numero(78, 15, 1000 + i, "Pago")
            .numero(93, 15, 1000 + i, "Recebido")
            .numero(108, 30, 0, "Zeros")
            .fixo(138, "1512202617122026");
        arquivo += u.bytes() + "\r\n";
    }
    Registro tl(240);
    tl.fixo(1, "10400015").numero(18, 6, 2 * quantidade + 2, "Registros");
    arquivo += tl.bytes() + "\r\n";
    Registro ta(240);
    ta.fixo(1, "10499999").fixo(18, "000001").numero(24, 6, 2 * quantidade + 4, "Registros");
    arquivo += ta.bytes() + "\r\n";
    return arquivo;
}

void retorno(benchmark::State& state, const std::string& arquivo) {
    MotorCaixa m(c400);
    for (auto _ : state) {
        // The titles of the previous reading are freed outside the measure.
        state.PauseTiming();
        m.boleto.ListadeBoletos().Clear();
        state.ResumeTiming();
        std::istringstream entrada(arquivo);
        m.boleto.LerRetorno(&entrada);
        benchmark::DoNotOptimize(m.boleto.ListadeBoletos().Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CaixaRetorno400(benchmark::State& state) {
    retorno(state, retorno400(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CaixaRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// 49,999 titles (two segments each) is the largest CNAB 240 batch.
void BM_CaixaRetorno240(benchmark::State& state) {
    retorno(state, retorno240(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CaixaRetorno240)->Arg(10'000)->Arg(49'999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
