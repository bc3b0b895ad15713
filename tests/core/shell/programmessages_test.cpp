/*
 * Checks the program's message windows in two stages. The first tests call messageWindowText(),
 * which turns a message, a language and the way of starting into header, lines and buttons, and
 * compare these with literal texts and with table positions. The later tests run RunForm6Message()
 * against fake prompts and a settings record in a temporary folder, and look at what it returns,
 * which windows it opened and what it stored. The switch per message in that record links the
 * runs: an unchecked box in one answer silences the next call.
 */
#include "core/shell/language.h"
#include "core/shell/programmessages.h"
#include "core/startup/runform6message.h"
#include "core/startup/usersettings.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Messages that only inform have one button; the removable drive caution offers a choice, because
// its answer decides whether the program goes on.
constexpr PromptButtons kOk = PromptButton::Ok;
constexpr PromptButtons kCancelContinue = PromptButton::Cancel | PromptButton::Continue;

// One expected window, described by its outline: the first and last line, the number of lines and
// the places of the gaps. That catches a lost, added or shifted line in either language without
// repeating the whole text.
struct MessageCase {
    ProgramMessage message;
    // Picks between the two wordings of AnotherWayToStart; the other messages are tested with
    // false only.
    bool startedWithFolder;
    const char* header;
    const char* firstLine;
    const char* lastLine;
    QList<int> gaps; // indexes of the empty lines
    qsizetype lineCount;
    PromptButtons buttons;
};

// Compares a window with its outline. A wrong line count ends only this helper, so the caller's
// loop still goes on to its next case.
void expectMessage(const MessageWindowText& shown, const MessageCase& c) {
    // Adds the header to each failure below, since the line numbers reported are the same for all
    // cases.
    SCOPED_TRACE(c.header);
    EXPECT_EQ(shown.header, QString::fromUtf8(c.header));
    // This must be fatal: first() and last() need a list that is not empty, and the gap indexes
    // mean nothing when the count differs.
    ASSERT_EQ(shown.lines.size(), c.lineCount);
    EXPECT_EQ(shown.lines.first(), QString::fromUtf8(c.firstLine));
    EXPECT_EQ(shown.lines.last(), QString::fromUtf8(c.lastLine));
    // Works in both directions: a line listed as a gap must be empty, and a line not listed must
    // have text. A translation that is missing from the table therefore fails here as an
    // unexpected gap.
    for (qsizetype i = 0; i < shown.lines.size(); ++i)
        EXPECT_EQ(shown.lines[i].isEmpty(), c.gaps.contains(int(i))) << "line " << i;
    EXPECT_EQ(shown.buttons, c.buttons);
}

} // namespace

TEST(ProgramMessages, EnglishTextsAndButtons) {
    const MessageCase cases[] = {
        {ProgramMessage::AnotherWayToStart,
         false,
         "Another way to start!",
         "You can also start Tessaro from Windows Explorer",
         "and choose 'Tessaro.'",
         {},
         4,
         kOk},
        {ProgramMessage::AnotherWayToStart,
         true,
         "Another way to start!",
         "You can also start Tessaro by clicking on its icon on your",
         "you want to organize/rename.",
         {},
         4,
         kOk},
        {ProgramMessage::DictionaryFull,
         false,
         "Dictionary full!",
         "The folder you selected generates more entries than ",
         "Dictionary menu.",
         {2, 5},
         8,
         kOk},
        {ProgramMessage::RemovableDrive,
         false,
         "CAUTION!",
         "Be careful with retitleling pictures in a folder on ",
         "in your digital camera afterwards.",
         {2},
         8,
         kCancelContinue},
        {ProgramMessage::ClipboardToDictionary,
         false,
         "Clipboard to Static Dictionary",
         "All information you put in the area underneath can be instantly written into ",
         "To change this value: go to the Dictionary menu->Dictionary options.",
         {4, 9},
         13,
         kOk},
    };
    for (const MessageCase& c : cases)
        expectMessage(messageWindowText(c.message, Language::english(), c.startedWithFolder), c);
}

