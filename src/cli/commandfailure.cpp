#include "cli/commandfailure.h"

#include <QJsonObject>

#include <iterator>

namespace tessaro {
namespace {

using enum Failure;

constexpr FailureKind kFailures[] = {
    {WrongCommand, "wrongCommand", ExitCode::WrongCommand},
    {UserDataNotOpened, "userDataNotOpened", ExitCode::NotRun},
    {FolderMissing, "folderMissing", ExitCode::NotRun},
    {NotAFolder, "notAFolder", ExitCode::NotRun},
    {SessionNotOpened, "sessionNotOpened", ExitCode::NotRun},
    {RunUnfinished, "runUnfinished", ExitCode::NotRun},
    {CheckFolderUnusable, "checkFolderUnusable", ExitCode::NotRun},
    {CounterTooLong, "counterTooLong", ExitCode::NotRun},
    {UnselectedFreeText, "unselectedFreeText", ExitCode::NotRun},
    {StorageConflict, "storageConflict", ExitCode::NotRun},
    {SyncExtensionsUnreadable, "syncExtensionsUnreadable", ExitCode::NotRun},
    {ExifTagsUnreadable, "exifTagsUnreadable", ExitCode::NotRun},
    {TestCancelled, "testCancelled", ExitCode::NotRun},
    {TitleErrors, "titleErrors", ExitCode::TitleErrors},
    {StorageFolderFailed, "storageFolderFailed", ExitCode::RunFailures},
    {LogNotCreated, "logNotCreated", ExitCode::RunFailures},
    {PicturesNotRetitled, "picturesNotRetitled", ExitCode::RunFailures},
    {JournalUnreadable, "journalUnreadable", ExitCode::NotRun},
    {JournalNotWritable, "journalNotWritable", ExitCode::NotRun},
    {RunNotFinished, "runNotFinished", ExitCode::NotRun},
    {UndoInterrupted, "undoInterrupted", ExitCode::RunFailures},
    {SettingsNotWritten, "settingsNotWritten", ExitCode::RunFailures},
    {TitleFileNotWritten, "titleFileNotWritten", ExitCode::RunFailures},
    {FilesLeftAlone, "filesLeftAlone", ExitCode::RunFailures},
    {DescriptionsUnusable, "descriptionsUnusable", ExitCode::NotRun},
    {SettingsNotSaved, "settingsNotSaved", ExitCode::NotRun},
};

// The table holds every failure once, at its place in the enumeration.
constexpr bool inEnumerationOrder() {
    for (std::size_t at = 0; at < std::size(kFailures); ++at) {
        if (kFailures[at].failure != Failure(at))
            return false;
    }
    return std::size(kFailures) == std::size_t(SettingsNotSaved) + 1;
}
static_assert(inEnumerationOrder());

const FailureKind& kindOf(Failure failure) {
    return kFailures[std::size_t(failure)];
}

} // namespace

std::span<const FailureKind> failureKinds() {
    return kFailures;
}

ExitCode exitCodeOf(const CommandOutcome& outcome) {
    return outcome ? kindOf(outcome->failure).exitCode : ExitCode::Done;
}

QJsonValue failureJson(const CommandOutcome& outcome) {
    if (!outcome)
        return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("code"), QString::fromLatin1(kindOf(outcome->failure).code)},
        {QStringLiteral("text"),
         QString(outcome->text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))}};
}

} // namespace tessaro
