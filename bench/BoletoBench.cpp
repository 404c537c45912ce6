// Engine benchmarks on the test-only bank: bar code and digitable line per
// title, CNAB 400 and CNAB 240 remittances and a return, at 10,000 and
// 100,000 titles (run under /usr/bin/time -v for the peak memory).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "ArquivosRetorno.h"
#include "BancoTeste.h"
#include "boleto/TBoleto.h"

namespace {

using namespace boleto;

// Built at namespace scope, so it exists before main runs and lasts the whole process.
const teste::RegistroBancoTeste registro;

// Reads a string in place, as a file would be read, without copying it.
class BufferLeitura : public std::streambuf {
public:
    // The get area spans the string's own bytes; const_cast is needed only because setg takes
    // char*, and nothing here writes through it. The string must outlive the buffer, as bytes does
    // in retorno.
    explicit BufferLeitura(const std::string& s) {
        char* p = const_cast<char*>(s.data());
        setg(p, p, p + s.size());
    }

protected:
    // Moves the read position by an offset from the start, the end or the current position,
    // returning -1 for targets outside the bytes: on 1,000 bytes, -10 from the end lands at 990,
    // +5 from the end fails.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        char* alvo = dir == std::ios_base::beg   ? eback() + off
                     : dir == std::ios_base::end ? egptr() + off
                                                 : gptr() + off;
        if (alvo < eback() || alvo > egptr()) return pos_type(off_type(-1));
        setg(eback(), alvo, egptr());
        return pos_type(alvo - eback());
    }
    // Absolute positions are offsets from the start, so seekpos reuses seekoff.
    pos_type seekpos(pos_type pos, std::ios_base::openmode modo) override {
        return seekoff(off_type(pos), std::ios_base::beg, modo);
    }
};

// Every caller declares the clock before the engine, so the clock is destroyed after it.
std::unique_ptr<TBoleto> motor(TLayoutRemessa layout, const FixedClock& relogio) {
    auto b = std::make_unique<TBoleto>();
    b->setRelogio(relogio);
    b->Banco().setTipoCobranca(teste::kCobrancaTeste);
    b->setLayoutRemessa(layout);
    TCedente& c = b->Cedente();
    c.setNome("JOSE CONCEICAO LTDA");
    c.setCNPJCPF("11222333000181");
    c.setAgencia("1234");
    c.setAgenciaDigito("5");
    c.setConta("12345");
    c.setContaDigito("6");
    c.setCodigoCedente("4321");
    return b;
}

// Due dates cycle every 300 titles from serial 46400, at least ten days after the document date
// 46390; payer names carry the index, so each differs.
void adicionarTitulos(TBoleto& b, int quantidade) {
    for (int i = 0; i < quantidade; ++i) {
        TTitulo& t = b.CriarTituloNaLista();
        t.setCarteira("109");
        t.setNossoNumero(std::to_string(i + 1));
        t.setNumeroDocumento("NF" + std::to_string(i + 1));
        t.setSeuNumero(std::to_string(i + 1));
        t.setVencimento(Date::fromSerial(46400 + i % 300));
        t.setDataDocumento(Date::fromSerial(46390));
        t.setValorDocumento(Money::fromCents(1000 + i));
        t.setValorMoraJuros(Money::fromCents(33));
        t.Sacado().setPessoa(pFisica);
        t.Sacado().setNomeSacado("MARIA DA CONCEIÇÃO " + std::to_string(i));
        t.Sacado().setCNPJCPF("123.456.789-09");
        t.Sacado().setLogradouro("RUA DAS FLORES");
        t.Sacado().setNumero("10");
        t.Sacado().setBairro("CENTRO");
        t.Sacado().setCidade("SÃO PAULO");
        t.Sacado().setUF("SP");
        t.Sacado().setCEP("01001-000");
    }
}

// A thousand titles are built once and the loop walks them in turn: iteration 1,003 uses title 3.
void BM_CodigoBarrasELinhaDigitavel(benchmark::State& state) {
    const FixedClock relogio(Date::fromSerial(46370));
    auto b = motor(c400, relogio);
    adicionarTitulos(*b, 1000);
    TBanco& banco = b->Banco();
    std::size_t i = 0;
    for (auto _ : state) {
        const TTitulo& t = b->ListadeBoletos()[static_cast<int>(i++ % 1000)];
        std::string codigo = banco.MontarCodigoBarras(t);
        std::string linha = banco.MontarLinhaDigitavel(codigo, t);
        benchmark::DoNotOptimize(linha);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_CodigoBarrasELinhaDigitavel);

void remessa(benchmark::State& state, TLayoutRemessa layout) {
    const FixedClock relogio(Date::fromSerial(46370));
    auto b = motor(layout, relogio);
    adicionarTitulos(*b, static_cast<int>(state.range(0)));
    const auto dir = std::filesystem::temp_directory_path() / "cobrantex-bench-remessa";
    std::filesystem::create_directories(dir);
    b->setDirArqRemessa(dir.string());
    b->setNomeArqRemessa("BENCH.REM");
    // Each iteration writes the same file again; the directory is removed after the loop.
    for (auto _ : state) benchmark::DoNotOptimize(b->GerarRemessa(1));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * state.range(0)));
    std::filesystem::remove_all(dir);
}

void BM_Remessa400(benchmark::State& state) {
    remessa(state, c400);
}
void BM_Remessa240(benchmark::State& state) {
    remessa(state, c240);
}
BENCHMARK(BM_Remessa400)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// A CNAB-240 batch numbers its records with 5 digits: 49,999 titles of two
// segments each is the largest batch there is (100,000 titles are refused).
BENCHMARK(BM_Remessa240)->Arg(10'000)->Arg(49'999)->Unit(benchmark::kMillisecond);

// Nosso números start at 10,000,000; every third detail (i % 3 == 0) gets occurrence 02, the rest
// 06: 10,000 details give 3,334 and 6,666.
void retorno(benchmark::State& state, TLayoutRemessa layout) {
    const int quantidade = static_cast<int>(state.range(0));
    std::vector<teste::DetalheRetorno> detalhes(static_cast<std::size_t>(quantidade));
    for (int i = 0; i < quantidade; ++i) {
        detalhes[static_cast<std::size_t>(i)].nossoNumero = std::to_string(10'000'000 + i);
        detalhes[static_cast<std::size_t>(i)].ocorrencia = i % 3 == 0 ? "02" : "06";
    }
    const std::string bytes = teste::juntar(layout == c240 ? teste::retorno240(detalhes) : teste::retorno400(detalhes));
    const FixedClock relogio(Date::fromSerial(46370));
    auto b = motor(layout, relogio);
    for (auto _ : state) {
        // The titles of the previous reading are freed outside the measure:
        // the screen reads a file into an engine that holds no other return.
        state.PauseTiming();
        b->ListadeBoletos().Clear();
        state.ResumeTiming();
        // A fresh buffer starts each reading at the first byte without the copy an istringstream
        // over bytes would make.
        BufferLeitura buffer(bytes);
        std::istream entrada(&buffer);
        b->LerRetorno(&entrada);
        benchmark::DoNotOptimize(b->ListadeBoletos().Count());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * quantidade));
}

void BM_Retorno400(benchmark::State& state) {
    retorno(state, c400);
}
void BM_Retorno240(benchmark::State& state) {
    retorno(state, c240);
}
// 49,999 is measured in both layouts, one size where the two readings can be compared.
BENCHMARK(BM_Retorno400)->Arg(10'000)->Arg(49'999)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retorno240)->Arg(10'000)->Arg(49'999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
