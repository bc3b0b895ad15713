#include "cli/settingoptions.h"

#include "core/editing/illegalchars.h"
#include "core/io/daycount.h"
#include "core/io/fieldtext.h"
#include "core/retitle/syncextensions.h"
#include "core/titles/elementchoices.h"
#include "core/titles/elementorder.h"
#include "core/titles/elementsettings.h"
#include "core/titles/exiftagnames.h"
#include "core/titles/exiftags.h"

#include <QDate>
#include <QJsonArray>
#include <QTime>

#include <algorithm>
#include <array>

namespace tessaro {
namespace {

using Rec = SessionSettingsRec;

const QString kLeft = QStringLiteral("left");
const QString kRight = QStringLiteral("right");
const QString kShort = QStringLiteral("short");
const QString kLong = QStringLiteral("long");
const QString kExif = QStringLiteral("exif");
const QString kFile = QStringLiteral("file");
constexpr int kMaxDigits = 9;

// The separators by their names, in the order of the separator list.
const QStringList& separatorNames() {
    static const QStringList names = {QStringLiteral("space"), QStringLiteral("hyphen"),
                                      QStringLiteral("underscore"), QStringLiteral("none")};
    return names;
}

// The elements by their names, in the order of the element codes.
const QStringList& elementNames() {
    static const QStringList names = {QStringLiteral("prefix"), QStringLiteral("date-time"),
                                      QStringLiteral("number"), QStringLiteral("free-text"),
                                      QStringLiteral("exif"),   QStringLiteral("suffix")};
    return names;
}

// What --no-element switches off.
const QStringList& switchableNames() {
    static const QStringList names = {QStringLiteral("prefix"),   QStringLiteral("suffix"),
                                      QStringLiteral("number"),   QStringLiteral("date"),
                                      QStringLiteral("time"),     QStringLiteral("date-time"),
                                      QStringLiteral("day-name"), QStringLiteral("exif")};
    return names;
}

QString wrong(const char* option, const QString& value, const QString& allowed) {
    return QStringLiteral("Wrong value '%1' for --%2: use %3.")
        .arg(value, QLatin1String(option), allowed);
}

QString oneOf(const QStringList& values) {
    return QStringLiteral("one of ") + values.join(QStringLiteral(", "));
}

// A name of a list, or an error that lists them.
template <typename Use>
QString choose(const char* option, const QStringList& values, const QString& value, Use use) {
    const qsizetype index = values.indexOf(value);
    if (index < 0)
        return wrong(option, value, oneOf(values));
    use(int(index));
    return {};
}

// The number of digits after a colon, or 0 without one; nothing for a wrong one.
std::optional<int> digitsAfter(const QString& value, QString& before) {
    before = value.section(u':', 0, 0);
    if (!value.contains(u':'))
        return 0;
    bool number = false;
    const int digits = value.section(u':', 1).toInt(&number);
    if (!number || digits < 1 || digits > kMaxDigits || value.count(u':') > 1)
        return std::nullopt;
    return digits;
}

void setDigits(Rec& s, int digits) {
    if (digits > 0)
        s.digitsIndex = digits - 1;
}

// A prefix or suffix: a name part that fits its field.
QString nameText(const char* option, const QString& value, bool& use, QString& text) {
    if (std::any_of(value.cbegin(), value.cend(), IsIllegalNameChar))
        return wrong(option, value, QStringLiteral("a text without") + IllegalNameCharList());
    if (!fieldtext::fits(value, Rec::kTextCapacity))
        return wrong(option, value,
                     QStringLiteral("a text of at most %1 bytes").arg(Rec::kTextCapacity));
    use = true;
    text = value;
    return {};
}

QString applyCounter(RunSettings& s, const QString& value) {
    QString start;
    const std::optional<int> digits = digitsAfter(value, start);
    if (!digits || !ParseCounterStart(start))
        return wrong("counter", value,
                     QStringLiteral("START[:DIGITS], START a whole number up to 2147483647, "
                                    "DIGITS 1 to 9"));
    SetUseCounter(s.session, true);
    s.counterStart = QString::number(*ParseCounterStart(start));
    setDigits(s.session, *digits);
    return {};
}

QString applyNumberFromTitle(RunSettings& s, const QString& value) {
    QString direction;
    const std::optional<int> digits = digitsAfter(value, direction);
    const qsizetype index = QStringList{kLeft, kRight}.indexOf(direction);
    if (!digits || index < 0)
        return wrong("number-from-title", value,
                     QStringLiteral("left|right[:DIGITS], DIGITS 1 to 9"));
    SetExtractNumber(s.session, true);
    s.session.inspectDirection = int(index);
    setDigits(s.session, *digits);
    return {};
}

// The source of the date or the time: taken, file, or the picked value the pattern reads.
template <typename Value>
QString applySource(const char* option, const QString& value, const QString& pattern,
                    const char* pickedName, qint32& source, double& picked,
                    double (*store)(Value)) {
    if (value == kExif || value == kFile) {
        source = int(value == kExif ? DateTimeSource::Taken : DateTimeSource::File);
        return {};
    }
    const Value parsed = Value::fromString(value, pattern);
    if (!parsed.isValid())
        return wrong(option, value, QStringLiteral("exif, file or ") + QLatin1String(pickedName));
    source = int(DateTimeSource::Picked);
    picked = store(parsed);
    return {};
}

QString applyDayName(RunSettings& s, const QString& value) {
    std::optional<bool> abbreviate;
    std::optional<DayNamePlacement> placement;
    for (const QString& part : value.split(u',', Qt::SkipEmptyParts)) {
        if ((part == kShort || part == kLong) && !abbreviate)
            abbreviate = part == kShort;
        else if ((part == kLeft || part == kRight) && !placement)
            placement =
                part == kLeft ? DayNamePlacement::LeftOfDate : DayNamePlacement::RightOfDate;
        else
            return wrong("day-name", value,
                         QStringLiteral("[short|long][,left|right], or nothing for long,right"));
    }
    s.session.addDayName = true;
    s.session.abbreviateDayName = abbreviate.value_or(false);
    s.session.dayNamePlacement = int(placement.value_or(DayNamePlacement::RightOfDate));
    return {};
}

QString applyExif(RunSettings& s, const QString& value) {
    ExifTagList tags;
    for (const QString& item : value.split(u',')) {
        const QString name = item.section(u'=', 0, 0);
        const std::optional<int> number = ExifTagNumber(name);
        if (!number)
            return wrong("exif", name,
                         QStringLiteral("TAG[=DESCRIPTION][,...], TAG ") + oneOf(ExifTagNames()));
        const QString description =
            item.contains(u'=') ? item.section(u'=', 1).trimmed() : MakeNameSafe(name);
        if (description.isEmpty() ||
            std::any_of(description.cbegin(), description.cend(), IsIllegalNameChar) ||
            !fieldtext::fits(description, ExifElRec::kTextCapacity))
            return wrong("exif", item,
                         QStringLiteral("a DESCRIPTION of at most %1 bytes without")
                                 .arg(ExifElRec::kTextCapacity) +
                             IllegalNameCharList());
        if (std::any_of(tags.cbegin(), tags.cend(),
                        [&name](const ExifElRec& tag) { return tag.ElTag == name; }))
            return wrong("exif", item, QStringLiteral("each tag once"));
        ExifElRec tag;
        tag.ElTagnbr = *number;
        tag.ElSelected = ExifElRec::kSelected;
        tag.ElTag = name;
        tag.ElUserTag = description;
        tags.append(tag);
    }
    s.session.useExifTags = true;
    s.exifTags = tags;
    s.exifTagsGiven = true;
    return {};
}

// Six element codes, each once, or the six element names joined by commas.
std::optional<QString> elementOrder(const QString& value) {
    QString order;
    if (value.contains(u',')) {
        for (const QString& name : value.split(u',')) {
            const qsizetype index = elementNames().indexOf(name);
            if (index < 0)
                return std::nullopt;
            order.append(kElementCodes.at(index));
        }
    } else {
        order = value.toUpper();
    }
    QString sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QString codes = kElementCodes.toString();
    std::sort(codes.begin(), codes.end());
    if (sorted != codes)
        return std::nullopt;
    return order;
}

QString applyOrder(RunSettings& s, const QString& value) {
    const std::optional<QString> order = elementOrder(value);
    if (!order)
        return wrong("order", value,
                     QStringLiteral("the six letters %1 in any order, or the six names %2 "
                                    "joined by commas")
                         .arg(kElementCodes.toString(), elementNames().join(u',')));
    s.session.elementOrder = *order;
    return {};
}

QString applySync(RunSettings& s, const QString& value) {
    SyncExtensions list{QString()};
    QStringList extensions;
    for (const QString& typed : value.split(u',')) {
        const QString extension = NormalizeExtension(typed);
        if (GuardExtensionField(typed, 0).removed || list.Add(typed) != ExtensionRefusal::None)
            return wrong("sync", typed,
                         QStringLiteral("extensions of side files, each once, of at most %1 "
                                        "bytes, no picture, video or voice file type")
                             .arg(SyncExtRec::kExtensionCapacity));
        extensions.append(extension);
    }
    s.syncExtensions = extensions;
    return {};
}

QString applyNoElement(RunSettings& s, const QString& value) {
    Rec& r = s.session;
    return choose("no-element", switchableNames(), value, [&r](int index) {
        switch (index) {
        case 0:
            r.usePrefix = false;
            break;
        case 1:
            r.useSuffix = false;
            break;
        case 2:
            r.extractNumber = r.useCounter = false;
            break;
        case 3:
            r.useDate = false;
            break;
        case 4:
            r.useTime = false;
            break;
        case 5:
            r.useDate = r.useTime = false;
            break;
        case 6:
            r.addDayName = false;
            break;
        default:
            r.useExifTags = false;
        }
    });
}

std::optional<QJsonValue> textOrNull(bool use, const QString& text) {
    return use ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

QString withDigits(const QString& text, const Rec& r) {
    return text + u':' + QString::number(Digits(r));
}

QString sourceName(DateTimeSource source, double picked, bool date) {
    switch (source) {
    case DateTimeSource::Taken:
        return kExif;
    case DateTimeSource::File:
        return kFile;
    case DateTimeSource::Picked:
        break;
    }
    const QDateTime moment = daycount::toDateTime(picked);
    return date ? moment.date().toString(QStringLiteral("yyyy-MM-dd"))
                : moment.time().toString(QStringLiteral("HH:mm:ss"));
}

QString exifText(const ExifTagList& tags) {
    QStringList items;
    for (const ExifElRec& tag : tags)
        items.append(tag.ElTag + u'=' + tag.ElUserTag);
    return items.join(u',');
}

QStringList none() {
    return {};
}

QStringList directions() {
    return {kLeft, kRight};
}

QStringList sources() {
    return {kExif, kFile};
}

QStringList dayNames() {
    return {kShort,
            kLong,
            kShort + u',' + kLeft,
            kShort + u',' + kRight,
            kLong + u',' + kLeft,
            kLong + u',' + kRight,
            kLeft,
            kRight};
}

using Json = std::optional<QJsonValue>;

// The switches name their setting as true or false.
Json flag(bool on) {
    return QJsonValue(on);
}

// A switch that sets one choice of the session's settings to `on`, named true while it is so.
template <bool SessionSettingsRec::*choice, bool on>
QString setChoice(RunSettings& settings, const QString&) {
    settings.session.*choice = on;
    return {};
}
template <bool SessionSettingsRec::*choice, bool on>
Json describeChoice(const RunSettings& settings) {
    return flag(settings.session.*choice == on);
}

const SettingOption kOptions[] = {
    {"prefix", "TEXT",
     [](RunSettings& s, const QString& v) {
         return nameText("prefix", v, s.session.usePrefix, s.session.prefix);
     },
     [](const RunSettings& s) { return textOrNull(s.session.usePrefix, s.session.prefix); }, none},
    {"suffix", "TEXT",
     [](RunSettings& s, const QString& v) {
         return nameText("suffix", v, s.session.useSuffix, s.session.suffix);
     },
     [](const RunSettings& s) { return textOrNull(s.session.useSuffix, s.session.suffix); }, none},
    {"counter", "START[:DIGITS]", applyCounter,
     [](const RunSettings& s) {
         return textOrNull(s.session.useCounter, withDigits(s.counterStart, s.session));
     },
     none},
    {"number-from-title", "left|right[:DIGITS]", applyNumberFromTitle,
     [](const RunSettings& s) {
         return textOrNull(s.session.extractNumber,
                           withDigits(directions().at(int(Direction(s.session))), s.session));
     },
     directions},
    {"date", "FORMAT",
     [](RunSettings& s, const QString& v) {
         return choose("date", DateFormatCaptions(), v, [&s](int index) {
             s.session.useDate = true;
             s.session.dateFormat = index;
         });
     },
     [](const RunSettings& s) {
         return textOrNull(s.session.useDate, DateFormatCaptions().at(DateFormatIndex(s.session)));
     },
     [] {
         return DateFormatCaptions();
     }},
    {"date-from", "exif|file|YYYY-MM-DD",
     [](RunSettings& s, const QString& v) {
         return applySource("date-from", v, QStringLiteral("yyyy-MM-dd"), "YYYY-MM-DD",
                            s.session.dateSource, s.session.pickedDate, PickedDateValue);
     },
     [](const RunSettings& s) {
         return Json(sourceName(DateSource(s.session), s.session.pickedDate, true));
     },
     sources},
    {"time", "FORMAT",
     [](RunSettings& s, const QString& v) {
         return choose("time", TimeFormatCaptions(), v, [&s](int index) {
             s.session.useTime = true;
             s.session.timeFormat = index;
         });
     },
     [](const RunSettings& s) {
         return textOrNull(s.session.useTime, TimeFormatCaptions().at(TimeFormatIndex(s.session)));
     },
     [] {
         return TimeFormatCaptions();
     }},
    {"time-from", "exif|file|HH:MM:SS",
     [](RunSettings& s, const QString& v) {
         return applySource("time-from", v, QStringLiteral("HH:mm:ss"), "HH:MM:SS",
                            s.session.timeSource, s.session.pickedTime, PickedTimeValue);
     },
     [](const RunSettings& s) {
         return Json(sourceName(TimeSource(s.session), s.session.pickedTime, false));
     },
     sources},
    {"day-name", "[short|long][,left|right]", applyDayName,
     [](const RunSettings& s) {
         return textOrNull(
             s.session.addDayName,
             (s.session.abbreviateDayName ? kShort : kLong) + u',' +
                 (Placement(s.session) == DayNamePlacement::LeftOfDate ? kLeft : kRight));
     },
     dayNames},
    {"date-separator", "space|hyphen|underscore|none",
     [](RunSettings& s, const QString& v) {
         return choose("date-separator", separatorNames(), v,
                       [&s](int index) { s.session.dateTimeSeparator = index; });
     },
     [](const RunSettings& s) {
         return Json(separatorNames().at(
             ChoiceIndex(s.session.dateTimeSeparator, int(separatorNames().size()))));
     },
     [] {
         return separatorNames();
     }},
    {"separator", "space|hyphen|underscore|none",
     [](RunSettings& s, const QString& v) {
         return choose("separator", separatorNames(), v,
                       [&s](int index) { s.session.elementsSeparator = index; });
     },
     [](const RunSettings& s) {
         return Json(separatorNames().at(
             ChoiceIndex(s.session.elementsSeparator, int(separatorNames().size()))));
     },
     [] {
         return separatorNames();
     }},
    {"exif", "TAG[=DESCRIPTION][,...]", applyExif,
     [](const RunSettings& s) { return textOrNull(s.session.useExifTags, exifText(s.exifTags)); },
     none},
    {"order", "ELEMENTS", applyOrder,
     [](const RunSettings& s) { return Json(s.session.elementOrder); }, none},
    {"force-unique", "", setChoice<&SessionSettingsRec::forceUnique, true>,
     describeChoice<&SessionSettingsRec::forceUnique, true>, none},
    {"leave-duplicates", "", setChoice<&SessionSettingsRec::leaveDuplicates, true>,
     describeChoice<&SessionSettingsRec::leaveDuplicates, true>, none},
    {"no-voice-sync", "", setChoice<&SessionSettingsRec::voiceFilesInSync, false>,
     describeChoice<&SessionSettingsRec::voiceFilesInSync, false>, none},
    {"sync", "EXT[,...]", applySync,
     [](const RunSettings& s) {
         return s.syncExtensions ? Json(QJsonArray::fromStringList(*s.syncExtensions))
                                 : Json(QJsonValue::Null);
     },
     none},
    {"storage", "", setChoice<&SessionSettingsRec::usePSM, true>,
     describeChoice<&SessionSettingsRec::usePSM, true>, none},
    {"no-storage", "",
     [](RunSettings& s, const QString&) {
         s.session.usePSM = false;
         s.session.onlySubject = false;
         return QString();
     },
     [](const RunSettings&) { return Json(); }, none},
    {"no-element", "NAME", applyNoElement, [](const RunSettings&) { return Json(); },
     [] {
         return switchableNames();
     }},
};

} // namespace

std::span<const SettingOption> SettingOptions() {
    return kOptions;
}

const SettingOption* FindSettingOption(const QString& name) {
    for (const SettingOption& option : kOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

QString ApplySettingChoices(RunSettings& settings, const QList<SettingChoice>& choices) {
    for (const SettingOption& option : kOptions) {
        for (const SettingChoice& choice : choices) {
            if (choice.name != QLatin1String(option.name))
                continue;
            if (const QString error = option.apply(settings, choice.value); !error.isEmpty())
                return error;
        }
    }
    return {};
}

QJsonObject DescribeSettings(const RunSettings& settings) {
    QJsonObject described;
    for (const SettingOption& option : kOptions) {
        if (const std::optional<QJsonValue> value = option.describe(settings))
            described.insert(QLatin1String(option.name), *value);
    }
    return described;
}

} // namespace tessaro
