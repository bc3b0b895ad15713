#include "core/retitle/previewreport.h"

#include "core/retitle/rtitle.h"
#include "core/retitle/testpreview.h"
#include "core/shell/language.h"
#include "core/startup/picturelist.h"
#include "core/text/textcase.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kSeparatorLength = 192;
constexpr qsizetype kDeletionLineLength = 100;
const QString kListIndent = QStringLiteral("   ");

const QList<int>& titleTabStops() {
    static const QList<int> stops = {10, 350, 400, 450, 500, 550};
    return stops;
}
constexpr int kTitleIndent = 10;

// Appends lines in the attributes current at that moment, and remembers whether the last
// heading-worthy thing written was a separator line.
class ReportWriter {
public:
    void style(ReportStyle style) { m_style = style; }
    void write(const QString& text) { m_lines.append({text, m_style, {}, 0}); }
    void write(ReportStyle style, const QString& text) {
        m_style = style;
        write(text);
    }
    void empty() { write({}); }
    void separator() {
        write(ReportSeparator());
        m_afterSeparator = true;
    }
    // A group or destination heading; a heading after it needs its own empty line again.
    void heading(ReportStyle style, const QString& text) {
        write(style, text);
        m_afterSeparator = false;
    }
    void titleLine(const QString& text) {
        m_style = ReportStyle::TitleLine;
        m_lines.append({text, m_style, titleTabStops(), kTitleIndent});
    }
    bool afterSeparator() const { return m_afterSeparator; }
    QList<ReportLine> take() { return std::move(m_lines); }

private:
    QList<ReportLine> m_lines;
    ReportStyle m_style = ReportStyle::Heading;
    bool m_afterSeparator = false;
};

class ReportBuilder {
public:
    explicit ReportBuilder(const PreviewReportInput& input)
        : m_in(input)
        , m_titles(input.result.titles)
        , m_errors(input.result.errorCount)
        , m_warnings(input.result.warningCount) {}

    QList<ReportLine> build() {
        m_out.write(ReportStyle::Heading, text(395, "Test & preview results"));
        m_out.empty();
        storageSwitchedOff();
        checkFolders();
        syncExtensions();
        newFolders();
        takenTimes();
        totals();
        if (!m_titles.isEmpty()) {
            m_out.separator();
            errorListing();
        }
        warningListing();
        if (m_errors == 0 && m_warnings == 0)
            m_out.separator();
        return m_out.take();
    }

private:
    void storageSwitchedOff();
    void checkFolders();
    void syncExtensions();
    void newFolders();
    void takenTimes();
    void totals();
    void deletions();
    void leftOut();
    void errorListing();
    void warningListing();
    template <typename Matches, typename Line> void listTitles(Matches matches, Line line);
    QString currentTitle(const Rtitle& title) const {
        return text(414, " Current title: ") + m_in.pictures.row(title.FinalTitle_Row).currentName;
    }

    const PreviewReportInput& m_in;
    const RtitleList& m_titles;
    const int m_errors;
    const int m_warnings;
    ReportWriter m_out;
};

void ReportBuilder::storageSwitchedOff() {
    if (!m_in.storageSwitchedOff)
        return;
    m_out.write(ReportStyle::Alert, text(398, "Picture Storage Management is switched off!"));
    m_out.write(text(399, "Pictures will only be renamed instead of renamed and moved."));
    m_out.empty();
}

void ReportBuilder::checkFolders() {
    const QStringList& folders = m_in.setup.checkFolders;
    if (folders.isEmpty()) {
        m_out.write(ReportStyle::Section, text(402, "No additional folders were checked to "
                                                    "qualify new picture titles to be unique."));
    } else {
        m_out.write(ReportStyle::Section,
                    text(400, "Folders (and their subfolders) that have been checked to qualify "
                              "new picture titles to be unique (Total: ") +
                        QString::number(m_in.result.extendedFolders.size()) +
                        text(401, " folders):"));
        m_out.style(ReportStyle::ListedItem);
        for (const QString& folder : folders)
            m_out.write(kListIndent + folder);
    }
    m_out.empty();
}

