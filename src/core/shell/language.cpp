/*
 * Holds the language of the run and picks texts by it: English ones come from the caller,
 * translated ones from the localizer block at the language's offset. setCurrentLanguage() has to
 * run before texts are fetched, since strings already handed out do not change.
 */
#include "core/shell/language.h"

#include "core/shell/resourcelocalizer.h"

#include <QList>

namespace tessaro {

namespace {

Language& current() {
    static Language language = Language::english();
    return language;
}

} // namespace

Language Language::fromIndex(int index) {
    QList<LanguageEntry> languages;
    TResourceLocalizer::GetLanguages(languages);
    // Also covers a translation whose table did not load: it is not in the list, so index 0 then
    // yields English.
    if (index < 0 || index >= languages.size())
        return english();
    return {index, languages[index].offset};
}

QString Language::text(int position, QAnyStringView english) const {
    if (isEnglish())
        return english.toString();
    return TResourceLocalizer::GetString(m_offset, position);
}

const Language& currentLanguage() {
    return current();
}

void setCurrentLanguage(const Language& language) {
    current() = language;
}

QString text(int position, QAnyStringView english) {
    return currentLanguage().text(position, english);
}

int GetLocalLang(const QLocale& locale) {
    // Qt counts days from Monday as 1, so 7 is Sunday; lower case makes "Zondag" match too.
    const QString sunday = locale.dayName(7, QLocale::LongFormat).toLower();
    if (sunday == u"maandag" || sunday == u"zondag")
        return Language::kDutch;
    return Language::kEnglish;
}

QString restartQuestion(const Language& target) {
    if (target.isEnglish())
        return QStringLiteral("If you want to switch to English, Tessaro needs to be restarted.\n\n"
                              "All your work is saved, no data will be lost!");
    return QStringLiteral("Als u naar Nederlands wilt overschakelen, moet Tessaro worden "
                          "geherstart.\n\nAl uw werk is opgeslagen, er gaat geen data verloren!");
}

} // namespace tessaro
