#include "gui/shell/mainmenu.h"

#include "core/shell/language.h"
#include "gui/shell/theme.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace tessaro {
namespace {

QString qq(const QString& hint) {
    return QStringLiteral("QQ") + hint;
}

// The items of a menu and of its sub-menus.
QList<QAction*> itemsOf(const QMenu* menu) {
    QList<QAction*> items;
    for (QAction* item : menu->actions()) {
        items << item;
        if (item->menu())
            items << itemsOf(item->menu());
    }
    return items;
}

} // namespace

const QString MainMenu::kEditOneCaption = QStringLiteral("Edit free text for &picture");

MainMenu::MainMenu(QMenuBar* bar, QWidget* window)
    : QObject(window)
    , m_window(window) {
    buildFile(bar);
    buildDictionary(bar);
    buildSubjects(bar);
    buildEdit(bar);
    buildView(bar);
    buildExtra(bar);
    buildAddTitleElements(bar);
    buildRetitle(bar);
    buildHelp(bar);
}

QMenu* MainMenu::addMenu(QMenuBar* bar, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { mirror(menu); });
    return menu;
}

QAction* MainMenu::addItem(QMenu* menu, const QString& caption, const QString& hint,
                           const char* mirrored) {
    QAction* item = menu->addAction(caption);
    item->setStatusTip(hint);
    if (mirrored) {
        m_controls.insert(item, QLatin1String(mirrored));
        m_mirroring << item;
    }
    return item;
}

QMenu* MainMenu::addSubMenu(QMenu* menu, const QString& caption, const QString& hint,
                            const char* mirrored) {
    QMenu* sub = menu->addMenu(caption);
    sub->menuAction()->setStatusTip(hint);
    if (mirrored) {
        m_controls.insert(sub->menuAction(), QLatin1String(mirrored));
        m_mirroring << sub->menuAction();
    }
    return sub;
}

void MainMenu::buildFile(QMenuBar* bar) {
    File = addMenu(bar, QStringLiteral("&File"));
    SetupStorage = addItem(File, QStringLiteral("Setup Picture Storage &Management"));
    GroupFolders = addItem(File, QStringLiteral("Create group folder for a period of days"));
    File->addSeparator();
    SelectPictures =
        addSubMenu(File, QStringLiteral("&Select pictures to retitle"), {}, "BtnSelect");
    SelectAll = addItem(SelectPictures, QStringLiteral("&All pictures in list ~-Ctrl+A"),
                        qq(QStringLiteral("Select pictures to retitle in the list beneath")));
    SelectInvert = addItem(SelectPictures, QStringLiteral("&Invert current selection ~-Ctrl+I"),
                           qq(QStringLiteral("Turn current selection around")));
    SelectWithFreeText =
        addItem(SelectPictures, QStringLiteral("All pictures where &free text is not empty"),
                qq(QStringLiteral("Note: found pictures will be added to the current selection")));
    SelectNone =
        addItem(SelectPictures, QStringLiteral("&None (Deselect all pictures in list) ~-Ctrl+N"),
                qq(QStringLiteral("Deselect all pictures in the list")));
    SelectByStrings =
        addItem(File, QStringLiteral("Select &pictures starting with defined strings"),
                qq(QStringLiteral("Select pictures based on the occurrence of one or more "
                                  "strings in its current title")),
                "BtnSelectS");
    StringMode =
        addSubMenu(File, QStringLiteral("&Toggle string selection mode"), {}, "STCBSelect");
    ModeStartsWith = addItem(
        StringMode, QStringLiteral("Current picture title starts with one of the defined strings"),
        qq(QStringLiteral("Choose the string selection mode")));
    ModeContains = addItem(
        StringMode, QStringLiteral("Current picture title contains one of the defined strings"),
        qq(QStringLiteral("Do not forget to check the desired strings")));
    for (QAction* mode : {ModeStartsWith, ModeContains})
        mode->setCheckable(true);
    MaintainStrings = addItem(File, QStringLiteral("&Maintain selection strings"),
                              qq(QStringLiteral("Add new strings you want to use for selection, "
                                                "remove selection strings and change selection "
                                                "strings")),
                              "SBStrings");
    File->addSeparator();
    ProgramOptions =
        addItem(File, QStringLiteral("&Program Options"),
                qq(QStringLiteral("Set Program Options regarding messages and the Guide")));
    File->addSeparator();
    QuitSession = addItem(File, QStringLiteral("&Quit session/Remove workfiles"),
                          qq(QStringLiteral("Use this option when you are done with this folder. "
                                            "Upon confirmation, pending changes will be lost!")));
    CloseProgram = addItem(File, QStringLiteral("&Close Tessaro"),
                           qq(QStringLiteral("Your work is automatically saved! You can resume "
                                             "the session for this folder at any time")));
}

