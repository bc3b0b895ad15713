#include "core/io/durablefile.h"
#include "core/shell/language.h"
#include "core/startup/startup.h"
#include "core/startup/usersettings.h"
#include "core/startup/viewingsettings.h"
#include "gui/shell/helpbook.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/optionswindow.h"
#include "gui/startup/optionswiring.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/filesizelimit.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using namespace tessaro;

namespace {

// Each value lies within the range of its box, so the window shows it unchanged. A fresh copy also
// serves as the yardstick for what a cancelled window must leave behind.
UserSettingsRec storedOptions() {
    UserSettingsRec rec;
    rec.showMessage.fill(true);
    rec.showEditingHelp = true;
    rec.guideForNewSessions = true;
    rec.language = Language::kEnglish;
    rec.staticDicMaximum = 60000;
    rec.maximumHits = 50;
    rec.clipboardLineLength = 50;
    rec.maxDropDownEntries = 40;
    return rec;
}

class OptionsWindowTest : public ::testing::Test {
protected:
    // Fills the record in memory only. No file exists until the window stores one, which is what
    // written() relies on.
    void SetUp() override { settings.record() = storedOptions(); }
    void TearDown() override { setCurrentLanguage(Language::english()); }

    // Beeps are counted through the callback. The window has to be active before keys are sent,
    // because widgets gain and lose focus only in an active window, and number boxes are corrected
    // when focus leaves them. EXPECT is used since gtest's ASSERT does not compile in a function
    // that returns a value.
    std::unique_ptr<OptionsWindow> open() {
        auto window = std::make_unique<OptionsWindow>(settings, viewing, prompts,
                                                      Language::kEnglish, [this] { ++beeps; });
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    // Types into a number box as the user does: the box is emptied first, then left for the
    // OK button.
    void typeInto(OptionsWindow& window, NumberBox* box, const QString& typed) {
        // A widget on a hidden page cannot take the focus, so its page comes to the front first.
        // This needs the box to be a direct child of the page.
        window.PageControl->setCurrentWidget(box->parentWidget());
        box->setFocus();
        box->findChild<QLineEdit*>()->clear();
        QTest::keyClicks(box, typed);
        // Moving the focus away makes the box correct its value; the button is not pressed here.
        window.BtnOK->setFocus();
    }
    bool written() const { return QFileInfo::exists(settings.userPath()); }
    // Decodes the bytes on disk and not the record in memory, so it shows what was really written.
    UserSettingsRec stored() const {
        return UserSettingsRec::decode(test::readBytes(settings.userPath()));
    }

    // The directory is declared first because the initialisers of both settings objects take their
    // paths from it.
    QTemporaryDir dir;
    UserSettings settings{dir.filePath("PSMSet.dat"), dir.filePath("TessOverallSet.dat")};
    ViewingSettings viewing{dir.filePath("Viewing.ini")};
    test::FakePrompts prompts;
    int beeps = 0;
};

} // namespace

TEST_F(OptionsWindowTest, ShowsTheStoredOptionsUnderItsCaption) {
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessaro - Options"));
    EXPECT_EQ(window->PageControl->count(), 3);
    EXPECT_EQ(window->PageControl->tabText(2), QStringLiteral("Picture Prefix/Suffix"));
    EXPECT_TRUE(window->CBGuide->isChecked());
    EXPECT_EQ(window->CBLanguage->currentText(), QStringLiteral("English"));
    // This box counts in thousands, so the stored 60000 shows as 60.
    EXPECT_EQ(window->UDStaticDic->text(), QStringLiteral("60"));
    EXPECT_EQ(window->EdMaximumHits->text(), QStringLiteral("50"));
    EXPECT_EQ(window->EdClipboardLength->text(), QStringLiteral("50"));
    EXPECT_EQ(window->EdDropDownEntries->text(), QStringLiteral("40"));
    EXPECT_EQ(window->UDStaticDic->toolTip(), QStringLiteral("Maximum: 100000"));
}

TEST_F(OptionsWindowTest, DutchCaptionsComeFromTheirPositions) {
    // The language is switched before the window is built. The window need not be shown, since its
    // captions can be read right after construction.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    OptionsWindow window(settings, viewing, prompts, Language::kDutch, [] {});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tessaro - Opties"));
    EXPECT_EQ(window.BtnCancel->text(), QStringLiteral("&Annuleren"));
    EXPECT_EQ(window.PageControl->tabText(1), QStringLiteral("Woordenboek"));
    EXPECT_EQ(window.CBShowMessages->text(), QStringLiteral("Alle programmaberichten tonen"));
}

TEST_F(OptionsWindowTest, StoredValuesOutOfRangeAreShownClamped) {
    // 5000000 is 5000 thousands and shows as 100, 3 hits are raised to 10, a line length of 1000
    // drops to 100 and -4 entries become 10. Language 7 matches no entry and falls back to the
    // first.
    settings.record().staticDicMaximum = 5000000;
    settings.record().maximumHits = 3;
    settings.record().clipboardLineLength = 1000;
    settings.record().maxDropDownEntries = -4;
    settings.record().language = 7;
    const auto window = open();
    EXPECT_EQ(window->UDStaticDic->text(), QStringLiteral("100"));
    EXPECT_EQ(window->EdMaximumHits->text(), QStringLiteral("10"));
    EXPECT_EQ(window->EdClipboardLength->text(), QStringLiteral("100"));
    EXPECT_EQ(window->EdDropDownEntries->text(), QStringLiteral("10"));
    EXPECT_EQ(window->CBLanguage->currentIndex(), 0);
    EXPECT_FALSE(written()) << "showing the options writes nothing";
}

TEST_F(OptionsWindowTest, NumberBoxesKeepDigitsAndAreClampedWhenLeft) {
    // There is one beep for each rejected character and one for a value corrected on leaving.
    // "x7-0" loses the x and the minus and leaves 70 with two beeps, while 9999 becomes 500 with
    // one. An empty hits box takes its maximum of 500, not its minimum.
    const struct {
        const char* box;
        const char* typed;
        const char* left;
        int beeps;
    } cases[] = {
        {"EdMaximumHits", "1a5", "15", 1},      {"EdMaximumHits", "", "500", 1},
        {"EdMaximumHits", "230", "230", 0},     {"EdMaximumHits", "9999", "500", 1},
        {"EdClipboardLength", "120", "100", 1}, {"EdClipboardLength", "20", "30", 1},
        {"EdDropDownEntries", "x7-0", "70", 2}, {"EdDropDownEntries", "5", "10", 1},
    };
    const auto window = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " typed " + c.typed);
        auto* box = window->findChild<NumberBox*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        // One window serves all the cases, so the count starts afresh for each.
        beeps = 0;
        typeInto(*window, box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QLatin1String(c.left));
        EXPECT_EQ(beeps, c.beeps);
    }
}

