#include "dictionaryfiles.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Keeps the order of words.entries(), so a comparison with a list checks the order of entry as
// well as the texts.
QStringList entryTexts(const WordDictionary& words) {
    QStringList texts;
    for (const DicTitleRec& entry : words.entries())
        texts.append(entry.DicTitle.toString());
    return texts;
}

QStringList questionTexts(const FakePrompts& prompts) {
    QStringList texts;
    for (const FakePrompts::Question& question : prompts.questions())
        texts.append(question.text);
    return texts;
}

} // namespace

TEST(Dictionaries, LoadingAtStartEntersTailsAndWordsButNotWholeTitlesOfSeveralWords) {
    DictionaryFolders f;
    writeWordFile(f.loadedDic(), {"Old harbour wall", "Lighthouse", "x"});
    writeWordFile(f.activeDic(), {"Blue boat"});
    writeContextFile(f.contextDic(), {"Old harbour wall"});
    writeContextFile(f.activeContextDic(), {"Blue boat"});
    int counted = 0;
    QObject::connect(f.dictionaries.get(), &Dictionaries::countsChanged, [&] { ++counted; });
    // The expected order comes from cutting a title at its first space, which gives the rest and
    // then the word cut off, and cutting the rest in turn: "Old harbour wall" gives "harbour wall"
    // and "Old", then "wall" and "harbour".
    f.startAndOpenSession();

    // A one-word title is its own word and stays; one character never enters.
    EXPECT_EQ(entryTexts(f.dictionaries->words(DicNumber::Static)),
              (QStringList{"harbour wall", "Old", "wall", "harbour", "Lighthouse"}));
    EXPECT_EQ(entryTexts(f.dictionaries->words(DicNumber::Active)), (QStringList{"boat", "Blue"}));
    EXPECT_EQ(f.dictionaries->counts(), (DictionaryCounts{2, 5}));
    EXPECT_EQ(counted, 2) << "once per loaded dictionary";
    EXPECT_EQ(f.dictionaries->context(DicNumber::Static).count(), 1);
    EXPECT_EQ(f.dictionaries->context(DicNumber::Active).count(), 1);
    // "Lighthouse" has an h inside but is not offered: a completion has to begin with the typed
    // letter.
    EXPECT_EQ(f.completions("h"), (QStringList{"harbour", "harbour wall"}));
    EXPECT_TRUE(f.prompts.questions().isEmpty());
}

TEST(Dictionaries, AConfirmedTextIsOneAppendAndIsOfferedAtOnce) {
    DictionaryFolders f;
    writeWordFile(f.loadedDic(), {"sandy shore"});
    f.startAndOpenSession();
    int counted = 0;
    QObject::connect(f.dictionaries.get(), &Dictionaries::countsChanged, [&] { ++counted; });

    f.dictionaries->LearnConfirmedText(QStringLiteral("Sunset over sea"));
    EXPECT_EQ(storedTitles(f.activeDic()), QStringList{"N:Sunset over sea"});
    EXPECT_EQ(DicTitleFileRec::decode(readBytes(f.activeDic())).version, "4.0.0.0");
    EXPECT_EQ(entryTexts(f.dictionaries->words(DicNumber::Active)),
              (QStringList{"Sunset over sea", "over sea", "Sunset", "sea", "over"}));
    EXPECT_EQ(f.completions("s"),
              (QStringList{"sea", "Sunset", "Sunset over sea", "sandy", "shore"}));
    EXPECT_EQ(f.dictionaries->counts().active, 5);
    EXPECT_GE(counted, 1);

    f.dictionaries->LearnConfirmedText(QStringLiteral("Sunset over sea"));
    EXPECT_EQ(storedTitles(f.activeDic()).size(), 2) << "the file keeps every confirmation";
    EXPECT_EQ(f.dictionaries->counts().active, 5) << "but no entry twice";
    f.dictionaries->LearnConfirmedText(QStringLiteral("Q"));
    EXPECT_EQ(storedTitles(f.activeDic()).size(), 2) << "a one-character text is not learned";

    // Opening the session again (the window shown) reads the file without writing to it.
    f.dictionaries->OpenSession(f.activeDic(), f.activeContextDic(), f.mergeRecord());
    EXPECT_EQ(storedTitles(f.activeDic()).size(), 2);
    EXPECT_EQ(f.dictionaries->counts().active, 5);
    EXPECT_EQ(f.dictionaries->mode(), DicMode::Read);
}

