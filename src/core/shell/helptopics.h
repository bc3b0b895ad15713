#pragma once

#include <QString>

#include <array>

namespace tessaro {

class Language;

// The pages of the program's help. Every help request of the program opens one of them: the help
// menu, F1 over a region of the main window, and the Help button or F1 of a window.
enum class HelpTopic {
    Contents,
    QuickStart,
    WhatsNew,
    Credits,
    Stage1,
    Stage2,
    Stage3,
    FinalStage,
    Options,
    Guide,
    EndSession,
    TestPreview,
    ExifTags,
    SyncExtensions,
    UniqueFolders,
    SelectionStrings,
    Files,
    Subjects,
    NewFolders,
    Storage,
    GroupFolders,
};

inline constexpr std::array kHelpTopics{
    HelpTopic::Contents,      HelpTopic::QuickStart,
    HelpTopic::WhatsNew,      HelpTopic::Credits,
    HelpTopic::Stage1,        HelpTopic::Stage2,
    HelpTopic::Stage3,        HelpTopic::FinalStage,
    HelpTopic::Options,       HelpTopic::Guide,
    HelpTopic::EndSession,    HelpTopic::TestPreview,
    HelpTopic::ExifTags,      HelpTopic::SyncExtensions,
    HelpTopic::UniqueFolders, HelpTopic::SelectionStrings,
    HelpTopic::Files,         HelpTopic::Subjects,
    HelpTopic::NewFolders,    HelpTopic::Storage,
    HelpTopic::GroupFolders,
};

// The file of a topic's page, named alike in every language ("stage1.html").
QString helpPageName(HelpTopic topic);

// The folder of a language's pages inside the program's help folder: "html" for English,
// "html_nl" for Dutch.
QString helpLanguageFolder(const Language& language);

// The page of a topic in the given language under the program's help folder; empty when there is
// no help folder or the page is not in it.
QString helpPageFile(const QString& helpFolder, HelpTopic topic, const Language& language);

} // namespace tessaro
