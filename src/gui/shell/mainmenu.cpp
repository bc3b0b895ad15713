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
    // An item without a text of its own can carry the bare prefix as its hint, as the full-screen
    // item, the help contents and the credits do.
    return QStringLiteral("QQ") + hint;
}

// The items of a menu and of its sub-menus.
QList<QAction*> itemsOf(const QMenu* menu) {
    QList<QAction*> items;
    // Goes depth first: a sub-menu's own action comes before the items inside it. For the File
    // menu that gives the item that opens SelectPictures, then SelectAll and its neighbours, then
    // the rest of File. Separators are actions as well and are in the list.
    for (QAction* item : menu->actions()) {
        items << item;
        if (item->menu())
            items << itemsOf(item->menu());
    }
    return items;
}

} // namespace

QString MainMenu::selectByStringsCaption(bool startsWith) {
    // The menu is built with the starts-with caption. mirror does not touch captions, so a change
    // of the selection mode has to put the matching one on the item.
    return startsWith ? text(139, "Select &pictures starting with defined strings")
                      : text(270, "Select pictures containing defined strings");
}

QString MainMenu::editOneCaption() {
    return text(267, "Edit free text for &picture");
}

QString MainMenu::undoEarlierCaption() {
    return text(899, "Undo an &earlier retitle run of this folder...");
}

MainMenu::MainMenu(QMenuBar* bar, QWidget* window)
    : QObject(window)
    , m_window(window) {
    // Each call appends its menu to the bar, so the order of these calls is the order the user
    // sees. The window serves as owner and as the place where controls are searched; none of them
    // needs to exist yet.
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
    // aboutToShow is sent before the menu appears, so the user does not see an outdated state.
    // Only top-level menus are connected: mirror also goes through their sub-menus, which are thus
    // up to date before they can be opened.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { mirror(menu); });
    return menu;
}

QAction* MainMenu::addItem(QMenu* menu, const QString& caption, const QString& hint,
                           const char* mirrored) {
    QAction* item = menu->addAction(caption);
    item->setStatusTip(hint);
    // With a control name the item follows that control and m_operational and m_rules have no say
    // in it. Without one the item is disabled at the next opening unless m_operational holds it.
    if (mirrored) {
        m_controls.insert(item, QLatin1String(mirrored));
        m_mirroring << item;
    }
    return item;
}

QMenu* MainMenu::addSubMenu(QMenu* menu, const QString& caption, const QString& hint,
                            const char* mirrored) {
    QMenu* sub = menu->addMenu(caption);
    // A sub-menu is represented in its parent by its menuAction, so the hint and the control name
    // belong to that action. Disabling it keeps the whole sub-menu shut.
    sub->menuAction()->setStatusTip(hint);
    if (mirrored) {
        m_controls.insert(sub->menuAction(), QLatin1String(mirrored));
        m_mirroring << sub->menuAction();
    }
    return sub;
}

