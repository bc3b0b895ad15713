#pragma once

#include "core/titles/takentime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

// Why a new title cannot be used. "Force uniqueness" can solve codes 1 to 3.
enum TitleError : int {
    kNoError = 0,
    kNameExists = 1,    // the name, or with voice files in sync a voice file of its stem, is
                        // taken in the destination folder or in a check folder
    kHasDuplicates = 2, // the first of two or more equal new titles
    kIsDuplicate = 3,   // a later one of equal new titles
    kPathTooLong = 4,   // destination + "/" + title reaches 256 characters, the title is too
                        // long for a file name, or it holds a folder separator
    kTitleEmpty = 5,    // the title without its extension is empty
    kSyncConflict = 6,  // a file to be synchronized may belong to another picture
};
inline constexpr int kLastTitleError = kSyncConflict;
inline constexpr int kLastTitleWarning = 4;
// The warning of a picture that is a byte-identical copy of another file (see IdenticalTo).
inline constexpr int kIdenticalWarning = kLastTitleWarning + 1;

// The text of an error code 1 to 6 and of a warning code 1 to 5 (see TitleWarning and
// kIdenticalWarning); empty for any other code.
QString TitleErrorText(int code);
QString TitleWarningText(int code);

// One new title of a test run.
struct Rtitle {
    QString FinalTitle;       // the new file name with extension
    QString FinalTitle_low;   // the same in lower case
    QString Folder;           // destination folder, without a trailing separator
    QString Folder_low;       // the same in lower case
    QString SyncConflictName; // the explanation shown with error 6
    int FinalTitle_Row = 0;   // row of the picture in the picture list
    int Alfa_order = 0;       // position of the title in the sorted order
    int AssignedNumber = 0;   // number appended by forced uniqueness, 0 for none
    int ErrorCode = kNoError;
    int WarningCode = 0;
    // The picture's date taken as the session uses it, once read during the run, so that the
    // picture is read only once.
    std::optional<TakenAsUsed> Taken;
    // The files of the session folder that travel with the picture, as the folder spells them.
    QStringList Companions;
    // The file the picture is a byte-identical copy of: another picture of the run (its name) or
    // a file already in the destination folder (its path); empty when there is none.
    QString IdenticalTo;

    bool operator==(const Rtitle&) const = default;
    bool hasWarning() const { return WarningCode != 0 || !IdenticalTo.isEmpty(); }
};

// The line of a picture that is a copy of another file: "Identical to " and that file.
QString IdenticalToText(const QString& other);

// The titles of a run, one per picture to retitle, in row order.
using RtitleList = QList<Rtitle>;
// Indexes into an RtitleList in sorted order: by destination folder, then new title (or by new
// title alone while names must be unique in every folder).
using RtitleOrder = QList<int>;

// A title made unique: the title and the number appended to its stem.
struct RMakeUnique {
    QString RUTitle;
    int RUAssignedSeq = 0;

    bool operator==(const RMakeUnique&) const = default;
};

} // namespace tessaro
