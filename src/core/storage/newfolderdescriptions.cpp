#include "core/storage/newfolderdescriptions.h"

#include "core/shell/language.h"
#include "core/storage/foldernamecheck.h"
#include "core/storage/folderpaths.h"
#include "core/text/texttrim.h"

#include <QDir>

#include <algorithm>

namespace tessaro {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

NewFolderRow rowFor(const ExistingFolders& folder, int index) {
    const qsizetype slash = folder.ExFolder.lastIndexOf(u'/');
    NewFolderRow row;
    // The position among the input folders is kept in the row, since sorting the rows breaks the
    // match by position.
    row.folder = index;
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and takes the whole text.
    row.lastName = folder.ExFolder.mid(slash + 1);
    row.parentPath = QDir::toNativeSeparators(ParentFolderOf(folder.ExFolder));
    row.subject = folder.ExSubject;
    return row;
}

QString reasons() {
    return text(620, "  1 - No free text elements, nor a prefix and/or suffix were supplied.") +
           kCrLf +
           text(621,
                "  2 - The value of the minimum length of words to be selected is set too high.");
}

// The two counts give four cases: no text when both are 0, one part when only one is above 0, and
// both parts otherwise. With both, the second refers back to the reasons already listed instead of
// repeating them.
QString allFoldersReport(int failed, int failedDescribed) {
    QString report;
    if (failed > 0)
        report = text(618, "For ") + QString::number(failed) +
                 text(619, " folder(s) no description could be generated for one of the "
                           "following reasons: ") +
                 kCrLf + kCrLf + reasons();
    if (failedDescribed == 0)
        return report;
    const QString described =
        QString::number(failedDescribed) +
        text(622, " folder(s) already had a description but no description could be generated "
                  "for") +
        kCrLf;
    if (!report.isEmpty())
        return report + kCrLf + kCrLf + described +
               text(623, "for one of reasons as mentioned above. Those existing descriptions "
                         "have not been overwritten.");
    return described + text(624, "for one of the following reasons:") + kCrLf + kCrLf + reasons() +
           kCrLf + text(625, "Those existing descriptions have not been overwritten.");
}

} // namespace

QString NewFolderRow::shownName() const {
    if (subject.isEmpty())
        return lastName;
    return lastName + text(596, " (for Subject '") + subject + QStringLiteral("')");
}

// m_store is built from m_in and not from the argument, which has been moved from by then; this
// needs m_in to be declared before m_store.
NewFolderDescriptions::NewFolderDescriptions(NewFolderDescriptionInputs inputs)
    : m_in(std::move(inputs))
    , m_store(m_in.storePath) {}

bool NewFolderDescriptions::load() {
    m_rows.clear();
    if (!m_store.readOrCreate()) {
        m_message = m_store.errorString();
        return false;
    }
    for (int i = 0; i < m_in.folders.size(); ++i)
        m_rows.append(rowFor(m_in.folders[i], i));
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const NewFolderRow& a, const NewFolderRow& b) {
                         return a.lastName + a.parentPath < b.lastName + b.parentPath;
                     });
    for (NewFolderRow& row : m_rows) {
        const std::optional<int> record = m_store.recordFor(m_in.folders[row.folder].ExFolder);
        if (!record) {
            m_message = m_store.errorString();
            return false;
        }
        row.record = *record;
        // A stored description that could not be confirmed (it would climb out of the folder,
        // hold a separator or be too long) is damaged: it never becomes part of a path.
        const QString& stored = m_store.entries()[*record].NFDescription;
        if (DescriptionRefusal(m_in.folders[row.folder].ExFolder, stored).isEmpty())
            row.description = stored;
    }
    return true;
}

QString NewFolderDescriptions::heading() const {
    if (m_rows.size() == 1)
        return text(591, "1 new folder to be created");
    return text(589, "List of ") + QString::number(m_rows.size()) +
           text(590, " new folders to be created");
}

QString NewFolderDescriptions::panelText(int row) const {
    return QStringLiteral("# ") + QString::number(row + 1) + QStringLiteral(" - ") +
           text(597, "New folder: ") + m_rows[row].shownName();
}

FolderPictures NewFolderDescriptions::picturesOf(int row) const {
    const QString& folderLow = m_in.folders[m_rows[row].folder].ExFolderL;
    FolderPictures pictures;
    for (const NewFolderPicture& picture : m_in.pictures) {
        if (picture.folderLow != folderLow)
            continue;
        pictures.names.append(picture.name);
        // The index is that of the text appended just below, so it has to be taken before the
        // append. Pictures with the texts "a", none and "b" get 0, -1 and 1.
        pictures.lines.append(picture.freeText.isEmpty() ? -1 : int(pictures.freeTexts.size()));
        if (!picture.freeText.isEmpty())
            pictures.freeTexts.append(picture.freeText);
        // Empty prefixes and suffixes go in too; TopAffixes skips them.
        pictures.affixes << picture.prefix << picture.suffix;
    }
    return pictures;
}

