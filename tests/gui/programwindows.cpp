#include "programwindows.h"

#include "core/dictionary/userdictionaries.h"
#include "core/editing/selectionstrings.h"
#include "core/retitle/syncextensions.h"
#include "core/retitle/testpreview.h"
#include "core/retitle/uniquefolders.h"
#include "core/shell/guidetopics.h"
#include "core/shell/language.h"
#include "core/shell/programmessages.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "core/subjects/subjectstore.h"
#include "core/titles/exifelstore.h"
#include "gui/dictionary/clipboardwindow.h"
#include "gui/dictionary/dictionaryfolderwindow.h"
#include "gui/editing/clickablelabel.h"
#include "gui/editing/cutwindow.h"
#include "gui/editing/findreplacewindow.h"
#include "gui/editing/selectionstringswindow.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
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
#include "gui/titles/cameraclockdialog.h"
#include "gui/titles/daynamedialog.h"
#include "gui/titles/exifpictures.h"
#include "gui/titles/exiftagsdialog.h"
#include "gui/titles/stage3panel.h"
#include "gui/viewing/picturewindow.h"
#include "gui/viewing/viewercontroller.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace tessaro::test {

const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);
const QStringList kSubjects = {QStringLiteral("Boats"), QStringLiteral("R&D"),
                               QStringLiteral("Holidays;Summer at the lake with the family")};

Program::Program(const QLocale& locale)
    : m_data(m_dir.filePath(QStringLiteral("data")))
    , m_pictures(m_dir.filePath(QStringLiteral("pictures"))) {
    EXPECT_TRUE(QDir().mkpath(m_data));
    EXPECT_TRUE(QDir().mkpath(m_pictures));
    writeBytes(m_data + "/TessOverallSet.dat", OverallSettingsRec().encode());
    for (const char* name : {"p1.jpg", "p2.jpg"})
        writeBytes(m_pictures + '/' + name, name);
    EXPECT_TRUE(m_startup.InitApplication(m_data, {1024, 600, false}, locale));
    EXPECT_TRUE(m_startup.InitSession(m_pictures));
    EXPECT_TRUE(m_startup.OpenSession());
    // Filed by subject under a main storage folder, with a long subject among short ones.
    UserSettingsRec& settings = user().settings().record();
    settings.storageDateLevels = 2;
    settings.subjectPosition = 1;
    const QString storage = m_dir.filePath(QStringLiteral("Final & Store"));
    EXPECT_TRUE(QDir().mkpath(storage));
    user().mainFolder().setFolder(storage);
    for (const QString& subject : kSubjects)
        EXPECT_GE(user().subjects().AddOrActivateSubject(subject, -1), 0);
    session().settings().session().usePSM = true;
    m_dictionaries = LoadSessionDictionaries(user().files(), session().workFiles(), prompts);
    translateToolkit(currentLanguage());
}

SessionControllers Program::showMainWindow(MainWindow& window) {
    const SessionControllers controllers =
        connectSession(window, user(), session(), dictionaries(), prompts, system);
    window.showOnScreen();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return controllers;
}

Program::~Program() {
    translateToolkit(Language::english());
    setCurrentLanguage(Language::english());
}

namespace {

// Shows the window as the program does and waits until it is on the screen.
void show(QWidget& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
}

void showAndLook(QWidget& window, const LookAt& look) {
    show(window);
    look(window, "shown");
}

// A window that needs nothing to be built.
template <class Window> void lookAtPlain(Program&, const LookAt& look) {
    Window window;
    showAndLook(window, look);
}

// Looks at a modal window that the given step opens, as soon as it shows, and closes it.
std::function<void(Program&, const LookAt&)> modal(std::function<void()> open) {
    return [open](Program&, const LookAt& look) {
        QTimer::singleShot(0, [&look] {
            QWidget* shown = QApplication::activeModalWidget();
            ASSERT_NE(shown, nullptr);
            look(*shown, "shown");
            shown->close();
        });
        open();
    };
}

// Each page of the window's tabs in turn.
void lookAtEveryTab(QWidget& window, const LookAt& look) {
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        look(window, tabs->tabText(page).toUtf8().constData());
    }
}

