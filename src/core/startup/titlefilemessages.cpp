/*
 * Builds the wording of messages about the title file, the work files and the picture list, and
 * picks the status line of a resumed session. The message functions only return text, so showing
 * it is up to the caller; ShowResumeMessage alone talks to the prompts itself. Most texts are put
 * together from numbered pieces given to text() with their English wording.
 */
#include "core/startup/titlefilemessages.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturelist.h"

#include <QDir>

namespace tessaro {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString LostSubjectsMessage() {
    return text(340, "Some or all assigned subjects got lost!") + kLineBreak +
           text(341, "This probably happened because the Subject file in the folder Tessaro is "
                     "installed in was deleted (Uninstall?).") +
           kLineBreak +
           text(342, "At the same time, the current session that was resumed, had pictures in it "
                     "that were assigned a subject") +
           kLineBreak +
           text(343, "You will have to add the missing subjects and re-assign those subjects.");
}

// The path sits between two pieces of text, so these keep their own spaces. It is turned to the
// separators of the platform, as users know it from their file manager.
QString UpdateErrorMessage(const QString& path) {
    return text(344, "Error updating ") + QDir::toNativeSeparators(path) +
           text(345, " , you might have a problem with the disk,") + kLineBreak +
           text(346, "you might try to finish your work and carry out the retitling") + kLineBreak +
           text(347, " but the chance of other failures occurring are big.");
}

QString TitleFileRestoredMessage(const QString& path) {
    return text(901, "The session file ") + QDir::toNativeSeparators(path) +
           text(902, " was removed while the session was open; it has been written again from "
                     "the list of pictures.");
}

QString UndecodableNamesMessage(int count) {
    return QString::number(count) +
           text(910, " pictures of this folder are left out of the list: their names are not "
                     "valid UTF-8 text, so Tessaro can not store or rename them safely.") +
           kLineBreak +
           text(911, "Give them names in UTF-8 (for example with a file manager) to work with "
                     "them here.");
}

// The wording does not go through text() and has no number, so it does not follow the interface
// language.
QString ConversionFailedMessage() {
    return QStringLiteral("Conversion of workfiles failed!\r\nPlease remove the workfiles manually "
                          "and restart Tessaro\r\nThis should not have occurred, sorry for the "
                          "inconvenience!");
}

// Missing pictures come first: a resumed session that lacks some shows only their count, not the
// news that it was resumed.
void ShowResumeMessage(const PictureList& list, UserPrompts& prompts) {
    const int missing = list.missingCount();
    if (missing > 0) {
        const QString count = QString::number(missing);
        // Singular and plural are separate texts, both opening with a space because the number is
        // put before them: 1 takes text 317, 3 takes text 316.
        if (missing == 1)
            prompts.status(count + text(317, " picture name present at the previous session, no "
                                             "longer exists in this folder"));
        else
            prompts.status(count + text(316, " picture names present at the previous session, "
                                             "no longer exist in this folder"));
        // The sound belongs to the missing pictures alone; a plain resume stays silent.
        prompts.errorSound();
    } else if (list.resumed()) {
        prompts.status(text(318, "Previously closed session has been resumed"), 0, 5,
                       StatusColour::Black);
    }
}

} // namespace tessaro
