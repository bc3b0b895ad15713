#pragma once

#include <QSet>
#include <QString>

namespace tessaro {

class PictureList;

// The synchronized files of a picture marked for deletion are the files of exactly its stem (the
// extension in any letter case): "A.wav" is no file of "a.jpg". A file whose stem is also the
// stem of a picture that stays belongs to that picture as much, and is kept. A side file named
// after the picture's whole name ("a.jpg.xmp") belongs to it alone.

// The stems of the pictures of the list that stay: every picture not selected for deletion.
QSet<QString> StayingStems(const PictureList& pictures);

enum class CompanionFate {
    NotACompanion, // another stem, or the same stem in another letter case
    Deleted,
    Kept, // the stem belongs also to a picture that stays
};

CompanionFate FateOfCompanion(const QString& fileName, const QString& pictureName,
                              const QSet<QString>& stayingStems);

} // namespace tessaro