// The main window in both modes: selecting, and editing a picture's free text.
void lookAtMainWindow(Program& program, const LookAt& look) {
    MainWindow window;
    const SessionControllers controllers = program.showMainWindow(window);
    controllers.stage1->selection().BulkSelect(BulkSelection::All, false);
    look(window, "selecting");
    // On a low screen the date/time panel opens over the numbering panel.
    if (window.stage3->SBDateTimeFold->isVisible()) {
        window.stage3->SBDateTimeFold->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_TRUE(window.stage3->dateTimeExpanded());
        look(window, "date/time panel opened");
        window.stage3->SBDateTimeFold->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    window.stage1->BtnEditAll->click();
    EXPECT_TRUE(window.isEditing());
    look(window, "editing");
}

void lookAtPictureWindow(Program& program, const LookAt& look) {
    MainWindow window;
    const SessionControllers controllers = program.showMainWindow(window);
    controllers.viewers->openPictureWindow(0, QPoint());
    auto* shown = window.findChild<PictureWindow*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([shown] { return !shown->animating(); }));
    look(*shown, "shown");
}

void lookAtTestPreview(Program& program, const LookAt& look) {
    Session& session = program.session();
    const TestPreviewInputs inputs{.sessionFolder = session.folder(),
                                   .pictures = session.rows().list(),
                                   .settings = session.settings().session(),
                                   .setup = {},
                                   .exifElement = {},
                                   .storageFolders = {}};
    TestPreviewWindow window(inputs, StorageUse{}, program.prompts);
    show(window);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.BtnCancel->isEnabled(); }));
    look(window, "report");
}

// The three steps of the storage setup, the second one with a scheme chosen.
void lookAtStorageSetup(Program& program, const LookAt& look) {
    const QString folder = program.user().mainFolder().folder();
    StorageSetupWindow window(program.user(), program.prompts,
                              [folder](const QString&, const QString&) { return folder; });
    show(window);
    window.BtnSelectFolder->click();
    look(window, "step 1");
    window.BtnNext->click();
    look(window, "step 2");
    QTest::mouseClick(window.LblHeader[2], Qt::LeftButton);
    look(window, "step 2, a scheme chosen");
    window.BtnNext->click();
    look(window, "step 3");
}

void lookAtNewFolderDescriptions(Program& program, const LookAt& look) {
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
    NewFolderDescriptionWindow window(model, program.prompts);
    showAndLook(window, look);
}

void lookAtGroupFolders(Program& program, const LookAt& look) {
    GroupFolderSettings settings;
    settings.mainFolder = program.data();
    settings.dateLevels = 2;
    settings.subjectPosition = 1;
    settings.subjectOptional = true;
    GroupFolderWindow window(settings, {QString(), QStringLiteral("Atlantis")}, false,
                             program.prompts);
    showAndLook(window, look);
}

// The tags of a database that the pictures of the folder gave, long ones among them.
void lookAtExifTags(Program& program, const LookAt& look) {
    ExifElStore store(program.user().files().exifEl);
    EXPECT_TRUE(store.InitFExifEl());
    ExifTagList tags;
    for (const auto& [number, name] : {std::pair{0x0110, "Model"},
                                       {0x9003, "DateTimeOriginal"},
                                       {0xa434, "LensModel with a long description of the lens"}}) {
        ExifElRec tag;
        tag.ElTagnbr = number;
        tag.ElTag = QString::fromUtf8(name);
        tag.ElUserTag = tag.ElTag;
        tags.append(tag);
    }
    EXPECT_TRUE(store.WriteFExifEl(tags));
    ExifPictures pictures;
    pictures.folder = program.session().folder();
    ExifTagsDialog window(store, pictures, program.prompts, false, false);
    show(window);
    window.load();
    look(window, "tags listed");
}

void lookAtGuide(Program&, const LookAt& look) {
    MainWindow main;
    main.showOnScreen();
    GuideWindow guide(QStringLiteral(TESSARO_GUIDE_FOLDER),
                      GuideTopics::languageCode(currentLanguage()), &main);
    EXPECT_TRUE(guide.ShowTopic(1));
    look(guide, "topic 1");
}

