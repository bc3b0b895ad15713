#include "core/subjects/subjectstore.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

SubjectsRec rec(const QString& text, bool deleted = false) {
    SubjectsRec r = SubjectsRec::active(text);
    r.SJDel = deleted;
    return r;
}

class SubjectStoreTest : public ::testing::Test {
protected:
    // Writes the subject file as given and opens the store on it.
    void openWith(const QList<SubjectsRec>& records, const QByteArray& tail = {}) {
        // Records follow each other without header or separator, so record n starts at n * 513.
        // The tail goes behind the last one to imitate an incomplete record.
        QByteArray bytes;
        for (const SubjectsRec& r : records)
            bytes += r.encode();
        test::writeBytes(path, bytes + tail);
        // ASSERT_TRUE returns from the enclosing function, so this helper has to return void.
        ASSERT_TRUE(store.InitFSubjects()) << store.errorString().toStdString();
    }

    QList<SubjectsRec> onDisk() const {
        QList<SubjectsRec> records;
        const QByteArray bytes = test::readBytes(path);
        // Stops before a rest shorter than one record, so 1126 bytes give two records.
        for (qsizetype at = 0; at + SubjectsRec::kSize <= bytes.size(); at += SubjectsRec::kSize)
            records.append(SubjectsRec::decode(bytes.mid(at, SubjectsRec::kSize)));
        return records;
    }

    QStringList orderedTexts() const {
        QStringList texts;
        // The order holds record numbers, which subject() turns into records, deleted ones
        // included.
        for (qint32 number : store.order())
            texts.append(store.subject(number).SJSubject);
        return texts;
    }

    QTemporaryDir dir;
    // The members are initialised from top to bottom: the path needs the directory and the store
    // needs the path. They are destroyed in reverse, so the directory goes last.
    QString path = dir.filePath("Subjects.dat");
    SubjectStore store{path};
};

} // namespace

TEST(SubjectsRec, FieldsLieAtTheirOffsetsAndReadBack) {
    const QByteArray bytes = rec(QStringLiteral("My Cars;Bentleys"), true).encode();
    // 256 bytes for the text, 256 for its lower-case form and one for the deleted mark. Each text
    // takes a length byte and up to 255 bytes.
    ASSERT_EQ(bytes.size(), 513);
    // The length byte 0x10 is 16, the size of the text that follows it.
    EXPECT_EQ(bytes.mid(0, 17), QByteArray("\x10My Cars;Bentleys"));
    EXPECT_EQ(bytes.mid(256, 17), QByteArray("\x10my cars;bentleys"));
    EXPECT_EQ(bytes.at(512), 1);

    QByteArray made(513, '\0');
    // The literal is split because "\x03Abc" would read A, b and c as further hex digits of the
    // escape. Four bytes replace four, so the size stays 513.
    made.replace(0, 4,
                 "\x03"
                 "Abc");
    made.replace(256, 4,
                 "\x03"
                 "abc");
    const SubjectsRec read = SubjectsRec::decode(made);
    EXPECT_EQ(read.SJSubject, QStringLiteral("Abc"));
    EXPECT_EQ(read.SJSubjectLow, QStringLiteral("abc"));
    EXPECT_FALSE(read.SJDel);
}

TEST(SubjectsRec, TextIsStoredInUtf8CutTo255Bytes) {
    // The cut never splits a character: 200 two-byte letters take 400 bytes, of which 127 letters,
    // or 254 bytes, fit in 255.
    const std::pair<QString, QString> cases[] = {
        {QString(300, QLatin1Char('X')), QString(255, QLatin1Char('X'))},
        {QString(200, u'Ж'), QString(127, u'Ж')}, // two bytes each
        {QStringLiteral("Ωmega"), QStringLiteral("Ωmega")},
    };
    for (const auto& [text, stored] : cases) {
        const SubjectsRec rec = SubjectsRec::active(text);
        EXPECT_EQ(rec.SJSubject, stored);
        EXPECT_EQ(rec.SJSubjectLow, stored.toLower());
        EXPECT_EQ(SubjectsRec::decode(rec.encode()), rec);
    }
}

TEST_F(SubjectStoreTest, MissingFileIsCreatedEmpty) {
    // No openWith here, so the path does not exist yet.
    ASSERT_TRUE(store.InitFSubjects());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(store.count(), 0);
}

TEST_F(SubjectStoreTest, ReadsEveryWholeRecordIgnoringATrailingPart) {
    // Two records and 100 stray bytes: the rest is too short for a third record and does not make
    // opening fail.
    openWith({rec("Cars"), rec("Boats", true)}, QByteArray(100, 'x'));
    ASSERT_EQ(store.count(), 2);
    EXPECT_EQ(store.subject(1).SJSubject, QStringLiteral("Boats"));
    EXPECT_TRUE(store.subject(1).SJDel);
}

TEST_F(SubjectStoreTest, UnreadableFileFailsToOpen) {
    // A directory in the file's place cannot be opened as a file, whatever rights the test runs
    // with.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(store.InitFSubjects());
    EXPECT_FALSE(store.errorString().isEmpty());
}

