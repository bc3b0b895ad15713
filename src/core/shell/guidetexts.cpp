/*
 * Supplies the guide's fixed captions and messages, each kept as an English and Dutch pair where
 * it is used. The language is looked up at every call, so a caption already fetched keeps its
 * wording when the current language changes.
 */
#include "core/shell/guidetexts.h"

#include "core/shell/language.h"

namespace tessaro::guidetexts {
namespace {

// Any language other than English gets the Dutch text; both are decoded as UTF-8.
QString inLanguage(const char* english, const char* dutch) {
    return QString::fromUtf8(currentLanguage().isEnglish() ? english : dutch);
}

} // namespace

QString caption() {
    return inLanguage("Your hands on guide for Tessaro", "Uw praktijkgids voor Tessaro");
}

QString previous() {
    return inLanguage("Previous", "Vorige");
}

QString skip() {
    return inLanguage("Skip", "Overslaan");
}

QString next() {
    return inLanguage("Next", "Volgende");
}

QString chooseTopicHint() {
    return inLanguage("Choose other topic", "Toon ander onderwerp");
}

QString incomplete() {
    return inLanguage("Guide data is not complete! Guide can not be used.",
                      "Gids data is niet compleet! Gids kan niet worden gebruikt.");
}

QString buttonHint(bool guideShown) {
    if (guideShown)
        return inLanguage("Hide Tessaro's Hands on Guide", "Verberg Tessaro's praktijkgids");
    return inLanguage("Show Tessaro's Hands on Guide", "Toon Tessaro's praktijkgids");
}

} // namespace tessaro::guidetexts
