/*
 * Builds the folder path of the storage tree from a scheme of letters, and finds the subject part
 * in such a path again. Each letter adds its level below the main folder in the order of the
 * scheme. SubjectPartOf relies on letters other than S giving exactly one level, so a change to
 * the levels in CreateFolderName must be matched there.
 */
#include "core/storage/foldername.h"

#include <QDir>
#include <QStringList>

namespace tessaro {
namespace {

QString dayName(QDate date, bool abbreviate, const QLocale& locale) {
    QString name =
        locale.dayName(date.dayOfWeek(), abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
    // Some languages, Dutch among them, write day names in lower case; "maandag" becomes
    // "Maandag".
    if (!name.isEmpty())
        name.replace(0, 1, locale.toUpper(name.left(1)));
    return name;
}

// Both dates come before both day names: 3 to 5 May 2007 with short English names and the
// description "Rome" gives "2007-05-03 2007-05-05 Thu Sat Rome".
QString dateLevel(const FolderNameRequest& request, const QLocale& locale) {
    QString level = request.date.toString(QStringLiteral("yyyy-MM-dd"));
    if (request.dateRange)
        level += u' ' + request.endDate.toString(QStringLiteral("yyyy-MM-dd"));
    if (request.addDayName) {
        level += u' ' + dayName(request.date, request.abbreviateDayName, locale);
        if (request.dateRange)
            level += u' ' + dayName(request.endDate, request.abbreviateDayName, locale);
    }
    if (!request.description.isEmpty())
        level += u' ' + request.description;
    return level;
}

// The main folder without a trailing separator; the root gives an empty start, so levels follow
// it as "/2007" and never "//2007".
QString treeTop(const QString& mainFolder) {
    QString top = QDir::cleanPath(mainFolder);
    while (top.endsWith(u'/'))
        top.chop(1);
    return top;
}

QStringList namesBelow(const QString& mainFolder, const QString& folder) {
    const QString top = treeTop(mainFolder);
    const QString path = QDir::cleanPath(folder);
    // The separator is part of the test, so "/pics2" is not taken to lie below "/pics". The main
    // folder itself gives no names either.
    if (!path.startsWith(top + u'/'))
        return {};
    return path.mid(top.size() + 1).split(u'/', Qt::SkipEmptyParts);
}

} // namespace

QString CreateFolderName(const FolderNameRequest& request, const QLocale& locale) {
    if (request.scheme.isEmpty())
        return {};
    QString folder = treeTop(request.mainFolder);
    for (const QChar letter : request.scheme) {
        switch (letter.unicode()) {
        case 'S':
            // A subject "Animals;Birds" becomes two nested folders; an empty one adds no level at
            // all.
            if (!request.subject.isEmpty())
                folder += u'/' + QString(request.subject).replace(u';', u'/');
            break;
        case 'Y':
            folder += u'/' + request.date.toString(QStringLiteral("yyyy"));
            break;
        case 'M':
            folder += u'/' + request.date.toString(QStringLiteral("yyyy-MM"));
            break;
        // A letter other than S, Y and M stands for the full date level.
        default:
            folder += u'/' + dateLevel(request, locale);
            break;
        }
    }
    return folder;
}

QDateTime StorageMoment(const QDateTime& taken, int midnightShiftHours) {
    // Moving a local time asks the time zone; without a shift there is nothing to ask.
    if (midnightShiftHours == 0)
        return taken;
    // A shift of 3 moves a picture taken at 02:00 on 5 May to 23:00 on 4 May, so it is filed with
    // the evening before.
    return taken.addSecs(-qint64(midnightShiftHours) * 3600);
}

QString SubjectPartOf(const QString& mainFolder, const QString& folder, const QString& scheme) {
    const qsizetype before = scheme.indexOf(u'S');
    if (before < 0)
        return {};
    const qsizetype after = scheme.size() - 1 - before;
    const QStringList names = namesBelow(mainFolder, folder);
    // What remains after taking off the single levels around S is the subject. With scheme "YSD",
    // "/pics/2007/Animals/Birds/2007-05-03" has four names below "/pics"; less one before and one
    // after leaves two, "Animals/Birds". Without a subject nothing remains and the result is
    // empty.
    const qsizetype levels = names.size() - before - after;
    return levels > 0 ? names.mid(before, levels).join(u'/') : QString();
}

} // namespace tessaro
