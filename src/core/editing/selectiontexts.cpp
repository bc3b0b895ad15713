/*
 * Builds the translated texts for the picture counters and the edit button from plain numbers.
 */
#include "core/editing/selectiontexts.h"

#include "core/shell/language.h"

namespace tessaro {

CountersText countersText(int pictures, int selected) {
    return {QString::number(pictures) + QLatin1Char('/') + QString::number(selected),
            text(50, "Total number/Number selected pictures"), false};
}

CountersText errorCountersText(int errors) {
    // 0 takes the singular form as well as 1.
    const QString unit = errors < 2 ? text(787, " error") : text(786, " errors");
    return {QString::number(errors) + unit, text(51, "Number of erroneous titles"), true};
}

QString editOneCaption(int pictureNumber) {
    const QString caption = text(72, "Ed&it free text #");
    if (pictureNumber <= 0) {
        const QLatin1String numberSign(" #");
        // Turns "Ed&it free text #" into "Ed&it free text"; a translation that does not end in "
        // #" is used unchanged.
        return caption.endsWith(numberSign) ? caption.chopped(numberSign.size()) : caption;
    }
    return caption + QLatin1Char(' ') + QString::number(pictureNumber);
}

} // namespace tessaro
