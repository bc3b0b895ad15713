#include "core/editing/subjectassignment.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"
#include "core/subjects/subjectstore.h"

namespace tessaro {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString askToAssign(const QString& subject) {
    if (subject.isEmpty())
        return text(55, "Assign 'No subject' to all pictures to rename?");
    return text(53, "Assign subject '") + subject + text(54, "' to all pictures to rename?");
}

// The first line of the question asked when some pictures already have another subject.
QString aboutToAssign(const QString& subject) {
    if (subject.isEmpty())
        return text(58, "You are about to assign 'No subject' to all pictures to rename.");
    return text(56, "You are about to assign subject '") + subject +
           text(57, "' to all pictures to rename.");
}

QString askToOverwrite(const QString& subject, int toRename, int withOther) {
    const bool none = subject.isEmpty();
    if (toRename == 1) {
        if (none)
            return text(64, "The only picture to rename, already has been assigned a subject. "
                            "\r\nDo you want to overwrite this subject by 'No subject'");
        return text(59, "The only picture to rename, already has been assigned a different "
                        "subject. \r\nDo you want to overwrite this subject by subject '") +
               subject + QStringLiteral("'?");
    }
    const QString counts = text(60, "From the ") + QString::number(toRename) +
                           text(61, " pictures to rename, ") + QString::number(withOther);
    if (none)
        return counts + text(65, " already have been assigned a subject. ") + kLineBreak +
               text(810, "Do you want to overwrite these subjects by 'No subject'");
    return counts + text(62, " already have been assigned a different subject. ") + kLineBreak +
           text(63, "Do you want to overwrite these subjects by subject '") + subject +
           QStringLiteral("'?");
}

} // namespace

QStringList SubjectItems(const SubjectStore& store, bool subjectOptional) {
    QStringList items;
    if (subjectOptional)
        items.append(QString());
    for (const qint32 number : store.order()) {
        const SubjectsRec& subject = store.subject(number);
        // Deleted subjects still have a place in the order, so they must be filtered out here.
        if (!subject.SJDel)
            items.append(subject.SJSubject);
    }
    return items;
}

qint32 SubjectNumberOf(const SubjectStore& store, const QString& text) {
    if (text.isEmpty())
        return SubjectStore::kNoSubject;
    const int position = store.IndexOfSubj(text);
    // The store answers with a position in the subject order, which is not the subject number. If
    // the order is 4, 0, 2, position 1 stands for subject number 0.
    return position < 0 ? SubjectStore::kNoSubject : store.order().at(position);
}

QString AssignSubjectHint(const QString& subject) {
    return text(42, "Assign subject") + QStringLiteral(" '") + subject + QStringLiteral("' ") +
           text(48, "to all selected pictures");
}

SubjectAssignment::SubjectAssignment(SessionRows& rows, const SubjectStore& store,
                                     UserPrompts& prompts)
    : m_rows(rows)
    , m_store(store)
    , m_prompts(prompts) {}

int SubjectAssignment::CheckForPicturesToRename() const {
    int count = 0;
    for (const PictureRow& row : m_rows.list().rows())
        count += row.isSelected() && !row.markedForDeletion;
    return count;
}

int SubjectAssignment::SelectedWithSubjectFound(const QString& subject) const {
    int count = 0;
    for (const PictureRow& row : m_rows.list().rows()) {
        // The comparison is exact. Among selected pictures with the subjects "A", "B" and none,
        // asking for "A" counts 1 and asking for the empty text counts 2.
        count += row.isSelected() && !row.subject.isEmpty() &&
                 (subject.isEmpty() || row.subject != subject);
    }
    return count;
}

