#pragma once

#include "core/startup/programoptions.h"
#include "gui/shell/numberbox.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tessaro {

class UserPrompts;
class UserSettings;
class ViewingSettings;

// The program options on three pages: the guide, the message switches, the language and the web
// map service; the dictionary limits; the size of the picture prefix and suffix lists. Only OK
// stores them (a language change first asks for the restart) and writes the user settings; Cancel
// and Escape leave everything as it was.
class OptionsWindow : public QDialog {
    Q_OBJECT
public:
    enum class Page { Program, Dictionary, PrefixSuffix };

    OptionsWindow(UserSettings& settings, ViewingSettings& viewing, UserPrompts& prompts,
                  int runLanguage, NumberBox::Beep beep, QWidget* parent = nullptr);

    void showPage(Page page);
    // The options as the window shows them.
    ProgramOptions options() const;
    // The user accepted the restart question: the program is to close.
    bool restartRequested() const { return m_restart; }

    void accept() override;

    QTabWidget* PageControl;
    QCheckBox* CBGuide;
    QCheckBox* CBShowMessages;
    QComboBox* CBLanguage;
    // An address that is no web address with a host gives way to the default, with a beep.
    QLineEdit* EdMapService;
    NumberBox* UDStaticDic;
    NumberBox* EdMaximumHits;
    NumberBox* EdClipboardLength;
    NumberBox* EdDropDownEntries;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;

signals:
    // "&Help" or F1: the window's help topic.
    void helpRequested();

private:
    QWidget* programPage();
    QWidget* dictionaryPage();
    QWidget* prefixSuffixPage();
    QLayout* buttonRow();
    NumberBox* numberBox(const char* name, const OptionRange& range);
    void showOptions(const ProgramOptions& options);
    void checkMapService();

    UserSettings& m_settings;
    ViewingSettings& m_viewing;
    UserPrompts& m_prompts;
    int m_runLanguage;
    NumberBox::Beep m_beep;
    bool m_restart = false;
};

using TForm9 = OptionsWindow;

} // namespace tessaro
