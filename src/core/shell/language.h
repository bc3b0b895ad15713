#pragma once

#include <QAnyStringView>
#include <QLocale>
#include <QString>

namespace tessaro {

// The language of the user interface, fixed for a run. Index -1 is English, whose texts are
// written in the program itself; index 0 and up are the translations, whose texts come from the
// localizer's block at offset.
class Language {
public:
    static constexpr int kEnglish = -1;
    static constexpr int kDutch = 0;

    static Language english() { return {}; }
    // The translation with the given index, or English when there is no such translation.
    static Language fromIndex(int index);

    int index() const { return m_index; }
    int offset() const { return m_offset; }
    bool isEnglish() const { return m_index == kEnglish; }

    // The English text, or the translation at the given position (empty when it is missing).
    QString text(int position, QAnyStringView english) const;

private:
    Language() = default;
    Language(int index, int offset)
        : m_index(index)
        , m_offset(offset) {}

    int m_index = kEnglish;
    int m_offset = 0;
};

// The language of this run; English until set at start.
const Language& currentLanguage();
void setCurrentLanguage(const Language& language);

// A text with a translated position, in the language of this run: text(331, "Defined ...").
QString text(int position, QAnyStringView english);

// The language index the system's locale asks for: Dutch when the locale calls Sunday "zondag"
// (or "maandag"), English otherwise.
int GetLocalLang(const QLocale& locale = QLocale::system());

// The question asked before switching to the target language, in the target language.
QString restartQuestion(const Language& target);

} // namespace tessaro
