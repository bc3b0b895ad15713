#pragma once

#include "core/retitle/previewreport.h"

#include <QAbstractListModel>
#include <QFont>

namespace tessaro {

// The lines of a preview report for a list view: text, colour and font by the line's style, and
// its tab stops and indent converted from points to pixels.
class ReportModel : public QAbstractListModel {
    Q_OBJECT
public:
    ReportModel(const QFont& font, qreal pixelsPerPoint, QObject* parent = nullptr);

    void setLines(const QList<ReportLine>& lines);
    const QList<ReportLine>& lines() const { return m_lines; }
    // The width in pixels the widest line needs.
    int width() const { return m_width; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QFont fontOf(ReportStyle style) const;
    int measureWidth() const;

    QList<ReportLine> m_lines;
    QFont m_font;
    qreal m_pixelsPerPoint;
    int m_width = 0;
};

} // namespace tessaro
