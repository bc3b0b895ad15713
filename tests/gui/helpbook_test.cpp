/*
 * Checks how a help topic and the current language lead to a page: the book either hands a local
 * file URL to its opener or reports an error through the prompts. The opener used here records the
 * URL, so no browser starts. The busy cursor and its timer are tested as part of a request.
 * Language and override cursor belong to the whole application, so both are reset after each test.
 */
#include "core/shell/language.h"
#include "gui/shell/helpbook.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// A help folder made by the test and a help that hands pages to the test instead of a browser.
class HelpBookTest : public ::testing::Test {
protected:
    // Override cursors are stacked, so the loop takes them off until none is left. A test that
    // ends before the one-second timer fires would otherwise hand its busy cursor to the next.
    void TearDown() override {
        setCurrentLanguage(Language::english());
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // Writes a page into the folder of the given language ("html" or "html_nl").
    void writePage(const QString& languageFolder, HelpTopic topic) {
        // mkpath() also succeeds for a folder that exists, so several pages can be written for one
        // language.
        ASSERT_TRUE(QDir().mkpath(help + '/' + languageFolder));
        test::writeBytes(help + '/' + languageFolder + '/' + helpPageName(topic),
                         "<!DOCTYPE html>");
    }
    // The returned temporary becomes the caller's object directly, without a copy or move. Each
    // book made here reports to the same prompts and the same list of opened pages.
    HelpBook book(const QString& helpFolder) {
        return HelpBook(prompts, helpFolder, [this](const QUrl& page) { opened << page; });
    }
    // Also checks the kind and the single Ok button of each prompt, so a comparison of the texts
    // covers those too.
    QStringList errors() const {
        QStringList texts;
        for (const auto& question : prompts.questions()) {
            EXPECT_EQ(question.kind, PromptKind::Error);
            EXPECT_EQ(question.buttons, PromptButtons(PromptButton::Ok));
            texts << question.text;
        }
        return texts;
    }

    QTemporaryDir dir;
    QString help = dir.filePath("Help");
    test::FakePrompts prompts;
    QList<QUrl> opened;
};

} // namespace

TEST_F(HelpBookTest, AMissingFolderOrPageIsReportedInTheLanguageOfTheRun) {
    // The pages are crossed on purpose: English has only Credits and Dutch only Stage 1. Asking
    // for the one that exists just in the other language must fail, not fall back to it.
    writePage("html", HelpTopic::Credits);
    writePage("html_nl", HelpTopic::Stage1);
    struct Case {
        const char* what;
        int language;
        QString helpFolder;
        HelpTopic topic;
        QString error;
    };
    const Case cases[] = {
        {"no help folder", Language::kEnglish, {}, HelpTopic::Contents, "Help file missing"},
        {"folder gone", Language::kEnglish, dir.filePath("gone"), HelpTopic::Stage1,
         "Help file missing"},
        {"only the Dutch page", Language::kEnglish, help, HelpTopic::Stage1, "Help file missing"},
        {"only the English page", Language::kDutch, help, HelpTopic::Credits,
         "Helpbestand ontbreekt"},
        {"no help folder, Dutch",
         Language::kDutch,
         {},
         HelpTopic::Options,
         "Helpbestand ontbreekt"},
    };
    for (const Case& c : cases) {
        setCurrentLanguage(Language::fromIndex(c.language));
        prompts.clearRecord();
        // This local hides the fixture's path of the same name. The folder comes from the case,
        // where an empty string means that there is no help folder at all.
        HelpBook help = book(c.helpFolder);
        help.ShowHTMLHelp(c.topic);
        EXPECT_EQ(errors(), QStringList{c.error}) << c.what;
        EXPECT_TRUE(opened.isEmpty()) << c.what;
        // A failed request must leave neither a busy cursor nor a running timer behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
        EXPECT_FALSE(help.HelpTimer.isActive()) << c.what;
    }
}

TEST_F(HelpBookTest, OpensThePageOfTheLanguageOfTheRunAsAFile) {
    // Both pages exist in both languages, so a book that picks the wrong folder opens a wrong path
    // instead of reporting an error.
    for (const char* folder : {"html", "html_nl"}) {
        writePage(folder, HelpTopic::Stage3);
        writePage(folder, HelpTopic::WhatsNew);
    }
    struct Case {
        int language;
        HelpTopic topic;
        QString page;
    };
    const Case cases[] = {
        {Language::kEnglish, HelpTopic::Stage3, "/html/stage3.html"},
        {Language::kEnglish, HelpTopic::WhatsNew, "/html/whatsnew.html"},
        {Language::kDutch, HelpTopic::Stage3, "/html_nl/stage3.html"},
        {Language::kDutch, HelpTopic::WhatsNew, "/html_nl/whatsnew.html"},
    };
    for (const Case& c : cases) {
        setCurrentLanguage(Language::fromIndex(c.language));
        opened.clear();
        // The book is gone after this statement, but the recorded URL stays because the list
        // belongs to the fixture.
        book(help).ShowHTMLHelp(c.topic);
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QDir::cleanPath(help + c.page))});
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened.first().isLocalFile());
    }
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(HelpBookTest, TheBusyCursorShowsForOneSecondAfterTheLastRequest) {
    writePage("html", HelpTopic::Contents);
    // The local variable is already in scope in its own initialiser, so the fixture's path needs
    // this->.
    HelpBook help = book(this->help);
    EXPECT_EQ(help.HelpTimer.interval(), 1000);
    EXPECT_TRUE(help.HelpTimer.isSingleShot());

    help.ShowHTMLHelp(HelpTopic::Contents);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(help.HelpTimer.isActive());

    // A second request keeps one busy cursor, which the one tick takes away.
    help.ShowHTMLHelp(HelpTopic::Contents);
    EXPECT_EQ(opened.size(), 2);
    // Shortens the wait from one second to a millisecond; start() restarts the timer that the
    // requests left running.
    help.HelpTimer.setInterval(1);
    help.HelpTimer.start();
    EXPECT_TRUE(QTest::qWaitFor([&help] { return !help.HelpTimer.isActive(); }, 2000));
    // One tick takes off one cursor. Had the second request stacked another, the first would still
    // be here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
