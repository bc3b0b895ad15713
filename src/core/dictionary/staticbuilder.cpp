#include "core/dictionary/staticbuilder.h"

#include "core/editing/clipboardtext.h"
#include "core/io/fieldtext.h"
#include "core/platform/folderentries.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturescan.h"
#include "core/startup/picturetypes.h"
#include "core/startup/programoptions.h"
#include "core/startup/runform6message.h"
#include "core/startup/usersettings.h"
#include "core/text/texttrim.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <vector>

namespace tessaro {
namespace {

constexpr int kStepsPerYield = 500;
// Only room reserved in advance; the work list may grow beyond it.
constexpr int kWorkListCapacity = 5000;
constexpr int kUnreadableShown = 10;
// Matched exactly, case included, and only against subfolders, so a build may still start in a
// folder of this name.
const QString kSkippedFolder = QStringLiteral("zelthumb");
const QString kPictureName = QStringLiteral("F");
const QString kClipboardLine = QStringLiteral("C");

void showStatus(UserPrompts& prompts, const QString& text, int panel = 0) {
    prompts.status(text, panel, 0, StatusColour::Black);
}

// The longest start of the text, at most limit characters, that fits a record's title field
// together with the "." a clipboard part ends with.
int fittingLength(QStringView text, int limit) {
    // The smaller value is taken before the cast, so a huge text cannot overflow int. With a limit
    // of 80 and a text of 200, the search starts at 80 and drops one character at a time until the
    // part and its "." fit; 0 means that not even one character does.
    int length = int(std::min<qsizetype>(limit, text.size()));
    while (length > 0 &&
           !fieldtext::fits(text.first(length).toString() + u'.', DicTitleFileRec::kTitleCapacity))
        --length;
    return length;
}

// The folder as the work list holds it: the root stays "/", other folders lose a closing "/".
QString listedFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    return clean.isEmpty() ? folder : clean;
}

QString canonicalOf(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // A path that cannot be resolved stands for itself. If the empty result were used, all such
    // folders would look like the same one and only the first would be visited.
    return canonical.isEmpty() ? folder : canonical;
}

// The entries of a folder sorted by name as the picture list is, so a numbered series is learned
// in a row, whatever order the file system keeps them in.
bool ReadSortedEntries(const QString& folder, std::vector<FolderEntry>& sorted, QString& error) {
    std::vector<FolderEntry> entries;
    QStringList names;
    const bool read = ReadFolderEntries(
        folder,
        [&](const FolderEntry& entry) {
            entries.push_back(entry);
            names.append(entry.name);
            return true;
        },
        error);
    sorted.clear();
    sorted.reserve(entries.size());
    for (int i : PictureNameOrder(names))
        sorted.push_back(std::move(entries[i]));
    return read;
}

} // namespace

StaticBuilder::StaticBuilder(Dictionaries& dictionaries, UserSettings& settings,
                             UserPrompts& prompts)
    : m_dictionaries(dictionaries)
    , m_settings(settings)
    , m_prompts(prompts) {}

BuildEnd StaticBuilder::MakeDic(const QString& folder, DicMode mode, bool subfolders) {
    showStatus(m_prompts, QStringLiteral(" . . . . . . . . . . . . . . . . . ."), 1);
    showStatus(m_prompts, text(294, " Building Dictionary from folder..."));
    if (!start(mode))
        return BuildEnd::Failed;
    showStatus(m_prompts, text(295, " Building Dictionary from folder : reading folder..."));
    const BuildEnd end = walk(listedFolder(folder), subfolders);
    if (end == BuildEnd::Full)
        RunForm6Message(ProgramMessage::DictionaryFull, m_settings, m_prompts);
    reportUnreadable();
    return finish(text(296, " Building Dictionary from folder : creating contents table.."),
                  text(297, " Building Dictionary from folder : creating index table.."), end);
}

BuildEnd StaticBuilder::buildFromText(const QStringList& lines, DicMode mode) {
    if (!start(mode))
        return BuildEnd::Failed;
    const int lineLength = ProgramOptions::of(m_settings.record()).clipboardLineLength;
    for (const QString& line : lines) {
        if (stopping())
            break;
        learnLine(line, lineLength);
    }
    return finish(text(296, " Building Dictionary from private source : creating contents table.."),
                  text(297, " Building Dictionary from private source : creating index table.."),
                  m_cancelled ? BuildEnd::Cancelled : BuildEnd::Complete);
}

