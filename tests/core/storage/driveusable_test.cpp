#include "core/storage/driveusable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(DriveIsUsable, NeedsFiveMegabytesAndNoOpticalDisc) {
    constexpr qint64 kMB = 1024 * 1024;
    const struct {
        VolumeFacts volume;
        bool usable;
    } cases[] = {
        {{.known = true, .bytesAvailable = 5 * kMB}, true},
        {{.known = true, .bytesAvailable = 4 * kMB + kMB / 2}, true}, // rounds to 5
        {{.known = true, .bytesAvailable = 4 * kMB + kMB / 3}, false},
        {{.known = true, .bytesAvailable = 0}, false},
        {{.known = false, .bytesAvailable = 700 * kMB}, false},
        {{.known = true, .bytesAvailable = 700 * kMB, .optical = true}, false},
        {{.known = true, .bytesAvailable = 700 * kMB, .removable = true}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriveIsUsable(c.volume), c.usable)
            << c.volume.known << " " << c.volume.bytesAvailable << " " << c.volume.optical;

    QTemporaryDir dir;
    EXPECT_TRUE(DriveIsUsable(dir.path()));
    EXPECT_FALSE(DriveIsUsable(dir.filePath("missing")));
}
