/*
 * Builds the program's windows once in English and once in Dutch, collects the texts a user can
 * read and reports those that occur in both. Each entry of the window table is a function that
 * takes a started Program, makes one window and returns its texts as a set. Starting a Program
 * sets the language for the whole process and its destructor puts English back, so two must not
 * exist at once. Texts that rightly read the same pass through a word list and a few patterns.
 */
#include "core/dictionary/userdictionaries.h"
#include "core/editing/selectionstrings.h"
#include "core/retitle/syncextensions.h"
#include "core/retitle/testpreview.h"
#include "core/retitle/uniquefolders.h"
#include "core/shell/guidetopics.h"
#include "core/shell/language.h"
#include "core/shell/programmessages.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/startup.h"
#include "core/titles/exifelstore.h"
#include "gui/dictionary/clipboardwindow.h"
#include "gui/dictionary/dictionaryfolderwindow.h"
#include "gui/editing/cutwindow.h"
#include "gui/editing/findreplacewindow.h"
#include "gui/editing/selectionstringswindow.h"
#include "gui/retitle/retitlerunswindow.h"
#include "gui/retitle/syncextensionsdialog.h"
#include "gui/retitle/testpreviewwindow.h"
#include "gui/retitle/uniquefoldersdialog.h"
#include "gui/shell/aboutwindow.h"
#include "gui/shell/dialogprompts.h"
#include "gui/shell/guidewindow.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/messagewindow.h"
#include "gui/shell/optionswindow.h"
#include "gui/shell/theme.h"
#include "gui/shell/toolkittranslation.h"
#include "gui/startup/folderchooser.h"
#include "gui/startup/sessionendwindow.h"
#include "gui/startup/sessionwiring.h"
#include "gui/startup/splashwindow.h"
#include "gui/storage/groupfolderwindow.h"
#include "gui/storage/newfolderdescriptionwindow.h"
#include "gui/storage/storagesetupprompt.h"
#include "gui/storage/storagesetupwindow.h"
#include "gui/subjects/subjectmaintenancewindow.h"
#include "gui/titles/daynamedialog.h"
#include "gui/titles/exifpictures.h"
#include "gui/titles/exiftagsdialog.h"
#include "gui/viewing/picturewindow.h"
#include "gui/viewing/viewercontroller.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/testfiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

// Texts that read the same in English and Dutch: names, words both languages share, file names,
// paths, the picture folder's name and the notation of date and time formats.
const QSet<QString> kSameInBothLanguages = {
    QStringLiteral("OK"),       QStringLiteral("&OK"),    QStringLiteral("Help"),
    QStringLiteral("&Help"),    QStringLiteral(">&Help"), QStringLiteral("Ex&tra"),
    QStringLiteral("Tessaro"),  QStringLiteral("Sel"),    QStringLiteral("Tag"),
    QStringLiteral("Atlantis"), QStringLiteral("&Abort"), QStringLiteral("Type"),
    QStringLiteral("Prefix"),   QStringLiteral("Suffix"), QStringLiteral("pictures"),
    QStringLiteral("&Enter"),
};
// Matches a text made up wholly of format parts and separators, such as "yyyy-mm-dd" or "hh.mm". A
// single other letter, as in "jjjj-mm-dd", makes it fail.
const QRegularExpression kFormatNotation(QStringLiteral("^(yyyy|yy|mm|dd|hh|ss|am|[-. ])+$"));
// Matches one name with an extension of 1 to 5 letters or digits, such as "p1.jpg". Spaces and
// slashes are ruled out, so a sentence is not taken for a file name.
const QRegularExpression kFileName(QStringLiteral("^[^/\\s]+\\.[A-Za-z0-9]{1,5}$"));