bool StaticBuilder::start(DicMode mode) {
    m_counts = {};
    m_unreadable.clear();
    m_steps = 0;
    m_cancelled = false;
    if (m_dictionaries.StartStaticBuild(mode))
        return true;
    showStatus(m_prompts, QString());
    return false;
}

bool StaticBuilder::stopping() const {
    return m_cancelled || m_dictionaries.staticBuildFailed();
}

BuildEnd StaticBuilder::walk(const QString& root, bool subfolders) {
    QStringList work;
    work.reserve(kWorkListCapacity);
    work.append(root);
    QSet<QString> seen{canonicalOf(root)};
    const int maximum = staticMaximum();
    for (qsizetype next = 0; next < work.size(); ++next) {
        if (m_dictionaries.words(DicNumber::Static).LastIndex() > maximum)
            return BuildEnd::Full;
        const QString folder = work[next]; // a copy: the list grows below
        ++m_counts.folders;
        report();
        if (stopping())
            return BuildEnd::Cancelled;
        QString error;
        std::vector<FolderEntry> entries;
        if (!ReadSortedEntries(folder, entries, error))
            m_unreadable.append(QDir::toNativeSeparators(folder) + QStringLiteral(": ") + error);
        for (const FolderEntry& entry : entries) {
            if (entry.isFile && isPictureName(entry.name)) {
                ++m_counts.titles;
                m_dictionaries.ExamineTitle(entry.name, DicNumber::Static, kPictureName);
            } else if (entry.isFolder && subfolders && entry.name != kSkippedFolder) {
                const QString path = PathInFolder(folder, entry.name);
                const QString canonical = canonicalOf(path);
                if (!seen.contains(canonical)) {
                    seen.insert(canonical);
                    work.append(path);
                }
            }
            step();
            if (stopping())
                return BuildEnd::Cancelled;
        }
    }
    return BuildEnd::Complete;
}

void StaticBuilder::learnLine(const QString& line, int lineLength) {
    const QString cleaned = CollapseSpaces(CleanClipboardText(line));
    // A view walks the line, so a line of megabytes is never copied part by part.
    QStringView rest(cleaned);
    while (!rest.isEmpty() && !stopping()) {
        const QString part = CutAtWordEnd(rest, fittingLength(rest, lineLength));
        if (part.isEmpty())
            return;
        // The final "." is what learning takes off as the extension, so an inner "." stays.
        const QString learned = TrimSpaces(part.endsWith(u'.') ? part : part + u'.');
        m_dictionaries.ExamineTitle(learned, DicNumber::Static, kClipboardLine);
        ++m_counts.titles;
        step();
        if (part.size() >= rest.size())
            return;
        rest = rest.sliced(part.size()).trimmed();
    }
}

// The letter index is filled and sorted in one go, after both texts.
BuildEnd StaticBuilder::finish(const QString& contents, const QString& index, BuildEnd end) {
    showStatus(m_prompts, contents);
    showStatus(m_prompts, index);
    const bool replaced = m_dictionaries.FinishStaticBuild();
    report();
    showStatus(m_prompts, QString());
    return replaced ? end : BuildEnd::Failed;
}

void StaticBuilder::step() {
    // Acts on steps 500, 1000 and so on, which keeps the cost of reporting and yielding small
    // beside the learning.
    if (++m_steps % kStepsPerYield != 0)
        return;
    report();
    m_prompts.yieldToUi();
}

void StaticBuilder::report() {
    if (m_progress)
        m_progress(m_counts);
}

void StaticBuilder::reportUnreadable() {
    if (m_unreadable.isEmpty())
        return;
    // At most ten folders are listed: with 12 unreadable ones the message shows ten and then
    // "...".
    QStringList shown =
        m_unreadable.first(std::min<qsizetype>(m_unreadable.size(), kUnreadableShown));
    if (m_unreadable.size() > kUnreadableShown)
        shown.append(QStringLiteral("..."));
    m_prompts.ask(PromptKind::Warning,
                  text(969, "These folders could not be read; their pictures were not learned:") +
                      QStringLiteral("\n") + shown.join(u'\n'),
                  PromptButton::Ok);
}

int StaticBuilder::staticMaximum() const {
    // The option counts in thousands; the product is the entry limit that walk() compares with the
    // last index.
    return ProgramOptions::of(m_settings.record()).staticDicThousands *
           ProgramOptions::kEntriesPerThousand;
}

} // namespace tessaro