TEST_F(OptionsWindowTest, ArrowsStepWithinTheRangeAndTheStaticMaximumTakesNoTyping) {
    const auto window = open();
    NumberBox* hits = window->EdMaximumHits;
    hits->setValue(480);
    // One step is 10, so 480 becomes 490. Five more would give 540 and stop at 500, and three down
    // from 20 would give -10 and stop at 10.
    hits->stepBy(1);
    EXPECT_EQ(hits->text(), QStringLiteral("490"));
    hits->stepBy(5);
    EXPECT_EQ(hits->text(), QStringLiteral("500"));
    hits->setValue(20);
    hits->stepBy(-3);
    EXPECT_EQ(hits->text(), QStringLiteral("10"));

    NumberBox* thousands = window->UDStaticDic;
    window->showPage(OptionsWindow::Page::Dictionary);
    thousands->setFocus();
    // A typed digit is ignored without a beep, while the Up key still moves the value by one
    // thousand.
    QTest::keyClicks(thousands, QStringLiteral("7"));
    EXPECT_EQ(thousands->text(), QStringLiteral("60"));
    QTest::keyClick(thousands, Qt::Key_Up);
    EXPECT_EQ(thousands->text(), QStringLiteral("61"));
    EXPECT_EQ(beeps, 0);
}

