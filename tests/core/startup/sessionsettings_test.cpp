/*
 * Covers the two files of session settings: the defaults in the user folder and a local file
 * beside the pictures. InitFSession reads or creates the defaults, then InitFSession_Local reads
 * the local file or creates it from them, adapting the values to the facts passed in.
 * UpdateFSession_Local saves the local file, UpdateFSession saves the defaults too, and the
 * counter lives in the defaults, where the sessions share it. Most results are checked by decoding
 * the files again.
 */
#include "core/io/daycount.h"
#include "core/startup/sessionsettings.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

const QDateTime kNow(QDate(2026, 12, 15), QTime(9, 30));

class SessionSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("user"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("pictures"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("other"));
    }

    // Plays both steps of a program start for one folder. A second call for the same folder
    // resumes from the file that the first one left, and the fixed clock makes the stored dates
    // predictable.
    SessionSettings open(const QString& folder, SessionSettings::SessionFacts facts = {}) {
        SessionSettings s(defaultsPath, [] { return kNow; });
        EXPECT_TRUE(s.InitFSession(facts)) << s.errorString().toStdString();
        EXPECT_TRUE(s.InitFSession_Local(localPath(folder), facts))
            << s.errorString().toStdString();
        return s;
    }

    QString localPath(const QString& folder) const {
        return dir.filePath(folder + "/TessSessionSet.dat");
    }

    SessionSettingsRec stored(const QString& path) const {
        return SessionSettingsRec::decode(test::readBytes(path));
    }

    QTemporaryDir dir;
    QString defaultsPath = dir.filePath("user/TessSessionSet.dat");
};

} // namespace

TEST_F(SessionSettingsTest, FirstStartWritesTheDefaults) {
    SessionSettings s(defaultsPath);
    ASSERT_TRUE(s.InitFSession({.storageReady = true, .guideForNewSessions = true}));
    // The two facts arrive as the two arguments of defaults, in the same order.
    EXPECT_EQ(stored(defaultsPath), SessionSettingsRec::defaults(true, true));
    EXPECT_EQ(s.counterStart(), 1);
    EXPECT_FALSE(s.resetCounter());
}

TEST_F(SessionSettingsTest, NewSessionCopiesDefaultsWithoutTextsAndWithTodaysDate) {
    SessionSettingsRec defaults = SessionSettingsRec::defaults(false, false);
    defaults.usePrefix = true;
    defaults.prefix = QStringLiteral("Trip");
    defaults.suffix = QStringLiteral("end");
    defaults.useDate = true;
    defaults.staticDicBuildChoice = 0;
    test::writeBytes(defaultsPath, defaults.encode());

    SessionSettings s = open("pictures", {.guideForNewSessions = true});
    const SessionSettingsRec local = stored(localPath("pictures"));
    // The switches are copied while their texts are emptied, so a new session can have usePrefix
    // on with no prefix yet.
    EXPECT_TRUE(local.usePrefix);
    EXPECT_TRUE(local.useDate);
    EXPECT_EQ(local.prefix, QString());
    EXPECT_EQ(local.suffix, QString());
    // Date and time are two fields, but each of them holds the complete moment.
    EXPECT_EQ(daycount::toDateTime(local.pickedDate), kNow);
    EXPECT_EQ(daycount::toDateTime(local.pickedTime), kNow);
    // The 0 in the defaults is not taken over; a new session begins with choice 1.
    EXPECT_EQ(local.staticDicBuildChoice, 1);
    EXPECT_EQ(local.guideTopic, 1);
    EXPECT_EQ(s.session(), local);
    EXPECT_EQ(s.currentGuideTopic(), 1);
}

TEST_F(SessionSettingsTest, OldElementOrderGetsTheExifElement) {
    SessionSettingsRec old = SessionSettingsRec::defaults(false, false);
    old.oldElementOrder = QStringLiteral("PDNFS");
    // Before the conversion the order stands in the old field alone. The conversion appends E,
    // turning PDNFS into PDNFSE, and empties the old field in both files, not just in memory.
    old.elementOrder.clear();
    test::writeBytes(defaultsPath, old.encode());
    test::writeBytes(localPath("pictures"), old.encode());

    SessionSettings s = open("pictures");
    EXPECT_EQ(s.session().elementOrder, QStringLiteral("PDNFSE"));
    EXPECT_EQ(s.defaults().elementOrder, QStringLiteral("PDNFSE"));
    for (const QString& path : {defaultsPath, localPath("pictures")}) {
        EXPECT_EQ(stored(path).elementOrder, QStringLiteral("PDNFSE"));
        EXPECT_EQ(stored(path).oldElementOrder, QString());
    }
}

TEST_F(SessionSettingsTest, SessionOfAnOlderVersionTakesTheStorageChoiceOfTheDefaults) {
    test::writeBytes(defaultsPath, SessionSettingsRec::defaults(true, false).encode());
    SessionSettingsRec local = SessionSettingsRec::defaults(false, false);
    test::writeBytes(localPath("pictures"), local.encode());

    // The local record has usePSM off. As an older title file exists, the choice of the defaults
    // wins, and it is also written to the local file.
    SessionSettings s = open("pictures", {.storageSetUp = true, .olderTitleFileExists = true});
    EXPECT_TRUE(stored(localPath("pictures")).usePSM);
    EXPECT_TRUE(s.session().usePSM);
}

