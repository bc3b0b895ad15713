#include "core/storage/newfolderdescriptions.h"
#include "support/newfolders.h"
#include "support/qstringprinter.h"
#include "support/recordbytes.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::newFolder;
using test::pstr;

TEST(PicNewFolderRec, FieldsLieAtTheirOffsetsAndCutBetweenCharacters) {
    const QByteArray bytes =
        PicNewFolderRec{.NFKey = "/pics/2007-08-31 friday", .NFDescription = "Party"}.encode();
    ASSERT_EQ(bytes.size(), 512);
    // Each field takes 256 bytes, a length byte followed by up to 255 bytes of text, which puts
    // the description at offset 256. All other bytes have to be zero.
    test::expectOnlyBytes(bytes, {{0, pstr("/pics/2007-08-31 friday")}, {256, pstr("Party")}});

    // 254 plain letters leave one byte, too few for the two of "é".
    const QString long_ = QString(254, u'a') + u'é';
    const PicNewFolderRec cut =
        PicNewFolderRec::decode(PicNewFolderRec{.NFKey = long_, .NFDescription = long_}.encode());
    EXPECT_EQ(cut.NFKey, QString(254, u'a'));
    EXPECT_EQ(cut.NFDescription, QString(254, u'a'));

    QByteArray handMade(512, '\0');
    // The literals are split because a hex escape takes in as many hex digits as follow: "\x03abc"
    // would be read as one escape. The same goes for the 'f' after "\x04" below.
    handMade.replace(0, 4,
                     "\x03"
                     "abc");
    handMade.replace(256, 5,
                     "\x04"
                     "f\xeate"); // written in Windows-1252 by an older build
    // The byte 0xEA followed by 't' is not valid UTF-8, so decoding falls back to Windows-1252,
    // where it is 'ê'.
    EXPECT_EQ(PicNewFolderRec::decode(handMade),
              (PicNewFolderRec{.NFKey = "abc", .NFDescription = QString::fromUtf8("fête")}));
}

TEST(NewFolderStore, FindsTheFirstMatchingKeyOrAppendsOverADamagedTail) {
    QTemporaryDir dir;
    const QString path = dir.filePath("PicNewFolder.dat");
    const QByteArray first =
        PicNewFolderRec{.NFKey = "/m/2024-03-15", .NFDescription = "Zoo"}.encode();
    const QByteArray second =
        PicNewFolderRec{.NFKey = "/m/2024-03-15", .NFDescription = "Late"}.encode();
    // Two whole records share one key, and 100 stray bytes follow that are too short for a third.
    test::writeBytes(path, first + second + QByteArray(100, 'x'));

    NewFolderStore store(path);
    ASSERT_TRUE(store.read());
    EXPECT_EQ(store.recordFor("/M/2024-03-15"), 0) << "keys are compared in lower case";
    // An unknown key gets the index after the last whole record, here 2, whose place starts at
    // byte 1024. The partial tail is not counted.
    EXPECT_EQ(store.recordFor("/m/2024-03-16"), 2);
    // This call passes no key, yet the record written holds the one last looked up. So recordFor
    // has to come before describe for a new folder.
    ASSERT_TRUE(store.describe(2, "Beach"));

    const QByteArray bytes = test::readBytes(path);
    ASSERT_EQ(bytes.size(), 3 * 512) << "the partial record is written over";
    EXPECT_EQ(PicNewFolderRec::decode(bytes.mid(1024)),
              (PicNewFolderRec{.NFKey = "/m/2024-03-16", .NFDescription = "Beach"}));
}

