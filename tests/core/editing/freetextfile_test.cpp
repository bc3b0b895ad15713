#include "core/editing/freetextfile.h"
#include "core/startup/sgtitlerec.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using Fault = FreeTextFileFault;

// A session of three pictures, the last marked for deletion, and a descriptions file beside it.
class FreeTextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.edit(rowOf("gone.jpg"), [](PictureRow& row) {
            row.markedForDeletion = true;
            row.freeText = "deleted";
        });
    }

    FreeTextFile read(const QByteArray& content) {
        test::writeBytes(path, content);
        return ReadFreeTextFile(path, pictures.list());
    }

    int rowOf(const QString& name) const {
        for (int row = 0; row < pictures.list().count(); ++row) {
            if (pictures.list().row(row).currentName == name)
                return row;
        }
        return -1;
    }

    test::PictureSession pictures{{"IMG_1.jpg", "IMG 2.jpg", "gone.jpg"}};
    QString path = pictures.dir.filePath("descriptions.csv");
};

TEST_F(FreeTextFileTest, GivesTheNamedPicturesTheirTextsAndWritesThemThrough) {
    const FreeTextFile file =
        read("file,free_text\r\n\"IMG 2.jpg\",\"Dunes, at noon\"\r\nIMG_1.jpg,Beach\r\n");
    EXPECT_TRUE(file.problems.isEmpty());
    const int dunes = rowOf("IMG 2.jpg");
    const int beach = rowOf("IMG_1.jpg");
    EXPECT_EQ(file.entries,
              (QList<FreeTextFileEntry>{{dunes, "Dunes, at noon"}, {beach, "Beach"}}));
    ASSERT_TRUE(ApplyFreeTextFile(pictures.rows, file.entries));
    EXPECT_EQ(pictures.list().row(beach).freeText, "Beach");
    EXPECT_EQ(pictures.list().row(dunes).freeText, "Dunes, at noon");
    const QByteArray stored = test::readBytes(pictures.rows.titleFile().path());
    EXPECT_EQ(SGTitleRec::decode(stored.mid(dunes * SGTitleRec::kSize, SGTitleRec::kSize)).STNew,
              "Dunes, at noon");
}

// Every wrong line is told, and a file with one gives nothing to apply.
TEST_F(FreeTextFileTest, TellsEveryWrongLineAndGivesNothing) {
    const FreeTextFile file = read("file,free_text\n"
                                   "IMG_1.jpg,Beach\n"
                                   "img_1.jpg,not the same name\n"
                                   "IMG_1.jpg,again\n"
                                   "gone.jpg,x\n"
                                   "IMG 2.jpg,a/b\n"
                                   "IMG 2.jpg\n"
                                   "IMG 2.jpg,\"one\nline break\"\n"
                                   "IMG 2.jpg," +
                                   QByteArray(256, 'x') + "\n\"IMG 2.jpg,x\n");
    const QList<FreeTextFileProblem> problems = {
        {3, Fault::UnknownPicture},   {4, Fault::RepeatedPicture}, {5, Fault::MarkedForDeletion},
        {6, Fault::IllegalCharacter}, {7, Fault::FieldCount},      {8, Fault::IllegalCharacter},
        {10, Fault::TooLong},         {11, Fault::UnclosedQuote}};
    EXPECT_EQ(file.problems, problems);
    EXPECT_TRUE(file.entries.isEmpty());
    EXPECT_EQ(FreeTextFileProblemText(problems.at(0)),
              "Line 3: no picture of this name in the folder");
    EXPECT_EQ(FreeTextFileProblemText(problems.at(3)),
              "Line 6: the description holds a character a file name cannot hold: / \\ : * ? \" "
              "< > |");
}

TEST_F(FreeTextFileTest, AFileThatIsNoDescriptionsFileIsToldAsAWhole) {
    const struct {
        QByteArray content;
        FreeTextFileProblem problem;
    } cases[] = {
        {"", {1, Fault::Header}},
        {"name,text\nIMG_1.jpg,x\n", {1, Fault::Header}},
        {"\n\nfile,free_text,extra\n", {3, Fault::Header}},
        {"file,free_text\nIMG_1.jpg,caf\xe9\n", {0, Fault::NotUtf8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        EXPECT_EQ(read(c.content).problems, QList<FreeTextFileProblem>{c.problem});
    }
    const FreeTextFile missing = ReadFreeTextFile(path + ".none", pictures.list());
    ASSERT_EQ(missing.problems.size(), 1);
    EXPECT_EQ(missing.problems.constFirst().fault, Fault::Unreadable);
    EXPECT_EQ(FreeTextFileProblemText(missing.problems.constFirst()),
              "The file cannot be read: No such file or directory");
}

} // namespace
} // namespace tessaro
