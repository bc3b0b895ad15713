/*
 * Tests how a help page is found for a topic and a language, and then the pages that come with the
 * program. The lookup test builds its own small help folder, while the other tests read the real
 * one. There readPage reduces a page to a Page with its language, texts, ids and references, and
 * the tests compare these with the list of topics, with the files present and with each other.
 * Language folders and page names come from the same functions the program offers, so the tests
 * follow a change there.
 */
#include "core/shell/helptopics.h"
#include "core/shell/language.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <array>

using namespace tessaro;

namespace {

// The help as it comes with the program, in the source tree.
const QString kHelpFolder = QStringLiteral(TESSARO_HELP_FOLDER);

struct PageLanguage {
    Language language;
    const char* code; // the page's lang attribute
};

// English and Dutch; read once the program's texts are reachable.
std::array<PageLanguage, 2> languages() {
    return {{{Language::english(), "en"}, {Language::fromIndex(Language::kDutch), "nl"}}};
}

// The elements the pages may use: plain HTML5 text structure, nothing that runs or loads.
const QSet<QString> kElements{
    "html", "head", "meta", "title", "link",  "body", "header", "nav", "main",  "section", "h1",
    "h2",   "h3",   "p",    "ul",    "ol",    "li",   "dl",     "dt",  "dd",    "a",       "strong",
    "em",   "code", "kbd",  "br",    "table", "tr",   "th",     "td",  "footer"};

// What one page holds, as far as the checks need it.
struct Page {
    QString error; // empty when the page is well-formed
    QString lang;
    QString title;
    QString bodyText;
    QStringList foreignElements;
    // The href of a stylesheet link is in here too, so the checks on references also cover the
    // stylesheet.
    QStringList references; // every href and src, in order
    QStringList stylesheets;
    QSet<QString> ids;
    bool hasCharset = false;
};

// Reads the page as XML, which is stricter than HTML: each element has to be closed, a br
// included. Parsing ends at the first error, and the Page then holds only what came before it, so
// its error is worth looking at first.
Page readPage(const QString& path) {
    Page page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("cannot be read");
        return page;
    }
    const QByteArray bytes = file.readAll();
    // Parsing goes on after this, and an XML error found later replaces this message. The
    // comparison is on bytes, so the file may not begin with a byte order mark or a blank line.
    if (!bytes.startsWith("<!DOCTYPE html>"))
        page.error = QStringLiteral("does not start with <!DOCTYPE html>");
    QXmlStreamReader xml(bytes);
    // The names of the elements that are open at this point, outermost first. Text is assigned by
    // looking for title or body anywhere in it, so words inside a nested strong or a count as
    // well.
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (!kElements.contains(name))
                page.foreignElements << name;
            if (name == u"html")
                page.lang = attributes.value("lang").toString();
            // The comparison is case-sensitive, so the pages have to write utf-8 in small letters.
            if (name == u"meta" && attributes.value("charset").compare(u"utf-8") == 0)
                page.hasCharset = true;
            if (name == u"link" && attributes.value("rel") == u"stylesheet")
                page.stylesheets << attributes.value("href").toString();
            for (const char* reference : {"href", "src"}) {
                if (attributes.hasAttribute(reference))
                    page.references << attributes.value(reference).toString();
            }
            if (attributes.hasAttribute("id"))
                page.ids.insert(attributes.value("id").toString());
            open << name;
        } else if (xml.isEndElement()) {
            open.removeLast();
        } else if (xml.isCharacters() && open.contains(u"title"_qs)) {
            // The text is appended because the reader may deliver it in several pieces. Line
            // breaks and runs of spaces are reduced to single spaces after the loop, so the layout
            // of the source does not affect comparisons.
            page.title += xml.text();
        } else if (xml.isCharacters() && open.contains(u"body"_qs)) {
            page.bodyText += xml.text();
        }
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    page.title = page.title.simplified();
    page.bodyText = page.bodyText.simplified();
    return page;
}

QString languageFolder(const PageLanguage& language) {
    return QDir(kHelpFolder).filePath(helpLanguageFolder(language.language));
}

// A folder that does not exist gives an empty list, and a loop over its pages then checks nothing.
// The comparison of files with topic names is the test that notices this.
QStringList pagesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

} // namespace

