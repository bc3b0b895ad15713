#include "core/dictionary/staticbuilder.h"
#include "core/platform/folderentries.h"
#include "core/startup/usersettings.h"
#include "dictionaryfiles.h"
#include "support/filesizelimit.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// A made picture file (empty) at the path, its folders made on the way.
void makePicture(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    writeBytes(path, {});
}

// A name made of letters only, so learning keeps it whole: 0 -> "pa", 27 -> "pbb".
QString letterName(int number) {
    // The letters are base 26 digits with the lowest first: 26 gives "pab" and 675 gives "pzz". No
    // two numbers share a name, so the number of names made is also the number of titles expected.
    QString name = QStringLiteral("p");
    do {
        name.append(QChar(u'a' + number % 26));
        number /= 26;
    } while (number > 0);
    return name;
}

QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

// The names of a folder in the order the file system lists them.
QStringList listed(const QString& folder) {
    QStringList names;
    QString error;
    ReadFolderEntries(
        folder,
        [&](const FolderEntry& entry) {
            names.append(entry.name);
            return true;
        },
        error);
    return names;
}

QStringList messageHeaders(const FakePrompts& prompts) {
    QStringList headers;
    for (const MessageWindowText& message : prompts.messageWindows())
        headers.append(message.header);
    return headers;
}

// The dictionaries loaded with the main window shown, user settings in the data folder and a
// folder tree to build from.
struct BuildFixture {
    BuildFixture() {
        f.startAndOpenSession();
        settings.record().staticDicMaximum = 100000;
        settings.record().clipboardLineLength = 30;
        settings.record().showMessage = QList<bool>(SharedUserSettings::kMessages, true);
    }

    QString picture(const QString& relative) {
        const QString path = tree.filePath(relative);
        makePicture(path);
        return path;
    }

    // Members are made in this order and the later ones need the earlier: settings takes its paths
    // from f.data, and builder takes the dictionaries and prompts of f as well as settings. Moving
    // builder up would hand it members that do not exist yet.
    DictionaryFolders f;
    QTemporaryDir tree;
    UserSettings settings{f.data.filePath("PSMSet.dat"), f.data.filePath("TessOverallSet.dat")};
    StaticBuilder builder{*f.dictionaries, settings, f.prompts};
};

} // namespace

