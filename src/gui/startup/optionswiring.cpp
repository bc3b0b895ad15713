#include "gui/startup/optionswiring.h"

#include "core/shell/language.h"
#include "core/startup/usersettings.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/optionswindow.h"
#include "gui/startup/splashpictures.h"

#include <QApplication>
#include <QDesktopServices>

namespace tessaro {

namespace {

constexpr QSize kProgramPicture(320, 150);

void openOptions(MainWindow& window, UserSettings& settings, UserPrompts& prompts,
                 OptionsWindow::Page page) {
    OptionsWindow options(
        settings, prompts, currentLanguage().index(), [] { QApplication::beep(); }, &window);
    options.showPage(page);
    if (options.exec() == QDialog::Accepted && options.restartRequested())
        window.closeForLanguageRestart();
}

void showAbout(MainWindow& window, const UserSettingsRec& settings, const QString& helpFolder,
               const AboutWindow::Opener& opener) {
    const AboutWindow::Facts facts{
        .version = settings.version,
        .retitleCount = settings.totalRetitled,
        .link = helpIndexPage(helpFolder, currentLanguage()),
        .picture = splashPicture(kProgramPicture, QRect(QPoint(), kProgramPicture))};
    AboutWindow(facts, opener, &window).exec();
}

} // namespace

void connectOptions(MainWindow& window, UserSettings& settings, UserPrompts& prompts,
                    const QString& helpFolder, AboutWindow::Opener opener) {
    MainMenu& menu = *window.mainMenu;
    const std::pair<QAction*, OptionsWindow::Page> openers[] = {
        {menu.ProgramOptions, OptionsWindow::Page::Program},
        {menu.DictionaryOptions, OptionsWindow::Page::Dictionary}};
    for (const auto& [item, page] : openers)
        menu.onTriggered(item, &window, [&window, &settings, &prompts, page] {
            openOptions(window, settings, prompts, page);
        });
    menu.onTriggered(menu.About, &window,
                     [&window, &settings, helpFolder, opener = std::move(opener)] {
                         showAbout(window, settings.record(), helpFolder, opener);
                     });
}

void openInDesktop(const QUrl& page) {
    QDesktopServices::openUrl(page);
}

} // namespace tessaro
