#include "core/platform/systemfacts.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace tessaro;

// Also where the mount table lists no volume for the path, as in a chroot.
TEST(LocalSystem, ReadsTheVolumeOfAFolderOrAFile) {
    QTemporaryDir dir;
    test::writeBytes(dir.filePath("a.jpg"), "x");
    const auto available = qint64(std::filesystem::space(dir.path().toStdString()).available);
    for (const QString& path : {dir.path(), dir.filePath("a.jpg")}) {
        const VolumeFacts facts = LocalSystem().volumeOf(path);
        EXPECT_TRUE(facts.known) << path.toStdString();
        // Others may write to the same disk meanwhile.
        EXPECT_LT(std::llabs(facts.bytesAvailable - available), 64LL << 20);
        EXPECT_FALSE(facts.optical);
        EXPECT_FALSE(facts.network);
        EXPECT_GE(facts.maxNameLength, 9);
    }
    EXPECT_FALSE(LocalSystem().volumeOf(dir.filePath("missing")).known);
}