void ReportBuilder::syncExtensions() {
    const QStringList& extensions = m_in.setup.syncExtensions;
    if (extensions.isEmpty()) {
        m_out.write(ReportStyle::Section, text(404, "No files will be synchronized."));
    } else {
        m_out.write(ReportStyle::Section, text(403, "Titles of files with the following "
                                                    "extensions will be synchronized in the "
                                                    "renaming process: "));
        QString listed = kListIndent;
        for (const QString& extension : extensions)
            listed += u'.' + extension + QStringLiteral("  ");
        m_out.write(ReportStyle::ListedItem, listed);
    }
    m_out.empty();
}

void ReportBuilder::newFolders() {
    if (m_in.result.newFolders.isEmpty()) {
        if (m_in.storageOn) {
            m_out.write(ReportStyle::Section, text(406, "There are no new folders to be created."));
            m_out.empty();
        }
        return;
    }
    QList<std::pair<QString, QString>> folders; // lower case, as given
    for (const QString& folder : m_in.result.newFolders)
        folders.append({lowerCase(folder), folder});
    std::stable_sort(folders.begin(), folders.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_out.write(ReportStyle::Section, text(405, "List of new folders that will be created:"));
    m_out.style(ReportStyle::ListedItem);
    for (const auto& folder : folders)
        m_out.write(kListIndent + folder.second);
    m_out.empty();
}

// Which clock corrections and time zones gave the dates taken: the pictures are never changed,
// so the report is where the user sees what the titles were made from.
void ReportBuilder::takenTimes() {
    const TestPreviewResult& result = m_in.result;
    if (result.correctedCameras.isEmpty() && !result.localTimeAtPosition)
        return;
    for (const TestPreviewResult::CorrectedCamera& camera : result.correctedCameras)
        m_out.write(ReportStyle::Section,
                    text(708, "Camera clock corrected: ") + CameraLabel(camera.correction.camera) +
                        u' ' + ClockOffsetText(camera.correction.seconds) + QStringLiteral(" (") +
                        QString::number(camera.pictures) + text(709, " picture(s))"));
    if (result.localTimeAtPosition) {
        m_out.write(ReportStyle::Section,
                    text(710, "Date taken as the local time at the picture's GPS position."));
        if (result.withoutGps > 0)
            m_out.write(ReportStyle::ListedItem,
                        kListIndent + QString::number(result.withoutGps) +
                            text(711, " picture(s) without GPS position: the camera clock "
                                      "was used."));
    }
    m_out.empty();
}

void ReportBuilder::totals() {
    if (m_errors == 0)
        m_out.write(ReportStyle::GoodNews, text(412, "No errors to report."));
    else
        m_out.write(ReportStyle::Alert,
                    QString::number(m_errors) + text(407, " error(s) reported."));
    m_out.write(ReportStyle::GoodNews,
                m_warnings == 0 ? text(409, "No warnings issued.")
                                : QString::number(m_warnings) + text(408, " warning(s) issued."));
    m_out.empty();
    deletions();
    leftOut();
    if (m_titles.isEmpty())
        return;
    if (m_errors == 0)
        m_out.write(ReportStyle::Heading, text(411, "Check carefully the created titles before "
                                                    "pressing the 'Retitle now' button."));
    else
        m_out.write(ReportStyle::Alert, text(410, "The errors have to be corrected first before "
                                                  "the actual retitling can take place."));
}

// The pictures marked for deletion, their names joined by ", " into lines of about 100
// characters.
void ReportBuilder::deletions() {
    const QStringList names = PicturesToDelete(m_in.pictures);
    if (names.isEmpty())
        return;
    m_out.write(ReportStyle::Alert,
                names.size() == 1 ? text(783, "The following picture will be deleted")
                                  : text(781, "The following ") + QString::number(names.size()) +
                                        text(782, " pictures will be deleted"));
    m_out.separator();
    QString line;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!line.isEmpty())
            line += QStringLiteral(", ");
        line += names[i];
        if (line.size() >= kDeletionLineLength) {
            m_out.write(i + 1 < names.size() ? line + u',' : line);
            line.clear();
        }
    }
    if (!line.isEmpty())
        m_out.write(line);
    m_out.empty();
    m_out.write(ReportStyle::DeletionNote, text(784, "* These picture(s) will be deleted after "
                                                     "you press the 'Retitle Now' button"));
    m_out.empty();
    if (m_in.result.keptCompanions.isEmpty())
        return;
    m_out.write(ReportStyle::Alert, text(904, "These files stay, as they belong also to a "
                                              "picture that stays:"));
    for (const QString& kept : m_in.result.keptCompanions)
        m_out.write(kept);
    m_out.empty();
}

