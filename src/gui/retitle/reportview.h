#pragma once

#include "core/retitle/previewreport.h"

#include <QTextEdit>

namespace tessaro {

// The preview report shown read-only: no word wrap, both scroll bars, an 8-point sans-serif
// font on the window's button-face colour. Each line keeps the colour and style it was written
// in; title lines keep their tab stops and indent.
class ReportView : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);

    // Replaces the shown report and puts the caret at its start.
    void showReport(const QList<ReportLine>& lines);
};

} // namespace tessaro
