#include "gui/retitle/reportview.h"

#include "gui/retitle/reportmodel.h"
#include "gui/shell/contrast.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kFontPoints = 8;
constexpr int kMargin = 2;

QFont reportFont() {
    QFont font(QStringLiteral("Sans Serif"), kFontPoints);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A line's own colour made readable on the view's background, else the view's text colour.
QColor inkOf(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (!colour.isValid())
        return option.palette.text().color();
    return readableOn(colour.value<QColor>(), {option.palette.base().color()});
}

// Paints a report line in its colour and font, with its tab stops and indent, on one row.
class ReportLineDelegate : public QStyledItemDelegate {
public:
    ReportLineDelegate(const ReportModel& model, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(selected ? option.palette.highlightedText().color() : inkOf(option, index));
        QString line = index.data().toString();
        QList<QTextOption::Tab> tabs;
        for (qreal stop : index.data(ReportView::TabStopsRole).value<QList<qreal>>())
            tabs << QTextOption::Tab(stop, QTextOption::LeftTab);
        // The indent moves only the first text: it goes to a stop of its own, while the line's
        // tab stops keep counting from the line's start.
        if (const qreal indent = index.data(ReportView::IndentRole).toReal(); indent > 0) {
            tabs.prepend(QTextOption::Tab(indent, QTextOption::LeftTab));
            line.prepend(QLatin1Char('\t'));
        }
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabs(tabs);
        painter->drawText(QRectF(option.rect).adjusted(kMargin, 0, 0, 0), line, layout);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The size must not depend on the index, because the view has uniform item sizes. A model
        // width of 500 gives 504, a margin on either side.
        return {m_model.width() + 2 * kMargin, option.fontMetrics.height() + 1};
    }

private:
    const ReportModel& m_model;
};

} // namespace

ReportView::ReportView(QWidget* parent)
    : QListView(parent) {
    // The font comes first, since the model is built with font(). The factor beside it is pixels
    // per point, 96 / 72 = 1.33 at 96 dpi.
    setFont(reportFont());
    m_model = new ReportModel(font(), logicalDpiX() / 72.0, this);
    setModel(m_model);
    setItemDelegate(new ReportLineDelegate(*m_model, this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
}

void ReportView::showReport(const QList<ReportLine>& lines) {
    m_model->setLines(lines);
    // An empty report has no index 0 to make current. NoUpdate moves the current line without
    // selecting it.
    if (m_model->rowCount() > 0)
        selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::NoUpdate);
    scrollToTop();
}

QString ReportView::toPlainText() const {
    QStringList texts;
    for (const ReportLine& line : m_model->lines())
        texts << line.text;
    return texts.join(QLatin1Char('\n'));
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // The base class would copy the current item only, not the whole selection.
        copySelection();
        return;
    }
    QListView::keyPressEvent(event);
}

void ReportView::copySelection() const {
    QModelIndexList chosen = selectionModel()->selectedRows();
    // Selected rows come in no promised order; sorting puts them in report order, so rows 5 and 2
    // are copied as 2, 5.
    std::sort(chosen.begin(), chosen.end());
    QStringList texts;
    for (const QModelIndex& index : chosen)
        texts << index.data().toString();
    QApplication::clipboard()->setText(texts.join(QLatin1Char('\n')));
}

} // namespace tessaro
