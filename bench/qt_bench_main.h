#pragma once
// The main of a benchmark program whose benchmarks run inside a Qt
// application: on Qt's offscreen platform unless the environment names
// another.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <functional>

namespace merivane::bench {

// Runs the benchmarks asked for on the command line; registerMore adds
// those registered at run time, once the Qt application stands.
inline int RunInQtApplication(int argc, char** argv,
                              const std::function<void()>& registerMore = {}) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (registerMore) {
        registerMore();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace merivane::bench
