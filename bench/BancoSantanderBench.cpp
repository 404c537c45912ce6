// The engine benchmarks with Santander titles: bar code and digitable line per
// title, CNAB 400 and CNAB 240 remittances, and CNAB 400 and CNAB 240 returns.
// The "Primeira" cases read once: run each alone
// (--benchmark_filter=BM_SantanderRetorno400Primeira) for the time of a fresh
// process, page faults of the new titles included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "SantanderCenario.h"
#include "boleto/Registro.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TCedente.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"

namespace {

using namespace boleto;

using santander_teste::dia;

// The test scenario of the Santander layout (beneficiary 3163-2 /
// 13002862-5, code 7401949, fixed clock) with titles of the usual shape.
struct MotorSantander : santander_teste::Cenario {
    using Cenario::Cenario;

    // A title of the usual shape: wallet 101, interest, fine, protest,
    // payer, a message of two lines.
    TTitulo& titulo(int i) {
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("101");
        t.setNossoNumero(std::to_string(i + 1));
        t.setNumeroDocumento("NF" + std::to_string(i + 1));
        t.setSeuNumero(std::to_string(i + 1));
        t.setVencimento(dia(2027, 1, 1).addDays(i % 365));
        t.setDataDocumento(dia(2026, 12, 14));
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
        s.setCEP("29100-000");
        s.setCidade("Vila Velha");
        s.setUF("ES");
        t.Mensagem() = {"Não receber após 30 dias", "Obrigado pela preferência"};
        return t;
    }
};

void BM_SantanderCodigoBarrasELinhaDigitavel(benchmark::State& state) {
    MotorSantander m(c400);
    const TTitulo& t = m.titulo(0);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SantanderCodigoBarrasELinhaDigitavel);

// Titles without messages, as the other banks' remittance benchmarks: one
// detail record a title in CNAB 400, four segments in CNAB 240.
void remessa(benchmark::State& state, TLayoutRemessa layout) {
    MotorSantander m(layout);
    const int quantidade = static_cast<int>(state.range(0));
    for (int i = 0; i < quantidade; ++i) m.titulo(i).Mensagem().clear();
    const auto dir = std::filesystem::temp_directory_path() / "cobrantex-bench-santander";
    std::filesystem::create_directories(dir);
    m.boleto.setDirArqRemessa(dir.string());
    m.boleto.setNomeArqRemessa("SANTANDER.REM");
    for (auto _ : state) benchmark::DoNotOptimize(m.boleto.GerarRemessa(1));
    state.SetItemsProcessed(state.iterations() * quantidade);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "SANTANDER.REM"));
    std::filesystem::remove_all(dir);
}

void BM_SantanderRemessa400(benchmark::State& state) {
    remessa(state, c400);
}
BENCHMARK(BM_SantanderRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Four segments (P, Q, R, S) for each registration and a batch numbered with
// five digits: 24,999 titles is the largest CNAB 240 file there is.
void BM_SantanderRemessa240(benchmark::State& state) {
    remessa(state, c240);
}
BENCHMARK(BM_SantanderRemessa240)->Arg(10'000)->Arg(24'999)->Unit(benchmark::kMillisecond);

// A CNAB 400 return of the beneficiary with paid titles.
std::string retorno400(int quantidade) {
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA       316301300286")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "033SANTANDER")
        .fixo(95, "151226")
        .fixo(392, "043000001");
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro d(400);
        d.fixo(1, "10211222333000181316301300286013002862")
            .texto(38, 25, std::to_string(i + 1))
            .numero(63, 8, (i + 1) % 10'000'000 * 10, "NossoNumero")
            .fixo(108, "506151226")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .fixo(147, "100127")
            .numero(153, 13, 1000 + i, "Valor")
            .fixo(166, "0333163201")
            .numero(176, 13, 250, "Tarifa")
            .numero(189, 104, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Recebido")
            .fixo(294, "N 161226")
            .texto(302, 36, "PADARIA SAO JOAO LTDA")
            .fixo(384, "25")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    t.fixo(1, "9201033").numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

// A CNAB 240 return with a T and a U for each paid title.
std::string retorno240(int quantidade) {
    std::string arquivo;
    Registro h(240);
    h.fixo(1, "03300000")
        .fixo(17, "2011222333000181316320130028625")
        .fixo(53, "007401949")
        .texto(73, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(143, "215122026")
        .fixo(158, "000043040");
    arquivo += h.bytes() + "\r\n";
    Registro l(240);
    l.fixo(1, "03300011T01  040 2011222333000181");
    arquivo += l.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro t(240);
        t.fixo(1, "0330001300000T 0631632013002862")
            .numero(9, 5, 2 * i + 1, "Sequencial")
            .fixo(32, "5")
            .numero(41, 13, (i + 1) * 10L, "NossoNumero")
            .fixo(54, "5")
            .texto(55, 15, "NF" + std::to_string(i + 1))
            .fixo(70, "10012027")
            .numero(78, 15, 1000 + i, "Valor")
            .texto(101, 25, std::to_string(i + 1))
            .fixo(128, "2012345678000195")
            .texto(144, 40, "PADARIA SAO JOAO LTDA")
            .numero(194, 15, 250, "Tarifa")
            .fixo(209, "0400000000");
        arquivo += t.bytes() + "\r\n";
        Registro u(240);
        u.fixo(1, "0330001300000U 06")
            .numero(9, 5, 2 * i + 2, "Sequencial")
            .numero(18, 60, 0, "Zeros")
            .numero(78, 15, 1000 + i, "Pago")
            .numero(93, 15, 1000 + i, "Liquido")
            .numero(108, 30, 0, "Zeros")
            .fixo(138, "1512202616122026");
        arquivo += u.bytes() + "\r\n";
    }
    Registro tl(240);
    tl.fixo(1, "03300015").numero(18, 6, 2 * quantidade, "Registros");
    arquivo += tl.bytes() + "\r\n";
    Registro ta(240);
    ta.fixo(1, "03399999").fixo(18, "000001").numero(24, 6, 2 * quantidade + 4, "Registros");
    arquivo += ta.bytes() + "\r\n";
    return arquivo;
}

void retorno(benchmark::State& state, const std::string& arquivo, int quantidade) {
    MotorSantander m(c400);
    for (auto _ : state) {
        // The titles of the previous reading are freed outside the measure.
        state.PauseTiming();
        m.boleto.ListadeBoletos().Clear();
        state.ResumeTiming();
        std::istringstream entrada(arquivo);
        m.boleto.LerRetorno(&entrada);
        benchmark::DoNotOptimize(m.boleto.ListadeBoletos().Count());
    }
    if (m.boleto.ListadeBoletos().Count() != quantidade) state.SkipWithError("títulos lidos não conferem");
    state.SetItemsProcessed(state.iterations() * quantidade);
}

void BM_SantanderRetorno400(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    retorno(state, retorno400(quantidade), quantidade);
}
BENCHMARK(BM_SantanderRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SantanderRetorno400)
    ->Name("BM_SantanderRetorno400Primeira")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Two segments a title: 49,999 titles fill a batch.
void BM_SantanderRetorno240(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    retorno(state, retorno240(quantidade), quantidade);
}
BENCHMARK(BM_SantanderRetorno240)->Arg(10'000)->Arg(49'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SantanderRetorno240)
    ->Name("BM_SantanderRetorno240Primeira")
    ->Arg(49'999)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
