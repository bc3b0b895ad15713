#pragma once

#include "core/platform/systemfacts.h"

#include <QString>

namespace tessaro::test {

// A machine whose volumes and program folder the test decides: by default every volume has a
// gigabyte free.
class FakeSystem : public SystemFacts {
public:
    VolumeFacts volume{.known = true, .bytesAvailable = 1LL << 30};
    VolumeFacts programVolume{.known = true, .bytesAvailable = 1LL << 30};
    QString program = QStringLiteral("/opt/tessaro/bin");

    VolumeFacts volumeOf(const QString& path) const override {
        return path == program ? programVolume : volume;
    }
    QString programFolder() const override { return program; }
};

} // namespace tessaro::test
