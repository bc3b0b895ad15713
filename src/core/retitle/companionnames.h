#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tessaro {

// The two names a file that travels with a picture can have for a listed extension: the
// picture's stem with that extension ("a.wav" beside "a.jpg"), or the picture's whole name with
// it ("a.jpg.xmp", as photo editors write their side files).
enum class CompanionForm { Stem, WholeName };
inline constexpr std::array kCompanionForms{CompanionForm::Stem, CompanionForm::WholeName};

QString CompanionName(const QString& pictureName, const QString& extension, CompanionForm form);

// One kind of file that travels with a picture: its extension (without dot) and name form.
struct Companion {
    QString extension;
    CompanionForm form = CompanionForm::Stem;

    bool operator==(const Companion&) const = default;
};

// The files a picture takes along, in order: every synchronized extension in both forms, then,
// for a JPEG or HEIC picture, a raw file of its stem of each raw type the list does not hold.
// The picture itself is never one of them.
QList<Companion> CompanionsOf(const QString& pictureName, const QStringList& syncExtensions);

// False when no file can travel with the picture: no name but the picture's own (in any letter
// case) has its stem or its whole name as stem. `namesWithStem` gives the names of the picture's
// folder with a stem, letter case aside.
bool MayHaveCompanions(const QString& pictureName, const QStringList& syncExtensions,
                       const std::function<QStringList(const QString& stem)>& namesWithStem);

inline QString CompanionName(const QString& pictureName, const Companion& companion) {
    return CompanionName(pictureName, companion.extension, companion.form);
}

} // namespace tessaro
