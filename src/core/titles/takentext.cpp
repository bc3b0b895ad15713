#include "core/titles/takentext.h"

#include <array>

namespace tessaro {
namespace {

// The fields of a moment, by the position of their digits.
struct Field {
    qsizetype at;
    int count;
};
constexpr Field kYear{0, 4};
constexpr Field kMonth{5, 2};
constexpr Field kDay{8, 2};
constexpr Field kHour{11, 2};
constexpr Field kMinute{14, 2};
constexpr Field kSecond{17, 2};

int fieldOf(QStringView text, Field field) {
    return DigitsAt(text, field.at, field.count);
}

bool separatorsAre(QStringView text, qsizetype first, qsizetype second, char16_t separator) {
    return text.size() > second && text[first] == separator && text[second] == separator;
}

void appendDigits(QString& text, int value, int count) {
    std::array<char16_t, 4> digits{};
    for (int i = count - 1; i >= 0; --i, value /= 10)
        digits[std::size_t(i)] = char16_t(u'0' + value % 10);
    text.append(QStringView(digits.data(), count));
}

} // namespace

int DigitsAt(QStringView text, qsizetype at, int count) {
    if (at < 0 || text.size() < at + count)
        return -1;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9')
            return -1;
        value = value * 10 + (ch - u'0');
    }
    return value;
}

QString DateTakenText(QStringView stored) {
    const std::array<int, 6> parts{fieldOf(stored, kYear),   fieldOf(stored, kMonth),
                                   fieldOf(stored, kDay),    fieldOf(stored, kHour),
                                   fieldOf(stored, kMinute), fieldOf(stored, kSecond)};
    if (stored.size() < 19)
        return {};
    for (const int part : parts) {
        if (part < 0)
            return {};
    }
    auto [year, month, day, hour, minute, second] = parts;
    if (stored.sliced(11, 8) == u"24:00:00") {
        hour = 23;
        minute = 59;
        second = 59;
    }
    if (year < 1980 || year > 2107 || !QDate::isValid(year, month, day) ||
        !QTime::isValid(hour, minute, second))
        return {};
    QString text;
    text.reserve(19);
    for (const auto& [value, count, separator] : {std::tuple{year, 4, u'-'},
                                                  {month, 2, u'-'},
                                                  {day, 2, u' '},
                                                  {hour, 2, u':'},
                                                  {minute, 2, u':'},
                                                  {second, 2, u'\0'}}) {
        appendDigits(text, value, count);
        if (separator != u'\0')
            text.append(QChar(separator));
    }
    return text;
}

std::optional<QDate> TakenDate(QStringView taken) {
    const int year = fieldOf(taken, kYear);
    const int month = fieldOf(taken, kMonth);
    const int day = fieldOf(taken, kDay);
    if (!separatorsAre(taken, 4, 7, u'-') || year < 0 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

std::optional<QTime> TakenTime(QStringView taken) {
    const int hour = fieldOf(taken, kHour);
    const int minute = fieldOf(taken, kMinute);
    const int second = fieldOf(taken, kSecond);
    if (!separatorsAre(taken, 13, 16, u':') || !QTime::isValid(hour, minute, second))
        return std::nullopt;
    return QTime(hour, minute, second);
}

QDateTime TakenMoment(QStringView taken, Qt::TimeSpec clock) {
    const std::optional<QDate> date = TakenDate(taken);
    const std::optional<QTime> time = TakenTime(taken);
    return taken.size() == 19 && date && time ? QDateTime(*date, *time, clock) : QDateTime();
}

QString SubSecondDigits(QString stored) {
    stored.removeIf([](QChar ch) { return !ch.isDigit(); });
    return stored;
}

} // namespace tessaro
