/*
 * Draws a sample storage tree as a flat list in which each entry carries its depth. The builder
 * walks the scheme letters recursively: each letter adds two entries, and the levels below are
 * appended right after the first, before the second is added. Date names come from
 * CreateFolderName(), the function that also names the real folders, so the sample follows the
 * same naming.
 */
#include "core/storage/storageexample.h"

#include "core/shell/language.h"
#include "core/storage/foldername.h"

namespace tessaro {
namespace {

constexpr int kEntries = 2;
constexpr int kDayStep = 10;

class ExampleBuilder {
public:
    ExampleBuilder(const ExampleTreeRequest& request, const QLocale& locale)
        : m_request(request)
        , m_locale(locale)
        , m_date(request.today.year(), 1, 1) {
        // With a year level the sample starts one year back, so its second year is the current
        // one: for a today in 2024 the years are 2023 and 2024.
        if (request.scheme.contains(u'Y'))
            m_date = m_date.addYears(-1);
    }

    QList<ExampleEntry> build() {
        m_entries.append({0, m_request.root});
        addLevel(0);
        return m_entries;
    }

private:
    // The level of scheme letter index at depth index + 1; the first entry holds the rest.
    void addLevel(int index) {
        const int depth = index + 1;
        if (index >= m_request.scheme.size()) {
            addPictures(depth);
            return;
        }
        const QChar letter = m_request.scheme[index];
        for (int n = 1; n <= kEntries; ++n) {
            m_entries.append({depth, entryName(letter, n)});
            if (n == 1)
                addLevel(index + 1);
        }
        // Pictures without a subject stay beside the subject folders.
        if (letter == u'S' && m_request.subjectOptional)
            addPictures(depth);
    }

    void addPictures(int depth) {
        for (int n = 1; n <= kEntries; ++n)
            m_entries.append({depth, text(523, "Picture ") + QString::number(n)});
    }

    QString entryName(QChar letter, int n) {
        if (letter == u'S')
            return text(522, "<Subject ") + QString::number(n) + u'>';
        // The first entry takes m_date itself and the second lies one step later: starting from 1
        // January, the months are January and February and the dates 1 and 11 January.
        QDate date = m_date;
        if (letter == u'Y')
            date = date.addYears(n - 1);
        else if (letter == u'M')
            date = date.addMonths(n - 1);
        else
            date = date.addDays(kDayStep * (n - 1));
        if (n == 1)
            m_date = date; // the levels below lie in the first entry
        return levelName(letter, date);
    }

    QString levelName(QChar letter, QDate date) const {
        // Asking for a single letter with no main folder gives the name of just this level.
        FolderNameRequest level;
        level.scheme = QString(letter);
        level.description = m_request.description ? text(524, "<Description>") : QString();
        level.date = level.endDate = date;
        level.addDayName = m_request.addDayName;
        level.abbreviateDayName = m_request.abbreviateDayName;
        const QString folder = CreateFolderName(level, m_locale);
        return folder.mid(1); // below an empty main folder every level starts with "/"
    }

    const ExampleTreeRequest& m_request;
    const QLocale& m_locale;
    QDate m_date;
    QList<ExampleEntry> m_entries;
};

} // namespace

QList<ExampleEntry> ExampleTree(const ExampleTreeRequest& request, const QLocale& locale) {
    return ExampleBuilder(request, locale).build();
}

} // namespace tessaro
