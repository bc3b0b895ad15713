#include "programwindows.h"

#include "core/editing/selectionstrings.h"
#include "core/retitle/syncextensions.h"
#include "core/retitle/testpreview.h"
#include "core/retitle/uniquefolders.h"
#include "core/shell/guidetopics.h"
#include "core/shell/language.h"
#include "core/shell/programmessages.h"
#include "core/startup/overallsettingsrec.h"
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
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace tessaro::test {

Program::Program(const QLocale& locale)
    : m_data(m_dir.filePath(QStringLiteral("data")))
    , m_pictures(m_dir.filePath(QStringLiteral("pictures"))) {
    EXPECT_TRUE(QDir().mkpath(m_data));
    EXPECT_TRUE(QDir().mkpath(m_pictures));
    writeBytes(m_data + "/TessOverallSet.dat", OverallSettingsRec().encode());
    for (const char* name : {"p1.jpg", "p2.jpg"})
        writeBytes(m_pictures + '/' + name, name);
    EXPECT_TRUE(m_startup.InitApplication(m_data, {1280, 1024, false}, locale));
    EXPECT_TRUE(m_startup.InitSession(m_pictures));
    EXPECT_TRUE(m_startup.OpenSession());
    m_dictionaries = LoadSessionDictionaries(user().files(), session().workFiles(), prompts);
    translateToolkit(currentLanguage());
}

Program::~Program() {
    translateToolkit(Language::english());
    setCurrentLanguage(Language::english());
}

namespace {

// Hands a window built as a temporary to the inspection.
template <class Window> void look(const InspectWindow& inspect, Window&& window) {
    inspect(window);
}

// A modal window that the given step opens: looked at and closed as soon as it shows.
std::function<void(Program&, const InspectWindow&)> modal(std::function<void()> open) {
    return [open](Program&, const InspectWindow& inspect) {
        QTimer::singleShot(0, [&inspect] {
            QWidget* shown = QApplication::activeModalWidget();
            ASSERT_NE(shown, nullptr);
            inspect(*shown);
            shown->close();
        });
        open();
    };
}

} // namespace

const std::vector<ProgramWindow>& programWindows() {
    static const std::vector<ProgramWindow> windows = {
        {"main window",
         [](Program& program, const InspectWindow& inspect) {
             MainWindow window;
             connectSession(window, program.user(), program.session(), program.dictionaries(),
                            program.prompts, program.system);
             inspect(window);
         }},
        {"picture window",
         [](Program& program, const InspectWindow& inspect) {
             MainWindow window;
             const SessionControllers controllers =
                 connectSession(window, program.user(), program.session(), program.dictionaries(),
                                program.prompts, program.system);
             controllers.viewers->openPictureWindow(0, QPoint());
             auto* shown = window.findChild<PictureWindow*>();
             EXPECT_NE(shown, nullptr);
             if (shown)
                 inspect(*shown);
         }},
        {"test and preview",
         [](Program& program, const InspectWindow& inspect) {
             Session& session = program.session();
             const TestPreviewInputs inputs{.sessionFolder = session.folder(),
                                            .pictures = session.rows().list(),
                                            .settings = session.settings().session(),
                                            .setup = {},
                                            .exifElement = {},
                                            .storageFolders = {}};
             TestPreviewWindow window(inputs, StorageUse{}, program.prompts);
             window.show();
             EXPECT_TRUE(QTest::qWaitFor([&window] { return window.BtnCancel->isEnabled(); }));
             inspect(window);
         }},
        {"Exif tags",
         [](Program& program, const InspectWindow& inspect) {
             ExifElStore store(program.user().files().exifEl);
             EXPECT_TRUE(store.InitFExifEl());
             ExifPictures pictures;
             pictures.folder = program.session().folder();
             look(inspect, ExifTagsDialog(store, pictures, program.prompts, false, false));
         }},
        {"day names",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect, DayNameDialog(program.session().settings().session(), DayNameChoice{},
                                         nullptr, QDate(2024, 3, 15), QLocale::system()));
         }},
        {"extension list",
         [](Program& program, const InspectWindow& inspect) {
             SyncExtensions store(program.user().files().syncExt);
             look(inspect, SyncExtensionsDialog(store, program.prompts));
         }},
        {"retitle runs",
         [](Program&, const InspectWindow& inspect) {
             look(inspect, RetitleRunsWindow({{QStringLiteral("/logs/run.jnl"),
                                               QDateTime(QDate(2024, 3, 15), QTime(14, 30)), 3}}));
         }},
        {"subject maintenance",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect,
                  SubjectMaintenanceWindow(program.user().subjects(), program.session().rows(), {},
                                           false, program.prompts));
         }},
        {"new-folder descriptions",
         [](Program& program, const InspectWindow& inspect) {
             const QString pictures = program.session().folder();
             const QString folder = pictures + QStringLiteral("/2024-03-15");
             NewFolderDescriptions model(
                 {.folders = {{folder, folder, {}, {}, {}}},
                  .pictures = {{folder, QStringLiteral("p1.jpg"), QStringLiteral("Beach"), {}, {}}},
                  .pictureFolder = pictures,
                  .sessionAffixes = {},
                  .filter = {},
                  .storePath = program.session().workFiles().picNewFolder});
             EXPECT_TRUE(model.load());
             look(inspect, NewFolderDescriptionWindow(model, program.prompts));
         }},
        {"storage setup",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect, StorageSetupWindow(program.user(), program.prompts));
         }},
        {"storage setup prompt",
         [](Program&, const InspectWindow& inspect) {
             look(inspect, StorageSetupPrompt());
         }},
        {"group folders",
         [](Program& program, const InspectWindow& inspect) {
             GroupFolderSettings settings;
             settings.mainFolder = program.data();
             settings.dateLevels = 2;
             settings.subjectPosition = 1;
             settings.subjectOptional = true;
             look(inspect, GroupFolderWindow(settings, {QString(), QStringLiteral("Atlantis")},
                                             false, program.prompts));
         }},
        {"checked-folder list",
         [](Program& program, const InspectWindow& inspect) {
             UniqueFolders store(program.user().files().folderUnique);
             const FolderChooser chooser(program.prompts, [](const QString&) { return QString(); });
             look(inspect, UniqueFoldersDialog(store, chooser, program.prompts));
         }},
        {"selection strings",
         [](Program& program, const InspectWindow& inspect) {
             SelectionStrings strings(program.user().settings(), program.prompts);
             look(inspect, SelectionStringsWindow(strings, program.prompts));
         }},
        {"cut characters",
         [](Program&, const InspectWindow& inspect) {
             look(inspect, CutWindow(QStringLiteral("IMG Beach")));
         }},
        {"find and replace",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect, FindReplaceWindow(FindReplaceModel::makeLines({{0, "Beach"}}),
                                             program.user().settings(), program.prompts));
         }},
        {"dictionary from folders",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect,
                  DictionaryFolderWindow(program.data(), DicMode::Add, program.prompts,
                                         [](const QString&, const QString&) { return QString(); }));
         }},
        {"dictionary from the clipboard",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect, ClipboardWindow(
                               DicMode::Add, program.data(), program.prompts,
                               [](const QString&) { return QStringList(); },
                               [](const QString&) { return QString(); }));
         }},
        {"end of the session",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect,
                  SessionEndWindow(
                      {.noPictureLeft = true, .folder = program.data(), .folderRemovable = true},
                      Theme::at(0)));
         }},
        {"folder chooser",
         [](Program&, const InspectWindow& inspect) {
             QFileDialog dialog(nullptr, FolderChooser::title(FolderChooser::Mode::Start));
             prepareFolderDialog(dialog, nullptr);
             inspect(dialog);
         }},
        {"splash",
         [](Program&, const InspectWindow& inspect) {
             look(inspect, SplashWindow());
         }},
        {"hands-on guide",
         [](Program&, const InspectWindow& inspect) {
             MainWindow main;
             GuideWindow guide(QStringLiteral(TESSARO_GUIDE_FOLDER),
                               GuideTopics::languageCode(currentLanguage()), &main);
             EXPECT_TRUE(guide.ShowTopic(1));
             inspect(guide);
         }},
        {"options",
         [](Program& program, const InspectWindow& inspect) {
             look(inspect, OptionsWindow(program.user().settings(), program.user().viewing(),
                                         program.prompts, currentLanguage().index(), [] {}));
         }},
        {"About",
         [](Program&, const InspectWindow& inspect) {
             look(inspect, AboutWindow({.version = QStringLiteral("4.0.0.0"),
                                        .retitleCount = 7,
                                        .link = QUrl(QStringLiteral("file:///help/index.html")),
                                        .picture = {}},
                                       [](const QUrl&) {}));
         }},
        {"message window",
         [](Program&, const InspectWindow& inspect) {
             look(inspect, MessageWindow(
                               messageWindowText(ProgramMessage::RemovableDrive, currentLanguage()),
                               Theme::at(0)));
         }},
        {"message box", modal([] {
             DialogPrompts prompts;
             prompts.ask(PromptKind::Confirmation, QStringLiteral("?"),
                         PromptButton::Yes | PromptButton::No | PromptButton::Cancel |
                             PromptButton::Abort | PromptButton::Retry | PromptButton::Ignore |
                             PromptButton::Continue);
         })},
    };
    return windows;
}

} // namespace tessaro::test
