// How the title register's grid behaves on a long register: a real SQLite
// file with 100,000 open titles (and 2,000 payers), opened and scrolled to
// the end through the same model and view the screen uses.
//
//   build/bench/registers_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <memory>

#include "BenchmarksComQt.h"
#include "CadastroGrande.h"
#include "registers/RegisterGrid.h"
#include "registers/TFCadTitulo.h"
#include "registers/TituloListModel.h"

namespace {
constexpr int kTitles = cobrantex::bench::CadastroGrande::kTitulos;
using Register = cobrantex::bench::CadastroGrande;

// The screen's grid, shown in a window of a clerk's size. The caller owns
// it: no widget may outlive the application object.
std::unique_ptr<RegisterGrid> shownGrid(TituloListModel& model) {
    auto grid = std::make_unique<RegisterGrid>(&model, nullptr);
    grid->resize(1000, 600);
    grid->show();
    QCoreApplication::processEvents();
    return grid;
}

// The register every benchmark reads, filled once; main() closes it before
// the application object goes, with its database connection.
std::unique_ptr<Register> g_register;

Register& sharedRegister() {
    if (!g_register) g_register = std::make_unique<Register>();
    return *g_register;
}

// Opening: the keys are read and the first screenful is shown.
void BM_OpenTitleGrid(benchmark::State& state) {
    Register& reg = sharedRegister();
    for (auto _ : state) {
        TituloListModel model(reg.dm().Conn(), reg.dm().dialect());
        if (!model.reload()) state.SkipWithError("leitura dos títulos falhou");
        for (int row = 0; row < 40; ++row) benchmark::DoNotOptimize(model.index(row, 6).data());
        // The screen then selects the last title.
        benchmark::DoNotOptimize(model.index(model.rowCount() - 1, 0).data());
        if (model.rowCount() != kTitles) state.SkipWithError("contagem errada");
    }
}
BENCHMARK(BM_OpenTitleGrid)->Unit(benchmark::kMillisecond);

// Every row and column read once, first to last, as a clerk scrolling the
// whole register would ask for them.
void BM_ReadEveryRow(benchmark::State& state) {
    Register& reg = sharedRegister();
    for (auto _ : state) {
        TituloListModel model(reg.dm().Conn(), reg.dm().dialect());
        if (!model.reload()) state.SkipWithError("leitura dos títulos falhou");
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.index(row, column).data());
    }
}
BENCHMARK(BM_ReadEveryRow)->Unit(benchmark::kMillisecond);

// The real view, one screen down at a time, from the top to the bottom.
void BM_ScrollViewToTheEnd(benchmark::State& state) {
    Register& reg = sharedRegister();
    TituloListModel model(reg.dm().Conn(), reg.dm().dialect());
    const std::unique_ptr<RegisterGrid> grid = shownGrid(model);
    RegisterGrid& view = *grid;
    int screens = 0;
    for (auto _ : state) {
        if (!model.reload()) state.SkipWithError("leitura dos títulos falhou");
        // Lets the view take the new row count into its scroll range.
        QCoreApplication::processEvents();
        QScrollBar* bar = view.verticalScrollBar();
        screens = 0;
        for (int value = 0; value < bar->maximum(); value += bar->pageStep(), ++screens) {
            bar->setValue(value);
            view.viewport()->repaint();
        }
        bar->setValue(bar->maximum());
        view.viewport()->repaint();
    }
    state.counters["screens"] = screens;
}
BENCHMARK(BM_ScrollViewToTheEnd)->Unit(benchmark::kMillisecond);

// One jump to the last row of a freshly opened grid (End key, scroll to bottom).
void BM_JumpToTheLastRow(benchmark::State& state) {
    Register& reg = sharedRegister();
    TituloListModel model(reg.dm().Conn(), reg.dm().dialect());
    const std::unique_ptr<RegisterGrid> grid = shownGrid(model);
    RegisterGrid& view = *grid;
    for (auto _ : state) {
        if (!model.reload()) state.SkipWithError("leitura dos títulos falhou");
        QCoreApplication::processEvents();
        view.scrollToBottom();
        view.viewport()->repaint();
    }
    state.counters["last_row_shown"] = view.rowAt(view.viewport()->height() - 2) + 1;
}
BENCHMARK(BM_JumpToTheLastRow)->Unit(benchmark::kMillisecond);
// The whole title register screen: payers list, grid, last title selected
// and shown in the fields, window painted.
void BM_OpenTitleScreen(benchmark::State& state) {
    Register& reg = sharedRegister();
    for (auto _ : state) {
        TFCadTitulo screen(reg.dm());
        screen.show();
        screen.repaint();
        benchmark::DoNotOptimize(screen.actions());
    }
}
BENCHMARK(BM_OpenTitleScreen)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return cobrantex::bench::ExecutarComQt(argc, argv, [] { g_register.reset(); });
}
