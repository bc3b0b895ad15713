#pragma once

#include <QString>

// The pictures of the session that carry a given subject, kept in step when that subject is
// renamed or removed.
namespace tessaro {

class SessionRows;

// Some picture of the session has subject number.
bool SubjectInUse(const SessionRows& rows, qint32 number);

// Every picture of subject number shows the text as its subject; the number stays.
void RenameSubjectInRows(SessionRows& rows, qint32 number, const QString& text);

// Every picture of subject number is left without a subject, written back to the title file.
void ClearSubjectInRows(SessionRows& rows, qint32 number);

} // namespace tessaro