void MainMenu::buildDictionary(QMenuBar* bar) {
    Dictionary = addMenu(bar, QStringLiteral("&Dictionary"));
    MakeDictionary = addSubMenu(Dictionary, QStringLiteral("Ma&ke Static Dictionary from..."),
                                qq(QStringLiteral("Make Static Dictionary from...\"")));
    DictionaryClipboard =
        addItem(MakeDictionary, QStringLiteral("Tessaro Clipboard"),
                qq(QStringLiteral("Copy information from any source into the Static Dictionary")));
    DictionaryOnLine =
        addItem(MakeDictionary, QStringLiteral("Dictionary On-Line"),
                qq(QStringLiteral("Pick available dictionaries from the Tessaro web-site")));
    DictionaryFolders =
        addItem(MakeDictionary, QStringLiteral("Folder(s)"),
                qq(QStringLiteral("Pick a folder with pictures containing a similar subject")));
    ClearActive = addItem(Dictionary, QStringLiteral("C&lear Active Dictionary"),
                          qq(QStringLiteral("This is the part of the dictionary containing the "
                                            "titles you supplied in this session")));
    DictionaryOptions =
        addItem(Dictionary, QStringLiteral("Dictio&nary Options"),
                qq(QStringLiteral(
                    "Set the maximum number of entries for the static dictionary to contain")));
}

void MainMenu::buildSubjects(QMenuBar* bar) {
    Subjects = addMenu(bar, QStringLiteral("&Subjects"));
    AssignSubject = addItem(Subjects, text(225, "Assign subject to selected pictures"));
    EraseSubject = addItem(Subjects, QStringLiteral("Erase subject of all selected pictures"));
    MaintainSubjects = addItem(Subjects, text(227, "Maintenance subjects"),
                               qq(text(236, "Add new subject(s), Edit subjects")));
    // Shown only when storage management sorts pictures by subject.
    Subjects->menuAction()->setVisible(false);
}

void MainMenu::buildEdit(QMenuBar* bar) {
    Edit = addMenu(bar, QStringLiteral("Edit"));
    EditAll = addItem(Edit, QStringLiteral("&Edit free text for all selected pictures"),
                      qq(QStringLiteral("Supply a description per picture (in free text element) "
                                        "with the help of the dictionary")),
                      "BtnEditAll");
    EditOne = addItem(Edit, kEditOneCaption,
                      qq(QStringLiteral("Supply a description (in free text element) for the "
                                        "current picture with the help of the dictionary")),
                      "BtnEditOne");
    JumpEmpty = addItem(Edit, QStringLiteral("&Jump to first picture where free text is empty"),
                        qq(QStringLiteral("Jump to the first picture witin the selection, you "
                                          "have yet to supply a description for")),
                        "BtnJumpEmpty");
    Edit->addSeparator();
    FindReplace = addItem(Edit, QStringLiteral("&Find/Replace"),
                          qq(QStringLiteral("Find and replace strings in the provided "
                                            "descriptions (in the free text element)")),
                          "SBFindReplace");
    EraseFreeText = addItem(Edit, QStringLiteral("E&rase free text of all selected pictures"),
                            qq(QStringLiteral("Erase all provided descriptions in the free text "
                                              "element. (Caution: step is irreversable!)")),
                            "SBUndo");
}

void MainMenu::buildView(QMenuBar* bar) {
    View = addMenu(bar, QStringLiteral("View"));
    AlwaysThumbnail =
        addItem(View, QStringLiteral("Always s&how thumbnail of current picture"),
                qq(QStringLiteral("Also show thumbnail of picture when working in Stage 1")));
    AlwaysThumbnail->setCheckable(true);
    FullScreen = addItem(View, QStringLiteral("Show picture thumbnail in &full screen ~-F2"),
                         QStringLiteral("QQ"));
    View->addSeparator();
    Themes = addSubMenu(View, QStringLiteral("&Theme"));
    ThemeItems = new QActionGroup(this);
    for (int index = 0; index < Theme::kCount; ++index) {
        QAction* item = addItem(Themes, Theme::at(index).caption);
        item->setCheckable(true);
        item->setData(index);
        ThemeItems->addAction(item);
    }
}

void MainMenu::buildExtra(QMenuBar* bar) {
    Extra = addMenu(bar, QStringLiteral("Ex&tra"));
    CopyOld =
        addItem(Extra, QStringLiteral("C&opy current title to free text"),
                qq(QStringLiteral("Copy the current title to free text of all selected pictures")),
                "BtnCopyOld");
    Strip = addItem(Extra, QStringLiteral("&Cut characters from free text"),
                    qq(QStringLiteral("Trim leading/trailing strings from free text of all "
                                      "selected pictures (Caution: step is irreversable!)")),
                    "BtnStrip");
}

