#include "core/titles/titlecomposer.h"

#include "core/io/daycount.h"
#include "core/titles/datetimeelement.h"
#include "core/titles/elementorder.h"
#include "core/titles/elementsettings.h"
#include "core/titles/numberelement.h"
#include "core/titles/takentext.h"

#include <QDir>

#include <optional>

namespace tessaro {
namespace {

// The warning a title keeps: the first one raised.
int firstWarning(int current, int raised) {
    return current != kNoWarning ? current : raised;
}

// The extension of a file name, dot included; empty when the name has no dot.
QString extensionOf(const QString& name) {
    // The last dot decides, so "a.b.jpg" gives ".jpg".
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.sliced(dot);
}

} // namespace

TitleComposer::TitleComposer(const SessionSettingsRec& settings, QString sessionFolder,
                             QLocale locale, Clock clock, TakenTimeRule takenTime)
    : m_settings(settings)
    , m_folder(std::move(sessionFolder))
    , m_locale(std::move(locale))
    , m_clock(std::move(clock))
    , m_takenTime(std::move(takenTime)) {}

bool TitleComposer::usesDateTaken() const {
    return (m_settings.useDate && DateSource(m_settings) == DateTimeSource::Taken) ||
           (m_settings.useTime && TimeSource(m_settings) == DateTimeSource::Taken);
}

TitleComposer::Element TitleComposer::numberElement(const QString& currentName) {
    QString number;
    if (m_settings.extractNumber)
        number = ExtractNumberFromTitle(currentName, Direction(m_settings));
    // A counter in use replaces an extracted number. The value is taken before the increment: a
    // start of 5 puts 5 in this title and leaves 6 for the next.
    if (m_settings.useCounter)
        number = QString::number(m_counter++);
    const FittedNumber fitted = FitNumber(number, Digits(m_settings));
    if (fitted.cut)
        return {fitted.number, m_settings.extractNumber ? kExtractedTooLong : kCounterTooLong};
    // A name whose only digits are zeros ends here as well, because extraction drops leading
    // zeros.
    if (fitted.number.isEmpty() && m_settings.extractNumber)
        return {{}, kNumberNotExtracted};
    return {fitted.number, kNoWarning};
}

TitleComposer::Element TitleComposer::dateTimeElement(const QString& picturePath,
                                                      std::optional<TakenAsUsed>& dateTaken) const {
    const bool useDate = m_settings.useDate;
    const bool useTime = m_settings.useTime;
    if (!useDate && !useTime)
        return {};
    QString taken;
    if (usesDateTaken()) {
        if (!dateTaken)
            dateTaken = ReadDateTakenAsUsed(picturePath, m_takenTime);
        taken = dateTaken->text;
    }
    const auto fileStamp = [&] {
        return GetFileDateTime(picturePath, m_clock);
    };
    int warning = kNoWarning;

    QDate date;
    if (useDate) {
        switch (DateSource(m_settings)) {
        case DateTimeSource::Taken:
            if (const auto fromTaken = TakenDate(taken)) {
                date = *fromTaken;
            } else {
                warning = kDateTakenMissing;
                date = fileStamp().date();
            }
            break;
        case DateTimeSource::File:
            date = fileStamp().date();
            break;
        case DateTimeSource::Picked:
            date = daycount::toDateTime(m_settings.pickedDate).date();
            break;
        }
    }
    QTime time;
    if (useTime) {
        switch (TimeSource(m_settings)) {
        case DateTimeSource::Taken:
            if (const auto fromTaken = TakenTime(taken)) {
                time = *fromTaken;
            } else {
                warning = kDateTakenMissing;
                time = fileStamp().time();
            }
            break;
        case DateTimeSource::File:
            time = fileStamp().time();
            break;
        case DateTimeSource::Picked:
            time = daycount::toDateTime(m_settings.pickedTime).time();
            break;
        }
    }
    const DayNameChoice dayName{.add = m_settings.addDayName && useDate,
                                .abbreviate = m_settings.abbreviateDayName,
                                .placement = Placement(m_settings)};
    return {FormatDateTimeElement(m_settings, dayName, true, time, date, m_locale), warning};
}

QString TitleComposer::freeTextElement(const QString& freeText, const QString& picturePrefix,
                                       const QString& pictureSuffix) const {
    // The separator stands only next to free text. With "_", prefix "a", text "b" and suffix "c"
    // give "a_b_c", but without the text they meet directly as "ac".
    const QString separator = freeText.isEmpty() ? QString() : ElementsSeparator(m_settings);
    QString element = freeText;
    if (!picturePrefix.isEmpty())
        element = picturePrefix + separator + element;
    if (!pictureSuffix.isEmpty())
        element = element + separator + pictureSuffix;
    return element;
}

RMakeTitle TitleComposer::MakeTitle(const QString& currentName, const QString& freeText,
                                    const QString& picturePrefix, const QString& pictureSuffix,
                                    const QString& exifElement,
                                    std::optional<TakenAsUsed>& dateTaken) {
    const QString picturePath = QDir(m_folder).filePath(currentName);
    const Element number = numberElement(currentName);
    const Element dateTime = dateTimeElement(picturePath, dateTaken);

    const auto textOf = [&](QChar code) -> QString {
        switch (code.unicode()) {
        case u'P':
            return m_settings.usePrefix ? m_settings.prefix : QString();
        case u'D':
            return dateTime.text;
        case u'N':
            return number.text;
        case u'F':
            return freeTextElement(freeText, picturePrefix, pictureSuffix);
        case u'S':
            return m_settings.useSuffix ? m_settings.suffix : QString();
        case u'E':
            return exifElement;
        default:
            return {};
        }
    };
    QStringList parts;
    const QStringView order = QStringView(m_settings.elementOrder).left(kElementCount);
    for (qsizetype slot = 0; slot < order.size(); ++slot) {
        // An element takes the first slot that names it.
        if (order.indexOf(order[slot]) != slot)
            continue;
        if (const QString element = textOf(order[slot]); !element.isEmpty())
            parts.append(element);
    }
    return {parts.join(ElementsSeparator(m_settings)) + extensionOf(currentName),
            firstWarning(number.warning, dateTime.warning)};
}

RMakeTitle TitleComposer::MakeTitle(const QString& currentName, const QString& freeText,
                                    const QString& picturePrefix, const QString& pictureSuffix,
                                    const QString& exifElement) {
    std::optional<TakenAsUsed> taken;
    return MakeTitle(currentName, freeText, picturePrefix, pictureSuffix, exifElement, taken);
}

} // namespace tessaro