TEST(StaticBuilder, FolderBuildLearnsPictureNamesOfTheTree) {
    struct Case {
        const char* name;
        DicMode mode;
        bool subfolders;
        QStringList stored;
        QStringList context;
    };
    // Beach_012.jpg and Beach_013.JPG both lose their number and extension and become the one
    // title Beach. Only Add keeps the hand-written Lighthouse keeper, and only a build with
    // subfolders reaches the pictures under sub.
    const Case cases[] = {
        {"add with subfolders",
         DicMode::Add,
         true,
         {"F:Beach", "F:Harbour wall", "F:Old_mill", "N:Lighthouse keeper"},
         {"Beach|beach", "Harbour wall|harbour wall", "Lighthouse keeper|lighthouse keeper",
          "Old_mill|old_mill"}},
        {"replace with subfolders",
         DicMode::Replace,
         true,
         {"F:Beach", "F:Harbour wall", "F:Old_mill"},
         {"Beach|beach", "Harbour wall|harbour wall", "Old_mill|old_mill"}},
        {"add without subfolders",
         DicMode::Add,
         false,
         {"F:Beach", "N:Lighthouse keeper"},
         {"Beach|beach", "Lighthouse keeper|lighthouse keeper"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildFixture b;
        writeWordFile(b.f.loadedDic(), {"Lighthouse keeper"});
        writeContextFile(b.f.contextDic(), {"Lighthouse keeper"});
        // The fixture has already opened a session, so it is opened again after the two files are
        // written, to have Lighthouse keeper loaded when the build starts.
        b.f.startAndOpenSession();
        b.picture("Beach_012.jpg");
        b.picture("Beach_013.JPG");
        writeBytes(b.tree.filePath("notes.txt"), {});
        b.picture("sub/Harbour wall.png");
        b.picture("sub/deeper/Old_mill_1.gif");
        b.picture("zelthumb/Thumbnail.jpg");

        EXPECT_EQ(b.builder.MakeDic(b.tree.path(), c.mode, c.subfolders), BuildEnd::Complete);
        EXPECT_EQ(sorted(storedTitles(b.f.loadedDic())), c.stored);
        EXPECT_EQ(sorted(storedContext(b.f.contextDic())), c.context);
        EXPECT_EQ(b.f.completions("lig").isEmpty(), c.mode == DicMode::Replace);
        EXPECT_EQ(b.f.completions("bea"), QStringList{"Beach"}) << "indexed after the build";
        // Completion also finds a word inside a title: "mil" matches through the second half of
        // Old_mill, which only the builds with subfolders learn.
        EXPECT_EQ(b.f.completions("mil").isEmpty(), !c.subfolders);
        EXPECT_TRUE(b.f.completions("thumb").isEmpty()) << "zelthumb is never read";
        EXPECT_EQ(b.builder.progress().folders, c.subfolders ? 3 : 1);
        // This counts pictures met, not titles stored: Beach counts twice, so with subfolders four
        // pictures give three F: titles, and without them two give one.
        EXPECT_EQ(b.builder.progress().titles, c.subfolders ? 4 : 2);
        EXPECT_TRUE(b.f.prompts.questions().isEmpty());
        EXPECT_EQ(b.f.prompts.statuses().last().text, QString()) << "the status is cleared";
    }
}

TEST(StaticBuilder, TheMaximumStopsTheWalkBeforeTheNextFolderAndKeepsWhatWasLearned) {
    struct Case {
        int maximum;
        BuildEnd end;
        bool secondFolderLearned;
    };
    for (const Case& c :
         {Case{1000, BuildEnd::Full, false}, Case{2000, BuildEnd::Complete, true}}) {
        SCOPED_TRACE(c.maximum);
        BuildFixture b;
        b.settings.record().staticDicMaximum = c.maximum;
        // Each of these names is one word, so folder a alone brings 1100 titles. With a maximum of
        // 1000 it is still read to its end, and the limit stops the walk before a/b; with 2000 the
        // walk goes on and 1101 titles are stored.
        for (int i = 0; i < 1100; ++i)
            b.picture("a/" + letterName(i) + ".jpg");
        b.picture("a/b/Second folder.jpg");

        EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Replace, true), c.end);
        EXPECT_EQ(messageHeaders(b.f.prompts).contains("Dictionary full!"), !c.secondFolderLearned);
        EXPECT_EQ(storedTitles(b.f.loadedDic()).size(), c.secondFolderLearned ? 1101 : 1100);
        EXPECT_EQ(b.f.completions("second").isEmpty(), !c.secondFolderLearned);
        // letterName(675) is "pzz"; the next name that starts with it would be number 1351, so
        // exactly one completion is due.
        EXPECT_EQ(b.f.completions("pzz"), QStringList{"pzz"}) << "the full folder stays learned";
        EXPECT_GT(b.f.prompts.yields(), 1) << "the window system is let through while walking";
    }
}

TEST(StaticBuilder, LinksAreFollowedButNoFolderIsReadTwice) {
    BuildFixture b;
    b.picture("sub/Sailing boat.jpg");
    b.picture("Harbour.jpg");
    // This link and the next lead to folders the walk also meets directly. The folder count of 2,
    // for the tree and sub, shows that a folder reached by several paths is read once.
    ASSERT_TRUE(QFile::link(b.tree.path(), b.tree.filePath("sub/back to the top")));
    ASSERT_TRUE(QFile::link(b.tree.filePath("sub"), b.tree.filePath("alias of sub")));
    ASSERT_TRUE(QFile::link(b.tree.filePath("nowhere"), b.tree.filePath("dangling.jpg")));

    EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Replace, true), BuildEnd::Complete);
    EXPECT_EQ(sorted(storedTitles(b.f.loadedDic())), (QStringList{"F:Harbour", "F:Sailing boat"}));
    EXPECT_EQ(b.builder.progress().folders, 2);
    EXPECT_TRUE(b.f.prompts.questions().isEmpty());
}

TEST(StaticBuilder, PhoneAndCameraFilesAreLearnedAsPictures) {
    BuildFixture b;
    for (const char* name :
         {"Harbour.HEIC", "Old mill.NEF", "Sunset walk.mp4", "Boat trip.MOV", "Lake.webp"})
        b.picture(QString::fromLatin1(name));
    writeBytes(b.tree.filePath("Voice note.wav"), {});
    writeBytes(b.tree.filePath("Edits.xmp"), {});

    EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Replace, false), BuildEnd::Complete);
    EXPECT_EQ(sorted(storedTitles(b.f.loadedDic())),
              (QStringList{"F:Boat trip", "F:Harbour", "F:Lake", "F:Old mill", "F:Sunset walk"}));
}

