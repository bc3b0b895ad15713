#include "core/platform/filefacts.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessiontitlefile.h"
#include "core/startup/titlefilemessages.h"
#include "core/subjects/subjectstore.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace tessaro {

// GoogleTest finds this printer by argument-dependent lookup, so it must stand in the namespace of
// PictureRow. Without it a failed comparison would show raw bytes.
void PrintTo(const PictureRow& row, std::ostream* os) {
    *os << '{' << selectionMarkText(row.selection).toStdString() << '|'
        << row.currentName.toStdString() << '|' << row.subject.toStdString() << '|'
        << row.freeText.toStdString() << '|' << row.prefix.toStdString() << '|'
        << row.suffix.toStdString() << '|' << row.errorCode << '|' << row.subjectNumber << '|'
        << row.markedForDeletion << '}';
}

} // namespace tessaro

namespace {

const QString kLostSubjects = QStringLiteral(
    "Some or all assigned subjects got lost!\r\nThis probably happened because the Subject file "
    "in the folder Tessaro is installed in was deleted (Uninstall?).\r\nAt the same time, the "
    "current session that was resumed, had pictures in it that were assigned a subject\r\nYou "
    "will have to add the missing subjects and re-assign those subjects.");

// The row of a picture the session does not know yet.
PictureRow fresh(const QString& name) {
    // Everything but the name keeps its default, so a comparison with this row also shows that
    // nothing was taken over from a stored record.
    PictureRow row;
    row.currentName = name;
    return row;
}

// The file keeps marks as text: ">>i" for a selected row, ">>" for a passed one and ">" for a
// failed one. Error code and version are those a rewrite produces, so records made here can be
// compared with the rewritten ones directly.
SGTitleRec stored(const QString& name, const QString& freeText = {}) {
    SGTitleRec rec;
    rec.STSelect = QStringLiteral(">>i");
    rec.STOld = name;
    rec.STNew = freeText;
    rec.STError = QStringLiteral("0");
    rec.STVersion = QStringLiteral("4.0.0.0");
    return rec;
}

class SessionTitleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("pictures"));
        ASSERT_TRUE(subjects.InitFSubjects());
        // The subjects get the numbers 0 to 9, which makes 10 the first number without a subject.
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(subjects.AddOrActivateSubject(QStringLiteral("Subject %1").arg(i), -1), i);
    }

    void touch(const QStringList& names) {
        for (const QString& name : names)
            test::writeBytes(picture(name), {});
    }
    QString picture(const QString& name) const { return folder.filePath(name); }

    // A session whose title file holds the given records.
    void store(const QList<SGTitleRec>& records, const QByteArray& tail = {}) {
        // The tail follows the last whole record and lets a test leave a cut-off one. Setting the
        // resumed mark belongs to storing: it makes the next fill take the records over.
        QByteArray bytes;
        for (const SGTitleRec& rec : records)
            bytes += rec.encode();
        test::writeBytes(titleFile.path(), bytes + tail);
        list.setResumed(true);
    }

    QList<SGTitleRec> records() const {
        const QByteArray bytes = test::readBytes(titleFile.path());
        EXPECT_EQ(bytes.size() % SGTitleRec::kSize, 0);
        QList<SGTitleRec> result;
        for (qsizetype at = 0; at + SGTitleRec::kSize <= bytes.size(); at += SGTitleRec::kSize)
            result.append(SGTitleRec::decode(bytes.mid(at, SGTitleRec::kSize)));
        return result;
    }

    QStringList names() const {
        QStringList result;
        for (const PictureRow& row : list.rows())
            result.append(row.currentName);
        return result;
    }

    // The order of these members matters: folder and subjects are built from dir, and titleFile is
    // built from the list, the subjects and the prompts, which must exist before it.
    QTemporaryDir dir;
    QDir folder{dir.filePath("pictures")};
    SubjectStore subjects{dir.filePath("Subjects.dat")};
    test::FakePrompts prompts;
    PictureList list;
    SessionTitleFile titleFile{folder.path(), list, subjects, prompts};
};

} // namespace

