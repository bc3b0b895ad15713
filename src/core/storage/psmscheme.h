#pragma once

#include <QString>

namespace tessaro {

// The folder levels pictures are filed into below the main storage folder, from the top:
// "S" subject (one folder per level of the subject), "Y" year, "M" month, "D" date taken.
struct PSMScheme {
    QString PSMAbbr; // the level letters; empty when storage management is off, "-1" when illegal
    QString PSMDesc; // the levels' names joined with "/", or what is wrong

    bool hasSubject() const { return PSMAbbr.contains(QLatin1Char('S')); }
};

// The scheme a session files by: off gives none, "only use subject" gives "S", otherwise the
// stored date levels (1 to 3) with the subject at its stored position (0 = none, 1 = first,
// 2 = after the year, 3 = after the month).
PSMScheme BuildPSMScheme(bool storageOn, bool subjectOnly, int dateLevels, int subjectPosition);

// "'Picture Storage Management' is set to '" and the scheme's description, the start of the
// messages about a missing subject.
QString SchemeSetTo(const PSMScheme& scheme);

} // namespace tessaro