bool sameInBothLanguages(const QString& text) {
    return kSameInBothLanguages.contains(text) || kFormatNotation.match(text).hasMatch() ||
           kFileName.match(text).hasMatch() || QDir::isAbsolutePath(text) ||
           QUrl(text).isLocalFile() ||
           !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

void addText(QSet<QString>& texts, const QString& text) {
    // A leading "QQ" is cut off, so the text behind it is what gets compared. Blank texts, and
    // those with nothing after the "QQ", are left out.
    QString shown = text;
    if (shown.startsWith(QLatin1String("QQ")))
        shown.remove(0, 2);
    if (!shown.trimmed().isEmpty())
        texts.insert(shown);
}

// Descends into submenus, so their entries are found although no menu has been opened.
void addActions(QSet<QString>& texts, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        addText(texts, action->text());
        addText(texts, action->statusTip());
        if (action->menu())
            addActions(texts, action->menu()->actions());
    }
}

// A model that supplies no headers of its own answers with column numbers; these hold no letters
// and pass as the same in both languages.
void addHeaders(QSet<QString>& texts, const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        addText(texts, model->headerData(column, Qt::Horizontal).toString());
}

// Every text a user can read in the window: titles, captions, hints, items and headers.
QSet<QString> visibleTexts(const QWidget& window) {
    // A set, because an action can be reached through both a widget and a menu, and what counts is
    // whether a text occurs, not how often.
    QSet<QString> texts;
    addText(texts, window.windowTitle());
    // findChildren returns descendants only, so the window itself has to be put in by hand.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    // Hidden widgets are among these too, so a text on a tab page that is not in front, or on a
    // label not yet shown, is compared as well.
    for (const QWidget* widget : widgets) {
        addText(texts, widget->toolTip());
        addText(texts, widget->statusTip());
        addActions(texts, widget->actions());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addText(texts, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addText(texts, button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            addText(texts, box->title());
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            addText(texts, field->placeholderText());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, combo->itemText(i));
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                addText(texts, tabs->tabText(i));
        }
        // Of a view only the headers are read. Its cells hold data such as picture names, which
        // are not translated.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            addHeaders(texts, *view);
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            addActions(texts, bar->actions());
    }
    return texts;
}

// The program started in one language on a folder of two pictures, its main window connected
// as the program connects it.
class Program {
public:
    // The order matters: the folders and the settings file are there before InitApplication reads
    // them, the dictionaries need the work files of the open session, and the toolkit is
    // translated once start-up has settled the current language. Failures are only EXPECTs, since
    // a constructor cannot be left through an ASSERT.
    explicit Program(const QLocale& locale)
        : m_data(m_dir.filePath(QStringLiteral("data")))
        , m_pictures(m_dir.filePath(QStringLiteral("pictures"))) {
        EXPECT_TRUE(QDir().mkpath(m_data));
        EXPECT_TRUE(QDir().mkpath(m_pictures));
        test::writeBytes(m_data + "/TessOverallSet.dat", OverallSettingsRec().encode());
        // The bytes are just the file's own name and no decodable picture; the windows are read
        // for their texts, and the session needs no more than rows.
        for (const char* name : {"p1.jpg", "p2.jpg"})
            test::writeBytes(m_pictures + '/' + name, name);
        EXPECT_TRUE(m_startup.InitApplication(m_data, {1280, 1024, false}, locale));
        EXPECT_TRUE(m_startup.InitSession(m_pictures));
        EXPECT_TRUE(m_startup.OpenSession());
        m_dictionaries = LoadSessionDictionaries(user().files(), session().workFiles(), prompts);
        translateToolkit(currentLanguage());
    }
    // Both settings belong to the process, not to this object. Without the reset a Dutch run would
    // carry over into the next window or test.
    ~Program() {
        translateToolkit(Language::english());
        setCurrentLanguage(Language::english());
    }