TEST_F(SubjectStoreTest, OrderComparesStoredBytesAndKeepsFileOrderForEqualTexts) {
    // In UTF-8 "é" is C3 A9, "ω" CF 89 and "€" E2 82 AC: after "z", in code point order.
    openWith({rec("€uro"), rec("é"), rec("zoo"), rec("Ωmega"), rec("Cars", true), rec("car"),
              rec("cars")});
    // The deleted "Cars" is sorted in like an active one. It precedes "cars" because both have the
    // same lower-case bytes and it comes first in the file.
    EXPECT_EQ(orderedTexts(), QStringList({"car", "Cars", "cars", "zoo", "é", "Ωmega", "€uro"}));
}

TEST_F(SubjectStoreTest, IndexOfSubjFindsTheFirstActiveSubjectIgnoringCase) {
    openWith({rec("Cars", true), rec("Boats"), rec("cars")});
    // Order: Boats(1), Cars(0, deleted), cars(2).
    EXPECT_EQ(store.IndexOfSubj(QStringLiteral("CARS")), 2);
    EXPECT_EQ(store.order()[2], 2);
    // "Boats" is record 1 but first in the order, and the answer is 0.
    EXPECT_EQ(store.IndexOfSubj(QStringLiteral("boats")), 0);
    EXPECT_EQ(store.IndexOfSubj(QStringLiteral("Trains")), -1);
}

TEST_F(SubjectStoreTest, AddingAppendsAndReactivatingWritesInPlace) {
    openWith({rec("Cars"), rec("Boats", true)});

    // -1 asks for a new record, and the result is its number. A number from 0 up names an existing
    // record to make active again.
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Trains"), -1), 2);
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Boats"), 1), 1);

    const QList<SubjectsRec> expected = {rec("Cars"), rec("Boats"), rec("Trains")};
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(store.table(), expected);
    EXPECT_EQ(orderedTexts(), QStringList({"Boats", "Cars", "Trains"}));
}

TEST_F(SubjectStoreTest, AddingToAFileChangedElsewhereStillNamesTheNewRecord) {
    openWith({rec("Cars")});
    // The file now holds one record more than the store has read. The new one must get number 2,
    // its real place in the file, and not 1, the old count of the table.
    test::writeBytes(path, rec("Cars").encode() + rec("Boats").encode());
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Trains"), -1), 2);
    EXPECT_EQ(store.subject(2).SJSubject, QStringLiteral("Trains"));
    EXPECT_EQ(store.count(), 3);
}

TEST_F(SubjectStoreTest, FailedWriteGivesMinusOneAndKeepsTheTable) {
    openWith({rec("Cars")});
    // With a directory at the path, appending as well as rewriting in place fails.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Trains"), -1), -1);
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Cars"), 0), -1);
    EXPECT_EQ(store.table(), QList<SubjectsRec>({rec("Cars")}));
    EXPECT_FALSE(store.errorString().isEmpty());
}

// Read-only by its mode bits: never written, also when the superuser runs the program.
TEST_F(SubjectStoreTest, AReadOnlyFileRefusesEveryChange) {
    openWith({rec("Cars"), rec("Boats", true)});
    test::makeReadOnly(path);
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Trains"), -1), -1);
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Boats"), 1), -1);
    EXPECT_FALSE(store.EditSubject(0, QStringLiteral("Vans")));
    EXPECT_FALSE(store.DelSubject(0));
    EXPECT_EQ(store.table(), QList<SubjectsRec>({rec("Cars"), rec("Boats", true)}));
    EXPECT_EQ(onDisk(), store.table());
    EXPECT_FALSE(store.errorString().isEmpty());
}

TEST_F(SubjectStoreTest, ResolvingStoredNumbers) {
    // 0 active, 1 deleted with an active twin (3), 2 deleted alone, 3 the twin.
    openWith({rec("Cars"), rec("Boats", true), rec("Trains", true), rec("boats")});
    struct Case {
        qint32 stored;
        StoredSubject expected;
    };
    // Negative numbers mean no subject and come back unchanged, while numbers past the last
    // record, from 4 here, are reported as lost. A deleted record leads to an active one with the
    // same text ignoring case, so 1 gives 3; without such a twin it is made active itself.
    const Case cases[] = {
        {-1, {-1, "", false}},    {-7, {-7, "", false}},     {0, {0, "Cars", false}},
        {1, {3, "boats", false}}, {2, {2, "Trains", false}}, {4, {-1, "", true}},
        {12, {-1, "", true}},
    };
    for (const Case& c : cases) {
        const StoredSubject got = store.ResolveStoredSubject(c.stored);
        EXPECT_EQ(got.number, c.expected.number) << c.stored;
        EXPECT_EQ(got.text, c.expected.text) << c.stored;
        EXPECT_EQ(got.lost, c.expected.lost) << c.stored;
    }
    // Record 2 came back to life in place; record 1 stays deleted.
    const QList<SubjectsRec> file = onDisk();
    EXPECT_FALSE(file[2].SJDel);
    EXPECT_FALSE(store.subject(2).SJDel);
    EXPECT_TRUE(file[1].SJDel);
    EXPECT_EQ(store.count(), 4);
}