std::optional<bool> SubjectAssignment::confirmAssignment(const QString& subject, int toRename) {
    const int withOther = SelectedWithSubjectFound(subject);
    // Without another subject in the way there is nothing to keep or overwrite, so a plain Yes or
    // Cancel is enough.
    if (withOther <= 0) {
        if (m_prompts.ask(PromptKind::Confirmation, askToAssign(subject),
                          PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes)
            return std::nullopt;
        // Overwriting is harmless at this point, since any subject already present equals the new
        // one.
        return true;
    }
    const QString question = aboutToAssign(subject) + kLineBreak + kLineBreak +
                             askToOverwrite(subject, toRename, withOther);
    switch (m_prompts.ask(PromptKind::Confirmation, question,
                          PromptButton::Yes | PromptButton::No | PromptButton::Cancel)) {
    case PromptButton::Yes:
        return true;
    case PromptButton::No:
        return false;
    // Any answer other than Yes or No counts as stopping.
    default:
        return std::nullopt;
    }
}

void SubjectAssignment::setSubject(int row, qint32 number, const QString& subject) {
    // Number and text change in one update, so no row is passed on with the number of one subject
    // and the text of another.
    m_rows.update(row, [number, &subject](PictureRow& picture) {
        picture.subjectNumber = number;
        picture.subject = subject;
    });
}

bool SubjectAssignment::AssignSubject(const QString& subject, bool subjectOptional) {
    const qint32 number = subject.isEmpty() && subjectOptional ? SubjectStore::kNoSubject
                                                               : SubjectNumberOf(m_store, subject);
    const int toRename = CheckForPicturesToRename();
    if (toRename == 0) {
        m_prompts.ask(
            PromptKind::Information,
            text(52, "All selected pictures are marked for deletion, can not assign Subject"),
            PromptButton::Ok);
        return false;
    }
    const std::optional<bool> overwrite = confirmAssignment(subject, toRename);
    if (!overwrite)
        return false;
    AssignAgreed(number, subject, *overwrite);
    return true;
}

int SubjectAssignment::AssignAgreed(qint32 number, const QString& subject, bool overwrite) {
    const SessionRows::Batch batch(m_rows);
    int assigned = 0;
    for (int row = 0; row < m_rows.count(); ++row) {
        const PictureRow& picture = m_rows.row(row);
        if (picture.isSelected() && !picture.markedForDeletion &&
            (picture.subject.isEmpty() || overwrite)) {
            setSubject(row, number, subject);
            ++assigned;
        }
    }
    return assigned;
}

bool SubjectAssignment::EraseSubjects() {
    if (CheckForPicturesToRename() == 0) {
        m_prompts.ask(PromptKind::Information,
                      text(66, "All selected pictures are marked for deletion, nothing to erase"),
                      PromptButton::Ok);
        return false;
    }
    // The empty text makes the count cover every subject, so 0 means that there is nothing to
    // erase.
    if (SelectedWithSubjectFound({}) <= 0) {
        m_prompts.ask(PromptKind::Error,
                      text(67, "None of the pictures to rename have a subject assigned to it, "
                               "nothing to erase"),
                      PromptButton::Ok);
        return false;
    }
    if (m_prompts.ask(PromptKind::Confirmation,
                      text(811, "Erase subject of all pictures to rename?"),
                      PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes)
        return false;
    const SessionRows::Batch batch(m_rows);
    for (int row = 0; row < m_rows.count(); ++row) {
        // Rows without a subject are written too, which leaves them without one.
        if (m_rows.row(row).isSelected())
            setSubject(row, SubjectStore::kNoSubject, {});
    }
    return true;
}

void SubjectAssignment::RefreshSubjectTexts() {
    const SessionRows::Batch batch(m_rows);
    for (int row = 0; row < m_rows.count(); ++row) {
        const qint32 number = m_rows.row(row).subjectNumber;
        // Subject numbers run from 0 to count() - 1 in the store. This skips rows with kNoSubject,
        // which is -1, and keeps other numbers out of range from reaching subject().
        if (number < 0 || number >= m_store.count())
            continue;
        const QString& current = m_store.subject(number).SJSubject;
        // The number ties the row to its subject, so a subject renamed from "Rome" to "Roma" is
        // still found and its text replaced. Rows whose text is current are not updated.
        if (m_rows.row(row).subject != current)
            setSubject(row, number, current);
    }
}

} // namespace tessaro
