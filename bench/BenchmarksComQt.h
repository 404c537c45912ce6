#pragma once

// main() of a benchmark that needs a QApplication (widgets, painting):
// offscreen unless QT_QPA_PLATFORM says otherwise. `antesDeSair` closes
// what must go before the application object (database connections,
// widgets).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

namespace cobrantex::bench {

inline int ExecutarComQt(int argc, char** argv, const std::function<void()>& antesDeSair) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    antesDeSair();
    return 0;
}

}  // namespace cobrantex::bench
