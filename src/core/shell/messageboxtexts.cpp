/*
 * Builds the full set of message box titles and button captions for one language. English has its
 * own set and every other language gets the Dutch one. The sets are built anew at each call, so a
 * caller's copy stays as it is when the current language changes later.
 */
#include "core/shell/messageboxtexts.h"

#include "core/shell/language.h"

namespace tessaro {

namespace {

// Designated initializers must follow the declaration order of MessageBoxTexts, and a member left
// out would silently be an empty caption. In the captions "&" marks the next letter as the
// keyboard shortcut: "N&o to All" uses O because "&No" already has N.
MessageBoxTexts englishTexts() {
    return {
        .warningTitle = QStringLiteral("Warning"),
        .errorTitle = QStringLiteral("Error"),
        .informationTitle = QStringLiteral("Information"),
        .confirmationTitle = QStringLiteral("Confirm"),
        .yes = QStringLiteral("&Yes"),
        .no = QStringLiteral("&No"),
        .ok = QStringLiteral("OK"),
        .cancel = QStringLiteral("Cancel"),
        .help = QStringLiteral("&Help"),
        .noHelp = QStringLiteral("No help available"),
        .helpTitle = QStringLiteral("Help"),
        .abort = QStringLiteral("&Abort"),
        .retry = QStringLiteral("&Retry"),
        .ignore = QStringLiteral("&Ignore"),
        .all = QStringLiteral("&All"),
        .noToAll = QStringLiteral("N&o to All"),
        .yesToAll = QStringLiteral("Yes to &All"),
    };
}

MessageBoxTexts dutchTexts() {
    return {
        .warningTitle = QStringLiteral("Waarschuwing"),
        .errorTitle = QStringLiteral("Fout"),
        .informationTitle = QStringLiteral("Informatie"),
        .confirmationTitle = QStringLiteral("Bevestig"),
        .yes = QStringLiteral("&Ja"),
        .no = QStringLiteral("&Nee"),
        .ok = QStringLiteral("OK"),
        .cancel = QStringLiteral("Annuleer"),
        .help = QStringLiteral("&Help"),
        .noHelp = QStringLiteral("No help available"),
        .helpTitle = QStringLiteral("Help"),
        .abort = QStringLiteral("&Abort"),
        .retry = QStringLiteral("&Opnieuw"),
        .ignore = QStringLiteral("&Negeren"),
        .all = QStringLiteral("&Alles"),
        .noToAll = QStringLiteral("N&ee voor Alles"),
        .yesToAll = QStringLiteral("Ja voor &Alles"),
    };
}

} // namespace

MessageBoxTexts messageBoxTexts(const Language& language) {
    return language.isEnglish() ? englishTexts() : dutchTexts();
}

MessageBoxTexts messageBoxTexts() {
    return messageBoxTexts(currentLanguage());
}

} // namespace tessaro
