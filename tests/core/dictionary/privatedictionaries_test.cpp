/*
 * Checks how PrivateDictionaries keeps lists of lines as plain text files. The tests write and
 * read real files in a temporary folder and look at the result together with the error text. They
 * cover the round trip, encodings and line breaks, failures, and the name given to a saved file.
 */
#include "core/dictionary/privatedictionaries.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

TEST(PrivateDictionaries, WrittenLinesAreReadBackAsTheyWere) {
    QTemporaryDir dir;
    const PrivateDictionaries store(dir.filePath("Private"));
    const QString path = QDir(store.folder()).filePath("family.txt");
    const QStringList lines{QString::fromUtf8("Zoë and Jörg"), "", "Grandma's garden"};
    QString error;

    ASSERT_TRUE(PrivateDictionaries::write(path, lines, error)) << error.toStdString();
    // Lines are joined with CR LF and no break follows the last one; the empty line in the middle
    // survives as two breaks in a row.
    EXPECT_EQ(readBytes(path), QByteArray("Zo\xc3\xab and J\xc3\xb6rg\r\n\r\nGrandma's garden"));
    EXPECT_EQ(PrivateDictionaries::read(path, error), lines);
}

TEST(PrivateDictionaries, ReadsAnyLineBreakAndOlderEncodings) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // The byte E9 before a line break is not valid UTF-8, so that text is read as Windows-1252,
    // and its final break adds no empty line. The literal after the byte-order mark is split
    // because "\xbf" would otherwise take the following "Caf" as more hex digits.
    const Case cases[] = {
        {"Windows-1252",
         "Caf\xe9\r\nNa\xefve\r\n",
         {QString::fromUtf8("Café"), QString::fromUtf8("Naïve")}},
        {"UTF-8 with a byte-order mark",
         "\xef\xbb\xbf"
         "Caf\xc3\xa9\nend",
         {QString::fromUtf8("Café"), "end"}},
        {"old Mac breaks", "one\rtwo", {"one", "two"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("words.txt");
        writeBytes(path, c.bytes);
        QString error;
        EXPECT_EQ(PrivateDictionaries::read(path, error), c.lines);
    }
}

TEST(PrivateDictionaries, FailuresGiveTheReason) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(PrivateDictionaries::read(dir.filePath("missing.txt"), error));
    EXPECT_FALSE(error.isEmpty());
    // Opening a pipe for reading normally waits for a writer, so read has to refuse it without
    // blocking.
    makeFifo(dir.filePath("pipe.txt"));
    error.clear();
    EXPECT_FALSE(PrivateDictionaries::read(dir.filePath("pipe.txt"), error)) << "never waits";
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(PrivateDictionaries::write(dir.filePath("no/such/folder/a.txt"), {"x"}, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(PrivateDictionaries, SavedNamesEndInTxt) {
    // Only the last suffix of the file name is exchanged; the dot in "my.folder" belongs to the
    // folder and is left alone.
    const std::pair<QString, QString> cases[] = {
        {"/home/u/Private/family", "/home/u/Private/family.txt"},
        {"/home/u/Private/family.doc", "/home/u/Private/family.txt"},
        {"/home/u/Private/family.list.txt", "/home/u/Private/family.list.txt"},
        {"/home/u/my.folder/names", "/home/u/my.folder/names.txt"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(PrivateDictionaries::textFileName(chosen), saved) << chosen.toStdString();
}