    UserData& user() { return m_startup.userData(); }
    Session& session() { return m_startup.session(); }
    Dictionaries& dictionaries() { return *m_dictionaries; }
    const QString& data() const { return m_data; }
    // The fakes come before m_startup, which is built with references to them, and so they also
    // outlive it.
    test::FakePrompts prompts;
    test::FakeSystem system;

private:
    // Stands before the two paths because the constructor's initialisers build them from it.
    QTemporaryDir m_dir;
    QString m_data;
    QString m_pictures;
    Startup m_startup{prompts, system};
    std::unique_ptr<Dictionaries> m_dictionaries;
};

using Texts = std::function<QSet<QString>(Program&)>;

// The texts of a modal window that the given step opens: read and closed as soon as it shows.
Texts modalTexts(std::function<void()> open) {
    // open is copied into the returned function, which runs after modalTexts itself has returned.
    return [open](Program&) {
        QSet<QString> texts;
        // Set before open(), which blocks in the window's own event loop. That loop fires the
        // timer, the lambda reads the texts and closes the window, and then open() returns. Set
        // afterwards, the timer would not exist until somebody had closed the window.
        QTimer::singleShot(0, [&texts] {
            QWidget* modal = QApplication::activeModalWidget();
            // If no modal window is up, this leaves the lambda and the set stays empty, which the
            // test then reports with the window's name.
            ASSERT_NE(modal, nullptr);
            texts = visibleTexts(*modal);
            modal->close();
        });
        open();
        return texts;
    };
}

// The name appears in failure messages. The function is called once for each language with a new
// Program, so it has to build its window from scratch and keep nothing between the calls.
struct WindowCase {
    const char* name;
    Texts texts;
};

