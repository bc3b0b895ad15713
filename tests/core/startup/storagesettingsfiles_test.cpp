/*
 * Checks that the choices made in the storage setup reach the user settings file and the main
 * folder file at fixed byte positions, and that reading them back gives equal settings. The tests
 * work a StorageSetup as a user would, pass its result to StoreStorageSettings, and then compare
 * bytes on disk, so a change of the record layout shows up even if writing and reading still agree
 * with each other.
 */
#include "core/startup/storagesettingsfiles.h"
#include "core/startup/userdata.h"
#include "core/storage/storagesetup.h"
#include "support/qstringprinter.h"
#include "support/recordbytes.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// A stored yes or no takes one byte, 1 or 0.
QByteArray flag(bool on) {
    return QByteArray(1, on ? '\1' : '\0');
}

class StorageSettingsFiles : public ::testing::Test {
protected:
    // An earlier main folder is set first, so storing has to replace a value and not merely fill
    // an empty one.
    void SetUp() override {
        QDir().mkpath(dir.filePath(QStringLiteral("Pics")));
        user.mainFolder().setFolder(dir.filePath(QStringLiteral("Old")));
    }
    QByteArray settingsBytes() const { return readBytes(user.files().userSettings); }
    QByteArray mainFolderBytes() const { return readBytes(user.files().mainFolder); }

    // dir has to come first, as the paths of the user's files are made from it.
    QTemporaryDir dir;
    UserData user{DataFiles::in(dir.path())};
};

TEST_F(StorageSettingsFiles, EverySchemeAndSubjectChoiceIsWrittenAtItsOffsets) {
    // A scheme has choices from 0 up to its own number, so the three schemes give 2 + 3 + 4 = 9
    // cases.
    const struct {
        int scheme, choice;
        bool optional, warning;
    } cases[] = {
        {1, 0, false, false}, {1, 1, true, false}, {2, 0, false, false},
        {2, 1, true, true},   {2, 2, true, true},  {3, 0, false, false},
        {3, 1, false, false}, {3, 2, true, false}, {3, 3, true, true},
    };
    const QString pics = dir.filePath(QStringLiteral("Pics"));
    for (const auto& c : cases) {
        // The user data is shared by all rounds, so each setup starts from what the round before
        // has stored.
        StorageSetup setup(StoredStorageSettings(user));
        ASSERT_TRUE(setup.selectFolder(pics));
        // Clicking the header of the scheme in force would take the choice back, which the undo
        // test below relies on, so it is clicked only when the scheme has to change.
        if (setup.scheme() != c.scheme)
            setup.clickHeader(c.scheme);
        setup.setSubjectChoice(c.scheme, c.choice);
        setup.setSubjectOptional(c.scheme, c.optional);
        setup.setSubjectWarning(c.scheme, c.warning);
        setup.setMidnightShift(-3);
        setup.setAddDayName(true);
        // On for scheme 2 only, while the day name itself is on in each case, so the neighbouring
        // bytes 1200 and 1201 can not be mixed up unnoticed.
        setup.setAbbreviateDayName(c.scheme == 2);
        QString error;
        ASSERT_TRUE(StoreStorageSettings(user, setup.result(), error)) << error.toStdString();

        // The numbers take four bytes each with the lowest byte first, so the shift of -3 stands
        // at 1212 to 1215 as FD FF FF FF.
        expectBytes(settingsBytes(), {{1199, flag(true)},
                                      {1200, flag(true)},
                                      {1201, flag(c.scheme == 2)},
                                      {1202, flag(c.optional)},
                                      {1203, flag(c.warning)},
                                      {1208, le32(c.scheme)},
                                      {1212, le32(-3)},
                                      {1216, le32(c.choice)}});
        expectBytes(mainFolderBytes(), {{0, pstr(pics.toUtf8())}});
        EXPECT_EQ(StoredStorageSettings(user), setup.result());
        // A failed byte comparison does not say which case it belongs to. This names the case and
        // ends the test, so later rounds do not build on wrong files.
        if (HasFailure())
            FAIL() << "scheme " << c.scheme << " choice " << c.choice;
    }
}

TEST_F(StorageSettingsFiles, UndoingTheSetupEmptiesTheMainFolderAndZeroesTheFields) {
    QString error;
    // Each field gets a value other than zero or empty, so zeroes found later must come from the
    // undoing.
    const StorageSettings full{.mainFolder = dir.filePath(QStringLiteral("Pics")),
                               .dateLevels = 3,
                               .subjectPosition = 3,
                               .subjectOptional = true,
                               .subjectWarning = true,
                               .promptDescription = true,
                               .midnightShift = 5,
                               .addDayName = true,
                               .abbreviateDayName = true};
    ASSERT_TRUE(StoreStorageSettings(user, full, error));
    StorageSetup setup(StoredStorageSettings(user));
    setup.next();
    // Scheme 3 is already chosen through the three date levels, so this click takes it away.
    // Having no scheme is a valid way to finish the setup.
    setup.clickHeader(3);
    setup.next();
    ASSERT_TRUE(setup.canFinish());
    ASSERT_TRUE(StoreStorageSettings(user, setup.result(), error));

    // Five bytes from 1199 cover the flags up to 1203, and twelve bytes from 1208 cover the three
    // numbers up to 1219. The bytes between them are not compared.
    expectBytes(settingsBytes(), {{1199, QByteArray(5, '\0')}, {1208, QByteArray(12, '\0')}});
    // An empty main folder is stored as a zero in the first byte; what follows it is not compared.
    expectBytes(mainFolderBytes(), {{0, QByteArray(1, '\0')}});
    EXPECT_EQ(user.mainFolder().folder(), QString());
}

TEST_F(StorageSettingsFiles, AFailedWriteIsReported) {
    QDir().mkpath(user.files().mainFolder); // a folder where the file belongs
    QString error;
    EXPECT_FALSE(StoreStorageSettings(user, StorageSettings(), error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
