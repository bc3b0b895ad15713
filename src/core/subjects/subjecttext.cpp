#include "core/subjects/subjecttext.h"

#include "core/shell/language.h"
#include "core/text/texttrim.h"

#include <QStringList>

namespace tessaro {

QString NormaliseSubject(QStringView text) {
    QStringList levels;
    // A text of only blanks and semicolons leaves no level, so the join gives an empty string,
    // which CheckSubject reports as Empty.
    for (const QStringView level : text.tokenize(u';')) {
        const QString trimmed = TrimSpaces(level);
        if (!trimmed.isEmpty())
            levels.append(trimmed);
    }
    return levels.join(u';');
}

SubjectFault CheckSubject(QStringView normalised) {
    if (normalised.isEmpty())
        return SubjectFault::Empty;
    for (const QStringView level : normalised.tokenize(u';')) {
        if (level == u"." || level == u"..")
            return SubjectFault::DotLevel;
    }
    return SubjectFault::None;
}

bool SubjectIsSound(QStringView text) {
    for (const QStringView level : text.split(u';')) {
        if (level.isEmpty() || level == u"." || level == u".." || level.contains(u'/') ||
            level.contains(QChar(0)))
            return false;
    }
    return true;
}

QString SubjectFaultMessage(SubjectFault fault) {
    switch (fault) {
    case SubjectFault::Empty:
        return text(548, "Subject can not be space!");
    case SubjectFault::DotLevel:
        return text(936, "A subject level can not be '.' or '..'!");
    case SubjectFault::None:
        break;
    }
    return {};
}

} // namespace tessaro