void MainMenu::buildAddTitleElements(QMenuBar* bar) {
    AddTitleElements = addMenu(bar, QStringLiteral("&Add title elements"));
    AddPrefix =
        addItem(AddTitleElements, QStringLiteral("&Prefix"),
                qq(QStringLiteral("Define a Prefix to be added to all new titles")), "CBPrefix");
    AddSuffix =
        addItem(AddTitleElements, QStringLiteral("&Suffix"),
                qq(QStringLiteral("Define a Suffix to be added to all new titles")), "CBSuffix");
    Numbering = addSubMenu(AddTitleElements, QStringLiteral("&Numbering element"),
                           qq(QStringLiteral("Add a numbering element to all new titles")));
    AddExtract = addItem(Numbering, QStringLiteral("&Extract from Current title"),
                         qq(QStringLiteral("Extract the number to be used from the Current title")),
                         "CBExtractNumber");
    AddCounter = addItem(Numbering, QStringLiteral("&Use counter"),
                         qq(QStringLiteral("Use a counter to be used as numbering element")),
                         "CBUseCounter");
    AddDate = addItem(AddTitleElements, QStringLiteral("&Date"),
                      qq(QStringLiteral("Add Date element to all new titles")), "CBUseDate");
    AddTime = addItem(AddTitleElements, QStringLiteral("&Time"),
                      qq(QStringLiteral("Add Time element to all new titles")), "CBUseTime");
    AddExif = addItem(AddTitleElements, QStringLiteral("Exif tags"),
                      qq(QStringLiteral("Add Exif tags element to all new titles")));
    AddTitleElements->addSeparator();
    SaveElements = addItem(
        AddTitleElements,
        QStringLiteral("Save elements settings/Final stage settings for future sessions"),
        qq(QStringLiteral(
            "Save the elements settings and Final stage settings for future sessions of other "
            "folders")),
        "SBSaveLocalSession");
}

void MainMenu::buildRetitle(QMenuBar* bar) {
    Retitle = addMenu(bar, QStringLiteral("&Retitle"));
    ChangeOrder = addItem(
        Retitle, QStringLiteral("&Change order of elements within created title"),
        qq(QStringLiteral("Change the order of elements within the created title. (See Final "
                          "Stage)")),
        "LblElementOrder");
    ForceUnique = addItem(Retitle, QStringLiteral("Force new picture titles to be uni&que"),
                          qq(QStringLiteral("Add a sequence number to the new picture title "
                                            "should the picture title already exists")),
                          "CBForceUnique");
    VoiceSync = addItem(Retitle, QStringLiteral("&Keep Voice files synchronized"),
                        qq(QStringLiteral("If a voice file is found for a picture to retitle, "
                                          "also rename the voice file")),
                        "CBVoiceFilesInSync");
    Retitle->addSeparator();
    SyncExtensions =
        addItem(Retitle, QStringLiteral("Maintain list of Extensions to be synchronized"),
                qq(QStringLiteral("If a file is found with any of the defined "
                                  "extensions, this file will also be renamed")));
    UniqueFolders = addItem(
        Retitle,
        QStringLiteral("Maintain &folder list that will be checked to qualify new picture titles "
                       "to be unique"),
        qq(QStringLiteral(
            "Maintain folders that will be checked to qualify picture titles to be unique")));
    Retitle->addSeparator();
    TestPreview = addItem(Retitle, QStringLiteral("Test and &Preview newly created picture titles"),
                          qq(QStringLiteral("Start making the new picture titles. The result can "
                                            "be previewed in a new window")),
                          "BtnTestPreview");
}

void MainMenu::buildHelp(QMenuBar* bar) {
    Help = addMenu(bar, QStringLiteral(">&Help"));
    Guide = addItem(Help, QStringLiteral("&Show Tessaro's Hands on Guide"),
                    qq(QStringLiteral(" Work and get directions at the same time (recommended "
                                      "for first time users)")));
    QuickStart = addItem(Help, QStringLiteral("&Quick start reference"),
                         qq(QStringLiteral("A short descriptions of the steps to follow")));
    WhatsNew = addItem(Help, QStringLiteral("&What's new?"),
                       qq(QStringLiteral("What is new in this version of Tessaro?")));
    Help->addSeparator();
    HelpContents = addItem(Help, QStringLiteral("Help &contents"), QStringLiteral("QQ"));
    Credits = addItem(Help, QStringLiteral("C&redits"), QStringLiteral("QQ"));
    About = addItem(Help, QStringLiteral("&About"));
}

QWidget* MainMenu::mirroredControl(const QAction* item) const {
    const auto name = m_controls.constFind(item);
    return name == m_controls.cend() ? nullptr : m_window->findChild<QWidget*>(*name);
}

void MainMenu::mirror(QMenu* topMenu) {
    for (QAction* item : itemsOf(topMenu)) {
        if (m_controls.contains(item)) {
            const QWidget* control = mirroredControl(item);
            item->setEnabled(control && control->isEnabled());
            const auto* box = qobject_cast<const QAbstractButton*>(control);
            if (box && box->isCheckable()) {
                item->setCheckable(true);
                item->setChecked(box->isChecked());
            }
        } else if (!item->menu()) {
            item->setEnabled(m_operational.contains(item));
        }
    }
}

} // namespace tessaro
