#pragma once

#include <QString>

namespace tessaro {

class PictureList;
class UserPrompts;

// Shown once after filling the list when stored rows named subjects the subject file lacks.
QString LostSubjectsMessage();
// Shown when a row could not be written into the title file at path.
QString UpdateErrorMessage(const QString& path);
// The title file was removed while the session was open and has been written again.
QString TitleFileRestoredMessage(const QString& path);
// Shown once when a session opens while count pictures of its folder have names that are not
// valid UTF-8.
QString UndecodableNamesMessage(int count);
// Shown when the older title file could not be converted.
QString ConversionFailedMessage();

// The status message of a resumed session: how many stored pictures went missing (with the
// error sound), or that the session was resumed. A new session shows nothing.
void ShowResumeMessage(const PictureList& list, UserPrompts& prompts);

} // namespace tessaro
