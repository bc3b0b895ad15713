/*
 * Checks how the per-user settings record is created, upgraded and refused. UserSettings first
 * reads the overall settings with InitFOVerall and then the user's record with InitFPSM, which
 * fills a missing record from the overall ones and brings an older one up to date. The tests
 * compare the record in memory with the one decoded from disk, because a start also writes the
 * record back.
 */
#include "core/startup/usersettings.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Values for an installation that differ from zero or empty, so a test can see that they were
// copied. The language 999 names no language; the first start replaces it with that of the system.
OverallSettingsRec installedOverall() {
    OverallSettingsRec o;
    o.selectionStrings[0] = QStringLiteral("DSC");
    o.selectionChecked[0] = true;
    o.selectionStartsWith = true;
    o.showMessage = QList<bool>(10, true);
    o.guideForNewSessions = true;
    o.staticDicMaximum = 100000;
    o.maximumHits = 50;
    o.language = 999;
    o.version = QStringLiteral("4.0.0.0");
    return o;
}

class UserSettingsTest : public ::testing::Test {
protected:
    // Only the overall settings are written. The user's file stays absent, so a test that does not
    // write it gets a first start.
    void SetUp() override { test::writeBytes(overallPath, installedOverall().encode()); }

    // The order matters, since a new user record is filled from the overall settings read before
    // it. EXPECT is used because the ASSERT macros can not stand in a function that returns a
    // value.
    UserSettings start(const UserSettings::StartFacts& facts) {
        UserSettings s(userPath, overallPath);
        EXPECT_TRUE(s.InitFOVerall());
        EXPECT_TRUE(s.InitFPSM(facts)) << s.errorString().toStdString();
        return s;
    }

    // Decodes the file afresh, so a test can tell what was saved from what is merely held in
    // memory.
    UserSettingsRec stored() const { return UserSettingsRec::decode(test::readBytes(userPath)); }

    QTemporaryDir dir;
    QString userPath = dir.filePath("PSMSet.dat");
    QString overallPath = dir.filePath("TessOverallSet.dat");
    UserSettings::StartFacts facts{
        .localLanguage = 0, .screenWidth = 1920, .programVersion = QStringLiteral("4.0.0.0")};
};

} // namespace

TEST_F(UserSettingsTest, FirstStartSeedsTheRecordFromTheOverallSettings) {
    UserSettings s = start(facts);
    const UserSettingsRec rec = stored();
    EXPECT_EQ(rec.selectionStrings[0], QStringLiteral("DSC"));
    EXPECT_TRUE(rec.selectionChecked[0]);
    EXPECT_TRUE(rec.selectionStartsWith);
    EXPECT_TRUE(rec.showsMessage(5));
    EXPECT_EQ(rec.staticDicMaximum, 100000);
    EXPECT_EQ(rec.language, 0) << "999 settles on the system's language";
    // It is 1 although localLanguage is 0, so this field and the language field do not number
    // languages in the same way.
    EXPECT_EQ(rec.systemLanguageAtCreation, 1);
    // The values from here to the editing help are not set in installedOverall(); they are the
    // defaults of a new record.
    EXPECT_EQ(rec.clipboardLineLength, 50);
    EXPECT_EQ(rec.maxDropDownEntries, 50);
    EXPECT_EQ(rec.totalRetitled, 0);
    EXPECT_EQ(rec.descriptionMinimumCharacters, 4);
    EXPECT_TRUE(rec.promptNewFolderDescription);
    EXPECT_TRUE(rec.descriptionsFilterDigits);
    EXPECT_TRUE(rec.showEditingHelp);
    EXPECT_EQ(rec.version, QStringLiteral("4.0.0.0"));
    EXPECT_EQ(s.record(), rec);
    EXPECT_EQ(s.language(), 0);
}

TEST_F(UserSettingsTest, MaximiseOnWideScreensFollowsTheScreenWidth) {
    EXPECT_TRUE(start(facts).record().maximiseOnWideScreens);
    // Without this the second start would find a stored record of the current version and keep its
    // value, whatever the screen. The turning point lies between 1600 and 1920.
    QFile::remove(userPath);
    facts.screenWidth = 1600;
    EXPECT_FALSE(start(facts).record().maximiseOnWideScreens);
}

TEST_F(UserSettingsTest, OlderRecordsAreUpgraded) {
    struct Case {
        const char* version;
        bool guide;
        int language;
        int activeDicAction;
        int clipboard;
        bool maximise;
        int dropDown;
    };
    // The stored record: guide off, English, action 2, clipboard 70, not maximised, 30 entries,
    // help off. The screen is wide and the system Dutch.
    const Case cases[] = {
        {"4.0.0.0", false, -1, 2, 70, false, 30}, {"3.1.2.0", false, -1, 2, 70, false, 50},
        {"3.0.1.5", false, -1, 2, 50, true, 50},  {"2.0.0.0", false, 0, 2, 50, true, 50},
        {"1.1.0.0", false, 0, 0, 50, true, 50},   {"1.0.0.0", true, 0, 0, 50, true, 50},
        {"", true, 0, 0, 50, true, 50},
    };
    for (const Case& c : cases) {
        // Builds the same old record for each case, so the version text alone decides what is
        // replaced.
        UserSettingsRec old;
        old.version = QString::fromLatin1(c.version);
        old.language = -1;
        old.activeDicAction = 2;
        old.clipboardLineLength = 70;
        old.maxDropDownEntries = 30;
        old.showEditingHelp = false;
        test::writeBytes(userPath, old.encode());

        const UserSettingsRec rec = start(facts).record();
        SCOPED_TRACE(c.version);
        EXPECT_EQ(rec.guideForNewSessions, c.guide);
        EXPECT_EQ(rec.language, c.language);
        EXPECT_EQ(rec.activeDicAction, c.activeDicAction);
        EXPECT_EQ(rec.clipboardLineLength, c.clipboard);
        EXPECT_EQ(rec.maximiseOnWideScreens, c.maximise);
        EXPECT_EQ(rec.maxDropDownEntries, c.dropDown);
        // The help is switched on by the same upgrade that raises the drop-down maximum from 30 to
        // 50, so 50 serves as the sign that this upgrade ran.
        EXPECT_EQ(rec.showEditingHelp, c.dropDown == 50);
        EXPECT_EQ(stored().version, QStringLiteral("4.0.0.0"));
        EXPECT_EQ(stored(), rec) << "the record is written at every start";
    }
}

TEST_F(UserSettingsTest, UnreadableFilesFail) {
    QFile::remove(overallPath);
    UserSettings missing(userPath, overallPath);
    EXPECT_FALSE(missing.InitFOVerall());

    // Five bytes are no complete record. The overall settings are put back, so that only the
    // user's record can make the start fail.
    test::writeBytes(userPath, "short");
    test::writeBytes(overallPath, installedOverall().encode());
    UserSettings shortRecord(userPath, overallPath);
    ASSERT_TRUE(shortRecord.InitFOVerall());
    EXPECT_FALSE(shortRecord.InitFPSM(facts));
    EXPECT_FALSE(shortRecord.errorString().isEmpty());
    EXPECT_EQ(test::readBytes(userPath), QByteArray("short")) << "a bad record is not replaced";
}