// Dutch wording may need another number of lines than English: the Explorer form of
// AnotherWayToStart has 3 instead of 4, and the clipboard text has 14 instead of 13. The gaps
// still sit at the same indexes, because the extra clipboard line comes after the last gap, at
// index 9.
TEST(ProgramMessages, DutchTextsKeepTheirOwnLinesAndTheGaps) {
    const Language dutch = Language::fromIndex(Language::kDutch);
    const MessageCase cases[] = {
        {ProgramMessage::AnotherWayToStart,
         false,
         "Een andere manier om te starten!",
         "U kunt Tessaro ook starten vanuit Windows Verkenner",
         "en kies 'Tessaro' in het snelmenu van de map.",
         {},
         3,
         kOk},
        {ProgramMessage::AnotherWayToStart,
         true,
         "Een andere manier om te starten!",
         "U kunt Tessaro ook starten door op het pictogram op uw bureaublad",
         "die u wilt ordenen/hernoemen.",
         {},
         4,
         kOk},
        {ProgramMessage::DictionaryFull,
         false,
         "Woordenboek vol!",
         "De geselecteerde map levert meer items op dan ",
         "menu Woordenboek.",
         {2, 5},
         8,
         kOk},
        {ProgramMessage::RemovableDrive,
         false,
         "LET OP!",
         "Wees voorzichtig met het hernoemen van afbeeldingen in een map op ",
         "daarna weer in uw digitale camera gebruikt.",
         {2},
         8,
         kCancelContinue},
        {ProgramMessage::ClipboardToDictionary,
         false,
         "Klembord naar Statisch Woordenboek",
         "Alle informatie die u in het onderstaande vak plaatst, kan direct worden opgenomen in ",
         "Woordenboekopties.",
         {4, 9},
         14,
         kOk},
    };
    for (const MessageCase& c : cases)
        expectMessage(messageWindowText(c.message, dutch, c.startedWithFolder), c);
}

