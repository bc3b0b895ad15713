/*
 * Picks a run of digits out of a file name and brings a number to a fixed width.
 */
#include "core/titles/numberelement.h"

#include <algorithm>

namespace tessaro {
namespace {

// Unlike QChar::isDigit, this accepts no digits of other scripts.
bool isDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

} // namespace

QString ExtractNumberFromTitle(const QString& text, InspectDirection direction) {
    // Reading from the right works on a reversed copy: "A12_0345.jpg" becomes "gpj.5430_21A",
    // whose first run "5430" is turned back to "0345" and ends as "345".
    QString inspected = text;
    const bool reversed = direction == InspectDirection::RightToLeft;
    if (reversed)
        std::reverse(inspected.begin(), inspected.end());
    const auto start = std::find_if(inspected.cbegin(), inspected.cend(), isDigit);
    const auto end = std::find_if_not(start, inspected.cend(), isDigit);
    QString run(start, end - start);
    if (reversed)
        std::reverse(run.begin(), run.end());
    const auto significant =
        std::find_if(run.cbegin(), run.cend(), [](QChar ch) { return ch != u'0'; });
    return run.sliced(significant - run.cbegin());
}

FittedNumber FitNumber(const QString& number, int digits) {
    // With digits 3, "12345" gives "345" and is reported as cut, while "7" gives "007".
    if (number.size() > digits)
        return {number.right(digits), true};
    // Without this test the padding would turn a missing number into a row of zeros.
    if (number.isEmpty())
        return {};
    return {number.rightJustified(digits, u'0'), false};
}

} // namespace tessaro
