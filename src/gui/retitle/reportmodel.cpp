#include "gui/retitle/reportmodel.h"

#include "gui/retitle/reportview.h"

#include <QColor>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tessaro {
namespace {

// Lines measured for the width: those that look widest by their length, since measuring every
// line of a large report would cost more than showing it.
constexpr int kMeasuredLines = 64;

// The colour that marks a line; plain lines have none and take the view's text colour.
QColor colourOf(ReportStyle style) {
    switch (style) {
    case ReportStyle::Alert:
    case ReportStyle::DeletionNote:
        return Qt::red;
    case ReportStyle::Section:
        return Qt::blue;
    case ReportStyle::GoodNews:
        return QColor(0, 128, 0);
    case ReportStyle::Heading:
    case ReportStyle::ListedItem:
    case ReportStyle::TitleLine:
        break;
    }
    return {};
}

// The text after a line's last tab and where it starts, in points.
struct Tail {
    QStringView text;
    int start = 0;
};

// A line ends where its last piece starts plus that piece's width, so text before the last tab is
// left out. With stops at 20 and 60, one tab starts the tail at 20, while three tabs fall back on
// the last stop, 60. An indent of 30 would raise the first case to 30. The tail only views the
// line's text, so it must not outlive the line.
Tail tailOf(const ReportLine& line) {
    const qsizetype tabs = line.text.count(QLatin1Char('\t'));
    if (tabs == 0 || line.tabStops.isEmpty())
        return {line.text, line.firstLineIndent};
    const int stop = line.tabStops.at(std::min<qsizetype>(tabs, line.tabStops.size()) - 1);
    return {QStringView(line.text).sliced(line.text.lastIndexOf(QLatin1Char('\t')) + 1),
            std::max(stop, line.firstLineIndent)};
}

} // namespace

ReportModel::ReportModel(const QFont& font, qreal pixelsPerPoint, QObject* parent)
    : QAbstractListModel(parent)
    , m_font(font)
    , m_pixelsPerPoint(pixelsPerPoint) {}

void ReportModel::setLines(const QList<ReportLine>& lines) {
    beginResetModel();
    m_lines = lines;
    // Measured before the reset ends, so a view that lays itself out in response finds the new
    // width.
    m_width = measureWidth();
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const ReportLine& line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return line.text;
    case Qt::ForegroundRole:
        if (const QColor colour = colourOf(line.style); colour.isValid())
            return colour;
        return {};
    case Qt::FontRole:
        return fontOf(line.style);
    case ReportView::TabStopsRole: {
        QList<qreal> stops;
        for (int stop : line.tabStops)
            stops << stop * m_pixelsPerPoint;
        return QVariant::fromValue(stops);
    }
    case ReportView::IndentRole:
        return line.firstLineIndent * m_pixelsPerPoint;
    default:
        return {};
    }
}

QFont ReportModel::fontOf(ReportStyle style) const {
    QFont font = m_font;
    font.setBold(style != ReportStyle::TitleLine && style != ReportStyle::DeletionNote);
    font.setItalic(style == ReportStyle::DeletionNote);
    return font;
}

int ReportModel::measureWidth() const {
    // One average width in the bold font stands for every character, so ranking the lines needs no
    // text measuring. At 1.5 pixels per point and 7 pixels a character, a tail of 10 characters
    // starting at 20 points is guessed at 30 + 70 = 100.
    const qreal charWidth = QFontMetricsF(fontOf(ReportStyle::Heading)).averageCharWidth();
    const auto guess = [&](const ReportLine* line) {
        const Tail tail = tailOf(*line);
        return tail.start * m_pixelsPerPoint + tail.text.size() * charWidth;
    };
    // Pointers avoid copying the lines; they stay valid because m_lines does not change while
    // measuring.
    QList<const ReportLine*> widest;
    for (const ReportLine& line : m_lines)
        widest << &line;
    const qsizetype measured = std::min<qsizetype>(kMeasuredLines, widest.size());
    // Only the front part has to be in order. The guess decides which lines are measured but does
    // not enter the result.
    std::partial_sort(
        widest.begin(), widest.begin() + measured, widest.end(),
        [&](const ReportLine* a, const ReportLine* b) { return guess(a) > guess(b); });
    qreal width = 0;
    for (const ReportLine* line : widest.first(measured)) {
        const Tail tail = tailOf(*line);
        width = std::max(
            width, tail.start * m_pixelsPerPoint +
                       QFontMetricsF(fontOf(line->style)).horizontalAdvance(tail.text.toString()));
    }
    // Rounded up, so 100.2 gives 101 and the end of the line is not cut; a report without lines
    // gives 0.
    return int(std::ceil(width));
}

} // namespace tessaro
