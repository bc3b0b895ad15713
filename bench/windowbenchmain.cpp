// The main of the benchmarks that drive the windows.
#include "runfailure.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The window runs on Qt's offscreen platform unless another is asked for.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return tessaro::bench::anyRunFailed() ? 1 : 0;
}
