#include "gui/shell/contrast.h"

#include <algorithm>
#include <cmath>

namespace tessaro {
namespace {

// Steps of the search for a readable ink, in shares of the way to black, white or the background.
constexpr int kSteps = 50;
// Greyed text goes at most this share of the way to the background.
constexpr double kMostGreyed = 0.6;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

bool readsOnAll(const QColor& ink, const QList<QColor>& backgrounds) {
    return std::all_of(backgrounds.begin(), backgrounds.end(), [&ink](const QColor& background) {
        return contrastRatio(ink, background) >= kReadableContrast;
    });
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& text, const QColor& background) {
    const double a = relativeLuminance(text);
    const double b = relativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor blend(const QColor& a, const QColor& b, double share) {
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    const auto mix = [share](int p, int q) {
        return qRound(p * share + q * (1 - share));
    };
    return QColor(mix(x.red(), y.red()), mix(x.green(), y.green()), mix(x.blue(), y.blue()));
}

QColor readableOn(const QColor& ink, const QList<QColor>& backgrounds) {
    for (int step = 0; step <= kSteps; ++step) {
        const double share = double(step) / kSteps;
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor shaded = blend(end, ink, share);
            if (readsOnAll(shaded, backgrounds))
                return shaded;
        }
    }
    return plainInkOn(backgrounds.value(0, Qt::white));
}

QColor greyedOn(const QColor& ink, const QList<QColor>& backgrounds) {
    if (backgrounds.isEmpty())
        return ink;
    QColor behind = backgrounds.first();
    for (const QColor& background : backgrounds)
        if (contrastRatio(ink, background) < contrastRatio(ink, behind))
            behind = background;
    for (int step = int(kSteps * kMostGreyed); step > 0; --step) {
        const QColor greyed = blend(behind, ink, double(step) / kSteps);
        if (readsOnAll(greyed, backgrounds))
            return greyed;
    }
    return ink;
}

QColor plainInkOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

} // namespace tessaro