TEST_F(SessionTitleFileTest, NewSessionListsThePicturesAndWritesOneRecordEach) {
    touch({"b.JPG", "A.jpg", "c.png", "notes.txt"});
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    ASSERT_TRUE(titleFile.FillSGTitle(true));

    // The order ignores case, since a plain comparison of characters would also put A before b but
    // only by accident of the capitals; notes.txt is no picture and gets no row.
    EXPECT_EQ(names(), QStringList({"A.jpg", "b.JPG", "c.png"}));
    EXPECT_EQ(list.row(1), fresh("b.JPG"));
    EXPECT_EQ(list.missingCount(), 0);
    EXPECT_EQ(list.editMode(), EditMode::None);
    const QList<SGTitleRec> written = records();
    ASSERT_EQ(written.size(), 3);
    SGTitleRec expected;
    expected.STOld = QStringLiteral("b.JPG");
    expected.STError = QStringLiteral("0");
    expected.STVersion = QStringLiteral("4.0.0.0");
    EXPECT_EQ(written[1], expected);
    // One yield per row at least: the window keeps painting.
    EXPECT_GE(prompts.yields(), 3);

    // The list is not marked as resumed, so there is nothing to report.
    ShowResumeMessage(list, prompts);
    EXPECT_TRUE(prompts.statuses().isEmpty());
    EXPECT_EQ(prompts.errorSounds(), 0);
}

TEST_F(SessionTitleFileTest, ResumeTakesOverEveryStoredColumn) {
    touch({"a.jpg", "b.jpg", "c.jpg", "new.jpg"});
    SGTitleRec a = stored("a.jpg", "Sunset");
    a.STSelect = QStringLiteral(">");
    a.STError = QStringLiteral("6");
    a.STPrefix = QStringLiteral("Pre");
    a.STSuffix = QStringLiteral("Suf");
    a.STSubjIndex = 4;
    SGTitleRec b = stored("b.jpg", "[Marked for deletion]");
    b.STMarkDelete = true;
    SGTitleRec c = stored("c.jpg");
    c.STSelect = QStringLiteral(">>");
    // The records are stored in reverse, so each row can find its own only by name and not by
    // position.
    store({c, b, a});

    ASSERT_TRUE(titleFile.FillSGTitle(true));

    ASSERT_EQ(list.count(), 4);
    PictureRow rowA = fresh("a.jpg");
    rowA.selection = SelectionMark::Failed;
    // The record holds the number 4 alone; the text comes from the subject store.
    rowA.subject = QStringLiteral("Subject 4");
    rowA.freeText = QStringLiteral("Sunset");
    rowA.prefix = QStringLiteral("Pre");
    rowA.suffix = QStringLiteral("Suf");
    rowA.errorCode = 6;
    rowA.subjectNumber = 4;
    EXPECT_EQ(list.row(0), rowA);
    PictureRow rowB = fresh("b.jpg");
    rowB.selection = SelectionMark::Selected;
    rowB.freeText = QStringLiteral("[Marked for deletion]");
    rowB.markedForDeletion = true;
    EXPECT_EQ(list.row(1), rowB);
    EXPECT_EQ(list.row(2).selection, SelectionMark::Passed);
    EXPECT_EQ(list.row(3), fresh("new.jpg"));
    // The failed row a counts as selected along with b, while the passed row c does not.
    EXPECT_EQ(list.selectedCount(), 2);
    EXPECT_TRUE(list.errorRows());
    EXPECT_FALSE(list.lostSubjects());
    EXPECT_TRUE(prompts.questions().isEmpty());

    // The rewrite follows the list order and keeps every value.
    const QList<SGTitleRec> written = records();
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(written[0], a);
    EXPECT_EQ(written[1], b);
    EXPECT_EQ(written[2], c);
}