TEST_F(OptionsWindowTest, CancelAndEscapeStoreNothing) {
    for (const bool escape : {false, true}) {
        // Both ways out close the window, so each round needs a new one.
        const auto window = open();
        window->CBGuide->setChecked(false);
        window->EdMaximumHits->setValue(300);
        if (escape)
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(window->BtnCancel, Qt::LeftButton);
        EXPECT_FALSE(window->isVisible()) << escape;
        EXPECT_FALSE(written()) << escape;
        // The record in memory is compared as well as the file, since a value could be changed
        // there without being written.
        EXPECT_EQ(settings.record(), storedOptions()) << escape;
    }
}

TEST_F(OptionsWindowTest, OkStoresEveryValueAndWritesTheRecord) {
    const auto window = open();
    window->CBGuide->setChecked(false);
    // Ten steps down take 60 to 50, stored as 50000.
    window->UDStaticDic->stepBy(-10);
    typeInto(*window, window->EdMaximumHits, QStringLiteral("120"));
    typeInto(*window, window->EdClipboardLength, QStringLiteral("80"));
    typeInto(*window, window->EdDropDownEntries, QStringLiteral("90"));
    QTest::mouseClick(window->BtnOK, Qt::LeftButton);

    EXPECT_FALSE(window->isVisible());
    // The language was not touched, so no restart is wanted and no question is asked.
    EXPECT_FALSE(window->restartRequested());
    EXPECT_TRUE(prompts.questions().isEmpty());
    const UserSettingsRec rec = stored();
    EXPECT_FALSE(rec.guideForNewSessions);
    EXPECT_EQ(rec.staticDicMaximum, 50000);
    EXPECT_EQ(rec.maximumHits, 120);
    EXPECT_EQ(rec.clipboardLineLength, 80);
    EXPECT_EQ(rec.maxDropDownEntries, 90);
    EXPECT_EQ(rec.language, Language::kEnglish);
    EXPECT_EQ(rec, settings.record()) << "memory and file agree";
}

