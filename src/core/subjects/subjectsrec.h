#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// One record of "Subjects.dat" (513 bytes). Record number n is subject number n for ever:
// records are flagged deleted in place, never removed.
struct SubjectsRec {
    static constexpr int kSize = 513;
    static constexpr int kTextCapacity = 255;

    QString SJSubject;
    QString SJSubjectLow; // SJSubject in lower case, the key of every comparison
    bool SJDel = false;

    // An active record for the text as the file will hold it: cut to the field's capacity in
    // bytes, with its lower-case form.
    static SubjectsRec active(const QString& text);

    QByteArray encode() const;
    static SubjectsRec decode(QByteArrayView bytes);

    bool operator==(const SubjectsRec&) const = default;
};

} // namespace tessaro