// The copies of other files that "Leave duplicates where they are" keeps out of the run.
void ReportBuilder::leftOut() {
    if (m_in.result.leftOut.isEmpty())
        return;
    m_out.write(ReportStyle::Section, text(765, "These pictures are copies of other files and "
                                                "stay where they are:"));
    m_out.style(ReportStyle::ListedItem);
    for (const LeftOutPicture& picture : m_in.result.leftOut)
        m_out.write(kListIndent + m_in.pictures.row(picture.row).currentName + u'\t' +
                    IdenticalToText(picture.identicalTo));
    m_out.empty();
}

// The matching titles in sorted order; with storage management on, each destination folder
// under its own heading.
template <typename Matches, typename Line>
void ReportBuilder::listTitles(Matches matches, Line line) {
    const QString* folder = nullptr;
    for (int index : m_in.result.order) {
        const Rtitle& title = m_titles[index];
        if (!matches(title))
            continue;
        if (m_in.storageOn && (!folder || *folder != title.Folder_low)) {
            if (!m_out.afterSeparator())
                m_out.empty();
            m_out.heading(ReportStyle::Heading, text(413, "Destination: ") + title.Folder);
            m_out.empty();
            folder = &title.Folder_low;
        }
        m_out.titleLine(line(title));
    }
}

void ReportBuilder::errorListing() {
    const bool grouped = m_errors > 0 || m_warnings > 0;
    for (int code = kNoError; code <= kLastTitleError; ++code) {
        const auto hasCode = [code](const Rtitle& title) {
            return title.ErrorCode == code;
        };
        if (std::none_of(m_titles.cbegin(), m_titles.cend(), hasCode))
            continue;
        if (grouped) {
            if (code == kNoError)
                m_out.heading(ReportStyle::Section, text(412, "No errors found"));
            else
                m_out.heading(ReportStyle::Alert, text(422, "Error : ") + TitleErrorText(code));
            if (!m_in.storageOn)
                m_out.empty();
        }
        listTitles(hasCode, [this](const Rtitle& title) {
            QString line = title.FinalTitle;
            if (title.ErrorCode == kSyncConflict)
                line += u' ' + title.SyncConflictName;
            line += u'\t' + currentTitle(title);
            if (!title.Companions.isEmpty())
                line += text(690, ", synchronized: ") + title.Companions.join(QStringLiteral(", "));
            if (title.hasWarning())
                line += u'\t' + text(415, " Warning issued, see below");
            return line;
        });
        if (grouped)
            m_out.separator();
    }
}

void ReportBuilder::warningListing() {
    for (int code = 1; code <= kIdenticalWarning; ++code) {
        const auto hasCode = [code](const Rtitle& title) {
            return code == kIdenticalWarning ? !title.IdenticalTo.isEmpty()
                                             : title.WarningCode == code;
        };
        if (std::none_of(m_titles.cbegin(), m_titles.cend(), hasCode))
            continue;
        m_out.empty();
        m_out.heading(ReportStyle::GoodNews, text(416, "Warning : ") + TitleWarningText(code));
        if (!m_in.storageOn)
            m_out.empty();
        listTitles(hasCode, [this, code](const Rtitle& title) {
            QString line = title.FinalTitle + u'\t' + currentTitle(title);
            if (code == kIdenticalWarning)
                line += u'\t' + IdenticalToText(title.IdenticalTo);
            return line;
        });
        m_out.separator();
    }
}

} // namespace

QString ReportSeparator() {
    return QString(kSeparatorLength, QChar(0x00AF));
}

QString CreatingReportText() {
    return text(390, "Creating Preview report....");
}

QStringList PicturesToDelete(const PictureList& pictures) {
    QStringList names;
    for (const PictureRow& row : pictures.rows()) {
        if (row.selection != SelectionMark::None && row.markedForDeletion)
            names.append(row.currentName);
    }
    return names;
}

QList<ReportLine> BuildPreviewReport(const PreviewReportInput& input) {
    return ReportBuilder(input).build();
}

} // namespace tessaro
