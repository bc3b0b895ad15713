/*
 * Runs DriveIsUsable on pairs of file system type and free space, then on a real temporary folder
 * through its path overload.
 */
#include "core/storage/driveusable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(DriveIsUsable, NeedsFiveMegabytesAndNoOpticalDisc) {
    constexpr qint64 kMB = 1024 * 1024;
    const struct {
        const char* type;
        qint64 bytesFree;
        bool usable;
    } cases[] = {
        {"ext4", 5 * kMB, true},
        {"ext4", 4 * kMB + kMB / 2, true}, // rounds to 5
        {"ext4", 4 * kMB + kMB / 3, false},
        {"btrfs", 0, false},
        {"iso9660", 700 * kMB, false},
        {"udf", 4000 * kMB, false},
        {"UDF", 4000 * kMB, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriveIsUsable(QByteArray(c.type), c.bytesFree), c.usable)
            << c.type << " " << c.bytesFree;

    // This check looks at the running machine, so a nearly full temporary drive makes it fail.
    QTemporaryDir dir;
    EXPECT_TRUE(DriveIsUsable(dir.path()));
}
