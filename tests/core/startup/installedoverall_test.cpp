/*
 * Decodes the overall settings file that is installed with the program and checks the values a new
 * user starts with. The version stored in it must equal the program's own, so both have to be
 * changed together.
 */
#include "core/startup/overallsettingsrec.h"
#include "core/version.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(InstalledOverallSettings, HoldsTheDefaultsOfANewUser) {
    const QByteArray bytes = test::readBytes(QStringLiteral(TESSARO_OVERALL_SETTINGS_FILE));
    // Checked before decoding, so that a file of the wrong length is reported as such and not as a
    // series of wrong fields.
    ASSERT_EQ(bytes.size(), OverallSettingsRec::kSize);
    const OverallSettingsRec rec = OverallSettingsRec::decode(bytes);
    EXPECT_EQ(rec.selectionStrings.mid(0, 5),
              QStringList({"DSC", "Img_", "Image", "Afbeelding", ""}));
    EXPECT_EQ(rec.selectionChecked.count(true), 4);
    EXPECT_TRUE(rec.selectionStartsWith);
    EXPECT_EQ(rec.showMessage, QList<bool>(10, true));
    EXPECT_TRUE(rec.guideForNewSessions);
    EXPECT_EQ(rec.language, 999);
    EXPECT_EQ(rec.activeDicAction, 0);
    EXPECT_EQ(rec.staticDicMaximum, 100000);
    EXPECT_EQ(rec.maximumHits, 50);
    EXPECT_EQ(rec.version, QStringLiteral("4.0.0.0"));
    EXPECT_STREQ(kVersionText, "4.0.0.0");
}