// Every window of the program; a new window is one more line.
const WindowCase kWindows[] = {
    {"main window",
     [](Program& program) {
         // The window is not shown: captions, menus and headers can be read from widgets that have
         // merely been built.
         MainWindow window;
         connectSession(window, program.user(), program.session(), program.dictionaries(),
                        program.prompts, program.system);
         return visibleTexts(window);
     }},
    {"picture window",
     [](Program& program) {
         MainWindow window;
         const SessionControllers controllers =
             connectSession(window, program.user(), program.session(), program.dictionaries(),
                            program.prompts, program.system);
         controllers.viewers->openPictureWindow(0, QPoint());
         // The picture window is a child of the main window, so the latter has to live until the
         // texts have been read.
         const auto* shown = window.findChild<PictureWindow*>();
         EXPECT_NE(shown, nullptr);
         // An empty set instead of a null dereference lets the test go on to the other windows
         // after the failure.
         return shown ? visibleTexts(*shown) : QSet<QString>();
     }},
    {"test and preview",
     [](Program& program) {
         Session& session = program.session();
         const TestPreviewInputs inputs{.sessionFolder = session.folder(),
                                        .pictures = session.rows().list(),
                                        .settings = session.settings().session(),
                                        .setup = {},
                                        .exifElement = {},
                                        .storageFolders = {}};
         TestPreviewWindow window(inputs, StorageUse{}, program.prompts);
         window.show();
         // The window goes on working after show(), so its texts are read once BtnCancel is
         // enabled. qWaitFor runs events meanwhile and gives up after its default timeout.
         EXPECT_TRUE(QTest::qWaitFor([&window] { return window.BtnCancel->isEnabled(); }));
         return visibleTexts(window);
     }},
    {"Exif tags",
     [](Program& program) {
         ExifElStore store(program.user().files().exifEl);
         // The store is initialised before the dialog is built on it.
         EXPECT_TRUE(store.InitFExifEl());
         ExifPictures pictures;
         pictures.folder = program.session().folder();
         // The dialog is a temporary that lives to the end of this expression, long enough for
         // visibleTexts to return its own set by value. Other entries below work the same way.
         return visibleTexts(ExifTagsDialog(store, pictures, program.prompts, false, false));
     }},
    {"day names",
     [](Program& program) {
         // A fixed date gives both runs the same day, so they differ in language only.
         return visibleTexts(DayNameDialog(program.session().settings().session(), DayNameChoice{},
                                           nullptr, QDate(2024, 3, 15), QLocale::system()));
     }},
    {"extension list",
     [](Program& program) {
         SyncExtensions store(program.user().files().syncExt);
         return visibleTexts(SyncExtensionsDialog(store, program.prompts));
     }},
    {"retitle runs",
     [](Program&) {
         return visibleTexts(RetitleRunsWindow(
             {{QStringLiteral("/logs/run.jnl"), QDateTime(QDate(2024, 3, 15), QTime(14, 30)), 3}}));
     }},
    {"subject maintenance",
     [](Program& program) {
         return visibleTexts(SubjectMaintenanceWindow(
             program.user().subjects(), program.session().rows(), {}, false, program.prompts));
     }},
    {"new-folder descriptions",
     [](Program& program) {
         const QString pictures = program.session().folder();
         const QString folder = pictures + QStringLiteral("/2024-03-15");
         // One new folder with one picture in it; the same folder path in both lists is what joins
         // them.
         NewFolderDescriptions model(
             {.folders = {{folder, folder, {}, {}, {}}},
              .pictures = {{folder, QStringLiteral("p1.jpg"), QStringLiteral("Beach"), {}, {}}},
              .pictureFolder = pictures,
              .sessionAffixes = {},
              .filter = {},
              .storePath = program.session().workFiles().picNewFolder});
         EXPECT_TRUE(model.load());
         return visibleTexts(NewFolderDescriptionWindow(model, program.prompts));
     }},
    {"storage setup",
     [](Program& program) {
         return visibleTexts(StorageSetupWindow(program.user(), program.prompts));
     }},
    {"storage setup prompt",
     [](Program&) {
         return visibleTexts(StorageSetupPrompt());
     }},
    {"group folders",
     [](Program& program) {
         GroupFolderSettings settings;
         settings.mainFolder = program.data();
         settings.dateLevels = 2;
         settings.subjectPosition = 1;
         settings.subjectOptional = true;
         // "Atlantis" is test data and not a caption; its entry in kSameInBothLanguages lets it
         // through.
         return visibleTexts(GroupFolderWindow(settings, {QString(), QStringLiteral("Atlantis")},
                                               false, program.prompts));
     }},
    {"checked-folder list",
     [](Program& program) {
         UniqueFolders store(program.user().files().folderUnique);
         // The empty answer stands for a cancelled choice; the dialog is read here, not operated.
         const FolderChooser chooser(program.prompts, [](const QString&) { return QString(); });
         // load() is not called, so the list has no folders and the dialog's own captions are what
         // is compared.
         return visibleTexts(UniqueFoldersDialog(store, chooser, program.prompts));
     }},
    {"selection strings",
     [](Program& program) {
         SelectionStrings strings(program.user().settings(), program.prompts);
         return visibleTexts(SelectionStringsWindow(strings, program.prompts));
     }},
    {"cut characters",
     [](Program&) {
         return visibleTexts(CutWindow(QStringLiteral("IMG Beach")));
     }},
    {"find and replace",
     [](Program& program) {
         return visibleTexts(FindReplaceWindow(FindReplaceModel::makeLines({{0, "Beach"}}),
                                               program.user().settings(), program.prompts));
     }},
    {"dictionary from folders",
     [](Program& program) {
         return visibleTexts(
             DictionaryFolderWindow(program.data(), DicMode::Add, program.prompts,
                                    [](const QString&, const QString&) { return QString(); }));
     }},
    {"dictionary from the clipboard",
     [](Program& program) {
         // The two callbacks merely complete the constructor's arguments; the window is read and
         // closed without a dictionary being made.
         return visibleTexts(ClipboardWindow(
             DicMode::Add, program.data(), program.prompts,
             [](const QString&) { return QStringList(); },
             [](const QString&) { return QString(); }));
     }},
    {"end of the session",
     [](Program& program) {
         // Just this combination of flags is compared. A text that depends on another one needs an
         // entry of its own.
         return visibleTexts(SessionEndWindow(
             {.noPictureLeft = true, .folder = program.data(), .folderRemovable = true},
             Theme::at(0)));
     }},
    {"folder chooser",
     [](Program&) {
         // The chooser's title and preparation are applied to a dialog that is never run, since
         // running it would block. Program has already called translateToolkit, so the toolkit's
         // own captions are covered too.
         QFileDialog dialog(nullptr, FolderChooser::title(FolderChooser::Mode::Start));
         prepareFolderDialog(dialog, nullptr);
         return visibleTexts(dialog);
     }},
    {"splash",
     [](Program&) {
         return visibleTexts(SplashWindow());
     }},
    {"hands-on guide",
     [](Program&) {
         // Declared before the guide, whose parent it is. The guide is thus destroyed first; the
         // other way round, the parent would delete a child that lives on the stack.
         MainWindow main;
         GuideWindow guide(QStringLiteral(TESSARO_GUIDE_FOLDER),
                           GuideTopics::languageCode(currentLanguage()), &main);
         // The topic is opened before reading, so that its texts are in the window and not just
         // the frame around it.
         EXPECT_TRUE(guide.ShowTopic(1));
         return visibleTexts(guide);
     }},
    {"options",
     [](Program& program) {
         return visibleTexts(OptionsWindow(program.user().settings(), program.user().viewing(),
                                           program.prompts, currentLanguage().index(), [] {}));
     }},
    {"About",
     [](Program&) {
         // The version has no letters and the link is a local file address, so sameInBothLanguages
         // passes both if they are shown.
         return visibleTexts(AboutWindow({.version = QStringLiteral("4.0.0.0"),
                                          .retitleCount = 7,
                                          .link = QUrl(QStringLiteral("file:///help/index.html")),
                                          .picture = {}},
                                         [](const QUrl&) {}));
     }},
    {"message window",
     [](Program&) {
         return visibleTexts(MessageWindow(
             messageWindowText(ProgramMessage::RemovableDrive, currentLanguage()), Theme::at(0)));
     }},
    {"message box", modalTexts([] {
         DialogPrompts prompts;
         // Asks for all seven buttons at once, so that each caption is compared in a single box.
         // The question "?" itself has nothing to translate.
         prompts.ask(PromptKind::Confirmation, QStringLiteral("?"),
                     PromptButton::Yes | PromptButton::No | PromptButton::Cancel |
                         PromptButton::Abort | PromptButton::Retry | PromptButton::Ignore |
                         PromptButton::Continue);
     })},
};