TEST_F(SessionTitleFileTest, OnlyTheLastStoredStage2RowDecidesTheEditRow) {
    touch({"a.jpg", "b.jpg", "c.jpg"});
    SGTitleRec a = stored("a.jpg");
    a.STStage2 = true;
    a.STEditAll = false;
    SGTitleRec b = stored("b.jpg");
    b.STStage2 = true;
    b.STEditAll = true;
    SGTitleRec c = stored("c.jpg");
    c.STEditAll = true;
    // Two rows carry STStage2 and the later one, b, wins. Row c has STEditAll without STStage2,
    // and that has no effect.
    store({a, b, c});

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.editRow(), 1);
    EXPECT_EQ(list.editMode(), EditMode::All);
    const QList<SGTitleRec> written = records();
    ASSERT_EQ(written.size(), 3);
    // The rewrite leaves STStage2 on the winning row alone and clears STEditAll everywhere, also
    // on b, although the list itself is in mode All.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(written[i].STStage2, i == 1) << i;
        EXPECT_FALSE(written[i].STEditAll) << i;
    }

    // A refill re-derives the edit row from the file; it keeps Single for a single edit.
    ASSERT_TRUE(titleFile.UpdateFSGTitleRec(2, RowWrite::EditingOne));
    ASSERT_TRUE(titleFile.FillSGTitle(false));
    EXPECT_EQ(list.editRow(), 2);
    EXPECT_EQ(list.editMode(), EditMode::Single);
}

TEST_F(SessionTitleFileTest, ResumeMessageCountsTheMissingPictures) {
    struct Case {
        QStringList deleted;
        bool checkMissing;
        QString status;
        StatusColour colour;
        int sounds;
    };
    const Case cases[] = {
        {{"b.jpg"},
         true,
         "1 picture name present at the previous session, no longer exists in this folder",
         StatusColour::Red,
         1},
        {{"b.jpg", "c.jpg"},
         true,
         "2 picture names present at the previous session, no longer exist in this folder",
         StatusColour::Red,
         1},
        {{}, true, "Previously closed session has been resumed", StatusColour::Black, 0},
        {{"b.jpg"}, false, "Previously closed session has been resumed", StatusColour::Black, 0},
    };
    // Each round creates the pictures and the records anew, because the round before may have
    // removed some. In the last case b.jpg is gone and loses its row as usual, but without
    // checkMissing the loss is not reported.
    for (const Case& c : cases) {
        touch({"a.jpg", "b.jpg", "c.jpg"});
        store({stored("a.jpg"), stored("b.jpg"), stored("c.jpg")});
        for (const QString& name : c.deleted)
            ASSERT_TRUE(QFile::remove(picture(name)));
        prompts.clearRecord();

        ASSERT_TRUE(titleFile.FillSGTitle(c.checkMissing));
        EXPECT_EQ(list.count(), 3 - c.deleted.size());
        EXPECT_EQ(records().size(), list.count());
        ShowResumeMessage(list, prompts);
        ASSERT_EQ(prompts.statuses().size(), 1);
        EXPECT_EQ(prompts.statuses()[0].text, c.status);
        EXPECT_EQ(prompts.statuses()[0].panel, 0);
        EXPECT_EQ(prompts.statuses()[0].colour, c.colour);
        EXPECT_EQ(prompts.errorSounds(), c.sounds);
    }
}

TEST_F(SessionTitleFileTest, LostSubjectsBecomeNoSubjectWithOneMessage) {
    touch({"a.jpg", "b.jpg", "c.jpg"});
    SGTitleRec a = stored("a.jpg");
    // 12 and 10 lie beyond the last subject, 9, which row c uses to test the edge. Two rows lose
    // their subject and the user still gets one message.
    a.STSubjIndex = 12;
    SGTitleRec b = stored("b.jpg");
    b.STSubjIndex = 10;
    SGTitleRec c = stored("c.jpg");
    c.STSubjIndex = 9;
    store({a, b, c});

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.row(0).subjectNumber, -1);
    EXPECT_EQ(list.row(0).subject, QString());
    EXPECT_EQ(list.row(1).subjectNumber, -1);
    EXPECT_EQ(list.row(2).subjectNumber, 9);
    EXPECT_EQ(list.row(2).subject, QStringLiteral("Subject 9"));
    EXPECT_TRUE(list.lostSubjects());
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions()[0].kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions()[0].text, kLostSubjects);
    // The rewrite stores -1 in place of the lost number, so the file no longer refers to a subject
    // that does not exist.
    EXPECT_EQ(records()[0].STSubjIndex, -1);
}

