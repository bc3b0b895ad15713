/*
 * Finds the HTML page of a help topic by joining the help folder, the language's subfolder and the
 * page name. The language changes only the subfolder. A path is returned only for a file that
 * exists; no other language is tried when it is absent.
 */
#include "core/shell/helptopics.h"

#include "core/shell/language.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {

QString helpPageName(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::Contents:
        return QStringLiteral("index.html");
    case HelpTopic::QuickStart:
        return QStringLiteral("quickstart.html");
    case HelpTopic::WhatsNew:
        return QStringLiteral("whatsnew.html");
    case HelpTopic::Credits:
        return QStringLiteral("credits.html");
    case HelpTopic::Stage1:
        return QStringLiteral("stage1.html");
    case HelpTopic::Stage2:
        return QStringLiteral("stage2.html");
    case HelpTopic::Stage3:
        return QStringLiteral("stage3.html");
    case HelpTopic::FinalStage:
        return QStringLiteral("finalstage.html");
    case HelpTopic::Options:
        return QStringLiteral("options.html");
    case HelpTopic::Guide:
        return QStringLiteral("guide.html");
    case HelpTopic::EndSession:
        return QStringLiteral("endsession.html");
    case HelpTopic::TestPreview:
        return QStringLiteral("testpreview.html");
    case HelpTopic::ExifTags:
        return QStringLiteral("exiftags.html");
    case HelpTopic::SyncExtensions:
        return QStringLiteral("syncextensions.html");
    case HelpTopic::UniqueFolders:
        return QStringLiteral("uniquefolders.html");
    case HelpTopic::SelectionStrings:
        return QStringLiteral("selectionstrings.html");
    case HelpTopic::Files:
        return QStringLiteral("files.html");
    case HelpTopic::Subjects:
        return QStringLiteral("subjects.html");
    case HelpTopic::NewFolders:
        return QStringLiteral("newfolders.html");
    case HelpTopic::Storage:
        return QStringLiteral("storage.html");
    case HelpTopic::GroupFolders:
        return QStringLiteral("groupfolders.html");
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new topic lacks its page.
    return {};
}

QString helpLanguageFolder(const Language& language) {
    return language.isEnglish() ? QStringLiteral("html") : QStringLiteral("html_nl");
}

QString helpPageFile(const QString& helpFolder, HelpTopic topic, const Language& language) {
    // An empty path makes QDir stand for the working directory, so without this test pages would
    // be sought there.
    if (helpFolder.isEmpty())
        return {};
    // For "/opt/help", Stage1 and Dutch this gives "/opt/help/html_nl/stage1.html".
    const QString page =
        QDir(helpFolder).filePath(helpLanguageFolder(language) + u'/' + helpPageName(topic));
    // An empty page name leaves only the folder path, which isFile() rejects, so an unknown topic
    // also ends as an empty result.
    return QFileInfo(page).isFile() ? QDir::cleanPath(page) : QString();
}

} // namespace tessaro
