/*
 * Checks the question CBUsePSMClick returns for a stored main folder and number of date levels,
 * where an empty text means the storage can be switched on. The table crosses an empty, a missing
 * and an existing folder with zero and nonzero levels.
 */
#include "core/storage/storageswitch.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(StorageSwitch, RefusesWithoutAFinishedSetupOnAnExistingFolder) {
    QTemporaryDir dir;
    const QString present = dir.path();
    const QString gone = dir.filePath(QStringLiteral("gone"));
    // A missing folder gives the same question with 3 levels and with 0, so it is judged before
    // the levels. Levels without any folder path mean a lost file, while neither of them means no
    // setup at all.
    const struct {
        QString folder;
        int dateLevels;
        QString question;
    } cases[] = {
        {{},
         2,
         QStringLiteral("The file 'MainFolder.dat' got lost, you have to re-run the Picture "
                        "Storage Management Setup")},
        {present, 0,
         QStringLiteral("Picture Storage Management has not been set up correctly, run Setup "
                        "now?")},
        {gone, 3,
         QStringLiteral("Your main picture storage folder '") + QDir::toNativeSeparators(gone) +
             QStringLiteral("' does not exist anymore.\r\nRun Setup Picture Storage Management "
                            "now?")},
        {gone, 0,
         QStringLiteral("Your main picture storage folder '") + QDir::toNativeSeparators(gone) +
             QStringLiteral("' does not exist anymore.\r\nRun Setup Picture Storage Management "
                            "now?")},
        {{}, 0, QStringLiteral("Picture Storage Management has not been set up, run Setup now?")},
        {present, 1, {}},
        {QStringLiteral("/"), 3, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBUsePSMClick(c.folder, c.dateLevels), c.question)
            << c.folder.toStdString() << " " << c.dateLevels;
}