TEST_F(SessionSettingsTest, StorageChoicesFollowTheStorageSetUp) {
    SessionSettingsRec local = SessionSettingsRec::defaults(true, false);
    local.onlySubject = true;
    test::writeBytes(localPath("pictures"), local.encode());

    struct Case {
        SessionSettings::SessionFacts facts;
        bool visible, usePSM, onlySubject;
    };
    const Case cases[] = {
        {{.storageSetUp = false, .subjectPosition = 2}, false, false, false},
        {{.storageSetUp = true, .subjectPosition = 0}, false, true, false},
        {{.storageSetUp = true, .subjectPosition = 2}, true, true, true},
    };
    // The local file is written once, before the loop. The first case sees usePSM and onlySubject
    // off and the third sees both on again, which works only if opening a session does not save
    // the values it has masked.
    for (const Case& c : cases) {
        SessionSettings s = open("pictures", c.facts);
        EXPECT_EQ(s.onlySubjectVisible(), c.visible);
        EXPECT_EQ(s.session().usePSM, c.usePSM);
        EXPECT_EQ(s.session().onlySubject, c.onlySubject);
    }
}

TEST_F(SessionSettingsTest, SavesOnlyWhileTheSessionFileExists) {
    SessionSettings s = open("pictures");
    s.session().prefix = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    ASSERT_TRUE(s.UpdateFSession_Local());
    // The text has 36 characters and the field holds 30: the 26 letters and the digits 0 to 3.
    EXPECT_EQ(stored(localPath("pictures")).prefix,
              QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));

    ASSERT_TRUE(s.UpdateFSession_Local(true, true, true));
    EXPECT_TRUE(stored(localPath("pictures")).useExifTags);
    EXPECT_TRUE(stored(localPath("pictures")).listMissingExifTags);

    ASSERT_TRUE(QFile::remove(localPath("pictures")));
    // Nothing is written here, yet the call reports success: a file that was removed is no error.
    EXPECT_TRUE(s.UpdateFSession_Local());
    EXPECT_FALSE(QFile::exists(localPath("pictures"))) << "a removed session file is not recreated";
}

TEST_F(SessionSettingsTest, NothingIsSavedBeforeTheSessionIsOpen) {
    SessionSettings s(defaultsPath);
    ASSERT_TRUE(s.InitFSession({}));
    // The local file exists, but InitFSession_Local was not called for it, so the save has no
    // session to write and must leave these bytes alone.
    test::writeBytes(localPath("pictures"), SessionSettingsRec().encode());
    EXPECT_TRUE(s.UpdateFSession_Local());
    EXPECT_EQ(test::readBytes(localPath("pictures")), SessionSettingsRec().encode());
}

TEST_F(SessionSettingsTest, SaveAsDefaultKeepsTheSharedCounter) {
    SessionSettings first = open("pictures");
    ASSERT_TRUE(first.UpdateFSession_Counter_Attr(41, true));
    first.session().usePrefix = true;
    first.session().prefix = QStringLiteral("Trip");
    // This 5 belongs to the session only. Saving the session as default must not let it replace
    // the shared 41, or numbers already used would be given out again.
    first.session().counterStart = 5;
    ASSERT_TRUE(first.UpdateFSession());

    EXPECT_EQ(stored(defaultsPath).prefix, QStringLiteral("Trip"));
    EXPECT_EQ(stored(defaultsPath).counterStart, 41);
    EXPECT_TRUE(stored(defaultsPath).resetCounter);
    EXPECT_EQ(stored(localPath("pictures")).prefix, QStringLiteral("Trip"));

    // The folder has no settings file yet, so this session is made from the defaults just saved,
    // including the counter of the first session.
    SessionSettings second = open("other");
    EXPECT_EQ(second.counterStart(), 41);
    EXPECT_TRUE(second.session().usePrefix);
    EXPECT_EQ(second.session().prefix, QString()) << "a new session starts without texts";
    // A counter update changes the counter fields of the defaults and nothing else, which is why
    // the prefix is still there below.
    ASSERT_TRUE(second.UpdateFSession_Counter_Attr(60, false));
    EXPECT_EQ(SessionSettings(defaultsPath).InitFSession({}), true);
    EXPECT_EQ(stored(defaultsPath).counterStart, 60);
    EXPECT_EQ(stored(defaultsPath).prefix, QStringLiteral("Trip"));
}

TEST_F(SessionSettingsTest, UnreadableFilesFail) {
    test::writeBytes(defaultsPath, "too short");
    SessionSettings s(defaultsPath);
    EXPECT_FALSE(s.InitFSession({}));
    EXPECT_FALSE(s.errorString().isEmpty());

    // After a failure the same object can be initialised again once the file is valid.
    test::writeBytes(defaultsPath, SessionSettingsRec().encode());
    ASSERT_TRUE(s.InitFSession({}));
    test::writeBytes(localPath("pictures"), "x");
    EXPECT_FALSE(s.InitFSession_Local(localPath("pictures"), {}));
    // This file is missing, which would normally start a new session, but its folder is missing
    // too and so it cannot be created.
    EXPECT_FALSE(s.InitFSession_Local(dir.filePath("gone/TessSessionSet.dat"), {}));
}
