#include "core/retitle/rtitle.h"

#include "core/shell/language.h"
#include "core/titles/titlecomposer.h"

namespace tessaro {

// Stops the build when the last warning code is no longer the last one handled in
// TitleWarningText, a reminder to extend that switch together with the codes.
static_assert(kLastTitleWarning == kDateTakenMissing);

QString TitleErrorText(int code) {
    switch (code) {
    case kNameExists:
        return text(324, "File with this name already exists (Check 'Force Uniqueness' to "
                         "automatically solve error)");
    case kHasDuplicates:
        return text(325, "Title has duplicate(s) in set of selected titles (Check 'Force "
                         "Uniqueness' to automatically solve error)");
    case kIsDuplicate:
        return text(326, "Title is duplicate of previous title in set of selected titles (Check "
                         "'Force Uniqueness' to automatically solve error)");
    case kPathTooLong:
        return text(327, "Path name exceeds maximum allowed length of 255 characters");
    case kTitleEmpty:
        return text(328, "Title cannot be empty");
    case kSyncConflict:
        return text(329, "Cannot determine which file, a file to be synchronized belongs to");
    // A caller can pass a code that is not an error and test the result for emptiness.
    default:
        return {};
    }
}

QString TitleWarningText(int code) {
    switch (code) {
    case kNumberNotExtracted:
        return text(330, "Number could not be extracted from Current title");
    case kCounterTooLong:
        return text(331, "Defined number of digits to make number too small to hold Counter value");
    case kExtractedTooLong:
        return text(332, "Defined number of digits to make number too small to hold extracted "
                         "number from Current title");
    case kDateTakenMissing:
        return text(333, "Picture date/time taken could not be determined, file date/time is "
                         "used instead");
    case kIdenticalWarning:
        return text(758, "Picture is a byte-identical copy of another picture or of a file in its "
                         "destination folder");
    default:
        return {};
    }
}

QString IdenticalToText(const QString& other) {
    return text(757, "Identical to ") + other;
}

} // namespace tessaro