TEST(FolderSuggestion, CountsWordsByTheirFiltersAndSpellsThemAsMostWritten) {
    struct Case {
        QStringList lines;
        SuggestionFilter filter;
        QString top;
    };
    // The flag drops digits and the number is the least length, measured after that: "Zoos2"
    // becomes "Zoos", which passes 4 but not 5, while with digits kept it has 5. Spellings are
    // counted together regardless of case. In the Anna line bob has 3, Paris 2 and the others 1
    // each, and the list ends after five words, so emu and fox fall out. Where two spellings are
    // equally frequent, as with paris and Paris, the capital wins.
    const Case cases[] = {
        {{"beach Beach. beach", "beach, Zoo"}, {true, 4}, "beach"},
        {{"Zoos2 zoo"}, {true, 4}, "Zoos"},
        {{"Zoos2 zoo"}, {true, 5}, ""},
        {{"Zoos2 zoo"}, {false, 5}, "Zoos2"},
        {{"Hotel: 12 (2024)"}, {true, 1}, "Hotel"},
        {{"Anna paris Paris bob Bob bob cat dog emu fox"}, {true, 3}, "bob, Paris, Anna, cat, dog"},
        {{"été Été été"}, {true, 3}, "été"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopWords(c.lines, c.filter), c.top) << c.lines.join('|').toStdString();

    // Unlike words, affixes that differ in case stay apart: Bob counts 2, while Anna and anna
    // count 1 each. Empty ones are skipped.
    EXPECT_EQ(TopAffixes({"Anna", "", "Bob", "Bob", "anna"}), (QStringList{"Bob", "Anna", "anna"}));
    // Affixes are joined by a bare comma, and the words are added as they are, with their own ", "
    // between them.
    EXPECT_EQ(FolderSuggestion({"Trip", "Bob"}, "beach, Party"), "Trip,Bob,beach, Party");
    EXPECT_EQ(FolderSuggestion({}, "beach"), "beach");
    EXPECT_EQ(FolderSuggestion({"Trip"}, ""), "Trip");
}

namespace {

NewFolderPicture picture(const QString& folder, const QString& name, const QString& freeText = {},
                         const QString& prefix = {}, const QString& suffix = {}) {
    // The folder is handed over in lower case, although the folder list keeps the path as written.
    // A picture has to find its folder in spite of that difference.
    return {folder.toLower(), name, freeText, prefix, suffix};
}

// Three new folders made in this order: a date folder of a subject, and two of another parent,
// sorted by name and then parent. The first gets two pictures with free text, the third one with
// a picture prefix only, the second one without anything to suggest.
struct DescribeFixture {
    DescribeFixture() {
        const QStringList paths = {main.filePath("b/2024-03-15"), main.filePath("a/2024-03-15"),
                                   main.filePath("a/2024-03-02")};
        for (const QString& path : paths)
            in.folders.append(newFolder(path));
        in.folders[0].ExSubject = "Tom & Jerry";
        in.pictures = {
            picture(paths[0], "p1.jpg", "Beach party"),
            picture(paths[2], "p2.jpg", "", "Anna"),
            picture(paths[1], "p3.jpg"),
            picture(paths[0], "p4.jpg", "beach walk", "", "Trip"),
        };
        in.storePath = main.filePath("PicNewFolder.dat");
    }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value and do not compile in a
    // function that returns one. A failed load is therefore reported, and the test goes on with
    // the model.
    NewFolderDescriptions loaded() const {
        NewFolderDescriptions model(in);
        EXPECT_TRUE(model.load()) << model.message().toStdString();
        return model;
    }

    // The record file lies in this folder, so it lasts as long as the fixture, and a second model
    // loaded from the same fixture finds what the first one stored.
    QTemporaryDir main;
    NewFolderDescriptionInputs in;
};

} // namespace

TEST(NewFolderDescriptions, TheGridListsEachFolderWithItsPicturesAndSuggestion) {
    DescribeFixture f;
    f.in.sessionAffixes = {"Holiday"};
    const NewFolderDescriptions model = f.loaded();

    ASSERT_EQ(model.rows().size(), 3);
    EXPECT_EQ(model.heading(), "List of 3 new folders to be created");
    EXPECT_EQ(model.rows()[0].folder, 2);
    EXPECT_EQ(model.rows()[1].folder, 1);
    EXPECT_EQ(model.rows()[2].folder, 0);
    EXPECT_EQ(model.rows()[2].parentPath, f.main.filePath("b"));
    EXPECT_EQ(model.panelText(2), "# 3 - New folder: 2024-03-15 (for Subject 'Tom & Jerry')");

    const FolderPictures pictures = model.picturesOf(2);
    EXPECT_EQ(pictures.names, (QStringList{"p1.jpg", "p4.jpg"}));
    EXPECT_EQ(pictures.freeTexts, (QStringList{"Beach party", "beach walk"}));
    EXPECT_EQ(pictures.lines, (QList<int>{0, 1}));
    EXPECT_EQ(model.picturesOf(0).lines, QList<int>{-1});
    EXPECT_EQ(model.infoHeading(2), "Information on the 2 pictures destined for this new folder");
    EXPECT_EQ(model.infoHeading(0), "Information on the only picture destined for this new folder");

    EXPECT_EQ(model.suggestion(2), "Holiday,Trip,Beach, party, walk");
    EXPECT_EQ(model.suggestion(0), "Holiday,Anna");

    // Every folder has a record in the file, in grid order.
    EXPECT_EQ(test::readBytes(f.in.storePath).size(), 3 * 512);
    EXPECT_EQ(model.rows()[2].record, 2);
}

TEST(NewFolderDescriptions, ConfirmedDescriptionsAreOfferedAgainAndNameTheFolders) {
    DescribeFixture f;
    {
        // The inner block ends the first model before the second is loaded. As loading does not
        // change the inputs, "Beach" can reach the second model only through the file.
        NewFolderDescriptions first = f.loaded();
        ASSERT_TRUE(first.confirm(2, "Beach  "));
        EXPECT_EQ(first.rows()[2].description, "Beach");
        EXPECT_EQ(first.unfinishedQuestion(),
                  "There are still 2 folders without a description.\r\nAre you sure to want to "
                  "continue the renaming process without supplying descriptions for all folders "
                  "to be created?");
    }
    NewFolderDescriptions second = f.loaded();
    EXPECT_EQ(second.rows()[2].description, "Beach");
    ASSERT_TRUE(second.confirm(0, "Anna"));
    EXPECT_EQ(second.unfinishedQuestion(),
              "There is still 1 folder without a description.\r\nAre you sure to want to continue "
              "the renaming process without supplying descriptions for all folders to be "
              "created?");
    ASSERT_TRUE(second.confirm(1, "Home"));
    // An empty question means that all folders have a description and nothing needs to be
    // confirmed.
    EXPECT_EQ(second.unfinishedQuestion(), "");
    // The pairs come in grid order, each with the folder's index in the inputs and its path
    // extended by a space and the description.
    EXPECT_EQ(second.described(),
              (QList<DescribedFolder>{{2, f.main.filePath("a/2024-03-02 Anna")},
                                      {1, f.main.filePath("a/2024-03-15 Home")},
                                      {0, f.main.filePath("b/2024-03-15 Beach")}}));
    EXPECT_EQ(test::readBytes(f.in.storePath).size(), 3 * 512) << "records are found, not added";
}

TEST(NewFolderDescriptions, DescriptionsThatCannotBePartOfAFolderNameAreRefused) {
    DescribeFixture f;
    NewFolderDescriptions model = f.loaded();
    const QString start = "The description can not be added to the folder '" +
                          f.main.filePath("a/2024-03-02") + "': ";
    // The date name takes 10 bytes and the space 1, so 245 letters make 256 in total, one too
    // many. 123 times 'é' is 246 bytes and makes 257, although it is only 134 characters.
    const std::pair<QString, QString> cases[] = {
        {"Trip/Day", start + "a folder name can not hold '/' or '\\'."},
        {"Trip\\Day", start + "a folder name can not hold '/' or '\\'."},
        {QString(245, u'x'),
         start + "the folder name would be longer than the 255 bytes its file system allows."},
        {QString(123, u'é'),
         start + "the folder name would be longer than the 255 bytes its file system allows."},
    };
    for (const auto& [description, message] : cases) {
        EXPECT_FALSE(model.confirm(0, description));
        EXPECT_EQ(model.message(), message);
    }
    EXPECT_TRUE(model.confirm(0, QString(244, u'x'))) << "10 + 1 + 244 bytes fit";
    EXPECT_EQ(model.rows()[1].description, "");
}

// A description is part of a folder's path: one in the file that could never have been
// confirmed is damaged and not taken, so the folder is described anew.
TEST(NewFolderDescriptions, AStoredDescriptionThatCouldNotBeConfirmedIsNotTaken) {
    DescribeFixture f;
    {
        NewFolderStore store(f.in.storePath);
        ASSERT_TRUE(store.readOrCreate());
        for (const char* description : {"/../../../escape", "Day\\..", "Home"}) {
            const std::optional<int> record = store.recordFor(f.in.folders[store.count()].ExFolder);
            ASSERT_TRUE(record.has_value());
            ASSERT_TRUE(store.describe(*record, QString::fromUtf8(description)));
        }
    }

    const NewFolderDescriptions model = f.loaded();

    EXPECT_EQ(model.rows()[2].description, "") << "b/2024-03-15";
    EXPECT_EQ(model.rows()[1].description, "") << "a/2024-03-15";
    EXPECT_EQ(model.rows()[0].description, "Home");
    EXPECT_EQ(model.described(),
              (QList<DescribedFolder>{{2, f.main.filePath("a/2024-03-02 Home")}}));
}

TEST(NewFolderDescriptions, AllAtOnceReportsTheFoldersWithoutSuggestion) {
    const QString reasons =
        "  1 - No free text elements, nor a prefix and/or suffix were supplied.\r\n"
        "  2 - The value of the minimum length of words to be selected is set too high.";
    const QString failed = "For 1 folder(s) no description could be generated for one of the "
                           "following reasons: \r\n\r\n" +
                           reasons;
    struct Case {
        const char* name;
        QString given; // the description of the folder without suggestion
        bool overwrite;
        QString report;
    };
    // Row 1 is the folder with nothing to suggest. Empty, it is tried and counted as failed. With
    // "Home" it is tried only under overwrite, where the failure is reported in other words and
    // "Home" stays; without overwrite it is passed over and the report is empty.
    const Case cases[] = {
        {"only empty rows", "", false, failed},
        {"overwrite", "Home", true,
         "1 folder(s) already had a description but no description could be generated for\r\n"
         "for one of the following reasons:\r\n\r\n" +
             reasons + "\r\nThose existing descriptions have not been overwritten."},
        {"nothing eligible", "Home", false, ""},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, since descriptions are stored in its file and would
        // otherwise be loaded by the next case.
        DescribeFixture f;
        NewFolderDescriptions model = f.loaded();
        if (!c.given.isEmpty()) {
            ASSERT_TRUE(model.confirm(1, c.given));
        }
        const AllFoldersResult result = model.describeAll(c.overwrite);
        EXPECT_TRUE(result.ok) << c.name;
        EXPECT_EQ(result.report, c.report) << c.name;
        EXPECT_EQ(model.rows()[1].description, c.given) << c.name;
        EXPECT_EQ(model.rows()[0].description, "Anna") << c.name;
        // No session affix is set here, so the text starts with the suffix of the folder's own
        // picture.
        EXPECT_EQ(model.rows()[2].description, "Trip,Beach, party, walk") << c.name;
        EXPECT_EQ(result.lastRow, 2) << c.name;
    }

    DescribeFixture f;
    NewFolderDescriptions model = f.loaded();
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(model.confirm(row, "Set"));
    const AllFoldersResult none = model.describeAll(false);
    EXPECT_EQ(none.report,
              "All folders already have a description, check 'Overwrite' when desired");
    // -1 tells that no row was eligible; in the cases above it was 2, the last row given a
    // description.
    EXPECT_EQ(none.lastRow, -1);
}

TEST(NewFolderDescriptions, BothKindsOfFailureAreReportedTogether) {
    DescribeFixture f;
    const QString path = f.main.filePath("c/2024-03-20");
    // Its name sorts after the others, so it becomes row 3 and the rows of the fixture keep their
    // numbers. It has no description and nothing to suggest, which gives the first kind of
    // failure; "Home" in row 1 gives the second.
    f.in.folders.append(newFolder(path));
    f.in.pictures.append(picture(path, "p5.jpg"));
    NewFolderDescriptions model = f.loaded();
    ASSERT_TRUE(model.confirm(1, "Home")); // a/2024-03-15, nothing to suggest

    EXPECT_EQ(model.describeAll(true).report,
              "For 1 folder(s) no description could be generated for one of the following "
              "reasons: \r\n\r\n"
              "  1 - No free text elements, nor a prefix and/or suffix were supplied.\r\n"
              "  2 - The value of the minimum length of words to be selected is set too high."
              "\r\n\r\n1 folder(s) already had a description but no description could be "
              "generated for\r\nfor one of reasons as mentioned above. Those existing "
              "descriptions have not been overwritten.");
}

TEST(NewFolderDescriptions, AFileThatCannotBeMadeStopsLoading) {
    DescribeFixture f;
    // The folder "gone" is never made, and loading does not create it, so the record file can not
    // be made either.
    f.in.storePath = f.main.filePath("gone/PicNewFolder.dat");
    NewFolderDescriptions model(f.in);
    EXPECT_FALSE(model.load());
    EXPECT_FALSE(model.message().isEmpty());
}