// Pins the lines that the outline test leaves out. Some lines end in a blank, which is part of the
// expected text, so trimming them would fail this test.
TEST(ProgramMessages, EveryEnglishLineIsExact) {
    const struct {
        ProgramMessage message;
        bool startedWithFolder;
        QStringList lines;
    } cases[] = {
        {ProgramMessage::AnotherWayToStart,
         false,
         {"You can also start Tessaro from Windows Explorer", "or any similar program.",
          "Right click on a folder to show the folder context menu", "and choose 'Tessaro.'"}},
        {ProgramMessage::AnotherWayToStart,
         true,
         {"You can also start Tessaro by clicking on its icon on your",
          "desktop or by selecting Tessaro through the Start menu.",
          "A window will be displayed to select a folder containing pictures",
          "you want to organize/rename."}},
        {ProgramMessage::DictionaryFull,
         false,
         {"The folder you selected generates more entries than ",
          "allowed by the current dictionary settings.", "",
          "When desired, you can increase this maximum number ",
          "of entries by changing the current dictionary settings. ", "",
          "To do so choose 'Dictionary options' from the", "Dictionary menu."}},
        {ProgramMessage::RemovableDrive,
         false,
         {"Be careful with retitleling pictures in a folder on ", "a removable drive.", "",
          "In case of a memory card, it is strongly recommended ",
          "to first copy the pictures to a hard drive and perform ",
          "the retitling on that hard drive.",
          "Otherwise problems may arise when you use the memory card",
          "in your digital camera afterwards."}},
        {ProgramMessage::ClipboardToDictionary,
         false,
         {"All information you put in the area underneath can be instantly written into ",
          "the Static Dictionary. Simply copy information from other sources, like",
          "Internet pages or Word documents etc., and paste it onto the", "Tessaro clipboard.", "",
          "Information worth keeping can be kept in a Private dictionary.",
          "For instance: if you often make family pictures, it is a good idea to type the",
          "names of your family members on the Tessaro clipboard and",
          "save the information into a Private Dictionary for future use.", "",
          "Note: you can have lines from the clipboard clipped in parts varying from 30",
          "to a 100 characters (to avoid too long entries).",
          "To change this value: go to the Dictionary menu->Dictionary options."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageWindowText(c.message, Language::english(), c.startedWithFolder).lines,
                  c.lines)
            << int(c.message) << (c.startedWithFolder ? " with a folder" : "");
}

// Ties each Dutch line to its position in the translation table, so that swapped or skipped
// positions are found even where the outline still fits. DictionaryFull, for example, takes 675
// and 676, a gap, 677 and 678, a gap, then 679 and 680: eight lines with gaps at indexes 2 and 5.
TEST(ProgramMessages, DutchHeaderAndLinesComeFromTheirPositions) {
    const Language dutch = Language::fromIndex(Language::kDutch);
    const auto at = [&dutch](int position) {
        // Zero has to be handled before the lookup, because position 0 of the Dutch block is not
        // empty: it holds the name of the language. The English argument can be empty, since a
        // Dutch lookup does not use it.
        return position > 0 ? dutch.text(position, "") : QString();
    };
    const struct {
        ProgramMessage message;
        bool startedWithFolder;
        int header;
        // Positions need not follow on from each other: the last clipboard paragraph continues at
        // 795, after 753.
        QList<int> lines; // 0 for a gap
    } cases[] = {
        {ProgramMessage::AnotherWayToStart, false, 655, {656, 657, 658}},
        {ProgramMessage::AnotherWayToStart, true, 655, {660, 661, 662, 663}},
        {ProgramMessage::DictionaryFull, false, 674, {675, 676, 0, 677, 678, 0, 679, 680}},
        {ProgramMessage::RemovableDrive, false, 681, {682, 683, 0, 684, 685, 686, 687, 688}},
        {ProgramMessage::ClipboardToDictionary,
         false,
         754,
         {746, 747, 748, 749, 0, 750, 751, 752, 753, 0, 795, 796, 797, 798}},
    };
    for (const auto& c : cases) {
        const MessageWindowText shown = messageWindowText(c.message, dutch, c.startedWithFolder);
        QStringList expected;
        for (int position : c.lines)
            expected << at(position);
        EXPECT_EQ(shown.header, at(c.header)) << int(c.message);
        EXPECT_EQ(shown.lines, expected) << int(c.message);
    }
}

namespace {

// A user settings record with every message switched on, stored in a temporary folder.
class RunMessageTest : public ::testing::Test {
protected:
    // Changes the record in memory only. The file does not exist until RunForm6Message() stores an
    // answer, which is what written() relies on.
    void SetUp() override { settings.record().showMessage = QList<bool>(10, true); }
    void TearDown() override { setCurrentLanguage(Language::english()); }

    // Messages count from 1 and the list from 0, so RemovableDrive, which is message 5, has its
    // switch at index 4. showsMessage() takes the message number itself.
    void switchOff(ProgramMessage message) {
        settings.record().showMessage[int(message) - 1] = false;
    }
    // Decodes the file afresh instead of asking the record in memory, so it proves that the switch
    // was really saved. Call it only after an answer has been stored.
    bool storedSwitch(ProgramMessage message) const {
        return UserSettingsRec::decode(test::readBytes(settings.userPath()))
            .showsMessage(int(message));
    }
    bool written() const { return QFileInfo::exists(settings.userPath()); }

    // Must be declared before settings, whose initializer asks it for the paths; members are built
    // in the order of their declaration.
    QTemporaryDir dir;
    UserSettings settings{dir.filePath("PSMSet.dat"), dir.filePath("TessOverallSet.dat")};
    test::FakePrompts prompts;
};

} // namespace

// A silenced message counts as agreed, so the caller goes on. Storage setup is the exception:
// silence must not be taken as consent to set something up, so it returns false.
TEST_F(RunMessageTest, SwitchedOffMessagesShowNothingAndContinueExceptTheStorageSetup) {
    const struct {
        ProgramMessage message;
        bool result;
    } cases[] = {
        {ProgramMessage::AnotherWayToStart, true}, {ProgramMessage::DictionaryFull, true},
        {ProgramMessage::RemovableDrive, true},    {ProgramMessage::ClipboardToDictionary, true},
        {ProgramMessage::StorageSetup, false},
    };
    // With this answer ready the storage prompt could be offered and would return true, so the
    // false expected below can only come from the switch.
    prompts.setStorageSetupAnswer(MessageAnswer{PromptButton::Ok, true});
    for (const auto& c : cases) {
        switchOff(c.message);
        EXPECT_EQ(RunForm6Message(c.message, settings, prompts), c.result) << int(c.message);
    }
    EXPECT_TRUE(prompts.messageWindows().isEmpty());
    // Without an answer there is nothing to store, so the settings file is not even created.
    EXPECT_FALSE(written());
}

TEST_F(RunMessageTest, CancelStopsAndTheUncheckedBoxSwitchesTheMessageOff) {
    // The second value is the box for showing the message next time. It is stored whatever the
    // button was, so even a cancelled window can silence itself.
    prompts.queueMessageAnswer({PromptButton::Cancel, false});

    EXPECT_FALSE(RunForm6Message(ProgramMessage::RemovableDrive, settings, prompts));

    // Fatal, because first() below needs a recorded window.
    ASSERT_EQ(prompts.messageWindows().size(), 1);
    EXPECT_EQ(prompts.messageWindows().first().header, QStringLiteral("CAUTION!"));
    EXPECT_FALSE(settings.record().showsMessage(5));
    EXPECT_FALSE(storedSwitch(ProgramMessage::RemovableDrive));
    // Saving one switch writes the whole record, so a neighbour is checked as well.
    EXPECT_TRUE(storedSwitch(ProgramMessage::DictionaryFull)) << "other switches are kept";

    // The same message now returns true where Cancel gave false: with its switch off, it continues
    // without asking. No second answer is queued, and the window count stays at 1.
    EXPECT_TRUE(RunForm6Message(ProgramMessage::RemovableDrive, settings, prompts))
        << "the next time the caution is not shown";
    EXPECT_EQ(prompts.messageWindows().size(), 1);
}

// The button and the box are independent: both answers go on, yet only the second one switches its
// message off.
TEST_F(RunMessageTest, ContinueGoesOnAndTheCheckedBoxKeepsTheMessage) {
    prompts.queueMessageAnswer({PromptButton::Ok, true});
    EXPECT_TRUE(RunForm6Message(ProgramMessage::RemovableDrive, settings, prompts));
    EXPECT_TRUE(storedSwitch(ProgramMessage::RemovableDrive));

    prompts.queueMessageAnswer({PromptButton::Ok, false});
    EXPECT_TRUE(RunForm6Message(ProgramMessage::DictionaryFull, settings, prompts));
    EXPECT_FALSE(storedSwitch(ProgramMessage::DictionaryFull));
    EXPECT_EQ(prompts.messageWindows().size(), 2);
}

// The last argument tells that the program was started with a folder, which selects the form about
// the desktop icon. No language is passed, so this also shows that the window follows the current
// one.
TEST_F(RunMessageTest, TheFormOfAnotherWayToStartFollowsHowTheProgramWasStarted) {
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    RunForm6Message(ProgramMessage::AnotherWayToStart, settings, prompts, true);
    ASSERT_EQ(prompts.messageWindows().size(), 1);
    EXPECT_EQ(prompts.messageWindows().first().lines.first(),
              QStringLiteral("U kunt Tessaro ook starten door op het pictogram op uw bureaublad"));
}

// No storage answer is set on the fake prompts here, which makes them report that the setup cannot
// be offered. The user has then seen nothing, so the switch must stay on and the file must stay
// unwritten; otherwise the question would be lost for a later run.
TEST_F(RunMessageTest, StorageSetupThatCannotBeOfferedShowsNothingAndDoesNotSetUp) {
    EXPECT_FALSE(RunForm6Message(ProgramMessage::StorageSetup, settings, prompts));
    EXPECT_TRUE(prompts.messageWindows().isEmpty());
    EXPECT_TRUE(settings.record().showsMessage(6));
    EXPECT_FALSE(written());
}

TEST_F(RunMessageTest, StorageSetupPromptAnswersOnlyOkAsSetUpAndStoresItsBox) {
    // The order matters, since the cases share one record. The case with the unchecked box comes
    // last: it switches the message off, and any case after it would return false without reaching
    // the prompt.
    const struct {
        MessageAnswer answer;
        bool result;
    } cases[] = {
        {{PromptButton::Ok, true}, true},
        {{PromptButton::Cancel, true}, false},
        {{PromptButton::No, false}, false},
    };
    for (const auto& c : cases) {
        prompts.setStorageSetupAnswer(c.answer);
        EXPECT_EQ(RunForm6Message(ProgramMessage::StorageSetup, settings, prompts), c.result);
        // The box is stored for Ok, Cancel and No alike, although only Ok returns true.
        EXPECT_EQ(storedSwitch(ProgramMessage::StorageSetup), c.answer.showNextTime);
    }
    EXPECT_TRUE(prompts.messageWindows().isEmpty()) << "the prompt is its own window";
}

TEST_F(RunMessageTest, AFailedWriteIsReportedAndTheAnswerStands) {
    // The folder "missing" is never created, so the settings file cannot be opened for writing.
    UserSettings unwritable(dir.filePath("missing/PSMSet.dat"), dir.filePath("overall"));
    unwritable.record().showMessage = QList<bool>(10, true);
    prompts.queueMessageAnswer({PromptButton::Ok, false});

    // The result follows the button, not the write: Ok still goes on when the choice could not be
    // saved.
    EXPECT_TRUE(RunForm6Message(ProgramMessage::RemovableDrive, unwritable, prompts));

    EXPECT_FALSE(unwritable.record().showsMessage(5)) << "memory keeps the user's choice";
    // The failure is shown as a separate error prompt, so it appears among the questions and not
    // among the message windows.
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions().first().text, QStringLiteral("Error writing to : ") +
                                                    dir.filePath("missing/PSMSet.dat") +
                                                    QStringLiteral(" , disk might be full"));
}
