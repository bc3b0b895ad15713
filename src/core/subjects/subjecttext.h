#pragma once

#include <QString>
#include <QStringView>

// The rule a typed subject text follows before it becomes a subject: its levels, separated by
// ";", each become one folder of the storage tree.
namespace tessaro {

enum class SubjectFault {
    None,
    Empty,    // nothing is left
    DotLevel, // a level is "." or "..", which no folder can be named
};

// The text split at ";", each level without its leading and trailing blanks, empty levels
// dropped, joined again with ";": " My cars ;; Bentleys " gives "My cars;Bentleys".
QString NormaliseSubject(QStringView text);

// What keeps a normalised text from being a subject.
SubjectFault CheckSubject(QStringView normalised);

// A subject as stored can become folders of the storage tree, one per level: no level is empty,
// "." or "..", or holds a path separator. A stored subject that is not sound is damaged.
bool SubjectIsSound(QStringView text);

// The error box text of a fault; empty for none.
QString SubjectFaultMessage(SubjectFault fault);

} // namespace tessaro
