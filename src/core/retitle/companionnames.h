#pragma once

#include <QString>

#include <array>

namespace tessaro {

// The two names a file that travels with a picture can have for a listed extension: the
// picture's stem with that extension ("a.wav" beside "a.jpg"), or the picture's whole name with
// it ("a.jpg.xmp", as photo editors write their side files).
enum class CompanionForm { Stem, WholeName };
inline constexpr std::array kCompanionForms{CompanionForm::Stem, CompanionForm::WholeName};

QString CompanionName(const QString& pictureName, const QString& extension, CompanionForm form);

} // namespace tessaro
