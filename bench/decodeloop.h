#pragma once

#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

namespace tessaro::bench {

// Decodes the file at path for a view of bound again and again through the picture loader, as a
// row change does, and reports the peak memory; a decode that fails ends the run with failure.
void decodeRepeatedly(benchmark::State& state, const QString& path, QSize bound,
                      const char* failure);

} // namespace tessaro::bench
