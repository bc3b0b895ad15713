#pragma once

#include "core/titles/elementsettings.h"

#include <QString>

namespace tessaro {

// The number in a file name (extension included): the first run of digits met when the name is
// read in the given direction, without leading zeros. Empty when there is none (or only zeros).
QString ExtractNumberFromTitle(const QString& text, InspectDirection direction);

// A number brought to exactly `digits` characters: zeros in front of a shorter one, only the
// last digits of a longer one (which is then reported as cut). An empty number stays empty.
struct FittedNumber {
    QString number;
    bool cut = false;
};
FittedNumber FitNumber(const QString& number, int digits);

} // namespace tessaro
