/*
 * Carries out the user's changes to the subject list and keeps the open session in step with it.
 * Add and Rename pass the text through refused, then call the store, and set m_changed only once
 * the store has accepted. Rename and Remove touch the picture rows last, so a failed store call
 * leaves the pictures as they were. AddFound takes its own path, asking about unlisted texts one
 * at a time and handing its two counts to reportFound. Messages and questions go through
 * m_prompts.
 */
#include "core/editing/subjectmaintenance.h"

#include "core/editing/subjectrows.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/subjects/subjectstore.h"
#include "core/subjects/subjecttext.h"

namespace tessaro {
namespace {

QString alreadyListed() {
    return text(549, "Subject is already listed!");
}

QString removeQuestion(const QString& subject, bool inUse) {
    if (!inUse)
        return text(555, "Remove subject '") + subject + QStringLiteral("'?");
    // Two texts enclose the subject, and the second one begins with the closing quote.
    return text(553, "Subject '") + subject +
           text(554, "' is in use in the current session!\nAre you sure you want to remove it?");
}

// The Dutch question is built around the subject differently from the English one.
QString addFoundQuestion(const QString& subject) {
    if (currentLanguage().isEnglish())
        return QStringLiteral("Add subject '") + subject + QStringLiteral("'?");
    // The verb follows the quoted subject here, so label and verb are separate texts joined around
    // it.
    return text(45, "Subject") + QStringLiteral(" '") + subject + QStringLiteral("' ") +
           text(825, "add") + u'?';
}

} // namespace

// The store, rows and prompts are held by reference and must outlive this object.
SubjectMaintenance::SubjectMaintenance(SubjectStore& subjects, SessionRows& rows,
                                       UserPrompts& prompts)
    : m_subjects(subjects)
    , m_rows(rows)
    , m_prompts(prompts) {}

QList<SubjectLine> SubjectMaintenance::lines() const {
    QList<SubjectLine> result;
    // The number travels with the text because skipping deleted subjects makes list positions
    // differ from numbers: order 2, 0, 1 with 0 deleted gives two lines, for subjects 2 and 1.
    for (qint32 number : m_subjects.order()) {
        const SubjectsRec& rec = m_subjects.subject(number);
        if (!rec.SJDel)
            result.append({number, rec.SJSubject});
    }
    return result;
}

qint32 SubjectMaintenance::Add(const QString& subject) {
    if (refused(subject, SubjectStore::kNoSubject))
        return SubjectStore::kNoSubject;
    const qint32 number = m_subjects.AddOrActivateSubject(subject, SubjectStore::kNoSubject);
    if (number < 0) {
        error(text(550, "Subject could not be added!"));
        return SubjectStore::kNoSubject;
    }
    m_changed = true;
    return number;
}

bool SubjectMaintenance::Rename(qint32 number, const QString& subject) {
    // The subject's own number is excepted, so giving it the text it already has is not refused as
    // a duplicate.
    if (refused(subject, number))
        return false;
    if (!m_subjects.EditSubject(number, subject)) {
        error(text(551, "Subject could not be edited!"));
        return false;
    }
    m_changed = true;
    // The rows get the text read back from the store, so they show what it now holds rather than
    // the argument.
    RenameSubjectInRows(m_rows, number, m_subjects.subject(number).SJSubject);
    return true;
}

bool SubjectMaintenance::Remove(qint32 number) {
    // Looked up before the removal because the wording of the question depends on it; the same
    // answer later decides whether rows are cleared.
    const bool inUse = SubjectInUse(m_rows, number);
    const QString question = removeQuestion(m_subjects.subject(number).SJSubject, inUse);
    if (m_prompts.ask(PromptKind::Confirmation, question,
                      PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes)
        return false;
    if (!m_subjects.DelSubject(number)) {
        error(text(556, "Subject could not be deleted!"));
        return false;
    }
    m_changed = true;
    if (inUse)
        ClearSubjectInRows(m_rows, number);
    return true;
}

bool SubjectMaintenance::MayTake(const QString& found) {
    if (m_subjects.IndexOfSubj(found) < 0)
        return true;
    error(alreadyListed());
    return false;
}

int SubjectMaintenance::AddFound(const QStringList& found) {
    int added = 0;
    int failed = 0;
    for (const QString& subject : found) {
        // Looked up anew on each pass, because the store may have grown since the loop began.
        if (m_subjects.IndexOfSubj(subject) >= 0)
            continue;
        const PromptButton answer =
            m_prompts.ask(PromptKind::Confirmation, addFoundQuestion(subject),
                          PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
        // Cancel ends the loop but keeps what was added so far, and the report still follows; No
        // skips just this text.
        if (answer == PromptButton::Cancel)
            break;
        if (answer != PromptButton::Yes)
            continue;
        if (m_subjects.AddOrActivateSubject(subject, SubjectStore::kNoSubject) < 0)
            ++failed;
        else
            ++added;
    }
    // The old value takes part, so a round without additions does not erase the mark of an earlier
    // change.
    m_changed = m_changed || added > 0;
    reportFound(added, failed);
    return added;
}

void SubjectMaintenance::reportFound(int added, int failed) {
    if (added == 0) {
        // The Dutch program tells it as a plain notice.
        const PromptKind kind =
            currentLanguage().isEnglish() ? PromptKind::Error : PromptKind::Information;
        m_prompts.ask(kind, text(822, "No subjects added"), PromptButton::Ok);
    } else {
        m_prompts.ask(PromptKind::Information,
                      text(823, "Number of subjects added: ") + QString::number(added),
                      PromptButton::Ok);
    }
    // This comes as a second message: Yes to three texts of which one fails reports 2 added, then
    // 1 that could not be added.
    if (failed > 0)
        error(text(824, "Number of subjects that could not be added: ") + QString::number(failed));
}

bool SubjectMaintenance::refused(const QString& subject, qint32 except) {
    // The text is judged by itself first, so an unusable one gets its own message and is not
    // compared with the list.
    const SubjectFault fault = CheckSubject(subject);
    if (fault != SubjectFault::None) {
        error(SubjectFaultMessage(fault));
        return true;
    }
    if (listedElsewhere(subject, except)) {
        error(alreadyListed());
        return true;
    }
    return false;
}

bool SubjectMaintenance::listedElsewhere(const QString& subject, qint32 except) const {
    // A record is built from the text just to obtain its SJSubjectLow, the form in which the
    // stored subjects are compared.
    const QString low = SubjectsRec::active(subject).SJSubjectLow;
    for (qint32 number = 0; number < m_subjects.count(); ++number) {
        const SubjectsRec& rec = m_subjects.subject(number);
        if (number != except && !rec.SJDel && rec.SJSubjectLow == low)
            return true;
    }
    return false;
}

void SubjectMaintenance::error(const QString& message) {
    m_prompts.ask(PromptKind::Error, message, PromptButton::Ok);
}

} // namespace tessaro