void MainMenu::buildFile(QMenuBar* bar) {
    File = addMenu(bar, text(127, "&File"));
    SetupStorage = addItem(File, text(128, "Setup Picture Storage &Management"));
    GroupFolders = addItem(File, text(129, "Create group folder for a period of days"));
    File->addSeparator();
    // The sub-menu as a whole follows BtnSelect, while the items inside name no control and are
    // judged one by one through m_operational and m_rules.
    SelectPictures = addSubMenu(File, text(130, "&Select pictures to retitle"), {}, "BtnSelect");
    // The key after ~- is part of the caption; addItem sets no shortcut from it.
    SelectAll = addItem(SelectPictures, text(131, "&All pictures in list ~-Ctrl+A"),
                        qq(text(132, "Select pictures to retitle in the list beneath")));
    SelectInvert = addItem(SelectPictures, text(133, "&Invert current selection ~-Ctrl+I"),
                           qq(text(134, "Turn current selection around")));
    SelectWithFreeText =
        addItem(SelectPictures, text(135, "All pictures where &free text is not empty"),
                qq(text(136, "Note: found pictures will be added to the current selection")));
    SelectNone =
        addItem(SelectPictures, text(137, "&None (Deselect all pictures in list) ~-Ctrl+N"),
                qq(text(138, "Deselect all pictures in the list")));
    SelectByStrings = addItem(
        File, selectByStringsCaption(true),
        qq(text(
            140,
            "Select pictures based on the occurrence of one or more strings in its current title")),
        "BtnSelectS");
    StringMode = addSubMenu(File, text(141, "&Toggle string selection mode"), {}, "STCBSelect");
    ModeStartsWith = addItem(
        StringMode, text(142, "Current picture title starts with one of the defined strings"),
        qq(text(143, "Choose the string selection mode")));
    ModeContains =
        addItem(StringMode, text(144, "Current picture title contains one of the defined strings"),
                qq(text(145, "Do not forget to check the desired strings")));
    // Made checkable here because neither mode names a control that would do it in mirror. No
    // action group joins the two here, unlike the themes, so whoever ticks one mode must also
    // clear the other.
    for (QAction* mode : {ModeStartsWith, ModeContains})
        mode->setCheckable(true);
    MaintainStrings = addItem(File, text(146, "&Maintain selection strings"),
                              qq(text(147, "Add new strings you want to use for selection, remove "
                                           "selection strings and change selection strings")),
                              "SBStrings");
    File->addSeparator();
    ProgramOptions = addItem(File, text(148, "&Program Options"),
                             qq(text(149, "Set Program Options regarding messages and the Guide")));
    File->addSeparator();
    QuitSession = addItem(File, text(150, "&Quit session/Remove workfiles"),
                          qq(text(151, "Use this option when you are done with this folder. Upon "
                                       "confirmation, pending changes will be lost!")));
    CloseProgram = addItem(File, text(152, "&Close Tessaro"),
                           qq(text(153, "Your work is automatically saved! You can resume the "
                                        "session for this folder at any time")));
}

void MainMenu::buildDictionary(QMenuBar* bar) {
    Dictionary = addMenu(bar, text(154, "&Dictionary"));
    // Names no control, so mirror leaves the sub-menu itself as it is and decides only about the
    // three sources inside it.
    MakeDictionary = addSubMenu(Dictionary, text(155, "Ma&ke Static Dictionary from..."),
                                qq(text(156, "Make Static Dictionary from...\"")));
    DictionaryClipboard =
        addItem(MakeDictionary, text(157, "Tessaro Clipboard"),
                qq(text(158, "Copy information from any source into the Static Dictionary")));
    DictionaryOnLine =
        addItem(MakeDictionary, text(159, "Dictionary On-Line"),
                qq(text(160, "Pick available dictionaries from the Tessaro web-site")));
    DictionaryFolders =
        addItem(MakeDictionary, text(161, "Folder(s)"),
                qq(text(162, "Pick a folder with pictures containing a similar subject")));
    ClearActive = addItem(Dictionary, text(163, "C&lear Active Dictionary"),
                          qq(text(164, "This is the part of the dictionary containing the titles "
                                       "you supplied in this session")));
    DictionaryOptions = addItem(
        Dictionary, text(165, "Dictio&nary Options"),
        qq(text(166, "Set the maximum number of entries for the static dictionary to contain")));
}

void MainMenu::buildSubjects(QMenuBar* bar) {
    Subjects = addMenu(bar, text(167, "&Subjects"));
    // The three subject items name no control; being shown is a matter of the menu's own action,
    // being enabled a matter of m_operational and m_rules.
    AssignSubject = addItem(Subjects, text(225, "Assign subject to selected pictures"));
    EraseSubject = addItem(Subjects, text(168, "Erase subject of all selected pictures"));
    MaintainSubjects = addItem(Subjects, text(227, "Maintenance subjects"),
                               qq(text(236, "Add new subject(s), Edit subjects")));
    // Shown only when storage management sorts pictures by subject.
    Subjects->menuAction()->setVisible(false);
}

void MainMenu::buildEdit(QMenuBar* bar) {
    // All five items of this menu carry a control name, so an entry for them in m_operational or
    // m_rules would have no effect on their state.
    Edit = addMenu(bar, text(169, "Edit"));
    EditAll = addItem(Edit, text(170, "&Edit free text for all selected pictures"),
                      qq(text(171, "Supply a description per picture (in free text element) with "
                                   "the help of the dictionary")),
                      "BtnEditAll");
    EditOne = addItem(Edit, editOneCaption(),
                      qq(text(172, "Supply a description (in free text element) for the current "
                                   "picture with the help of the dictionary")),
                      "BtnEditOne");
    JumpEmpty = addItem(Edit, text(173, "&Jump to first picture where free text is empty"),
                        qq(text(174, "Jump to the first picture witin the selection, you have yet "
                                     "to supply a description for")),
                        "BtnJumpEmpty");
    Edit->addSeparator();
    FindReplace = addItem(
        Edit, text(175, "&Find/Replace"),
        qq(text(
            176,
            "Find and replace strings in the provided descriptions (in the free text element)")),
        "SBFindReplace");
    EraseFreeText = addItem(Edit, text(177, "E&rase free text of all selected pictures"),
                            qq(text(178, "Erase all provided descriptions in the free text "
                                         "element. (Caution: step is irreversable!)")),
                            "SBUndo");
}