// One page exists only in English and another only in Dutch, so a lookup that fell back to the
// other language would be seen. A page that is not found gives an empty path.
TEST(HelpTopics, APageIsFoundOnlyInTheFolderOfItsLanguage) {
    QTemporaryDir dir;
    const QString help = dir.filePath("Help");
    for (const char* folder : {"/html", "/html_nl"})
        ASSERT_TRUE(QDir().mkpath(help + folder));
    test::writeBytes(help + "/html/stage1.html", "<!DOCTYPE html>");
    test::writeBytes(help + "/html_nl/credits.html", "<!DOCTYPE html>");
    ASSERT_TRUE(QDir().mkpath(help + "/html/whatsnew.html")); // a folder, not a page
    const Language dutch = Language::fromIndex(Language::kDutch);
    struct Case {
        QString helpFolder;
        HelpTopic topic;
        Language language;
        QString page;
    };
    // A slash at the end of the help folder must not change the result. An empty help folder and
    // one that does not exist both give no page.
    const Case cases[] = {
        {help, HelpTopic::Stage1, Language::english(), help + "/html/stage1.html"},
        {help + '/', HelpTopic::Stage1, Language::english(), help + "/html/stage1.html"},
        {help, HelpTopic::Credits, dutch, help + "/html_nl/credits.html"},
        {help, HelpTopic::Stage1, dutch, {}},
        {help, HelpTopic::Credits, Language::english(), {}},
        {help, HelpTopic::WhatsNew, Language::english(), {}},
        {{}, HelpTopic::Stage1, Language::english(), {}},
        {dir.filePath("none"), HelpTopic::Stage1, Language::english(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpPageFile(c.helpFolder, c.topic, c.language), c.page)
            << c.helpFolder.toStdString() << " " << helpPageName(c.topic).toStdString();
    }
}

TEST(HelpPages, EveryTopicHasItsOwnPageInEveryLanguageAndNoPageIsLeftOver) {
    QSet<QString> names;
    for (HelpTopic topic : kHelpTopics)
        names.insert(helpPageName(topic));
    // A set drops duplicates, so a smaller size means that two topics share a name.
    ASSERT_EQ(names.size(), qsizetype(kHelpTopics.size())) << "two topics share a page";
    for (const PageLanguage& language : languages()) {
        for (HelpTopic topic : kHelpTopics) {
            EXPECT_FALSE(helpPageFile(kHelpFolder, topic, language.language).isEmpty())
                << language.code << ": " << helpPageName(topic).toStdString();
        }
        const QStringList files = pagesIn(languageFolder(language));
        // Comparing whole sets works in both directions: it finds a topic without a page and also
        // a page that belongs to no topic.
        EXPECT_EQ(QSet<QString>(files.cbegin(), files.cend()), names) << language.code;
    }
}

TEST(HelpPages, EveryPageIsPlainWellFormedHtmlInItsLanguage) {
    for (const PageLanguage& language : languages()) {
        for (const QString& name : pagesIn(languageFolder(language))) {
            const Page page = readPage(QDir(languageFolder(language)).filePath(name));
            const std::string where = language.code + (": " + name.toStdString());
            EXPECT_EQ(page.error, QString()) << where;
            EXPECT_EQ(page.lang, QLatin1String(language.code)) << where;
            EXPECT_TRUE(page.hasCharset) << where;
            EXPECT_FALSE(page.title.isEmpty()) << where;
            // Exactly one stylesheet is allowed, one level above the language folder, so that both
            // languages share it.
            EXPECT_EQ(page.stylesheets, QStringList{"../style.css"}) << where;
            EXPECT_EQ(page.foreignElements, QStringList()) << where;
            for (const QString& reference : page.references) {
                // Nothing is fetched from elsewhere: every reference is a page of the help.
                EXPECT_TRUE(QUrl(reference).isRelative() && !reference.startsWith(u"//"))
                    << where << " refers to " << reference.toStdString();
            }
        }
    }
}

TEST(HelpPages, EveryLinkLeadsToAPageAndPlaceThatExist) {
    for (const PageLanguage& language : languages()) {
        const QDir folder(languageFolder(language));
        // All pages of the language are read before any link is followed, because a link may point
        // at an id in a page that comes later.
        QHash<QString, Page> pages;
        for (const QString& name : pagesIn(folder.path()))
            pages.insert(name, readPage(folder.filePath(name)));
        for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
            for (const QString& reference : page->references) {
                const std::string where = language.code + (": " + page.key().toStdString() +
                                                           " -> " + reference.toStdString());
                const QUrl url(reference);
                // A reference such as #top has no path and means the page it stands on.
                const QString target = url.path().isEmpty() ? page.key() : url.path();
                EXPECT_TRUE(QFileInfo(folder.filePath(target)).isFile()) << where;
                // Ids are known only for the pages in the hash, so a fragment is checked only for
                // those. The contains test also keeps operator[] from inserting an empty page
                // while the hash is being walked.
                if (url.hasFragment() && pages.contains(target)) {
                    EXPECT_TRUE(pages[target].ids.contains(url.fragment())) << where;
                }
            }
        }
    }
}

TEST(HelpPages, TheContentsLeadToEveryPageAndEveryPageBackToTheContents) {
    const QString contents = helpPageName(HelpTopic::Contents);
    for (const PageLanguage& language : languages()) {
        const QDir folder(languageFolder(language));
        const QStringList listed = readPage(folder.filePath(contents)).references;
        for (HelpTopic topic : kHelpTopics) {
            const QString name = helpPageName(topic);
            if (topic == HelpTopic::Contents)
                continue;
            // The reference has to be the bare file name. A link to the page that carries a
            // fragment would not match.
            EXPECT_TRUE(listed.contains(name)) << language.code << ": " << name.toStdString();
            EXPECT_TRUE(readPage(folder.filePath(name)).references.contains(contents))
                << language.code << ": " << name.toStdString();
        }
    }
}

TEST(HelpPages, TheDutchPagesAreTranslated) {
    const QDir english(languageFolder(languages()[0]));
    const QDir dutch(languageFolder(languages()[1]));
    for (HelpTopic topic : kHelpTopics) {
        const QString name = helpPageName(topic);
        const Page en = readPage(english.filePath(name));
        const Page nl = readPage(dutch.filePath(name));
        // If a page is missing in both languages, both titles are empty and equal, so this fails
        // then as well.
        EXPECT_NE(en.title, nl.title) << name.toStdString();
        EXPECT_NE(en.bodyText, nl.bodyText) << name.toStdString();
    }
}
