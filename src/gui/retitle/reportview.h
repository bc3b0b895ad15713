#pragma once

#include "core/retitle/previewreport.h"

#include <QListView>

namespace tessaro {

class ReportModel;

// The preview report shown read-only: no wrap, both scroll bars, an 8-point sans-serif font on
// the window's button-face colour. Each line keeps the colour and style it was written in; title
// lines keep their tab stops and indent. Only the lines in sight are laid out, so a report of
// many thousands of titles shows at once. Lines can be selected and copied (Ctrl+C).
class ReportView : public QListView {
    Q_OBJECT
public:
    // What the view's model gives for a line beside its text, colour (foreground) and font.
    enum Role {
        TabStopsRole = Qt::UserRole, // QList<qreal>, pixels from the line's start
        IndentRole,                  // qreal, pixels
    };

    explicit ReportView(QWidget* parent = nullptr);

    // Replaces the shown report and puts the current line at its start.
    void showReport(const QList<ReportLine>& lines);
    // The report's text, a line each.
    QString toPlainText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copySelection() const;

    ReportModel* m_model;
};

} // namespace tessaro