TEST_F(SessionTitleFileTest, DeletedSubjectIsReactivatedForAResumedRow) {
    touch({"a.jpg"});
    QByteArray subjectFile = test::readBytes(subjects.path());
    // Byte 512 of a subject record is its deleted flag SJDel. Setting it in the fourth record
    // deletes subject 3 on disk, and the store learns of it only by the InitFSubjects below.
    subjectFile[3 * SubjectsRec::kSize + 512] = 1;
    test::writeBytes(subjects.path(), subjectFile);
    ASSERT_TRUE(subjects.InitFSubjects());
    SGTitleRec a = stored("a.jpg");
    a.STSubjIndex = 3;
    store({a});

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.row(0).subjectNumber, 3);
    EXPECT_EQ(list.row(0).subject, QStringLiteral("Subject 3"));
    EXPECT_FALSE(subjects.subject(3).SJDel);
}

TEST_F(SessionTitleFileTest, CaseOnlyRenameKeepsTheRowUnderTheNameOnDisk) {
    touch({"img_0001.jpg"});
    // No record has the exact name of the picture, so the match that ignores case gets its turn
    // and the text is kept.
    store({stored("IMG_0001.JPG", "Harbour")});

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    ASSERT_EQ(list.count(), 1);
    // This file system tells the two spellings apart, so only the name on disk opens the file.
    EXPECT_EQ(list.row(0).currentName, QStringLiteral("img_0001.jpg"));
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("Harbour"));
    EXPECT_EQ(list.missingCount(), 0);
}

TEST_F(SessionTitleFileTest, NamesDifferingOnlyInCaseEachKeepTheirOwnRow) {
    touch({"A.jpg", "a.jpg", "B.jpg", "b.jpg"});
    // Exact names have to be matched first. If case were ignored from the start, A.jpg could take
    // the record of a.jpg, which comes first in the file.
    store({stored("a.jpg", "small a"), stored("A.jpg", "big A"), stored("B.jpg", "big B")});

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(names(), QStringList({"A.jpg", "a.jpg", "B.jpg", "b.jpg"}));
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("big A"));
    EXPECT_EQ(list.row(1).freeText, QStringLiteral("small a"));
    EXPECT_EQ(list.row(2).freeText, QStringLiteral("big B"));
    // A new picture never inherits the row of another one.
    EXPECT_EQ(list.row(3), fresh("b.jpg"));
}

TEST_F(SessionTitleFileTest, FirstStoredRowOfANameWins) {
    touch({"a.jpg"});
    store({stored("a.jpg", "first"), stored("A.JPG", "second"), stored("a.jpg", "third")});
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("first"));
    // The two records that found no picture count as missing although no file was deleted.
    EXPECT_EQ(list.missingCount(), 2);
}

TEST_F(SessionTitleFileTest, NamesInAnyScriptAreRecognisedNextTime) {
    const QStringList names = {"Ωmega.jpg", "北京.jpg", "🎉party.jpg"};
    touch(names);
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    ASSERT_EQ(list.count(), 3);
    // Each text contains the name of its picture, so a text that returned on the wrong row would
    // be noticed.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(records()[row].STOld, list.row(row).currentName);
        list.row(row).freeText = QStringLiteral("text of ") + list.row(row).currentName;
        ASSERT_TRUE(titleFile.UpdateFSGTitleRec(row, RowWrite::Plain));
    }

    list.setResumed(true);
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.missingCount(), 0);
    ASSERT_EQ(list.count(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list.row(row).freeText, QStringLiteral("text of ") + list.row(row).currentName);
}

