#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

class SessionRows;
class SubjectStore;
class UserPrompts;

// One active subject as the maintenance window lists it.
struct SubjectLine {
    qint32 number = -1;
    QString text;

    bool operator==(const SubjectLine&) const = default;
};

// Adding, renaming and removing subjects while a session is open: refusals and failures are told
// to the user, the session's pictures follow a renamed or removed subject, and whether anything
// changed is remembered. Texts come in normalised (NormaliseSubject).
class SubjectMaintenance {
public:
    SubjectMaintenance(SubjectStore& subjects, SessionRows& rows, UserPrompts& prompts);

    // The active subjects in subject order.
    QList<SubjectLine> lines() const;
    // A subject was added, renamed or removed.
    bool changed() const { return m_changed; }

    // Adds the text as a new subject; a deleted subject of the same text stays deleted. The new
    // subject's number, or -1 when refused or failed.
    qint32 Add(const QString& subject);
    // Gives subject number the text; the session's pictures of it show the new text.
    bool Rename(qint32 number, const QString& subject);
    // Asks, then removes subject number; the session's pictures of it lose their subject.
    bool Remove(qint32 number);
    // A subject found elsewhere may be taken into the edit box unless it is listed already.
    bool MayTake(const QString& found);
    // Offers, one by one, each found subject that is not listed; Cancel stops the offers. Then
    // reports how many were added and how many failed. Returns the number added.
    int AddFound(const QStringList& found);

private:
    // Refuses an unusable text, or one another active subject than `except` already has.
    bool refused(const QString& subject, qint32 except);
    bool listedElsewhere(const QString& subject, qint32 except) const;
    void error(const QString& message);
    void reportFound(int added, int failed);

    SubjectStore& m_subjects;
    SessionRows& m_rows;
    UserPrompts& m_prompts;
    bool m_changed = false;
};

} // namespace tessaro
