// The reports over a long register: a real SQLite file with 100,000 open
// duplicatas (2,000 payers).
//
//   build-rel/bench/reports_bench
//
// BM_TitulosAtePrimeiraPagina is what a clerk waits for: "Imprimir" on the
// titles report window with no filter, the query, the report and the
// preview window shown maximised with its first page painted. The other
// cases take that road apart and time what comes after it (the whole PDF,
// the CSV) and the duplicatas of the register's list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "BenchmarksComQt.h"
#include "CadastroGrande.h"
#include "data/ArquivoCsv.h"
#include "print/base/SaidaArquivo.h"
#include "reports/ConsultaRelatorios.h"
#include "reports/DocumentoDuplicatas.h"
#include "reports/DocumentoRelTitulos.h"
#include "reports/TFRelTitulos.h"
#include "widgets/print/VisualizacaoRelatorio.h"

using cobrantex::bench::CadastroGrande;
using namespace cobrantex::relatorios;

namespace {

std::unique_ptr<CadastroGrande> g_cadastro;

CadastroGrande& Cadastro() {
    if (!g_cadastro) g_cadastro = std::make_unique<CadastroGrande>();
    return *g_cadastro;
}

// The preview as Visualizar opens it, without waiting for the clerk to
// close it: shown maximised, back as soon as its first page is painted.
int MostrarPrimeiraPagina(const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes) {
    VisualizacaoRelatorio janela(documento, opcoes);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.show();
    while (janela.PaginasPintadas() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return janela.PaginasPintadas();
}

std::unique_ptr<DocumentoRelTitulos> RelatorioTitulos(const TDTM& dm) {
    Resultado<std::vector<LinhaRelTitulos>> linhas = ConsultarRelTitulos(dm, FiltroRelTitulos{});
    if (!linhas) qFatal("%s", qPrintable(linhas.mensagem()));
    return std::make_unique<DocumentoRelTitulos>(EmpresaRelatorio::DoSistema(dm), QStringLiteral("Títulos"),
                                                 QDateTime::currentDateTime(), std::move(*linhas));
}

void BM_TitulosAtePrimeiraPagina(benchmark::State& state) {
    CadastroGrande& cadastro = Cadastro();
    TFRelTitulos tela(cadastro.dm());
    int paginas = 0;
    tela.setVisualizador([&](QWidget*, const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes) {
        paginas = documento.QuantidadePaginas();
        MostrarPrimeiraPagina(documento, opcoes);
    });
    tela.show();
    for (auto _ : state) {
        paginas = 0;
        tela.Imprimir();
        if (paginas == 0) state.SkipWithError("a visualização não abriu");
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_TitulosAtePrimeiraPagina)->Unit(benchmark::kMillisecond);

// The query alone: 100,000 rows joined to their payers, read into the
// report's lines.
void BM_TitulosConsulta(benchmark::State& state) {
    CadastroGrande& cadastro = Cadastro();
    std::size_t linhas = 0;
    for (auto _ : state) {
        Resultado<std::vector<LinhaRelTitulos>> lidas = ConsultarRelTitulos(cadastro.dm(), FiltroRelTitulos{});
        linhas = lidas ? lidas->size() : 0;
    }
    state.counters["linhas"] = static_cast<double>(linhas);
}
BENCHMARK(BM_TitulosConsulta)->Unit(benchmark::kMillisecond);

// Every page of the titles report into one PDF ("Salvar PDF").
void BM_TitulosPdfCompleto(benchmark::State& state) {
    const std::unique_ptr<DocumentoRelTitulos> documento = RelatorioTitulos(Cadastro().dm());
    QTemporaryDir pasta;
    const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("Titulos.pdf"));
    for (auto _ : state) GravarPdf(*documento, pdf);
    state.counters["paginas"] = documento->QuantidadePaginas();
    state.counters["MB"] = static_cast<double>(QFileInfo(pdf).size()) / 1e6;
}
BENCHMARK(BM_TitulosPdfCompleto)->Unit(benchmark::kMillisecond);

// The same rows as a spreadsheet ("Salvar CSV").
void BM_TitulosCsv(benchmark::State& state) {
    const std::unique_ptr<DocumentoRelTitulos> documento = RelatorioTitulos(Cadastro().dm());
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("Titulos.csv"));
    for (auto _ : state) {
        ArquivoCsv csv(caminho);
        documento->EscreverCsv(csv);
        if (!csv.Concluir()) state.SkipWithError("CSV não gravado");
    }
    state.counters["MB"] = static_cast<double>(QFileInfo(caminho).size()) / 1e6;
}
BENCHMARK(BM_TitulosCsv)->Unit(benchmark::kMillisecond);

// "Duplicatas" of the title register over the same 100,000 duplicatas:
// query, forms, preview with its first page painted.
void BM_DuplicatasAtePrimeiraPagina(benchmark::State& state) {
    CadastroGrande& cadastro = Cadastro();
    int paginas = 0;
    for (auto _ : state) {
        Resultado<std::vector<DuplicataImpressa>> duplicatas = ConsultarDuplicatasDaLista(cadastro.dm());
        if (!duplicatas) state.SkipWithError("leitura das duplicatas falhou");
        const DocumentoDuplicatas documento(EmpresaRelatorio::DoSistema(cadastro.dm()), std::move(*duplicatas));
        OpcoesVisualizacao opcoes;
        opcoes.zoomPercentual = 100;
        MostrarPrimeiraPagina(documento, opcoes);
        paginas = documento.QuantidadePaginas();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_DuplicatasAtePrimeiraPagina)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return cobrantex::bench::ExecutarComQt(argc, argv, [] { g_cadastro.reset(); });
}