TEST(Dictionaries, BuildingTheStaticDictionaryKeepsFileNamesWithoutNumbersAndExtensions) {
    DictionaryFolders f;
    f.startAndOpenSession();
    ASSERT_TRUE(f.dictionaries->StartStaticBuild(DicMode::Add));
    for (const char* name : {"Beach_Sunset_012.jpg", "IMG_0001.jpg", "IMG_0002.jpg", "7.jpg"})
        f.dictionaries->ExamineTitle(QString::fromLatin1(name), DicNumber::Static, "F");
    f.dictionaries->ExamineTitle(QStringLiteral("Mr. Smith went home"), DicNumber::Static, "C");
    ASSERT_TRUE(f.dictionaries->FinishStaticBuild());

    EXPECT_EQ(storedTitles(f.loadedDic()), (QStringList{"F:Beach_Sunset", "F:IMG", "C:Mr"}));
    EXPECT_EQ(storedContext(f.contextDic()),
              (QStringList{"Beach_Sunset|beach_sunset", "IMG|img", "Mr|mr"}));
    EXPECT_EQ(entryTexts(f.dictionaries->words(DicNumber::Static)),
              (QStringList{"Beach_Sunset", "Sunset", "Beach", "IMG", "Mr"}));
}

TEST(Dictionaries, AnOldFormatFileIsConvertedOnceAndThenLoaded) {
    DictionaryFolders f;
    QByteArray old;
    for (const char* title : {"Windmill at dusk", "Canal"}) {
        PicTitleRecOld rec;
        rec.PicTitle = QString::fromLatin1(title);
        old += rec.encode();
    }
    writeBytes(f.loadedDic(), old + QByteArray(100, 'x')); // with a partial record at its end
    f.dictionaries->LoadStaticDictionaries();
    EXPECT_EQ(questionTexts(f.prompts), QStringList{f.loadedDic() + " succesfully converted"});
    // Converted titles get the source "A". The 100 trailing bytes do not make a record and are
    // dropped, so two titles remain.
    EXPECT_EQ(storedTitles(f.loadedDic()), (QStringList{"A:Windmill at dusk", "A:Canal"}));
    EXPECT_EQ(DicTitleFileRec::decode(readBytes(f.loadedDic())).version, "4.0.0.0");
    EXPECT_EQ(entryTexts(f.dictionaries->words(DicNumber::Static)),
              (QStringList{"at dusk", "Windmill", "dusk", "at", "Canal"}));

    const QByteArray converted = readBytes(f.loadedDic());
    f.prompts.clearRecord();
    f.dictionaries->LoadStaticDictionaries();
    EXPECT_EQ(readBytes(f.loadedDic()), converted) << "a current file is never converted again";
    EXPECT_TRUE(f.prompts.questions().isEmpty());
}

TEST(Dictionaries, AnOldFileThatCannotBeWrittenKeepsItsContent) {
    DictionaryFolders f;
    PicTitleRecOld rec;
    rec.PicTitle = QStringLiteral("Canal");
    writeBytes(f.activeDic(), rec.encode());
    makeReadOnly(f.activeDic());
    f.dictionaries->OpenSession(f.activeDic(), f.activeContextDic(), f.mergeRecord());
    EXPECT_EQ(questionTexts(f.prompts).value(0), f.activeDic() + " NOT succesfully converted");
    EXPECT_EQ(readBytes(f.activeDic()), rec.encode());
}