TEST_F(OptionsWindowTest, TheMapServiceTakesOnlyWebAddressesAndOkStoresIt) {
    // Puts an address in place that differs from the default and from the cases below, so the
    // check before OK can tell whether the window has changed it too early.
    ASSERT_TRUE(viewing.setMapService(QStringLiteral("https://maps.example.org")));
    const auto window = open();
    QLineEdit* field = window->EdMapService;
    EXPECT_EQ(field->text(), QStringLiteral("https://maps.example.org"));
    struct Case {
        const char* typed;
        const char* shown;
        int beeps;
    };
    // Text without a web scheme, or no text, gives way to the default with one beep. The accepted
    // address must stay last, because OK stores what the field then holds.
    const Case cases[] = {
        {"ftp://maps.example.org", ViewingSettings::kDefaultMapService, 1},
        {"maps.example.org", ViewingSettings::kDefaultMapService, 1},
        {"", ViewingSettings::kDefaultMapService, 1},
        {"http://osm.example.net", "http://osm.example.net", 0},
    };
    for (const Case& c : cases) {
        beeps = 0;
        field->setFocus();
        field->selectAll();
        // Backspace on the selected text counts as an edit by the user, which setting the text
        // from code does not. It also provides the empty case, where no key follows.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QLatin1String(c.typed));
        window->BtnOK->setFocus();
        EXPECT_EQ(field->text(), QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(beeps, c.beeps) << c.typed;
    }
    EXPECT_EQ(viewing.mapService(), QStringLiteral("https://maps.example.org")) << "not before OK";
    QTest::mouseClick(window->BtnOK, Qt::LeftButton);
    // A second object on the same file shows that the address reached the disk; the line below
    // checks the one in memory.
    EXPECT_EQ(ViewingSettings(dir.filePath("Viewing.ini")).mapService(),
              QStringLiteral("http://osm.example.net"));
    EXPECT_EQ(viewing.mapService(), QStringLiteral("http://osm.example.net"));
}

TEST_F(OptionsWindowTest, OkOnAFullDiskKeepsBothFilesAndSaysWhy) {
    ASSERT_TRUE(viewing.setMapService(QStringLiteral("https://maps.example.org")));
    ASSERT_TRUE(settings.UpdateFPSM());
    const QByteArray viewingBefore = test::readBytes(viewing.path());
    const QByteArray settingsBefore = test::readBytes(settings.userPath());
    const auto window = open();
    window->CBGuide->setChecked(false);
    window->EdMapService->setText(QStringLiteral("http://osm.example.net"));
    {
        const test::FileSizeLimit full(0);
        QTest::mouseClick(window->BtnOK, Qt::LeftButton);
    }

    const QString refused = systemErrorText(EFBIG);
    // Each message names its file.
    EXPECT_EQ(prompts.takeAsked(), QStringList({QDir::toNativeSeparators(viewing.path()) +
                                                    " could not be written: " + refused,
                                                QDir::toNativeSeparators(settings.userPath()) +
                                                    " could not be written: " + refused}));
    EXPECT_EQ(test::readBytes(viewing.path()), viewingBefore);
    EXPECT_EQ(test::readBytes(settings.userPath()), settingsBefore);
    EXPECT_EQ(viewing.mapService(), QStringLiteral("https://maps.example.org"));
}

TEST_F(OptionsWindowTest, ShowAllMessagesIsOfferedOnlyWhileSomeMessageIsOff) {
    {
        // With everything on there is nothing to bring back, so the box is checked but disabled.
        // The inner scope destroys this window before the settings change.
        const auto window = open();
        EXPECT_TRUE(window->CBShowMessages->isChecked());
        EXPECT_FALSE(window->CBShowMessages->isEnabled());
        EXPECT_EQ(window->CBShowMessages->toolTip(),
                  QStringLiteral("All messages where you unchecked 'Show message next time', "
                                 "will be shown again next time"));
    }
    // One message and the editing help are switched off, and the single check box has to bring
    // back both.
    settings.record().showMessage[4] = false;
    settings.record().showEditingHelp = false;
    const auto window = open();
    EXPECT_FALSE(window->CBShowMessages->isChecked());
    ASSERT_TRUE(window->CBShowMessages->isEnabled());
    // A check box answers clicks on its box and caption, at its left.
    QTest::mouseClick(window->CBShowMessages, Qt::LeftButton, {},
                      QPoint(8, window->CBShowMessages->height() / 2));
    QTest::mouseClick(window->BtnOK, Qt::LeftButton);
    EXPECT_EQ(stored().showMessage, QList<bool>(10, true));
    EXPECT_TRUE(stored().showEditingHelp);
}

TEST_F(OptionsWindowTest, HelpButtonAndF1AskForTheHelpTopic) {
    const auto window = open();
    QSignalSpy help(window.get(), &OptionsWindow::helpRequested);
    QTest::mouseClick(window->BtnHelp, Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_F1);
    // The button and the key each send the signal once, and neither closes the window.
    EXPECT_EQ(help.count(), 2);
    EXPECT_TRUE(window->isVisible());
}

namespace {

// The program's start on a data folder, its main window with the options connected as the
// program connects them.
class OptionsMenuTest : public ::testing::Test {
protected:
    // The order matters: the data folder must exist before the program starts on it, and the
    // options are connected to settings that the started session supplies.
    void SetUp() override {
        test::makeDataFolder(data);
        ASSERT_TRUE(start(startup));
        connectOptions(window, startup.userData().settings(), startup.userData().viewing(), prompts,
                       help, [](const QUrl&) {});
        window.show();
    }
    void TearDown() override { setCurrentLanguage(Language::english()); }

    // The fixed English locale keeps the outcome independent of the machine. The startup is a
    // parameter so that a test can start a second one on the same data.
    bool start(Startup& s) {
        return s.InitApplication(data, {1280, 1024, false},
                                 QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    // Runs a menu item whose window is modal; act handles that window while it is open.
    template <class Act> void runModal(QAction* item, Act act) {
        // trigger() does not return while the modal window is open. The timer is queued first and
        // fires in that window's own event loop, so act must close the window or the test hangs. A
        // failed ASSERT leaves only the lambda, and the flag then makes the failure show here too.
        bool acted = false;
        QTimer::singleShot(0, &window, [&] {
            auto* options = qobject_cast<OptionsWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            act(*options);
            acted = true;
        });
        item->trigger();
        EXPECT_TRUE(acted);
    }
    // Chooses Dutch in the options and confirms; the restart question gets the answer.
    void chooseDutch(PromptButton answer) {
        // The question comes up while the menu item is still running, so its answer is queued
        // first. One question is expected in the whole record, which allows one call in a test.
        prompts.queueAnswer(answer);
        runModal(window.mainMenu->ProgramOptions, [](OptionsWindow& options) {
            options.CBLanguage->setCurrentIndex(1);
            options.BtnOK->click();
        });
        ASSERT_EQ(prompts.questions().size(), 1);
        // The restart question is put in the language just chosen, not in the one still in use.
        EXPECT_EQ(prompts.questions().first().text,
                  restartQuestion(Language::fromIndex(Language::kDutch)));
    }
    int storedLanguage() const {
        return UserSettingsRec::decode(test::readBytes(data + "/PSMSet.dat")).language;
    }

    QTemporaryDir dir;
    // The order of these members counts: the path comes from the directory, and the startup is
    // built on the prompts and the system above it.
    QString data = dir.filePath("data/Tessaro");
    test::FakePrompts prompts;
    test::FakeSystem system;
    Startup startup{prompts, system};
    MainWindow window;
    HelpBook help{prompts, {}};
};

} // namespace

TEST_F(OptionsMenuTest, EachMenuItemOpensItsPage) {
    const std::pair<QAction*, int> items[] = {{window.mainMenu->ProgramOptions, 0},
                                              {window.mainMenu->DictionaryOptions, 1}};
    for (const auto& [item, page] : items) {
        runModal(item, [page](OptionsWindow& options) {
            EXPECT_EQ(options.PageControl->currentIndex(), page);
            // Closing the window lets the waiting trigger() return.
            options.reject();
        });
    }
    EXPECT_TRUE(window.isVisible());
}

TEST_F(OptionsMenuTest, ALanguageChangeClosesTheWindowAndTheNextStartSpeaksIt) {
    chooseDutch(PromptButton::Ok);
    EXPECT_EQ(storedLanguage(), Language::kDutch);
    EXPECT_TRUE(window.closingForLanguageRestart());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(currentLanguage().isEnglish()) << "this run keeps its language";

    // A second startup on the same data folder plays the next run. It has its own prompts, so its
    // questions do not mix with those of the first.
    test::FakePrompts nextPrompts;
    Startup next(nextPrompts, system);
    ASSERT_TRUE(start(next));
    EXPECT_EQ(currentLanguage().index(), Language::kDutch);
    EXPECT_EQ(text(446, "Options"), QStringLiteral("Opties"));
}

TEST_F(OptionsMenuTest, CancellingTheRestartKeepsTheLanguageAndTheWindow) {
    chooseDutch(PromptButton::Cancel);
    EXPECT_FALSE(window.closingForLanguageRestart());
    EXPECT_TRUE(window.isVisible());
    // Cancel also keeps Dutch out of the file, so the next start would not pick it up.
    EXPECT_EQ(storedLanguage(), Language::kEnglish);
    EXPECT_TRUE(currentLanguage().isEnglish());
}
