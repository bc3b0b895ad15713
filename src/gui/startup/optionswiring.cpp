#include "gui/startup/optionswiring.h"

#include "core/shell/language.h"
#include "core/startup/usersettings.h"
#include "gui/shell/helpbook.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/optionswindow.h"
#include "gui/startup/splashpictures.h"

#include <QApplication>

namespace tessaro {

namespace {

constexpr QSize kProgramPicture(320, 150);

void openOptions(MainWindow& window, UserSettings& settings, ViewingSettings& viewing,
                 UserPrompts& prompts, HelpBook& help, OptionsWindow::Page page) {
    OptionsWindow options(
        settings, viewing, prompts, currentLanguage().index(), [] { QApplication::beep(); },
        &window);
    QObject::connect(&options, &OptionsWindow::helpRequested, &help,
                     [&help] { help.ShowHTMLHelp(HelpTopic::Options); });
    options.showPage(page);
    // The restart request counts only when the dialog was accepted; after a cancel it is not even
    // asked for.
    if (options.exec() == QDialog::Accepted && options.restartRequested())
        window.closeForLanguageRestart();
}

void showAbout(MainWindow& window, const UserSettingsRec& settings, const QUrl& helpContents,
               const AboutWindow::Opener& opener) {
    const AboutWindow::Facts facts{.version = settings.version,
                                   .retitleCount = settings.totalRetitled,
                                   .link = helpContents,
                                   .picture = splashPicture(kProgramPicture,
                                                            QRect(QPoint(), kProgramPicture),
                                                            window.devicePixelRatio())};
    AboutWindow(facts, opener, &window).exec();
}

} // namespace

void connectOptions(MainWindow& window, UserSettings& settings, ViewingSettings& viewing,
                    UserPrompts& prompts, HelpBook& help, AboutWindow::Opener opener) {
    MainMenu& menu = *window.mainMenu;
    const std::pair<QAction*, OptionsWindow::Page> openers[] = {
        {menu.ProgramOptions, OptionsWindow::Page::Program},
        {menu.DictionaryOptions, OptionsWindow::Page::Dictionary}};
    // The page is copied into each lambda, since the array ends with this function.
    for (const auto& [item, page] : openers)
        menu.onTriggered(item, &window, [&window, &settings, &viewing, &prompts, &help, page] {
            openOptions(window, settings, viewing, prompts, help, page);
        });
    // The opener is moved into the lambda, which keeps it for later clicks.
    menu.onTriggered(menu.About, &window, [&window, &settings, &help, opener = std::move(opener)] {
        showAbout(window, settings.record(), help.pageUrl(HelpTopic::Contents), opener);
    });
}

} // namespace tessaro