TEST(StaticBuilder, AFolderThatCannotBeReadIsNamedAndTheRestIsLearned) {
    BuildFixture b;
    b.picture("Kept picture.jpg");
    b.picture("gone/Lost picture.jpg");
    const QString gone = b.tree.filePath("gone");
    // The folder disappears after it was listed, before it is read.
    b.builder.onProgress([&](const BuildProgress& progress) {
        // The count is raised before the folder is read: 1 stands for the chosen folder and 2 for
        // gone, so removing it at this report makes its reading fail.
        if (progress.folders == 2)
            QDir(gone).removeRecursively();
    });

    EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Replace, true), BuildEnd::Complete);
    EXPECT_EQ(storedTitles(b.f.loadedDic()), QStringList{"F:Kept picture"});
    // A title of two words can be completed whole and by its word, so "kept" gives two completions
    // for one stored title.
    EXPECT_EQ(b.f.completions("kept"), (QStringList{"Kept", "Kept picture"}));
    ASSERT_EQ(b.f.prompts.questions().size(), 1);
    const QString message = b.f.prompts.questions().first().text;
    EXPECT_TRUE(message.startsWith("These folders could not be read")) << message.toStdString();
    EXPECT_TRUE(message.contains(gone + ": No such file or directory")) << message.toStdString();

    // A chosen folder that vanished before the build: the same message, nothing learned.
    b.f.prompts.clearRecord();
    // The record was cleared just before, so the one question counted below belongs to this build.
    EXPECT_EQ(b.builder.MakeDic(gone, DicMode::Add, true), BuildEnd::Complete);
    EXPECT_EQ(storedTitles(b.f.loadedDic()), QStringList{"F:Kept picture"});
    EXPECT_EQ(b.f.prompts.questions().size(), 1);
}

TEST(StaticBuilder, CancellingKeepsWhatWasLearnedAndIndexesIt) {
    BuildFixture b;
    for (int i = 0; i < 600; ++i)
        b.picture(letterName(i) + ".jpg");
    b.picture("later/Never read.jpg");
    b.builder.onProgress([&](const BuildProgress& progress) {
        // Unlike the maximum, a cancel takes effect inside a folder: the 600 pictures lie in the
        // same one, yet fewer than 600 are stored. The checks give a range, since the build stops
        // somewhere after the report that reached 300.
        if (progress.titles >= 300)
            b.builder.cancel();
    });

    EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Replace, true), BuildEnd::Cancelled);
    const int stored = int(storedTitles(b.f.loadedDic()).size());
    EXPECT_GE(stored, 300);
    EXPECT_LT(stored, 600);
    EXPECT_EQ(b.f.dictionaries->counts().staticCount, stored);
    EXPECT_TRUE(b.f.completions("never").isEmpty());
    EXPECT_FALSE(b.f.completions("p").isEmpty()) << "the learned part is indexed";
}

