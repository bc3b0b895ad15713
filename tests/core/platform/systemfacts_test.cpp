#include "core/platform/systemfacts.h"
#include "support/testfiles.h"

#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace tessaro;

TEST(LocalSystem, ReadsAVolumeAsTheMountTableDescribesIt) {
    QTemporaryDir dir;
    test::writeBytes(dir.filePath("a.jpg"), "x");
    const QStorageInfo mounted(dir.path());
    ASSERT_TRUE(mounted.isValid());
    for (const QString& path : {dir.path(), dir.filePath("a.jpg")}) {
        const VolumeFacts facts = LocalSystem().volumeOf(path);
        EXPECT_TRUE(facts.known) << path.toStdString();
        // Others may write to the same disk meanwhile.
        EXPECT_LT(std::llabs(facts.bytesAvailable - mounted.bytesAvailable()), 64LL << 20);
        EXPECT_EQ(facts.optical, mounted.fileSystemType() == "iso9660");
        EXPECT_FALSE(facts.network);
    }
    EXPECT_FALSE(LocalSystem().volumeOf(dir.filePath("missing")).known);
}