TEST_F(SessionTitleFileTest, ATitleFileOfAnEarlierBuildResumesItsWindows1252Names) {
    touch({"café.jpg"});
    // The name field at offset 4 as an earlier build wrote it: "é" is the single byte E9.
    QByteArray earlier = stored("cafe.jpg", "terrace").encode();
    // Nine bytes are replaced by nine, the length 8 and eight characters, so the fields behind
    // them stay in place. The literal is split after \x08 because c, a and f are hexadecimal
    // digits and would otherwise become part of the escape.
    earlier.replace(4, 9,
                    "\x08"
                    "caf\xe9.jpg");
    test::writeBytes(titleFile.path(), earlier);
    list.setResumed(true);

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.missingCount(), 0);
    EXPECT_EQ(list.row(0).currentName, QStringLiteral("café.jpg"));
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("terrace"));
    // Written again in UTF-8.
    EXPECT_EQ(test::readBytes(titleFile.path()).mid(4, 10), QByteArray("\x09"
                                                                       "caf\xc3\xa9.jpg"));
}

TEST_F(SessionTitleFileTest, TrailingPartialRecordIsIgnored) {
    touch({"a.jpg", "b.jpg"});
    // The tail is the first 450 of 900 bytes. It already holds the name b.jpg, yet it must not be
    // used: b.jpg is listed as new, and the rewrite leaves two whole records.
    store({stored("a.jpg", "kept")}, stored("b.jpg", "partial").encode().left(450));
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("kept"));
    EXPECT_EQ(list.row(1), fresh("b.jpg"));
    EXPECT_EQ(test::readBytes(titleFile.path()).size(), 2 * SGTitleRec::kSize);
}

TEST_F(SessionTitleFileTest, HostileStoredTextsAreClampedAndUnknownMarksIgnored) {
    touch({"a.jpg", "b.jpg"});
    QByteArray a = stored("a.jpg").encode();
    // The field has room for three characters, so the length is cut from 255 to 3 and ">>i" is
    // read as a selected row.
    a.replace(0, 4, "\xff>>i"); // length byte 255 in a string[3]
    // The error text begins at offset 516. Its length is too large as well, and the result must be
    // code 0 and not the 9 in the middle.
    a.replace(516, 4,
              "\xff"
              "x9z"); // error code that is no digit
    QByteArray b = stored("b.jpg").encode();
    b.replace(0, 4, "\x03<<<");
    test::writeBytes(titleFile.path(), a + b);
    list.setResumed(true);

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(list.row(0).selection, SelectionMark::Selected);
    EXPECT_EQ(list.row(0).errorCode, 0);
    EXPECT_EQ(list.row(1).selection, SelectionMark::None);
}

TEST_F(SessionTitleFileTest, UpdateWritesTheRowAtItsRecord) {
    touch({"a.jpg", "b.jpg", "c.jpg"});
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    // This copy is compared with the file after the update: row 1 owns the bytes 900 to 1799, and
    // those before and after it must not change.
    const QByteArray before = test::readBytes(titleFile.path());

    PictureRow& row = list.row(1);
    row.selection = SelectionMark::Selected;
    row.freeText = QStringLiteral("Lighthouse");
    // The field holds 50 characters, so ten of these are lost in the file.
    row.prefix = QString(60, QLatin1Char('p'));
    row.suffix = QStringLiteral("end");
    row.errorCode = 6;
    row.subjectNumber = 7;
    row.subject = QStringLiteral("Subject 7");
    ASSERT_TRUE(titleFile.UpdateFSGTitleRec(1, RowWrite::EditingAll));

    const QByteArray after = test::readBytes(titleFile.path());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(900), before.left(900));
    EXPECT_EQ(after.mid(1800), before.mid(1800));
    const SGTitleRec rec = SGTitleRec::decode(after.mid(900, 900));
    EXPECT_EQ(rec.STSelect, QStringLiteral(">>i"));
    EXPECT_EQ(rec.STOld, QStringLiteral("b.jpg"));
    EXPECT_EQ(rec.STNew, QStringLiteral("Lighthouse"));
    EXPECT_EQ(rec.STPrefix, QString(50, QLatin1Char('p')));
    EXPECT_EQ(rec.STSuffix, QStringLiteral("end"));
    EXPECT_EQ(rec.STError, QStringLiteral("6"));
    EXPECT_EQ(rec.STSubjIndex, 7);
    // EditingAll sets both flags; the refill test above shows that a row written with EditingOne
    // comes back as a single edit.
    EXPECT_TRUE(rec.STStage2);
    EXPECT_TRUE(rec.STEditAll);
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(SessionTitleFileTest, MarkForDeletionRoundTrips) {
    touch({"a.jpg"});
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    // The mark and the text that stands for it are separate fields, STMarkDelete and STNew, and
    // both have to come back.
    list.row(0).markedForDeletion = true;
    list.row(0).freeText = markedForDeletionText();
    ASSERT_TRUE(titleFile.UpdateFSGTitleRec(0, RowWrite::Plain));
    EXPECT_TRUE(records()[0].STMarkDelete);
    EXPECT_EQ(records()[0].STNew, QStringLiteral("[Marked for deletion]"));

    list.setResumed(true);
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_TRUE(list.row(0).markedForDeletion);
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("[Marked for deletion]"));
}

