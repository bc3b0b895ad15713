#include "gui/retitle/reportview.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace tessaro {
namespace {

constexpr int kFontPoints = 8;

QTextCharFormat charFormat(ReportStyle style) {
    QTextCharFormat format;
    QColor colour = Qt::black;
    bool bold = true;
    switch (style) {
    case ReportStyle::Heading:
    case ReportStyle::ListedItem:
        break;
    case ReportStyle::Alert:
        colour = Qt::red;
        break;
    case ReportStyle::Section:
        colour = Qt::blue;
        break;
    case ReportStyle::GoodNews:
        colour = QColor(0, 128, 0);
        break;
    case ReportStyle::TitleLine:
        bold = false;
        break;
    case ReportStyle::DeletionNote:
        colour = Qt::red;
        bold = false;
        format.setFontItalic(true);
        break;
    }
    format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

ReportView::ReportView(QWidget* parent)
    : QTextEdit(parent) {
    setReadOnly(true);
    // A report is read, never edited: no undo history for its thousands of lines.
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Sans Serif"), kFontPoints);
    font.setStyleHint(QFont::SansSerif);
    document()->setDefaultFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
}

void ReportView::showReport(const QList<ReportLine>& lines) {
    clear();
    // Tab stops and indents are given in points; the document lays out in pixels.
    const qreal pixelsPerPoint = logicalDpiX() / 72.0;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    bool first = true;
    for (const ReportLine& line : lines) {
        QTextBlockFormat block;
        QList<QTextOption::Tab> tabs;
        for (int stop : line.tabStops)
            tabs.append(QTextOption::Tab(stop * pixelsPerPoint, QTextOption::LeftTab));
        block.setTabPositions(tabs);
        block.setTextIndent(line.firstLineIndent * pixelsPerPoint);
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        cursor.insertText(line.text, charFormat(line.style));
    }
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

} // namespace tessaro
