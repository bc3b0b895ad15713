/*
 * Builds the level letters a session files by, together with their readable form. BuildPSMScheme()
 * tests its cases in order: storage that is off wins over the other settings, a subject-only
 * session ignores the date levels, and the rest goes through abbreviation(), whose empty result
 * becomes the "-1" scheme. schemeOf() derives the description from the letters, so the two agree.
 */
#include "core/storage/psmscheme.h"

#include "core/shell/language.h"

#include <QStringList>

namespace tessaro {
namespace {

QString levelName(QChar letter) {
    switch (letter.unicode()) {
    case 'S':
        return text(201, "Subject");
    case 'Y':
        return text(202, "Year");
    case 'M':
        return text(203, "Month");
    default:
        return text(200, "Date taken");
    }
}

// The letters of the dated levels with the subject put in at its position, or empty when the
// combination is not one the setup offers.
QString abbreviation(int dateLevels, int subjectPosition) {
    static const QString dated[] = {QStringLiteral("D"), QStringLiteral("YD"),
                                    QStringLiteral("YMD")};
    // The subject can stand anywhere above the date but not below it: with 2 levels, position 2
    // turns "YD" into "YSD", while position 3 is refused.
    if (dateLevels < 1 || dateLevels > 3 || subjectPosition < 0 || subjectPosition > dateLevels)
        return {};
    QString letters = dated[dateLevels - 1];
    if (subjectPosition > 0)
        letters.insert(subjectPosition - 1, QLatin1Char('S'));
    return letters;
}

PSMScheme schemeOf(const QString& letters) {
    QStringList names;
    for (QChar letter : letters)
        names.append(levelName(letter));
    return {letters, names.join(QLatin1Char('/'))};
}

} // namespace

PSMScheme BuildPSMScheme(bool storageOn, bool subjectOnly, int dateLevels, int subjectPosition) {
    if (!storageOn)
        return {{}, text(907, "Picture Storage Management is not active")};
    if (subjectOnly)
        return schemeOf(QStringLiteral("S"));
    const QString letters = abbreviation(dateLevels, subjectPosition);
    if (letters.isEmpty())
        return {QStringLiteral("-1"),
                text(908, "Picture Storage Management: Defined scheme is illegal")};
    return schemeOf(letters);
}

QString SchemeSetTo(const PSMScheme& scheme) {
    return text(190, "'Picture Storage Management' is set to '") + scheme.PSMDesc;
}

} // namespace tessaro