TEST_F(SessionTitleFileTest, FailedUpdateIsShownAndTheListKeepsTheChange) {
    touch({"a.jpg"});
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    ASSERT_TRUE(QFile::remove(titleFile.path()));
    // A folder at this path makes opening the file fail for every user, whereas withdrawn
    // permissions would not stop root.
    ASSERT_TRUE(QDir().mkpath(titleFile.path()));

    list.row(0).freeText = QStringLiteral("kept");
    EXPECT_FALSE(titleFile.UpdateFSGTitleRec(0, RowWrite::Plain));
    // The list is changed first and written afterwards, so after a failure it is ahead of the file
    // and the work can go on.
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("kept"));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions()[0].kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions()[0].text,
              "Error updating " + titleFile.path() +
                  " , you might have a problem with the disk,\r\nyou might try to finish your "
                  "work and carry out the retitling\r\n but the chance of other failures "
                  "occurring are big.");
}

TEST_F(SessionTitleFileTest, FolderVanishingWhileFillingFailsTheRewrite) {
    touch({"a.jpg", "b.jpg"});
    store({stored("a.jpg", "old")});
    // The fill yields while it works through the rows, so the folder disappears between the scan
    // and the rewrite. That row a still has its text "old" means that the records were read before
    // the first yield.
    prompts.setYieldHook([this] { folder.removeRecursively(); });

    EXPECT_FALSE(titleFile.FillSGTitle(true));
    // The rows of the scan stay listed; nothing was written anywhere.
    EXPECT_EQ(names(), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(list.row(0).freeText, QStringLiteral("old"));
    EXPECT_FALSE(titleFile.errorString().isEmpty());
    EXPECT_FALSE(folder.exists());
    // A failed fill reports through its result and errorString and leaves the message to the
    // caller, unlike UpdateFSGTitleRec, which shows its own.
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(SessionTitleFileTest, PictureVanishingWhileFillingKeepsItsRowUntilTheNextFill) {
    touch({"a.jpg", "b.jpg"});
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    // The picture goes after the scan has listed it. Its row and its record both stay, so rows and
    // records remain in step until the next scan finds the file missing.
    prompts.setYieldHook([this] { QFile::remove(picture("b.jpg")); });
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(names(), QStringList({"a.jpg", "b.jpg"}));

    prompts.setYieldHook({});
    list.setResumed(true);
    ASSERT_TRUE(titleFile.FillSGTitle(true));
    EXPECT_EQ(names(), QStringList({"a.jpg"}));
    EXPECT_EQ(list.missingCount(), 1);
}

TEST_F(SessionTitleFileTest, UnreadableTitleFileFailsWithoutTouchingIt) {
    touch({"a.jpg"});
    // The folder stands in for a title file that cannot be read. The fill must give up then:
    // rewriting from the scan alone would throw the stored texts away.
    ASSERT_TRUE(QDir().mkpath(titleFile.path()));
    list.setResumed(true);
    EXPECT_FALSE(titleFile.FillSGTitle(true));
    EXPECT_TRUE(QFileInfo(titleFile.path()).isDir());
}

TEST_F(SessionTitleFileTest, OlderTitleFileIsConvertedAndRemoved) {
    touch({"a.jpg", "b.jpg"});
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    OldSGTitleRec first;
    first.STSelect = QStringLiteral(">");
    first.STOld = QStringLiteral("a.jpg");
    first.STNew = QStringLiteral("Dunes");
    first.STError = QStringLiteral("5");
    first.STStage2 = true;
    first.STEditAll = true;
    OldSGTitleRec second;
    second.STOld = QStringLiteral("gone.jpg");
    // The hundred extra bytes are no whole record and are dropped, so the converted file holds two
    // records. It also takes the place of the title file created above.
    test::writeBytes(titleFile.olderPath(),
                     first.encode() + second.encode() + QByteArray(100, '\x01'));
    ASSERT_TRUE(titleFile.olderFileWaiting());

    ASSERT_TRUE(titleFile.ConvertOldSGTitle());
    EXPECT_FALSE(QFile::exists(titleFile.olderPath()));
    EXPECT_TRUE(list.resumed());
    // The conversion does not look at the pictures, so gone.jpg keeps its record; the fill further
    // down is what counts it as missing.
    EXPECT_EQ(records(), QList<SGTitleRec>({first.converted(QStringLiteral("4.0.0.0")),
                                            second.converted(QStringLiteral("4.0.0.0"))}));
    EXPECT_FALSE(titleFile.olderFileWaiting());

    ASSERT_TRUE(titleFile.FillSGTitle(true));
    PictureRow expected = fresh("a.jpg");
    expected.selection = SelectionMark::Failed;
    expected.freeText = QStringLiteral("Dunes");
    expected.errorCode = 5;
    EXPECT_EQ(list.row(0), expected);
    // The edit state survives the conversion: STStage2 and STEditAll of the first record give mode
    // All.
    EXPECT_EQ(list.editMode(), EditMode::All);
    EXPECT_EQ(list.missingCount(), 1);
}

TEST_F(SessionTitleFileTest, FailedConversionIsShownAndLeavesBothFiles) {
    OldSGTitleRec old;
    old.STOld = QStringLiteral("a.jpg");
    test::writeBytes(titleFile.olderPath(), old.encode());
    ASSERT_TRUE(QDir().mkpath(titleFile.path()));

    EXPECT_FALSE(titleFile.ConvertOldSGTitle());
    // The older file is the only copy of the stored titles until the new one is written, so it is
    // removed after success only, and the list is not marked as resumed.
    EXPECT_TRUE(QFile::exists(titleFile.olderPath()));
    EXPECT_FALSE(list.resumed());
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions()[0].kind, PromptKind::Information);
    EXPECT_EQ(prompts.questions()[0].text,
              QStringLiteral("Conversion of workfiles failed!\r\nPlease remove the workfiles "
                             "manually and restart Tessaro\r\nThis should not have occurred, "
                             "sorry for the inconvenience!"));
}

// A resumed list that equals the file leaves the very file in place; one that differs replaces it
// with exactly what a new file would hold.
TEST_F(SessionTitleFileTest, ResumeWritesTheFileOnlyWhenTheListDiffers) {
    touch({"a.jpg", "b.jpg"});
    ASSERT_TRUE(titleFile.CreateFSGTitle());
    ASSERT_TRUE(titleFile.FillSGTitle(false));
    const QByteArray written = test::readBytes(titleFile.path());
    const auto inode = [this] {
        return FileIdentity::of(titleFile.path()).value().inode;
    };
    const qint64 first = inode();

    list.setResumed(true);
    ASSERT_TRUE(titleFile.FillSGTitle(false));
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(test::readBytes(titleFile.path()), written);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3); // no file left over

    touch({"c.jpg"});
    ASSERT_TRUE(titleFile.FillSGTitle(false));
    EXPECT_NE(inode(), first);
    EXPECT_EQ(names(), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(test::readBytes(titleFile.path()).first(written.size()), written);
    EXPECT_EQ(records().size(), 3);
}