// The locale handed to InitApplication decides the language in which a Program starts.
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);

// Each window built in English and in Dutch shows no text of one language in the other: a text
// that reads the same in both is one that was left untranslated.
TEST(WindowLanguage, NoWindowKeepsATextOfTheOtherLanguage) {
    for (const WindowCase& window : kWindows) {
        QSet<QString> english;
        {
            // The block ends this Program before the Dutch one starts. Otherwise its destructor
            // would run later and set the language back to English under the other.
            Program program(kEnglish);
            english = window.texts(program);
        }
        QSet<QString> dutch;
        {
            Program program(kDutch);
            // Had start-up fallen back to English, both sets would be alike and nearly the whole
            // window would be listed as untranslated. Stopping here names the real cause.
            ASSERT_FALSE(currentLanguage().isEnglish());
            dutch = window.texts(program);
        }
        // An empty set would pass the comparison below without anything having been tested.
        EXPECT_FALSE(english.isEmpty()) << window.name;
        QStringList untranslated;
        for (const QString& text : english) {
            // "Cancel" found in both sets would be reported, whereas "Prefix" may be in both
            // because the word list holds it.
            if (dutch.contains(text) && !sameInBothLanguages(text))
                untranslated << text;
        }
        // A QSet has no fixed order; sorting keeps the message the same from run to run.
        untranslated.sort();
        EXPECT_TRUE(untranslated.isEmpty())
            << window.name << ":\n  " << untranslated.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace
