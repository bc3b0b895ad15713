#pragma once

#include "core/platform/clock.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/titles/takentime.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tessaro {

// The warnings a composed title can carry; they never stop a retitle.
enum TitleWarning : int {
    kNoWarning = 0,
    kNumberNotExtracted = 1, // number extraction found no number
    kCounterTooLong = 2,     // the counter value had more digits than allowed
    kExtractedTooLong = 3,   // the extracted number had more digits than allowed
    kDateTakenMissing = 4,   // date or time taken missing: the file's time stamp was used
};

// One composed title (file name with extension) and its warning.
struct RMakeTitle {
    QString RMTitle;
    int RMWarning = kNoWarning;

    bool operator==(const RMakeTitle&) const = default;
};

// Composes the new titles of one test run under the element settings of the session (read at
// every title, so it follows the settings as they change) for the pictures of the session's
// folder. It keeps the running counter.
class TitleComposer {
public:
    TitleComposer(const SessionSettingsRec& settings, QString sessionFolder,
                  QLocale locale = QLocale::system(), Clock clock = systemNow,
                  TakenTimeRule takenTime = {});

    // Sets the running counter to the counter start, as every test run begins.
    void startCounter(qint64 counterStart) { m_counter = counterStart; }
    // The number the next title would take: after a run, the one after the last used.
    qint64 runningCounter() const { return m_counter; }

    // The titles take the date or the time from the date taken of the pictures.
    bool usesDateTaken() const;

    // The new title of a picture: its elements in the order of the settings, joined by the
    // elements separator, followed by the extension of its current name. Every title composed
    // while the counter is in use takes the next counter value. taken is the picture's date
    // taken as used when it was read already; without it the picture is read when needed, and
    // what was read is kept there.
    RMakeTitle MakeTitle(const QString& currentName, const QString& freeText,
                         const QString& picturePrefix, const QString& pictureSuffix,
                         const QString& exifElement, std::optional<TakenAsUsed>& taken);
    RMakeTitle MakeTitle(const QString& currentName, const QString& freeText,
                         const QString& picturePrefix, const QString& pictureSuffix,
                         const QString& exifElement);

private:
    struct Element {
        QString text;
        int warning = kNoWarning;
    };
    Element numberElement(const QString& currentName);
    Element dateTimeElement(const QString& picturePath, std::optional<TakenAsUsed>& taken) const;
    QString freeTextElement(const QString& freeText, const QString& picturePrefix,
                            const QString& pictureSuffix) const;

    const SessionSettingsRec& m_settings;
    QString m_folder;
    QLocale m_locale;
    Clock m_clock;
    TakenTimeRule m_takenTime;
    qint64 m_counter = 1;
};

} // namespace tessaro
