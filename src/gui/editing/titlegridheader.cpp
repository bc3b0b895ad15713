/*
 * Paints the titles above the grid's columns and tells how wide a column must be for its title.
 * Titles come from the model's header data, colours from a shared look that must outlive the
 * header. Measuring and painting use the same bold font, so a column of the reported width shows
 * its title whole.
 */
#include "gui/editing/titlegridheader.h"

#include "gui/editing/titlegridlook.h"

#include <QPainter>

namespace tessaro {
namespace {

const QColor kGridLine{0x90, 0x90, 0x90};

} // namespace

TitleGridHeader::TitleGridHeader(const TitleGridLook& look, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_look(look) {
    setObjectName(QStringLiteral("SGTitleHeader"));
    setHighlightSections(false);
    setSectionsClickable(false);
    setStretchLastSection(false);
    // The style's own minimum could otherwise keep a column wider than the width it is given.
    setMinimumSectionSize(0);
    setSectionResizeMode(QHeaderView::Interactive);
}

QFont TitleGridHeader::titleFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// A title 50 pixels wide gives 2 * 2 + 50 + 1 = 55; without a model only the margins and the line
// remain, 5.
int TitleGridHeader::titleWidth(int logicalIndex) const {
    const QString title =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    // The margin, the title, as much margin again and the grid line.
    return 2 * kTextMargin + QFontMetrics(titleFont()).horizontalAdvance(title) + 1;
}

void TitleGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, m_look.theme.fixedCells);
    painter->setPen(kGridLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setFont(titleFont());
    painter->setPen(m_look.theme.headerText);
    const QString title = model()->headerData(logicalIndex, Qt::Horizontal).toString();
    // Titles are cut at the column's edge, so a narrow column still shows what fits.
    painter->drawText(rect.adjusted(kTextMargin, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      title);
    painter->restore();
}

} // namespace tessaro
