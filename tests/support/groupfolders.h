#pragma once

#include "core/storage/groupfolderplan.h"

#include <QLocale>
#include <QString>

namespace tessaro::test {

// A storage tree below main filed by Subject/Year/Date taken, its date folders with English day
// names; a subject is required and an empty description asked about.
inline GroupFolderSettings subjectYearDayStorage(const QString& main) {
    return {{.mainFolder = main,
             .dateLevels = 2,
             .subjectPosition = 1,
             .subjectOptional = false,
             .subjectWarning = false,
             .promptDescription = true,
             .addDayName = true,
             .abbreviateDayName = false},
            QLocale(QLocale::English, QLocale::UnitedKingdom)};
}

// The group folder of Holiday;Spain from 29 to 31 August 2007, described as Party, below the main
// folder of that tree.
inline const QString kHolidayGroup =
    QStringLiteral("Holiday/Spain/2007/2007-08-29 2007-08-31 Wednesday Friday Party");

} // namespace tessaro::test