TEST(Dictionaries, ClearingTheActiveDictionaryAsksAndLeavesTheStaticOneAlone) {
    DictionaryFolders f;
    writeSample(f);
    f.startAndOpenSession();

    f.prompts.queueAnswer(PromptButton::Cancel);
    EXPECT_FALSE(f.dictionaries->ClearActiveClick());
    EXPECT_EQ(storedTitles(f.activeDic()).size(), 1);

    f.prompts.queueAnswer(PromptButton::Yes);
    EXPECT_TRUE(f.dictionaries->ClearActiveClick());
    const FakePrompts::Question& asked = f.prompts.questions().back();
    EXPECT_EQ(asked.text, "Erase entries of Active Dictionary ?");
    EXPECT_EQ(asked.buttons, PromptButton::Yes | PromptButton::Cancel);
    EXPECT_EQ(readBytes(f.activeDic()), QByteArray());
    EXPECT_EQ(readBytes(f.activeContextDic()), QByteArray());
    EXPECT_EQ(f.dictionaries->counts(), (DictionaryCounts{0, 4}));
    EXPECT_TRUE(f.completions("b").isEmpty());
    EXPECT_EQ(storedTitles(f.loadedDic()).size(), 1);
    EXPECT_EQ(f.dictionaries->context(DicNumber::Static).count(), 1);

    f.dictionaries->LearnConfirmedText(QStringLiteral("Blue boat"));
    EXPECT_EQ(f.completions("b"), (QStringList{"Blue", "Blue boat", "boat"}))
        << "cleared entries can be learned again";
}

TEST(Dictionaries, TheSessionEndMergeAddsReplacesOrDiscards) {
    // words are the records of the static word file after the merge, context those of the static
    // context file, and counts the active and static entries left in memory. Adding puts new words
    // behind the old ones but new context lines in front of them, the active context first and the
    // free texts next, with repeats kept. Six entries are the four of "Old harbour wall" plus the
    // two of "Blue boat".
    const struct {
        ActiveDicAction action;
        QStringList words;
        QStringList context;
        DictionaryCounts counts;
    } cases[] = {
        {ActiveDicAction::AddToStatic,
         {"N:Old harbour wall", "N:Blue boat"},
         {"Blue boat|blue boat", "Red kite|red kite", "Blue boat|blue boat",
          "Old harbour wall|old harbour wall"},
         {0, 6}},
        {ActiveDicAction::ReplaceStatic,
         {"N:Blue boat"},
         {"Blue boat|blue boat", "Red kite|red kite", "Blue boat|blue boat"},
         {0, 2}},
        {ActiveDicAction::Erase,
         {"N:Old harbour wall"},
         {"Old harbour wall|old harbour wall"},
         {0, 4}},
    };
    for (const auto& c : cases) {
        DictionaryFolders f;
        writeSample(f);
        f.startAndOpenSession();
        // The empty free text is passed over, and free texts reach only the context file. With
        // Erase they are not stored at all.
        EXPECT_TRUE(f.dictionaries->SaveActDicContents(c.action, {"Red kite", "", "Blue boat"}));
        EXPECT_EQ(storedTitles(f.loadedDic()), c.words);
        EXPECT_EQ(storedContext(f.contextDic()), c.context);
        EXPECT_EQ(f.dictionaries->counts(), c.counts);
        EXPECT_TRUE(f.prompts.questions().isEmpty());
    }
}

