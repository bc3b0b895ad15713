#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The characters a file or folder name cannot contain, and the guard every name-entry field runs
// after each change.
namespace tessaro {

class UserPrompts;

struct IllegalCharGuardResult {
    QString text;
    int caret = 0;
    bool removed = false; // the field must report it (ShowIllegalChar)
};

// True for " * / : < > ? \ | and false for every other character.
bool IsIllegalNameChar(QChar ch);

// The field's text without any illegal name character (a paste can bring several); the caret
// moves back by the number of removed characters that stood before it.
IllegalCharGuardResult IllegalCharGuard(QStringView text, int caret);

// The nine illegal characters as listed to the user, each preceded by a blank.
QString IllegalNameCharList();

// The status-bar text of ShowIllegalChar (Dutch text position 293 for the sentence).
QString IllegalCharMessage();
// Tells the user, in red in the status bar and with the error sound, that characters a name
// cannot hold were taken out of a field.
void ShowIllegalChar(UserPrompts& prompts);

} // namespace tessaro
