#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

class SessionRows;
class SubjectStore;
class UserPrompts;

// The items of both subject lists: an empty item ("No subject") first when a subject is optional,
// then the text of every active subject in subject order.
QStringList SubjectItems(const SubjectStore& store, bool subjectOptional);
// The subject number a list text stands for: -1 for the empty item and for a text that names no
// active subject.
qint32 SubjectNumberOf(const SubjectStore& store, const QString& text);
// The hint of the assign button once a subject is chosen in the Stage 1 list.
QString AssignSubjectHint(const QString& subject);

// Giving the selected pictures a subject and taking it away again. Every change goes through the
// session's rows in one batch, so it is written through and announced once.
class SubjectAssignment {
public:
    SubjectAssignment(SessionRows& rows, const SubjectStore& store, UserPrompts& prompts);

    // Selected pictures that are not marked for deletion.
    int CheckForPicturesToRename() const;
    // Selected pictures with a subject other than the given one (any subject when it is empty).
    int SelectedWithSubjectFound(const QString& subject) const;

    // After the user agrees, the selected pictures to rename get the subject (the empty text is
    // "No subject" when a subject is optional); pictures that have another subject keep it when
    // the user says so. False when the user stopped or nothing could be assigned.
    bool AssignSubject(const QString& subject, bool subjectOptional);
    // The assignment once agreed to, without asking: the selected pictures to rename get the
    // subject of that number, those with another subject only when overwrite is on. Returns
    // how many got it.
    int AssignAgreed(qint32 number, const QString& subject, bool overwrite);
    // After the user agrees, every selected picture loses its subject, also one marked for
    // deletion. False when nothing was erased.
    bool EraseSubjects();
    // Every row with a subject shows the subject's current text, after the subjects were edited.
    void RefreshSubjectTexts();

private:
    // Asks whether to go on; nullopt when the user stops, else whether to overwrite subjects.
    std::optional<bool> confirmAssignment(const QString& subject, int toRename);
    void setSubject(int row, qint32 number, const QString& subject);

    SessionRows& m_rows;
    const SubjectStore& m_store;
    UserPrompts& m_prompts;
};

} // namespace tessaro
