// The engine benchmarks with Banco do Brasil titles (agreement of 7 digits):
// bar code and digitable line per title, CNAB 400 and CNAB 240 remittances
// and a CNAB 400 (CBR643) return, at up to 100,000 titles. Run a case alone
// (--benchmark_filter) to measure it in a fresh process.
#include <benchmark/benchmark.h>

#include <string>

#include "BancoBench.h"
#include "BrasilCenario.h"
#include "boleto/Registro.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TCedente.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"

namespace {

using namespace boleto;

using bb_teste::dia;

// The test scenario of the layout (beneficiary 1234-5 / 123456-7, agreement
// 1234567, fixed clock) with titles of the usual shape.
struct MotorBrasil : bb_teste::Cenario {
    using Cenario::Cenario;

    TTitulo& titulo(int i) {
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("17");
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

void codigoBarras(benchmark::State& state, const char* convenio) {
    MotorBrasil m(convenio, c400);
    const TTitulo& t = m.titulo(0);
    TBanco& banco = m.boleto.Banco();
    for (auto _ : state) {
        const std::string codigo = banco.MontarCodigoBarras(t);
        benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(codigo, t));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BrasilCodigoBarrasELinhaDigitavel(benchmark::State& state) {
    codigoBarras(state, "1234567");
}
BENCHMARK(BM_BrasilCodigoBarrasELinhaDigitavel);

void BM_BrasilCodigoBarrasELinhaDigitavelConvenio6(benchmark::State& state) {
    codigoBarras(state, "123456");
}
BENCHMARK(BM_BrasilCodigoBarrasELinhaDigitavelConvenio6);

void remessa(benchmark::State& state, TLayoutRemessa layout) {
    MotorBrasil m("1234567", layout);
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) m.titulo(i);
    banco_bench::remessa(state, m.boleto, "BB.REM");
}

// Two records a title (the detail and its fine record "5").
void BM_BrasilRemessa400(benchmark::State& state) {
    remessa(state, c400);
}
BENCHMARK(BM_BrasilRemessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Three segments a title and a 5-digit batch sequence: 33,333 titles is the
// largest CNAB 240 file there is.
void BM_BrasilRemessa240(benchmark::State& state) {
    remessa(state, c240);
}
BENCHMARK(BM_BrasilRemessa240)->Arg(10'000)->Arg(33'333)->Unit(benchmark::kMillisecond);

// A CBR643 return (agreement of 7 digits, detail "7") of paid titles.
std::string retorno400(int quantidade) {
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA")
        .fixo(27, "12345001234567000000")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "001BANCO DO BRASIL1512260000042")
        .fixo(150, "1234567")
        .fixo(395, "000001");
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        Registro d(400);
        d.fixo(1, "70000000000000000123450012345671234567")
            .texto(39, 25, std::to_string(i + 1))
            .fixo(64, "1234567")
            .numero(71, 10, i + 1, "NossoNumero")
            .fixo(81, "10000001   01900000000000 1706151226")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .fixo(147, "100127")
            .numero(153, 13, 1000 + i, "Valor")
            .fixo(166, "0011234500171226")
            .numero(182, 7, 250, "Tarifa")
            .numero(189, 104, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Recebido")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    t.fixo(1, "9201001").numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

void BM_BrasilRetorno400(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    MotorBrasil m("1234567", c400);
    const std::string arquivo = retorno400(quantidade);
    banco_bench::retorno(state, m.boleto, arquivo, quantidade);
}
BENCHMARK(BM_BrasilRetorno400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
