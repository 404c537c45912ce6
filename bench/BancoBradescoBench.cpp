// The engine benchmarks with Bradesco titles: bar code and digitable line per
// title, CNAB 400 and CNAB 240 remittances, and CNAB 400 and CNAB 240 returns.
// The "Primeira" cases read once: run each alone
// (--benchmark_filter=BM_BradescoRetorno400Primeira) for the time of a fresh
// process, page faults of the new titles included.
#include <benchmark/benchmark.h>

#include <string>

#include "BancoBench.h"
#include "BradescoCenario.h"
#include "boleto/Registro.h"

namespace {

using namespace boleto;

using bradesco_teste::dia;

// The test scenario of the Bradesco layout (beneficiary 1234-0 / 0012345-6,
// company code 4540691, fixed clock) with titles of the usual shape.
struct MotorBradesco : bradesco_teste::Cenario {
    using Cenario::Cenario;

    // Wallet 09, interest, fine, protest, a company payer.
    TTitulo& titulo(int i) {
        // Each call makes one more title through boleto.CriarTituloNaLista, and the fields vary
        // with i so titles differ: nosso número, document and own number all come from i+1.
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("09");
        t.setNossoNumero(std::to_string(i + 1));
        t.setNumeroDocumento("NF" + std::to_string(i + 1));
        t.setSeuNumero(std::to_string(i + 1));
        // i % 365 keeps due dates inside one year of 2027-01-01: i = 400 gives 35 days later,
        // 2027-02-05.
        t.setVencimento(dia(2027, 1, 1).addDays(i % 365));
        t.setDataDocumento(dia(2026, 12, 14));
        // 1000 + i cents makes title 0 worth 10.00 and title 99,999 worth 1,009.99.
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
        return t;
    }
};

void BM_BradescoCodigoBarrasELinhaDigitavel(benchmark::State& state) {
    // The title is built once, outside the loop, so each iteration times only the bar code and
    // then the digitable line made from that code; DoNotOptimize keeps the line from being
    // discarded.
    MotorBradesco m(c400);
    const TTitulo& t = m.titulo(0);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BradescoCodigoBarrasELinhaDigitavel);

// One detail record a title in CNAB 400 (no message), three segments in
// CNAB 240.
void remessa(benchmark::State& state, TLayoutRemessa layout) {
    // All titles are built before banco_bench::remessa starts its loop, so building them is not
    // part of the timed writing.
    MotorBradesco m(layout);
    const int quantidade = static_cast<int>(state.range(0));
    for (int i = 0; i < quantidade; ++i) m.titulo(i);
    banco_bench::remessa(state, m.boleto, "BRADESCO.REM");
}

void BM_BradescoRemessa400(benchmark::State& state) {
    remessa(state, c400);
}
BENCHMARK(BM_BradescoRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Three segments a title and a batch numbered with five digits: 33,333 titles
// is the largest CNAB 240 file there is.
void BM_BradescoRemessa240(benchmark::State& state) {
    remessa(state, c240);
}
BENCHMARK(BM_BradescoRemessa240)->Arg(10'000)->Arg(33'333)->Unit(benchmark::kMillisecond);

// A CNAB 400 return of the beneficiary with settled titles; the trailer
// counts them (the last five digits of the count).
std::string retorno400(int quantidade) {
    // Sequence numbers at column 395 run header 1, detail i+2, trailer quantidade+2; for 100,000
    // titles the trailer holds 100002.
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA       00000000000004540691")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "237BRADESCO")
        .fixo(95, "1512260160000000042")
        .fixo(380, "161226")
        .fixo(395, "000001");
    // Every record ends in CRLF, so each 400-column record takes 402 bytes of the string.
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro d(400);
        // The detail puts i+1 as nosso número at columns 71 and 127 and 1000+i cents as both value
        // and paid amount, so each title is paid in full.
        d.fixo(1, "10211222333000181")
            .fixo(18, "0000009012340012345")
            .fixo(37, "6")
            .texto(38, 25, std::to_string(i + 1))
            .numero(63, 8, 0, "Zeros")
            .numero(71, 11, i + 1, "NossoNumero")
            .fixo(82, "0")
            .numero(83, 22, 0, "Zeros")
            .fixo(108, "906151226")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .numero(127, 20, i + 1, "NossoNumero")
            .fixo(147, "100127")
            .numero(153, 13, 1000 + i, "Valor")
            .fixo(166, "23703381")
            .numero(176, 78, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Pago")
            .numero(267, 26, 0, "Zeros")
            .fixo(296, "161226")
            .numero(319, 10, 0, "Motivos")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    // Only the settlement count varies; quantidade % 100'000 fits it into five digits, so 100,000
    // titles writes 00000 there.
    t.fixo(1, "9201237")
        .numero(58, 5, 0, "Entradas")
        .numero(87, 5, quantidade % 100'000, "Liquidações")
        .numero(104, 5, 0, "Baixas")
        .numero(121, 5, 0, "Abatimentos cancelados")
        .numero(138, 5, 0, "Vencimentos")
        .numero(155, 5, 0, "Abatimentos")
        .numero(172, 5, 0, "Protestos")
        .numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

// A CNAB 240 return with a T and a U for each settled title.
std::string retorno240(int quantidade) {
    // Layout order is file header, batch header, a T and a U per title, batch trailer, then file
    // trailer.
    std::string arquivo;
    Registro h(240);
    h.fixo(1, "23700000")
        .fixo(18, "211222333000181")
        .fixo(33, "00000000000004540691012340000000012345")
        .fixo(71, "6")
        .texto(73, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(143, "215122026083000000042084");
    arquivo += h.bytes() + "\r\n";
    Registro l(240);
    l.fixo(1, "23700011T01  042 2011222333000181");
    arquivo += l.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro t(240);
        // Batch sequence is 2i+1 for T and 2i+2 for U; at 49,999 titles the last U is 99,998,
        // still five digits.
        t.fixo(1, "2370001300000T 06012340000000012345")
            .numero(9, 5, 2 * i + 1, "Sequencial")
            .fixo(36, "6 00900000")
            .numero(46, 11, i + 1, "NossoNumero")
            .fixo(58, "1")
            .texto(59, 15, "NF" + std::to_string(i + 1))
            .fixo(74, "10012027")
            .numero(82, 15, 1000 + i, "Valor")
            .fixo(97, "237033810")
            .texto(106, 25, std::to_string(i + 1))
            .fixo(131, "092012345678000195")
            .texto(149, 40, "PADARIA SAO JOAO LTDA")
            .numero(189, 10, 0, "Contrato")
            .numero(199, 15, 250, "Tarifa")
            .numero(214, 10, 0, "Motivos");
        arquivo += t.bytes() + "\r\n";
        Registro u(240);
        u.fixo(1, "2370001300000U 06")
            .numero(9, 5, 2 * i + 2, "Sequencial")
            .numero(18, 60, 0, "Zeros")
            .numero(78, 15, 1000 + i, "Pago")
            .numero(93, 15, 750 + i, "Liquido")
            .numero(108, 30, 0, "Zeros")
            .fixo(138, "1512202616122026");
        arquivo += u.bytes() + "\r\n";
    }
    Registro tl(240);
    // The batch count 2q+2 adds its header and trailer to the 2q segments: 10,000 titles give
    // 20,002.
    tl.fixo(1, "23700015").numero(18, 6, 2 * quantidade + 2, "Registros");
    arquivo += tl.bytes() + "\r\n";
    Registro ta(240);
    // The file count 2q+4 adds the file header and trailer to the batch: 10,000 titles give
    // 20,004.
    ta.fixo(1, "23799999").fixo(18, "000001").numero(24, 6, 2 * quantidade + 4, "Registros");
    arquivo += ta.bytes() + "\r\n";
    return arquivo;
}

void retorno(benchmark::State& state, const std::string& arquivo, int quantidade) {
    // Both the CNAB 400 and CNAB 240 returns are read by an engine built with c400.
    MotorBradesco m(c400);
    banco_bench::retorno(state, m.boleto, arquivo, quantidade);
    // After the loop the titles of the last reading are checked against quantidade; a mismatch
    // marks the run as an error instead of reporting a rate for titles that were not read.
    if (m.boleto.ListadeBoletos().Count() != quantidade) state.SkipWithError("títulos lidos não conferem");
}

void BM_BradescoRetorno400(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    // The return text is built before any timing, so only reading it is measured.
    retorno(state, retorno400(quantidade), quantidade);
}
BENCHMARK(BM_BradescoRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// Registering the same function again with Iterations(1) gives a single reading under its own name
// for --benchmark_filter.
BENCHMARK(BM_BradescoRetorno400)
    ->Name("BM_BradescoRetorno400Primeira")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Two segments a title: 49,999 titles fill a batch.
void BM_BradescoRetorno240(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    // Two segments a title put 49,999 titles at a batch count of 100,000, the most the six-digit
    // field holds.
    retorno(state, retorno240(quantidade), quantidade);
}
BENCHMARK(BM_BradescoRetorno240)->Arg(10'000)->Arg(49'999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BradescoRetorno240)
    ->Name("BM_BradescoRetorno240Primeira")
    ->Arg(49'999)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// BENCHMARK_MAIN supplies main, which parses the benchmark flags and runs every registered case.
BENCHMARK_MAIN();