QString NewFolderDescriptions::infoHeading(int row) const {
    const qsizetype count = picturesOf(row).names.size();
    if (count == 1)
        return text(610, "Information on the only picture destined for this new folder");
    return text(608, "Information on the ") + QString::number(count) +
           text(609, " pictures destined for this new folder");
}

QString NewFolderDescriptions::suggestion(int row) const {
    const FolderPictures pictures = picturesOf(row);
    // The session's affixes stay in front whatever their use; the pictures' affixes follow without
    // a limit on their number, then at most five words.
    return FolderSuggestion(m_in.sessionAffixes + TopAffixes(pictures.affixes),
                            TopWords(pictures.freeTexts, m_in.filter));
}

// The name is checked before anything is stored. A refusal leaves the row and the store as they
// were, with the reason in m_message, which is empty after a success.
bool NewFolderDescriptions::confirm(int row, const QString& description) {
    const QString trimmed = TrimTrailingSpaces(description);
    m_message = DescriptionRefusal(m_in.folders[m_rows[row].folder].ExFolder, trimmed);
    return m_message.isEmpty() && keep(row, trimmed);
}

bool NewFolderDescriptions::keep(int row, const QString& description) {
    // The store goes first: when it fails, the row still shows the old description.
    if (!m_store.describe(m_rows[row].record, description)) {
        m_message = m_store.errorString();
        return false;
    }
    m_rows[row].description = description;
    return true;
}

// Works through the rows in shown order. A row without a suggestion is counted and passed over,
// but a refused or unsaved description ends the run, and the rows done before it keep their new
// texts.
AllFoldersResult NewFolderDescriptions::describeAll(bool overwrite) {
    AllFoldersResult result;
    int failed = 0;
    int failedDescribed = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        const bool described = !m_rows[row].description.isEmpty();
        if (described && !overwrite)
            continue;
        // Set for each row that is tried, so a negative value after the loop means that none was.
        result.lastRow = row;
        const QString suggested = suggestion(row);
        if (suggested.isEmpty()) {
            // An existing description stays here even with overwrite on, because confirm is not
            // reached; that is why these rows are counted apart.
            ++(described ? failedDescribed : failed);
        } else if (!confirm(row, suggested)) {
            result.ok = false;
            result.report = m_message;
            return result;
        }
    }
    result.report =
        result.lastRow < 0
            ? text(617, "All folders already have a description, check 'Overwrite' when desired")
            : allFoldersReport(failed, failedDescribed);
    return result;
}

QString NewFolderDescriptions::unfinishedQuestion() const {
    const auto missing = std::count_if(m_rows.cbegin(), m_rows.cend(), [](const NewFolderRow& r) {
        return r.description.isEmpty();
    });
    // An empty text means that there is nothing to ask.
    if (missing == 0)
        return {};
    const QString question = text(627, "Are you sure to want to continue the renaming process "
                                       "without supplying descriptions for all folders to be "
                                       "created?");
    if (missing == 1)
        return text(626, "There is still 1 folder without a description.") + kCrLf + question;
    return text(628, "There are still ") + QString::number(missing) +
           text(629, " folders without a description.") + kCrLf + question;
}

QList<DescribedFolder> NewFolderDescriptions::described() const {
    QList<DescribedFolder> folders;
    for (const NewFolderRow& row : m_rows) {
        // Folders without a description are left out, so the result can be shorter than the input;
        // the index in each entry tells which folder it belongs to.
        if (!row.description.isEmpty())
            folders.append(
                {row.folder, m_in.folders[row.folder].ExFolder + u' ' + row.description});
    }
    return folders;
}

// The name always starts with the folder's own name and a blank, so it is never "." or "..".
QString DescriptionRefusal(const QString& folder, const QString& description) {
    if (description.isEmpty())
        return {};
    // The complete new name is checked, because the length limit applies to both parts together:
    // with a limit of 255 bytes, a 10-byte folder name and the blank leave 244 for the
    // description.
    const QString fault = FolderNameFault(
        ParentFolderOf(folder), folder.mid(folder.lastIndexOf(u'/') + 1) + u' ' + description);
    if (fault.isEmpty())
        return {};
    return text(995, "The description can not be added to the folder '") +
           QDir::toNativeSeparators(folder) + QStringLiteral("': ") + fault;
}

} // namespace tessaro