void MainMenu::buildView(QMenuBar* bar) {
    View = addMenu(bar, text(179, "View"));
    AlwaysThumbnail =
        addItem(View, text(180, "Always s&how thumbnail of current picture"),
                qq(text(181, "Also show thumbnail of picture when working in Stage 1")));
    AlwaysThumbnail->setCheckable(true);
    ListThumbnails = addItem(View, text(755, "Show thumbnails in the picture list"),
                             qq(text(756, "Show a small picture before every title of the list")));
    ListThumbnails->setCheckable(true);
    FullScreen = addItem(View, text(182, "Show picture thumbnail in &full screen ~-F2"),
                         QStringLiteral("QQ"));
    View->addSeparator();
    Themes = addSubMenu(View, text(204, "&Theme"));
    ThemeItems = new QActionGroup(this);
    for (int index = 0; index < Theme::kCount; ++index) {
        if (index == Theme::kSystem)
            Themes->addSeparator();
        QAction* item = addItem(Themes, Theme::at(index).caption.text());
        item->setCheckable(true);
        item->setData(index);
        ThemeItems->addAction(item);
    }
}

void MainMenu::buildExtra(QMenuBar* bar) {
    Extra = addMenu(bar, text(205, "Ex&tra"));
    CopyOld = addItem(Extra, text(206, "C&opy current title to free text"),
                      qq(text(207, "Copy the current title to free text of all selected pictures")),
                      "BtnCopyOld");
    Strip = addItem(Extra, text(208, "&Cut characters from free text"),
                    qq(text(209, "Trim leading/trailing strings from free text of all selected "
                                 "pictures (Caution: step is irreversable!)")),
                    "BtnStrip");
}

void MainMenu::buildAddTitleElements(QMenuBar* bar) {
    AddTitleElements = addMenu(bar, text(210, "&Add title elements"));
    // Not made checkable here: when CBPrefix is a checkable button, mirror makes the item
    // checkable too at the first opening and copies its tick. The same holds for the other items
    // below that name a control.
    AddPrefix = addItem(AddTitleElements, text(211, "&Prefix"),
                        qq(text(212, "Define a Prefix to be added to all new titles")), "CBPrefix");
    AddSuffix = addItem(AddTitleElements, text(213, "&Suffix"),
                        qq(text(214, "Define a Suffix to be added to all new titles")), "CBSuffix");
    // The sub-menu has no control of its own and stays as it is, but its two items do, and they
    // are refreshed when the parent menu opens.
    Numbering = addSubMenu(AddTitleElements, text(215, "&Numbering element"),
                           qq(text(216, "Add a numbering element to all new titles")));
    AddExtract = addItem(Numbering, text(217, "&Extract from Current title"),
                         qq(text(218, "Extract the number to be used from the Current title")),
                         "CBExtractNumber");
    AddCounter =
        addItem(Numbering, text(219, "&Use counter"),
                qq(text(220, "Use a counter to be used as numbering element")), "CBUseCounter");
    AddDate = addItem(AddTitleElements, text(221, "&Date"),
                      qq(text(222, "Add Date element to all new titles")), "CBUseDate");
    AddTime = addItem(AddTitleElements, text(223, "&Time"),
                      qq(text(224, "Add Time element to all new titles")), "CBUseTime");
    // Unlike date and time above it, this item names no control, so it shows no copied tick and
    // needs an entry in m_operational to be enabled.
    AddExif = addItem(AddTitleElements, text(229, "Exif tags"),
                      qq(text(230, "Add Exif tags element to all new titles")));
    AddTitleElements->addSeparator();
    SaveElements =
        addItem(AddTitleElements,
                text(231, "Save elements settings/Final stage settings for future sessions"),
                qq(text(232, "Save the elements settings and Final stage settings for future "
                             "sessions of other folders")),
                "SBSaveLocalSession");
}

