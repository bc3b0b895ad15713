#pragma once

#include "cli/exitcode.h"

#include <QJsonValue>
#include <QString>

#include <optional>
#include <span>

namespace tessaro {

// Why a command of the command line did not do all it was asked. Each has a stable code for
// scripts (in the JSON document's "error") and the exit code it ends the program with.
enum class Failure {
    WrongCommand,
    UserDataNotOpened,
    FolderMissing,
    NotAFolder,
    SessionNotOpened,
    RunUnfinished,
    CheckFolderUnusable,
    CounterTooLong,
    UnselectedFreeText,
    StorageConflict,
    SyncExtensionsUnreadable,
    ExifTagsUnreadable,
    TestCancelled,
    TitleErrors,
    StorageFolderFailed,
    LogNotCreated,
    PicturesNotRetitled,
    JournalUnreadable,
    JournalNotWritable,
    RunNotFinished,
    UndoInterrupted,
    SettingsNotWritten,
    TitleFileNotWritten,
    FilesLeftAlone,
    DescriptionsUnusable,
    SettingsNotSaved,
};

struct FailureKind {
    Failure failure;
    const char* code;
    ExitCode exitCode;
};

// Every failure with its code and exit code, in the order of the enumeration.
std::span<const FailureKind> failureKinds();

// A failure with the text the user was shown for it.
struct CommandFailure {
    Failure failure;
    QString text;
};

// How a command ended: done when nothing failed.
using CommandOutcome = std::optional<CommandFailure>;

ExitCode exitCodeOf(const CommandOutcome& outcome);

// The "error" of a JSON document: null when nothing failed, else the code and the text, its
// lines broken by "\n".
QJsonValue failureJson(const CommandOutcome& outcome);

} // namespace tessaro