TEST(StaticBuilder, ClipboardLinesAreCleanedAndCutAtWordEnds) {
    struct Case {
        const char* name;
        QString line;
        QStringList stored;
    };
    // With a limit of 30 the first line is cut after "harbour", because its last blank within the
    // limit is the 28th character, and the rest is cut again the same way. The hard cut takes 30
    // letters and leaves "volcanoconiosis ends", which fits.
    const Case cases[] = {
        {"cut after a blank within 30 characters",
         "Sunset over the old harbour wall with fishing boats at anchor",
         {"C:Sunset over the old harbour", "C:wall with fishing boats at", "C:anchor"}},
        {"a word longer than the line is cut hard",
         "Pneumonoultramicroscopicsilicovolcanoconiosis ends",
         {"C:Pneumonoultramicroscopicsilico", "C:volcanoconiosis ends"}},
        {"an inner dot stays", "Mr. Smith went home", {"C:Mr. Smith went home"}},
        {"a closing dot is taken off once", "Back home.", {"C:Back home"}},
        {"signs and controls become blanks",
         QString::fromUtf8("Price: 5\u20ac \u201cquoted\u201d a/b?\tend\x01"),
         {"C:Price 5 quoted a b end"}},
        {"a blank line learns nothing", "   \t ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildFixture b;
        EXPECT_EQ(b.builder.buildFromText({c.line}, DicMode::Replace), BuildEnd::Complete);
        EXPECT_EQ(storedTitles(b.f.loadedDic()), c.stored);
    }
}

TEST(StaticBuilder, ALongLineOfWideCharactersIsCutToFitTheRecordAndNothingIsLost) {
    BuildFixture b;
    b.settings.record().clipboardLineLength = 100;
    const QString line = QString(100, QChar(0x6F22)); // three UTF-8 bytes each

    b.builder.buildFromText({line}, DicMode::Replace);
    const QStringList stored = storedTitles(b.f.loadedDic());
    // One more character in the first record would need 85 * 3 + 1 = 256 bytes. The remaining 16
    // characters go into the second.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].size() - 2, 84) << "84 characters and the dot fill 253 of 255 bytes";
    EXPECT_EQ(stored[0].mid(2) + stored[1].mid(2), line);
}

TEST(StaticBuilder, ReplacingFromTextEmptiesBothStaticFilesFirst) {
    BuildFixture b;
    writeWordFile(b.f.loadedDic(), {"Old title"});
    writeContextFile(b.f.contextDic(), {"Old title"});
    b.f.startAndOpenSession();
    ASSERT_FALSE(b.f.completions("old").isEmpty());

    b.builder.buildFromText({"New words", "New words"}, DicMode::Replace);
    EXPECT_EQ(storedTitles(b.f.loadedDic()), QStringList{"C:New words"});
    EXPECT_EQ(storedContext(b.f.contextDic()), QStringList{"New words|new words"});
    EXPECT_TRUE(b.f.completions("old").isEmpty());
    EXPECT_EQ(b.f.completions("new w"), QStringList{"New words"});
    // One stored title makes three entries: the whole title, "New" and "words". The repeated line
    // adds none.
    EXPECT_EQ(b.f.dictionaries->counts().staticCount, 3);

    b.builder.buildFromText({"More words"}, DicMode::Add);
    EXPECT_EQ(storedTitles(b.f.loadedDic()), (QStringList{"C:New words", "C:More words"}));
    EXPECT_FALSE(b.f.completions("new").isEmpty());
}

TEST(StaticBuilder, APasteOfMegabytesIsLearnedPartByPartWithTheWindowLetThrough) {
    BuildFixture b;
    QString paste;
    // The names differ, so no two parts cut from the paste are equal. 1500 parts of at most 100
    // characters use no more than 150000 of the 3000000, so the cancel comes long before the end.
    for (int i = 0; paste.size() < 3'000'000; ++i)
        paste += letterName(i) + u' ';
    b.settings.record().clipboardLineLength = 100;
    int reports = 0;
    b.builder.onProgress([&](const BuildProgress&) {
        if (++reports == 3)
            b.builder.cancel();
    });

    EXPECT_EQ(b.builder.buildFromText({paste}, DicMode::Replace), BuildEnd::Cancelled);
    EXPECT_EQ(b.builder.progress().titles, 1500) << "three reports of 500 parts";
    EXPECT_EQ(storedTitles(b.f.loadedDic()).size(), 1500);
    EXPECT_TRUE(storedTitles(b.f.loadedDic()).first().startsWith("C:pa pb pc"));
    EXPECT_EQ(b.f.prompts.yields(), 3) << "one every 500 parts";
}

TEST(StaticBuilder, TitlesLearnedAfterTheContextFileVanishedMidBuildStillReachIt) {
    BuildFixture b;
    for (int i = 0; i < 400; ++i)
        b.picture(QString("%1/%2.jpg").arg(i / 100).arg(letterName(i)));
    bool removed = false;
    b.builder.onProgress([&](const BuildProgress& progress) {
        // The flag makes the removal happen once; a second one would also delete the file that the
        // builder has made anew.
        if (progress.titles >= 100 && !removed)
            removed = QFile::remove(b.f.contextDic());
    });

    EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Replace, true), BuildEnd::Complete);
    ASSERT_TRUE(removed);
    const QStringList context = storedContext(b.f.contextDic());
    // The 400 include the titles learned before the file was removed, so it has to be written out
    // again in full and not just continued.
    EXPECT_EQ(context.size(), 400);
    EXPECT_EQ(storedTitles(b.f.loadedDic()).size(), 400);

    // A second build adds only the new title: known ones are not written twice.
    b.picture("0/qnew.jpg");
    EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Add, true), BuildEnd::Complete);
    EXPECT_EQ(storedContext(b.f.contextDic()).size(), 401);
}

