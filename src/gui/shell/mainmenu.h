#pragma once

#include <QAction>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>

class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

namespace tessaro {

// The main window's menu. Every item carries its hint as status tip: hints meant for the status
// bar start with "QQ". An item that stands for a control of the window names it; when its
// top-level menu opens, the item copies the control's enabled state (and checked state, for a
// check box). Any other item is usable once its operation is connected through onTriggered.
class MainMenu : public QObject {
    Q_OBJECT
public:
    // Builds the menus on the bar; mirrored controls are looked up by name inside the window.
    MainMenu(QMenuBar* bar, QWidget* window);

    // Connects an item to its operation and makes it usable.
    template <class Functor>
    void onTriggered(QAction* item, const QObject* context, Functor&& operation) {
        connect(item, &QAction::triggered, context, std::forward<Functor>(operation));
        m_operational.insert(item);
    }

    // Makes a connected item usable only while the rule holds; the rule is asked as its menu opens.
    void enableWhile(const QAction* item, std::function<bool()> rule) {
        m_rules.insert(item, std::move(rule));
    }

    // The control an item stands for, null when it names none or the control is not there.
    QWidget* mirroredControl(const QAction* item) const;
    // The items that stand for a control.
    const QList<QAction*>& mirroringItems() const { return m_mirroring; }

    QMenu* File;
    QAction* SetupStorage;
    QAction* GroupFolders;
    QMenu* SelectPictures;
    QAction* SelectAll;
    QAction* SelectInvert;
    QAction* SelectWithFreeText;
    QAction* SelectNone;
    QAction* SelectByStrings;
    QMenu* StringMode;
    QAction* ModeStartsWith;
    QAction* ModeContains;
    QAction* MaintainStrings;
    QAction* ProgramOptions;
    QAction* QuitSession;
    QAction* CloseProgram;

    QMenu* Dictionary;
    QMenu* MakeDictionary;
    QAction* DictionaryClipboard;
    QAction* DictionaryOnLine;
    QAction* DictionaryFolders;
    QAction* ClearActive;
    QAction* DictionaryOptions;

    QMenu* Subjects;
    QAction* AssignSubject;
    QAction* EraseSubject;
    QAction* MaintainSubjects;

    QMenu* Edit;
    QAction* EditAll;
    QAction* EditOne;
    QAction* JumpEmpty;
    QAction* FindReplace;
    QAction* EraseFreeText;

    QMenu* View;
    QAction* AlwaysThumbnail;
    QAction* ListThumbnails;
    QAction* FullScreen;
    QMenu* Themes;
    QActionGroup* ThemeItems;

    QMenu* Extra;
    QAction* CopyOld;
    QAction* Strip;

    QMenu* AddTitleElements;
    QAction* AddPrefix;
    QAction* AddSuffix;
    QMenu* Numbering;
    QAction* AddExtract;
    QAction* AddCounter;
    QAction* AddDate;
    QAction* AddTime;
    QAction* AddExif;
    QAction* SaveElements;

    QMenu* Retitle;
    QAction* ChangeOrder;
    QAction* ForceUnique;
    QAction* VoiceSync;
    QAction* SyncExtensions;
    QAction* UniqueFolders;
    QAction* TestPreview;
    QAction* UndoLast;
    QAction* UndoEarlier;

    QMenu* Help;
    QAction* Guide;
    QAction* QuickStart;
    QAction* WhatsNew;
    QAction* HelpContents;
    QAction* Credits;
    QAction* About;

    // The caption of the item that selects by the strings, in either string mode.
    static QString selectByStringsCaption(bool startsWith);
    // The caption of the edit-one item while no picture is current.
    static QString editOneCaption();
    // The caption of the item that lists the retitle runs of the folder to undo one.
    static QString undoEarlierCaption();

private:
    QMenu* addMenu(QMenuBar* bar, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& caption, const QString& hint = {},
                     const char* mirrored = nullptr);
    QMenu* addSubMenu(QMenu* menu, const QString& caption, const QString& hint = {},
                      const char* mirrored = nullptr);
    void buildFile(QMenuBar* bar);
    void buildDictionary(QMenuBar* bar);
    void buildSubjects(QMenuBar* bar);
    void buildEdit(QMenuBar* bar);
    void buildView(QMenuBar* bar);
    void buildExtra(QMenuBar* bar);
    void buildAddTitleElements(QMenuBar* bar);
    void buildRetitle(QMenuBar* bar);
    void buildHelp(QMenuBar* bar);
    // Copies the state of the mirrored controls to the items of a top-level menu.
    void mirror(QMenu* topMenu);

    QWidget* m_window;
    QHash<const QAction*, QString> m_controls;
    QList<QAction*> m_mirroring;
    QSet<const QAction*> m_operational;
    QHash<const QAction*, std::function<bool()>> m_rules;
};

} // namespace tessaro
