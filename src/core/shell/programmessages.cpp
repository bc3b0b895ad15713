/*
 * Turns a program message and a language into the header, lines and buttons of the message window.
 * The texts sit in constant arrays, tied together by one row of kMessages per message form.
 * messageWindowText() finds the row, then takes either the English lines or the translated
 * positions, which are looked up in the language's block. A new message needs its arrays and a
 * row; without a row the result is empty.
 */
#include "core/shell/programmessages.h"

#include "core/shell/language.h"

#include <span>

namespace tessaro {

namespace {

// The English lines of a message and the positions of its translated lines; an empty English
// line and position 0 stand for a gap. Translations break the text into lines of their own.
struct MessageDefinition {
    ProgramMessage message;
    // Compared only for a message that has two forms; the rows of the others hold false.
    bool startedWithFolder;
    int headerPosition;
    const char* header;
    // The spans do not own their lines; they point into the constant arrays below, which live as
    // long as the program.
    std::span<const char* const> english;
    std::span<const int> translated;
    PromptButtons buttons;
};

constexpr const char* kStartFromFileManager[] = {
    "You can also start Tessaro from Windows Explorer",
    "or any similar program.",
    "Right click on a folder to show the folder context menu",
    "and choose 'Tessaro.'",
};
// Three translated lines stand for four English ones; the two arrays are not paired by index, so
// their lengths may differ.
constexpr int kStartFromFileManagerTranslated[] = {656, 657, 658};

constexpr const char* kStartFromDesktop[] = {
    "You can also start Tessaro by clicking on its icon on your",
    "desktop or by selecting Tessaro through the Start menu.",
    "A window will be displayed to select a folder containing pictures",
    "you want to organize/rename.",
};
constexpr int kStartFromDesktopTranslated[] = {660, 661, 662, 663};

constexpr const char* kDictionaryFull[] = {
    "The folder you selected generates more entries than ",
    "allowed by the current dictionary settings.",
    "",
    "When desired, you can increase this maximum number ",
    "of entries by changing the current dictionary settings. ",
    "",
    "To do so choose 'Dictionary options' from the",
    "Dictionary menu.",
};
// The zeros at the third and sixth place match the empty lines of the English text.
constexpr int kDictionaryFullTranslated[] = {675, 676, 0, 677, 678, 0, 679, 680};

constexpr const char* kRemovableDrive[] = {
    "Be careful with retitleling pictures in a folder on ",
    "a removable drive.",
    "",
    "In case of a memory card, it is strongly recommended ",
    "to first copy the pictures to a hard drive and perform ",
    "the retitling on that hard drive.",
    "Otherwise problems may arise when you use the memory card",
    "in your digital camera afterwards.",
};
constexpr int kRemovableDriveTranslated[] = {682, 683, 0, 684, 685, 686, 687, 688};

constexpr const char* kClipboardToDictionary[] = {
    "All information you put in the area underneath can be instantly written into ",
    "the Static Dictionary. Simply copy information from other sources, like",
    "Internet pages or Word documents etc., and paste it onto the",
    "Tessaro clipboard.",
    "",
    "Information worth keeping can be kept in a Private dictionary.",
    "For instance: if you often make family pictures, it is a good idea to type the",
    "names of your family members on the Tessaro clipboard and",
    "save the information into a Private Dictionary for future use.",
    "",
    "Note: you can have lines from the clipboard clipped in parts varying from 30",
    "to a 100 characters (to avoid too long entries).",
    "To change this value: go to the Dictionary menu->Dictionary options.",
};
// Fourteen entries against thirteen English lines: the closing note takes four translated lines
// instead of three.
constexpr int kClipboardToDictionaryTranslated[] = {746, 747, 748, 749, 0,   750, 751,
                                                    752, 753, 0,   795, 796, 797, 798};

constexpr PromptButtons kOk = PromptButton::Ok;
constexpr PromptButtons kCancelContinue = PromptButton::Cancel | PromptButton::Continue;

// StorageSetup has no row, so a request for it finds nothing.
constexpr MessageDefinition kMessages[] = {
    {ProgramMessage::AnotherWayToStart, false, 655, "Another way to start!", kStartFromFileManager,
     kStartFromFileManagerTranslated, kOk},
    {ProgramMessage::AnotherWayToStart, true, 655, "Another way to start!", kStartFromDesktop,
     kStartFromDesktopTranslated, kOk},
    {ProgramMessage::DictionaryFull, false, 674, "Dictionary full!", kDictionaryFull,
     kDictionaryFullTranslated, kOk},
    {ProgramMessage::RemovableDrive, false, 681, "CAUTION!", kRemovableDrive,
     kRemovableDriveTranslated, kCancelContinue},
    {ProgramMessage::ClipboardToDictionary, false, 754, "Clipboard to Static Dictionary",
     kClipboardToDictionary, kClipboardToDictionaryTranslated, kOk},
};

const MessageDefinition* findDefinition(ProgramMessage message, bool startedWithFolder) {
    // Without this distinction a call for RemovableDrive with startedWithFolder true would match
    // no row, as its row holds false.
    const bool twoForms = message == ProgramMessage::AnotherWayToStart;
    for (const MessageDefinition& d : kMessages) {
        if (d.message == message && (!twoForms || d.startedWithFolder == startedWithFolder))
            return &d;
    }
    return nullptr;
}

QStringList lines(const MessageDefinition& d, const Language& language) {
    QStringList result;
    if (language.isEnglish()) {
        for (const char* line : d.english)
            result.append(QString::fromLatin1(line));
    } else {
        // Position 0 must not be looked up: it holds the language's name, which would then appear
        // in the gap. A positive position without a text gives an empty line as well.
        for (int position : d.translated)
            result.append(position > 0 ? language.text(position, "") : QString());
    }
    return result;
}

} // namespace

MessageWindowText messageWindowText(ProgramMessage message, const Language& language,
                                    bool startedWithFolder) {
    const MessageDefinition* d = findDefinition(message, startedWithFolder);
    if (!d)
        return {};
    // The header goes through Language::text(), which returns the English literal or the
    // translation: for DictionaryFull "Dictionary full!" or the text at position 674.
    return {language.text(d->headerPosition, d->header), lines(*d, language), d->buttons};
}

} // namespace tessaro