TEST(StaticBuilder, NumberedSeriesAreLearnedInARowWhateverOrderTheFolderKeepsThemIn) {
    BuildFixture b;
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QString("Beach_%1.jpg").arg(i, 3, 10, QChar(u'0'))
              << QString("Zebra_%1.jpg").arg(i, 3, 10, QChar(u'0'));
    std::shuffle(names.begin(), names.end(), std::mt19937(20));
    for (const QString& name : names)
        b.picture(name);
    b.picture("Zoo/Yak.jpg");
    b.picture("Arc/Ant.jpg");
    ASSERT_NE(listed(b.tree.path()), sorted(listed(b.tree.path())))
        << "this file system lists the folder sorted, which cannot show the fault";

    EXPECT_EQ(b.builder.MakeDic(b.tree.path(), DicMode::Replace, true), BuildEnd::Complete);
    EXPECT_EQ(storedTitles(b.f.loadedDic()), (QStringList{"F:Beach", "F:Zebra", "F:Ant", "F:Yak"}))
        << "each series in a row; the subfolders after their folder, by name";
    EXPECT_EQ(storedContext(b.f.contextDic()).size(), 4);
}

TEST(StaticBuilder, ABuildThatCannotWriteLeavesBothOldFilesAndTheOldEntriesAndClearsTheStatus) {
    const QString keptOld = "\r\nThe static dictionaries were left as they were before the build.";
    struct Case {
        const char* name;
        DicMode mode;
        // The file made read-only; without one, the build writes more than a file may hold.
        QString (DictionaryFolders::*readOnly)() const;
    };
    const Case cases[] = {
        {"word file read-only, replacing", DicMode::Replace, &DictionaryFolders::loadedDic},
        {"context file read-only, replacing", DicMode::Replace, &DictionaryFolders::contextDic},
        {"word file read-only, adding", DicMode::Add, &DictionaryFolders::loadedDic},
        {"the disk fills up while building", DicMode::Replace, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildFixture b;
        writeWordFile(b.f.loadedDic(), {"Old title"});
        writeContextFile(b.f.contextDic(), {"Old title"});
        b.f.startAndOpenSession();
        b.picture("Beach_001.jpg");
        const QByteArray words = readBytes(b.f.loadedDic());
        const QByteArray context = readBytes(b.f.contextDic());
        QString path = b.f.loadedDic();
        QString reason = "File too large"; // as a full disk refuses, without root
        if (c.readOnly) {
            path = (b.f.*c.readOnly)();
            makeReadOnly(path);
            reason = "it is set to read-only";
        } else {
            for (int i = 0; i < 300; ++i)
                b.picture(letterName(i) + ".jpg");
        }

        BuildEnd end;
        {
            const FileSizeLimit limit(64 * 1024);
            end = b.builder.MakeDic(b.tree.path(), c.mode, true);
        }
        EXPECT_EQ(end, BuildEnd::Failed);
        EXPECT_EQ(readBytes(b.f.loadedDic()), words);
        EXPECT_EQ(readBytes(b.f.contextDic()), context);
        EXPECT_EQ(QDir(b.f.data.path()).entryList(QDir::Files),
                  (QStringList{"ContextDic.dat", "LoadedDic.dat"}))
            << "nothing is left beside them";
        ASSERT_FALSE(b.f.prompts.statuses().isEmpty());
        EXPECT_EQ(b.f.prompts.statuses().last().text, QString()) << "the status is cleared";
        EXPECT_EQ(b.f.prompts.statuses().last().panel, 0);
        EXPECT_EQ(b.f.prompts.takeAsked(),
                  QStringList{"The dictionary file " + path + " could not be written: " + reason +
                              keptOld});
        EXPECT_EQ(b.f.completions("old"), (QStringList{"Old", "Old title"}));
        EXPECT_TRUE(b.f.completions("bea").isEmpty());
        EXPECT_EQ(b.f.dictionaries->context(DicNumber::Static).count(), 1);
    }
}
