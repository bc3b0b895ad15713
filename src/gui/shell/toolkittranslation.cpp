/*
 * Swaps the application's Qt translator, removing and deleting the previous one first so that
 * repeated calls do not stack up.
 */
#include "gui/shell/toolkittranslation.h"

#include "core/shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tessaro {

void translateToolkit(const Language& language) {
    // Remembers the installed translator between calls; it stays null after English or a failed
    // load, so there is nothing to remove next time.
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (language.isEnglish())
        return;
    auto* translator = new QTranslator;
    if (!translator->load(QStringLiteral("qtbase_nl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace tessaro
