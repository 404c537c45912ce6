// Printing boletos: a thousand Itaú titles into one PDF in each layout, the
// views alone, and the same pages through Qt's own PDF writer for
// comparison. Run build-rel/bench/boleto_impressao_bench under
// /usr/bin/time -v for the peak memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "ItauCenario.h"
#include "boleto/VisaoBoleto.h"
#include "print/base/SaidaArquivo.h"
#include "print/boleto/DocumentoBoletos.h"
#include "print/boleto/TBoletoReport.h"

namespace {

using namespace boleto;
using itau_teste::dia;

// The Itaú scenario with n titles of the usual shape: two message lines,
// interest, fine, discount, a payer with a full address.
struct Rodada : itau_teste::Cenario {
    explicit Rodada(int n) {
        Cedente().setLogradouro("Rua Sete de Setembro");
        Cedente().setNumeroRes("250");
        Cedente().setCidade("Vitória");
        Cedente().setUF("ES");
        for (int i = 0; i < n; ++i) {
            TTitulo& t = boleto.CriarTituloNaLista();
            t.setCarteira("109");
            t.setNossoNumero(std::to_string(i + 1));
            t.setNumeroDocumento("NF" + std::to_string(i + 1) + "/01");
            t.setVencimento(dia(2027, 1, 1).addDays(i % 365));
            t.setDataDocumento(dia(2026, 12, 14));
            t.setValorDocumento(Money::fromCents(1000 + i * 37));
            t.setValorMoraJuros(Money::fromCents(5));
            t.setDataMoraJuros(t.Vencimento().addDays(1));
            t.setPercentualMulta(Money::fromReais(2));
            t.setDataMulta(t.Vencimento().addDays(1));
            t.setValorDesconto(Money::fromCents(150));
            t.setDataDesconto(t.Vencimento().addDays(-5));
            t.setParcela(i % 12 + 1);
            t.setTotalParcelas(12);
            t.Mensagem() = {"Referente ao pedido " + std::to_string(4000 + i), "Obrigado pela preferência"};
            for (int d = 0; d < 5; ++d) t.Detalhamento().push_back("Item " + std::to_string(d + 1) + " do pedido");
            TSacado& s = t.Sacado();
            s.setPessoa(pJuridica);
            s.setNomeSacado("Padaria São João Ltda " + std::to_string(i));
            s.setCNPJCPF("12.345.678/0001-95");
            s.setLogradouro("Rua das Acácias");
            s.setNumero(std::to_string(i % 900 + 1));
            s.setBairro("Centro");
            s.setCEP("29100-000");
            s.setCidade("Vila Velha");
            s.setUF("ES");
        }
    }
    TCedente& Cedente() { return boleto.Cedente(); }
};

QGuiApplication& Aplicacao() {
    static int argc = 1;
    static char nome[] = "bench";
    static char* argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// The whole print: views, pages and the PDF file, as GerarPDF does it.
void BM_PdfDeMilBoletos(benchmark::State& state) {
    Aplicacao();
    Rodada rodada(1000);
    cobrantex::boletos::TBoletoReport report;
    report.setBoleto(&rodada.boleto);
    report.setLayOut(static_cast<TBolLayOut>(state.range(0)));
    report.setMostrarProgresso(false);
    report.setNomeArquivo("/tmp/cobrantex-bench-boletos.pdf");
    for (auto _ : state) rodada.boleto.GerarPDF();
    state.SetLabel(std::string(NomeLayOut(report.LayOut())));
    state.counters["boletos/s"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PdfDeMilBoletos)
    ->Arg(lPadrao)
    ->Arg(lCarne)
    ->Arg(lPadraoEntrega)
    ->Arg(lFaturaDetal)
    ->Arg(lTermica80mm)
    ->Unit(benchmark::kMillisecond);

// The texts of a thousand boletos (bar code, digitable line, every box).
void BM_VisoesDeMilBoletos(benchmark::State& state) {
    Rodada rodada(1000);
    for (auto _ : state) {
        std::vector<VisaoBoleto> visoes;
        visoes.reserve(1000);
        for (const auto& t : rodada.boleto.ListadeBoletos()) visoes.push_back(MontarVisaoBoleto(*t));
        benchmark::DoNotOptimize(visoes.data());
    }
}
BENCHMARK(BM_VisoesDeMilBoletos)->Unit(benchmark::kMillisecond);

// The same thousand pages painted through QPdfWriter, what the report base
// replaces (in memory, no file).
void BM_QPdfWriterMilBoletos(benchmark::State& state) {
    Aplicacao();
    Rodada rodada(1000);
    cobrantex::boletos::TBoletoReport report;
    report.setBoleto(&rodada.boleto);
    const auto documento = report.MontarDocumento();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter pintor(&pdf);
        for (int p = 0; p < documento->QuantidadePaginas(); ++p) {
            if (p > 0) pdf.newPage();
            pintor.save();
            cobrantex::relatorios::PrepararPintorMm(pintor);
            documento->PintarPagina(p, pintor);
            pintor.restore();
        }
        pintor.end();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_QPdfWriterMilBoletos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