void MainMenu::buildRetitle(QMenuBar* bar) {
    Retitle = addMenu(bar, text(233, "&Retitle"));
    ChangeOrder = addItem(
        Retitle, text(234, "&Change order of elements within created title"),
        qq(text(237, "Change the order of elements within the created title. (See Final Stage)")),
        "LblElementOrder");
    ForceUnique = addItem(Retitle, text(238, "Force new picture titles to be uni&que"),
                          qq(text(239, "Add a sequence number to the new picture title should the "
                                       "picture title already exists")),
                          "CBForceUnique");
    VoiceSync = addItem(
        Retitle, text(240, "&Keep Voice files synchronized"),
        qq(text(241,
                "If a voice file is found for a picture to retitle, also rename the voice file")),
        "CBVoiceFilesInSync");
    Retitle->addSeparator();
    SyncExtensions = addItem(Retitle, text(242, "Maintain list of Extensions to be synchronized"),
                             qq(text(245, "If a file is found with any of the defined extensions, "
                                          "this file will also be renamed")));
    UniqueFolders = addItem(
        Retitle,
        text(246, "Maintain &folder list that will be checked to qualify new picture titles to be "
                  "unique"),
        qq(text(247,
                "Maintain folders that will be checked to qualify picture titles to be unique")));
    Retitle->addSeparator();
    TestPreview = addItem(
        Retitle, text(248, "Test and &Preview newly created picture titles"),
        qq(text(
            249,
            "Start making the new picture titles. The result can be previewed in a new window")),
        "BtnTestPreview");
    Retitle->addSeparator();
    // Neither undo item names a control. A rule in m_rules can therefore grey them when there is
    // nothing to undo, and it is asked afresh at each opening of the menu.
    UndoLast = addItem(Retitle, text(898, "&Undo last retitle run"));
    UndoEarlier = addItem(Retitle, undoEarlierCaption());
}

void MainMenu::buildHelp(QMenuBar* bar) {
    Help = addMenu(bar, text(250, ">&Help"));
    // The caption is only a first one: GuideController replaces it when it is built and whenever
    // the guide appears or goes. The hint stays as set here.
    Guide = addItem(
        Help, text(251, "&Show Tessaro's Hands on Guide"),
        qq(text(252,
                " Work and get directions at the same time (recommended for first time users)")));
    QuickStart = addItem(Help, text(253, "&Quick start reference"),
                         qq(text(254, "A short descriptions of the steps to follow")));
    WhatsNew = addItem(Help, text(255, "&What's new?"),
                       qq(text(256, "What is new in this version of Tessaro?")));
    Help->addSeparator();
    HelpContents = addItem(Help, text(257, "Help &contents"), QStringLiteral("QQ"));
    Credits = addItem(Help, text(258, "C&redits"), QStringLiteral("QQ"));
    About = addItem(Help, text(259, "&About"));
}

QWidget* MainMenu::mirroredControl(const QAction* item) const {
    const auto name = m_controls.constFind(item);
    // Null means either that the item names no control or that the window has no widget of that
    // name; mirror asks m_controls first to tell the two apart.
    return name == m_controls.cend() ? nullptr : m_window->findChild<QWidget*>(*name);
}

void MainMenu::mirror(QMenu* topMenu) {
    for (QAction* item : itemsOf(topMenu)) {
        if (m_controls.contains(item)) {
            const QWidget* control = mirroredControl(item);
            // A missing control counts as disabled, so an item cannot offer something the window
            // does not have.
            item->setEnabled(control && control->isEnabled());
            // For a control that is not a button the cast gives null, and only the enabled state
            // is copied.
            const auto* box = qobject_cast<const QAbstractButton*>(control);
            if (box && box->isCheckable()) {
                item->setCheckable(true);
                // Choosing a checkable item flips its tick by itself before triggered is sent.
                // Taking the tick from the control at each opening keeps the two from drifting
                // apart.
                item->setChecked(box->isChecked());
            }
        } else if (!item->menu()) {
            const auto rule = m_rules.constFind(item);
            // An item in m_operational without a rule is enabled; with a rule, the rule's answer
            // decides. For an item outside m_operational the rule is not even called. Separators
            // pass through here too, while sub-menus without a control name are skipped by the
            // condition above.
            item->setEnabled(m_operational.contains(item) && (rule == m_rules.cend() || (*rule)()));
        }
    }
}

} // namespace tessaro