const ProgramWindow kWindows[] = {
    {"main window", lookAtMainWindow},
    {"picture window", lookAtPictureWindow},
    {"test and preview", lookAtTestPreview},
    {"Exif tags", lookAtExifTags},
    {"day names",
     [](Program& program, const LookAt& look) {
         DayNameDialog window(program.session().settings().session(), DayNameChoice{}, nullptr,
                              QDate(2024, 3, 15), QLocale::system());
         showAndLook(window, look);
     }},
    {"camera clock",
     [](Program&, const LookAt& look) {
         ClockOffsets offsets;
         offsets.set({"NIKON CORPORATION", "NIKON D7500"}, 3600);
         CameraClockDialog window(
             {{{"Canon", "Canon EOS 5D Mark IV"},
               212,
               "2024-03-15 08:00:00",
               "2024-03-17 19:42:10"},
              {{"NIKON CORPORATION", "NIKON D7500"},
               48,
               "2024-03-15 07:12:00",
               "2024-03-16 21:05:33"},
              {{}, 3, {}, {}}},
             {.offsets = offsets, .localTimeAtPosition = true, .placeDistanceKm = 30});
         showAndLook(window, look);
     }},
    {"extension list",
     [](Program& program, const LookAt& look) {
         SyncExtensions store(program.user().files().syncExt);
         SyncExtensionsDialog window(store, program.prompts);
         showAndLook(window, look);
     }},
    {"retitle runs",
     [](Program&, const LookAt& look) {
         RetitleRunsWindow window(
             {{QStringLiteral("/logs/run.jnl"), QDateTime(QDate(2024, 3, 15), QTime(14, 30)), 3}});
         showAndLook(window, look);
     }},
    {"subject maintenance",
     [](Program& program, const LookAt& look) {
         SubjectMaintenanceWindow window(program.user().subjects(), program.session().rows(), {},
                                         false, program.prompts);
         showAndLook(window, look);
     }},
    {"new-folder descriptions", lookAtNewFolderDescriptions},
    {"storage setup", lookAtStorageSetup},
    {"storage setup prompt", lookAtPlain<StorageSetupPrompt>},
    {"group folders", lookAtGroupFolders},
    {"checked-folder list",
     [](Program& program, const LookAt& look) {
         UniqueFolders store(program.user().files().folderUnique);
         const FolderChooser chooser(program.prompts, [](const QString&) { return QString(); });
         UniqueFoldersDialog window(store, chooser, program.prompts);
         showAndLook(window, look);
     }},
    {"selection strings",
     [](Program& program, const LookAt& look) {
         SelectionStrings strings(program.user().settings(), program.prompts);
         SelectionStringsWindow window(strings, program.prompts);
         showAndLook(window, look);
     }},
    {"cut characters",
     [](Program&, const LookAt& look) {
         CutWindow window(QStringLiteral("IMG Beach"));
         showAndLook(window, look);
     }},
    {"find and replace",
     [](Program& program, const LookAt& look) {
         FindReplaceWindow window(FindReplaceModel::makeLines({{0, "Beach"}}),
                                  program.user().settings(), program.prompts);
         showAndLook(window, look);
     }},
    {"dictionary from folders",
     [](Program& program, const LookAt& look) {
         DictionaryFolderWindow window(program.data(), DicMode::Add, program.prompts,
                                       [](const QString&, const QString&) { return QString(); });
         showAndLook(window, look);
     }},
    {"dictionary from the clipboard",
     [](Program& program, const LookAt& look) {
         ClipboardWindow window(
             DicMode::Add, program.data(), program.prompts,
             [](const QString&) { return QStringList(); },
             [](const QString&) { return QString(); });
         showAndLook(window, look);
     }},
    {"end of the session",
     [](Program& program, const LookAt& look) {
         SessionEndWindow window(
             {.noPictureLeft = true, .folder = program.data(), .folderRemovable = true},
             Theme::at(0));
         showAndLook(window, look);
     }},
    {"folder chooser",
     [](Program&, const LookAt& look) {
         QFileDialog window(nullptr, FolderChooser::title(FolderChooser::Mode::Start));
         prepareFolderDialog(window, nullptr);
         showAndLook(window, look);
     }},
    {"splash", lookAtPlain<SplashWindow>},
    {"hands-on guide", lookAtGuide},
    {"options",
     [](Program& program, const LookAt& look) {
         OptionsWindow window(program.user().settings(), program.user().viewing(), program.prompts,
                              currentLanguage().index(), [] {});
         show(window);
         lookAtEveryTab(window, look);
     }},
    {"About",
     [](Program&, const LookAt& look) {
         AboutWindow window({.version = QStringLiteral("4.0.0.0"),
                             .retitleCount = 7,
                             .link = QUrl(QStringLiteral("file:///help/index.html")),
                             .picture = {}},
                            [](const QUrl&) {});
         showAndLook(window, look);
     }},
    {"message window",
     [](Program&, const LookAt& look) {
         MessageWindow window(messageWindowText(ProgramMessage::RemovableDrive, currentLanguage()),
                              Theme::at(0));
         showAndLook(window, look);
     }},
    {"message box", modal([] {
         DialogPrompts prompts;
         prompts.ask(PromptKind::Confirmation, QStringLiteral("?"),
                     PromptButton::Yes | PromptButton::No | PromptButton::Cancel |
                         PromptButton::Abort | PromptButton::Retry | PromptButton::Ignore |
                         PromptButton::Continue);
     })},
};

} // namespace

std::span<const ProgramWindow> programWindows() {
    return kWindows;
}

} // namespace tessaro::test
