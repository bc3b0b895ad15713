#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

class PictureList;
struct TestPreviewResult;
struct TestPreviewSetup;

// The character attributes of report lines.
enum class ReportStyle {
    Heading,      // black, bold
    Alert,        // red, bold
    Section,      // blue, bold
    GoodNews,     // green, bold
    ListedItem,   // black, bold
    TitleLine,    // black, regular
    DeletionNote, // red, italic
};

// One line of the report with the attributes it was written in. Title lines carry their tab
// stops and first-line indent in points; other lines have none.
struct ReportLine {
    QString text;
    ReportStyle style = ReportStyle::TitleLine;
    QList<int> tabStops;
    int firstLineIndent = 0;

    bool operator==(const ReportLine&) const = default;
};

// The separator line: 192 macrons.
QString ReportSeparator();
// The label shown, red and bold, while the report is being made.
QString CreatingReportText();

// What the report tells about besides the run itself.
struct PreviewReportInput {
    const TestPreviewResult& result;
    const TestPreviewSetup& setup;
    const PictureList& pictures; // current names and the pictures marked for deletion
    bool storageOn = false;      // "Use Picture Storage Management"
    // Storage management is set up and its main folder exists, but it is not in use.
    bool storageSwitchedOff = false;
};

// The current names of the selected pictures marked for deletion, in picture order.
QStringList PicturesToDelete(const PictureList& pictures);

// The preview report of a test run, line by line: heading, the check folders, the synchronized
// extensions, the new storage folders, the totals with the pictures to be deleted, every title
// grouped by error code and destination folder, and the titles with a warning.
QList<ReportLine> BuildPreviewReport(const PreviewReportInput& input);

} // namespace tessaro
