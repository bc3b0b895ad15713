#include "core/editing/clipboardtext.h"
#include "core/editing/textwords.h"
#include "core/io/windows1252.h"
#include "core/text/filenames.h"
#include "core/text/textfold.h"

#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

// What the text functions make of each letter of Windows-1252, one run of letters a row: the
// accent fold, the initial upper and lower case, the clipboard cleaning, and the letters that
// stay at the end of a name whose trailing non-letters are stripped. These are the results the
// program has always given; texts in other scripts must never change them.
struct LetterRun {
    const char16_t* letters;
    const char16_t* folded;
    const char16_t* upper;
    const char16_t* lower;
    const char16_t* clipboard;
    const char16_t* nameEnd;
};

const LetterRun kLetterRuns[] = {
    {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     u"abcdefghijklmnopqrstuvwxyz", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {u"abcdefghijklmnopqrstuvwxyz", u"abcdefghijklmnopqrstuvwxyz", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     u"abcdefghijklmnopqrstuvwxyz", u"abcdefghijklmnopqrstuvwxyz", u"abcdefghijklmnopqrstuvwxyz"},
    {u"ƒˆŠŒŽšœžŸ", u"ƒˆŠŒŽšœžŸ", u"ƒˆŠŒŽŠŒŽŸ", u"ƒˆšœžšœžÿ", u"         ", u""},
    {u"ªµº", u"ªµº", u"ªµº", u"ªµº", u"ªµº", u""},
    {u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ", u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ",
     u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ", u"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ",
     u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ", u"ÀÁÂÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÖØÙÚÛÜ"},
    {u"ßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ", u"ßaaaãaaæceeeeiiiiðnoooõoouuuuýþÿ",
     u"ßÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ", u"ßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ",
     u"ßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ", u"àáâäåçèéêëìíîïñòóôöøùúûü"},
};

// The function applied to every letter of the run on its own, the results joined.
QString eachLetter(const char16_t* letters, const std::function<QString(const QString&)>& apply) {
    QString joined;
    for (QChar letter : QString::fromUtf16(letters))
        joined += apply(QString(letter));
    return joined;
}

} // namespace

TEST(CodePageLetters, TheTableHoldsEveryLetterOfWindows1252) {
    QString letters;
    for (int code = 0; code < 256; ++code) {
        const QChar ch = windows1252::toUnicode(static_cast<unsigned char>(code));
        if (ch.isLetter())
            letters += ch;
    }
    QString listed;
    for (const LetterRun& run : kLetterRuns)
        listed += QString::fromUtf16(run.letters);
    EXPECT_EQ(listed, letters);
}

TEST(CodePageLetters, KeepTheirFoldCaseAndClipboardResults) {
    for (const LetterRun& run : kLetterRuns) {
        SCOPED_TRACE(QString::fromUtf16(run.letters).toStdString());
        EXPECT_EQ(eachLetter(run.letters, [](const QString& l) { return FoldAccents(l); }),
                  QString::fromUtf16(run.folded));
        EXPECT_EQ(eachLetter(
                      run.letters,
                      [](const QString& l) { return ChangeInitialCase(l, InitialCase::Upper, 0); }),
                  QString::fromUtf16(run.upper));
        EXPECT_EQ(eachLetter(
                      run.letters,
                      [](const QString& l) { return ChangeInitialCase(l, InitialCase::Lower, 0); }),
                  QString::fromUtf16(run.lower));
        EXPECT_EQ(eachLetter(run.letters, [](const QString& l) { return CleanClipboardText(l); }),
                  QString::fromUtf16(run.clipboard));
        EXPECT_EQ(
            eachLetter(run.letters, [](const QString& l) { return StripExtension(l, true, true); }),
            QString::fromUtf16(run.nameEnd));
    }
}