TEST(Dictionaries, AddingToAWordFileWithADamagedEndAppendsAfterItsLastWholeRecordAndSaysSo) {
    const struct {
        const char* how;
        std::function<void(Dictionaries&)> add;
        QString added;
    } cases[] = {
        {"the merge at the end of a session",
         [](Dictionaries& d) {
             EXPECT_TRUE(d.SaveActDicContents(ActiveDicAction::AddToStatic, {}));
         },
         "N:Blue boat"},
        {"a folder build",
         [](Dictionaries& d) {
             ASSERT_TRUE(d.StartStaticBuild(DicMode::Add));
             d.ExamineTitle(QStringLiteral("Blue boat_01.jpg"), DicNumber::Static, "F");
             EXPECT_TRUE(d.FinishStaticBuild());
         },
         "F:Blue boat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        DictionaryFolders f;
        writeWordFile(f.loadedDic(), {"Old harbour wall", "Lighthouse", "Sand dunes"});
        writeBytes(f.loadedDic(), readBytes(f.loadedDic()) + QByteArray(100, '\x5a'));
        writeWordFile(f.activeDic(), {"Blue boat"});
        f.startAndOpenSession();

        c.add(*f.dictionaries);
        EXPECT_EQ(QFileInfo(f.loadedDic()).size(), 4 * DicTitleFileRec::kSize);
        EXPECT_EQ(storedTitles(f.loadedDic()),
                  (QStringList{"N:Old harbour wall", "N:Lighthouse", "N:Sand dunes", c.added}));
        EXPECT_EQ(questionTexts(f.prompts),
                  QStringList{"The dictionary file " + f.loadedDic() +
                              " ended in 100 bytes of a damaged record; they were left out and "
                              "every whole record before them was kept."});

        // The next start reads the title back, and what is added later follows it.
        f.prompts.clearRecord();
        f.startAndOpenSession();
        EXPECT_EQ(f.completions("blue b"), QStringList{"Blue boat"});
        ASSERT_TRUE(f.dictionaries->StartStaticBuild(DicMode::Add));
        f.dictionaries->ExamineTitle(QStringLiteral("Red kite.jpg"), DicNumber::Static, "F");
        EXPECT_TRUE(f.dictionaries->FinishStaticBuild());
        EXPECT_EQ(storedTitles(f.loadedDic()).mid(3), (QStringList{c.added, "F:Red kite"}));
        EXPECT_TRUE(f.prompts.questions().isEmpty());
    }
}

TEST(Dictionaries, AMergeIntoAReadOnlyStaticFileFailsAndSaysSo) {
    DictionaryFolders f;
    writeWordFile(f.activeDic(), {"Blue boat"});
    f.startAndOpenSession();
    makeReadOnly(f.contextDic());
    EXPECT_FALSE(f.dictionaries->SaveActDicContents(ActiveDicAction::AddToStatic, {}));
    EXPECT_EQ(questionTexts(f.prompts),
              QStringList{"The dictionary file " + f.contextDic() +
                          " could not be written: it is set to read-only\r\nThe session is not "
                          "ended: its work files and what was learned are kept until you end it "
                          "again."});
    EXPECT_EQ(f.dictionaries->counts().active, 2) << "the active dictionary is not given up";
}

TEST(Dictionaries, AReadOnlyActiveFileKeepsWhatIsLearnedAndCatchesUpLater) {
    DictionaryFolders f;
    f.startAndOpenSession();
    makeReadOnly(f.activeDic());
    f.dictionaries->LearnConfirmedText(QStringLiteral("Red kite"));
    f.dictionaries->LearnConfirmedText(QStringLiteral("Grey heron"));
    EXPECT_EQ(questionTexts(f.prompts).size(), 1) << "one message while the file stays read-only";
    EXPECT_TRUE(questionTexts(f.prompts).front().contains("it is set to read-only"));
    EXPECT_EQ(readBytes(f.activeDic()), QByteArray());
    EXPECT_EQ(f.completions("k"), QStringList{"kite"});

    QFile::setPermissions(f.activeDic(), QFile::ReadOwner | QFile::WriteOwner);
    // The next learned text brings the file up to date: the two texts held in memory are written
    // ahead of it, in the order they were learned, and no second message appears.
    f.dictionaries->LearnConfirmedText(QStringLiteral("Swan"));
    EXPECT_EQ(storedTitles(f.activeDic()), (QStringList{"N:Red kite", "N:Grey heron", "N:Swan"}));
    EXPECT_EQ(questionTexts(f.prompts).size(), 1);
}

TEST(Dictionaries, AnActiveFileThatVanishedIsWrittenAgainWhole) {
    DictionaryFolders f;
    f.startAndOpenSession();
    f.dictionaries->LearnConfirmedText(QStringLiteral("Red kite"));
    f.dictionaries->LearnRetitledText(QStringLiteral("Red kite"));
    QFile::remove(f.activeDic());
    QFile::remove(f.activeContextDic());
    // Each call finds its own file gone and writes it whole from memory, so the earlier "Red kite"
    // returns along with the new text, and each file gets its own message.
    f.dictionaries->LearnConfirmedText(QStringLiteral("Grey heron"));
    f.dictionaries->LearnRetitledText(QStringLiteral("Grey heron"));
    EXPECT_EQ(storedTitles(f.activeDic()), (QStringList{"N:Red kite", "N:Grey heron"}));
    EXPECT_EQ(storedContext(f.activeContextDic()),
              (QStringList{"Red kite|red kite", "Grey heron|grey heron"}));
    EXPECT_EQ(questionTexts(f.prompts),
              (QStringList{"The dictionary file " + f.activeDic() +
                               " was removed while the session was open; it has been written "
                               "again from the dictionary in memory.",
                           "The dictionary file " + f.activeContextDic() +
                               " was removed while the session was open; it has been written "
                               "again from the dictionary in memory."}));
}

TEST(Dictionaries, ARetitledTextEntersTheActiveContextOnceByItsFoldedForm) {
    DictionaryFolders f;
    f.startAndOpenSession();
    const struct {
        const char16_t* text;
        LearnOutcome outcome;
    } learned[] = {{u"Caf\u00E9 terrace", LearnOutcome::Appended},
                   {u"cafe TERRACE", LearnOutcome::Known},
                   {u"Church", LearnOutcome::Appended}};
    // "Café terrace" folds to "cafe terrace", and "cafe TERRACE" folds to the same, so the second
    // is Known and adds no record. The file keeps the text as first written next to its folded
    // form.
    for (const auto& l : learned)
        EXPECT_EQ(f.dictionaries->LearnRetitledText(QString::fromUtf16(l.text)), l.outcome);
    EXPECT_EQ(storedContext(f.activeContextDic()),
              (QStringList{QStringLiteral("Caf\u00E9 terrace|cafe terrace"), "Church|church"}));
    const ContextHits hits =
        f.dictionaries->FillPnlHist(QStringLiteral("TERR"), {"Terraced house"}, 500);
    // The two stored context lines and the one passed text make three examined. "TERR" is found in
    // "Café terrace" and "Terraced house", whatever the case, but not in "Church".
    EXPECT_EQ(hits.lines.size(), 2);
    EXPECT_EQ(hits.examined, 3);
}

TEST(Dictionaries, DamagedFilesLoadWhatTheyHoldWithoutACrash) {
    QByteArray longLengths = DicTitleFileRec{":", "Sea wall", "4", "N"}.encode();
    longLengths[2] = '\xff'; // title length beyond its field
    longLengths[269] = '\x09';
    const struct {
        const char* what;
        QByteArray bytes;
        // Entries expected after the start; -1 leaves the count unchecked, since such bytes may
        // decode to anything. An intact "Sea wall" counts 2, "wall" and "Sea".
        int entries;
    } cases[] = {
        {"truncated", DicTitleFileRec{":", "Sea wall", "4", "N"}.encode().left(300), 0},
        {"partial last record",
         DicTitleFileRec{":", "Sea wall", "4", "N"}.encode() + QByteArray(551, 'z'), 2},
        {"length bytes beyond their fields", longLengths, -1},
        {"random bytes", QByteArray(552 * 3, '\xa7'), -1},
    };
    for (const auto& c : cases) {
        DictionaryFolders f;
        writeBytes(f.loadedDic(), c.bytes);
        writeBytes(f.activeDic(), c.bytes);
        writeBytes(f.contextDic(), c.bytes);
        writeBytes(f.activeContextDic(), c.bytes);
        f.startAndOpenSession();
        if (c.entries >= 0) {
            EXPECT_EQ(f.dictionaries->counts().staticCount, c.entries) << c.what;
        }
        f.dictionaries->LearnConfirmedText(QStringLiteral("Sea wall at night"));
        EXPECT_TRUE(f.completions("se").contains("Sea wall at night")) << c.what;
        f.dictionaries->Vulmemo(u"\u00A7", 500);
        f.dictionaries->FillPnlHist(QStringLiteral("a"), {}, 500);
    }
}

TEST(Dictionaries, AnOversizedFileIsLeftUnreadWithAMessage) {
    DictionaryFolders f;
    QFile huge(f.loadedDic());
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    ASSERT_TRUE(huge.resize(qint64(DicTitleFileRec::kSize) * 1000001)); // sparse: takes no room
    huge.close();
    f.dictionaries->LoadStaticDictionaries();
    EXPECT_EQ(questionTexts(f.prompts),
              QStringList{"The dictionary file " + f.loadedDic() +
                          " holds more than 1,000,000 entries and is taken to be damaged; it was "
                          "not loaded."});
    EXPECT_EQ(QFileInfo(f.loadedDic()).size(), qint64(DicTitleFileRec::kSize) * 1000001);
    EXPECT_EQ(f.dictionaries->counts().staticCount, 0);
}

// Random bytes and damaged copies of valid files, from a fixed seed so a failure repeats: every
// file loads, learning and both lookups go on.
TEST(Dictionaries, RandomAndMutatedFilesNeverStopTheDictionaries) {
    // Every draw comes from this one generator, so an added or removed pick changes the bytes of
    // all later rounds. The standard fixes the numbers of mt19937 but not those of
    // uniform_int_distribution, so a failing round repeats with the same standard library.
    std::mt19937 random(552);
    // Both bounds are included, which is why an index stops at size() - 1 while a length may reach
    // size(). The draw is an int because the distribution is not defined for char.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    QByteArray valid;
    for (const char16_t* title : {u"Sea wall at night", u"\u00C9t\u00E9 \u00E0 Nice", u"a_b-c"})
        valid += DicTitleFileRec{":", QString::fromUtf16(title), "4", "F"}.encode();
    for (int round = 0; round < 40; ++round) {
        QByteArray bytes = valid;
        // Even rounds are pure noise, from empty up to the length of the valid file. Odd rounds
        // keep the length and overwrite up to 20 bytes of valid records, so that damage lands
        // inside otherwise readable data.
        if (round % 2 == 0) {
            for (char& b : bytes)
                b = char(pick(0, 255));
            bytes.truncate(pick(0, int(bytes.size())));
        } else {
            for (int edits = pick(1, 20); edits > 0; --edits)
                bytes[pick(0, int(bytes.size()) - 1)] = char(pick(0, 255));
        }
        DictionaryFolders f;
        for (const QString& path :
             {f.loadedDic(), f.activeDic(), f.contextDic(), f.activeContextDic()})
            writeBytes(path, bytes);
        f.startAndOpenSession();
        f.dictionaries->LearnConfirmedText(QStringLiteral("Harbour lights"));
        EXPECT_TRUE(f.completions("ha").contains("Harbour lights")) << "round " << round;
        // The prefixes come from the loaded entries themselves, so the lookups meet the damaged
        // texts and not only the learned one.
        for (const DicTitleRec& entry : f.dictionaries->words(DicNumber::Static).entries())
            f.dictionaries->Vulmemo(entry.DicTitle.left(2), 500);
        f.dictionaries->FillPnlHist(QStringLiteral("e"), {}, 500);
    }
}
