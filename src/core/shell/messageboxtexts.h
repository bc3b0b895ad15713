#pragma once

#include <QString>

namespace tessaro {

class Language;

// Titles and button captions of the standard message boxes.
struct MessageBoxTexts {
    QString warningTitle;
    QString errorTitle;
    QString informationTitle;
    QString confirmationTitle;
    QString yes;
    QString no;
    QString ok;
    QString cancel;
    QString help;
    QString noHelp;
    QString helpTitle;
    QString abort;
    QString retry;
    QString ignore;
    QString all;
    QString noToAll;
    QString yesToAll;
};

MessageBoxTexts messageBoxTexts(const Language& language);
// The texts in the language of this run.
MessageBoxTexts messageBoxTexts();

} // namespace tessaro