TEST_F(SubjectStoreTest, ASubjectRemovedAndAddedAgainIsFoundUnderItsNewNumber) {
    openWith({rec("Cars", true)});
    // With -1 a second record is added although a deleted "Cars" exists; finding a record to
    // reactivate is up to the caller.
    ASSERT_EQ(store.AddOrActivateSubject(QStringLiteral("Cars"), -1), 1);
    const StoredSubject got = store.ResolveStoredSubject(0);
    EXPECT_EQ(got.number, 1);
    EXPECT_EQ(got.text, QStringLiteral("Cars"));
    EXPECT_TRUE(onDisk()[0].SJDel);
}

TEST_F(SubjectStoreTest, EditingAndDeletingRewriteOnlyTheirRecordAndReorder) {
    openWith({rec("Cars"), rec("Boats", true), rec("Trains")});

    // The numbers are places in the file, so they stay the same while each edit changes the order.
    ASSERT_TRUE(store.EditSubject(2, QStringLiteral("Aircraft;Jets")));
    ASSERT_TRUE(store.EditSubject(1, QStringLiteral("Yachts"))); // stays deleted
    ASSERT_TRUE(store.DelSubject(0));

    const QList<SubjectsRec> expected = {rec("Cars", true), rec("Yachts", true),
                                         rec("Aircraft;Jets")};
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(store.table(), expected);
    EXPECT_EQ(orderedTexts(), QStringList({"Aircraft;Jets", "Cars", "Yachts"}));
    // The deleted subject keeps its place in the order but is no longer found.
    EXPECT_EQ(store.IndexOfSubj(QStringLiteral("cars")), -1);
    EXPECT_EQ(store.IndexOfSubj(QStringLiteral("AIRCRAFT;jets")), 0);
}

TEST_F(SubjectStoreTest, EditingOrDeletingFailsWithoutChangingTheTable) {
    openWith({rec("Cars")});
    // The table has one record, so 1 and -1 both lie outside it and are refused before the file is
    // made unusable.
    EXPECT_FALSE(store.EditSubject(1, QStringLiteral("Boats")));
    EXPECT_FALSE(store.DelSubject(-1));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(store.EditSubject(0, QStringLiteral("Boats")));
    EXPECT_FALSE(store.DelSubject(0));
    EXPECT_EQ(store.table(), QList<SubjectsRec>({rec("Cars")}));
}

// Each level of a subject becomes a folder of the storage tree: a record with a level that names
// no folder of its own (or one elsewhere) is damaged, and the file holding it is refused as it
// is read, deleted record or not; a store that held the file before keeps its table.
TEST_F(SubjectStoreTest, AFileHoldingADamagedSubjectIsRefused) {
    openWith({rec("Cars"), rec("Boats")});
    const QList<SubjectsRec> before = store.table();
    const QStringList damaged = {"..",
                                 ".",
                                 "../../escape",
                                 "Cars;..;x",
                                 "Cars;",
                                 ";Cars",
                                 "Cars;;Boats",
                                 "",
                                 "Cars/Bentleys",
                                 "/etc",
                                 QStringLiteral("Cars") + QChar(0) + "x"};
    for (const QString& text : damaged) {
        for (const bool deleted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (deleted ? " (deleted)" : ""));
            test::writeBytes(path, rec("Cars").encode() + rec(text, deleted).encode());
            SubjectStore fresh(path);
            EXPECT_FALSE(fresh.InitFSubjects());
            EXPECT_EQ(fresh.count(), 0);
            EXPECT_FALSE(store.ReadSubjIntoTable());
            EXPECT_EQ(store.table(), before);
        }
    }
    for (const char* sound : {"My cars;Bentleys", "...", ".Cars", "Cars\\Boats", "a..b"}) {
        test::writeBytes(path, rec(QString::fromUtf8(sound)).encode());
        EXPECT_TRUE(store.ReadSubjIntoTable()) << sound;
    }
}

// Nor does the store ever write a subject it would refuse to read.
TEST_F(SubjectStoreTest, ADamagedSubjectIsNeverWritten) {
    openWith({rec("Cars")});
    const QByteArray before = test::readBytes(path);

    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("../../escape"), -1), -1);
    EXPECT_EQ(store.AddOrActivateSubject(QStringLiteral("Cars;"), 0), -1);
    EXPECT_FALSE(store.EditSubject(0, QStringLiteral("Cars/Bentleys")));
    // Cut to the field's 255 bytes, a sound text could end in a level of its own making.
    EXPECT_EQ(store.AddOrActivateSubject(QString(253, u'x') + QStringLiteral(";..."), -1), -1);

    EXPECT_EQ(test::readBytes(path), before);
    EXPECT_EQ(store.table(), QList<SubjectsRec>({rec("Cars")}));
}
