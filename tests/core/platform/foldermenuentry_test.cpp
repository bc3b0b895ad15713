#include "core/platform/foldermenuentry.h"
#include "support/testfiles.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

QByteArray shippedEntry(const char* name) {
    return test::readBytes(QStringLiteral(TESSARO_SOURCE_DIR "/resources/") + QLatin1String(name));
}

} // namespace

TEST(FolderMenuEntry, OffersFoldersOnlyThroughTheMainGroupsTypesWhenNotHidden) {
    const struct {
        const char* entry;
        bool opensFolders;
    } cases[] = {
        {"[Desktop Entry]\nMimeType=inode/directory;\n", true},
        {"[Desktop Entry]\nMimeType = image/jpeg;inode/directory\n", true},
        {"[Desktop Entry]\nNoDisplay=true\nMimeType=inode/directory;\n", true},
        {"[Desktop Entry]\nHidden=true\nMimeType=inode/directory;\n", false},
        {"[Desktop Entry]\nMimeType=inode/directory-tree;inode/mount-point;\n", false},
        {"[Desktop Entry]\nName=Tessaro\n[Desktop Action folder]\nMimeType=inode/directory;\n",
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopEntryOpensFolders(c.entry), c.opensFolders) << c.entry;
}

// The menu entry names no types, so it can never become a default opener; the hidden folder
// entry the program looks for is the one that offers folders.
TEST(FolderMenuEntry, TheShippedFolderEntryOffersFoldersAndTheMenuEntryDoesNot) {
    EXPECT_TRUE(DesktopEntryOpensFolders(shippedEntry(kFolderMenuEntryName)));
    EXPECT_FALSE(DesktopEntryOpensFolders(shippedEntry("tessaro.desktop")));
}

// A hidden copy in the user's applications folder hides an installed entry, as desktops do.
TEST(FolderMenuEntry, IsFoundInTheUsersApplicationsFolderUnlessHiddenThere) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u'/' + QLatin1String(kFolderMenuEntryName);

    test::writeBytes(path, shippedEntry(kFolderMenuEntryName));
    EXPECT_TRUE(FolderMenuEntryInstalled());
    test::writeBytes(path, shippedEntry(kFolderMenuEntryName) + "Hidden=true\n");
    EXPECT_FALSE(FolderMenuEntryInstalled());
    ASSERT_TRUE(QFile::remove(path));
}
