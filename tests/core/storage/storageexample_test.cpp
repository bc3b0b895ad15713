/*
 * Checks the example tree drawn for a storage scheme by flattening its entries into indented lines
 * and comparing them with the expected list. A request carries the root name, the scheme letters
 * and a fixed date, so the years shown do not depend on the day the test runs.
 */
#include "core/storage/storageexample.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Turns depth into two spaces a level, so one list comparison covers names, order and nesting
// together.
QStringList lines(const QList<ExampleEntry>& entries) {
    QStringList out;
    for (const ExampleEntry& e : entries)
        out << QString(e.depth * 2, u' ') + e.name;
    return out;
}

ExampleTreeRequest request(const char* scheme) {
    ExampleTreeRequest r;
    r.root = QStringLiteral("Pics");
    r.scheme = QString::fromLatin1(scheme);
    r.today = QDate(2024, 6, 15);
    return r;
}

// Day names come from the locale, so a fixed one keeps "Mon" and "Thu" the same on any machine.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TEST(ExampleTree, EachLevelShowsTwoEntriesAndTheFirstHoldsTheRest) {
    // With today in 2024 the years are 2023 and 2024. Only the first entry of a level is opened,
    // so 2023-02 and 2024 stay without children.
    const QStringList tree = lines(ExampleTree(request("YMD"), kEnglish));
    EXPECT_EQ(tree, (QStringList{
                        QStringLiteral("Pics"),
                        QStringLiteral("  2023"),
                        QStringLiteral("    2023-01"),
                        QStringLiteral("      2023-01-01"),
                        QStringLiteral("        Picture 1"),
                        QStringLiteral("        Picture 2"),
                        QStringLiteral("      2023-01-11"),
                        QStringLiteral("    2023-02"),
                        QStringLiteral("  2024"),
                    }));
}

TEST(ExampleTree, SubjectsDayNamesDescriptionsAndPicturesWithoutSubject) {
    // The optional subject adds the two pictures at depth 1, beside the subjects.
    ExampleTreeRequest full = request("SD");
    full.addDayName = full.abbreviateDayName = full.description = full.subjectOptional = true;
    const QStringList tree = lines(ExampleTree(full, kEnglish));
    EXPECT_EQ(tree, (QStringList{
                        QStringLiteral("Pics"),
                        QStringLiteral("  <Subject 1>"),
                        QStringLiteral("    2024-01-01 Mon <Description>"),
                        QStringLiteral("      Picture 1"),
                        QStringLiteral("      Picture 2"),
                        QStringLiteral("    2024-01-11 Thu <Description>"),
                        QStringLiteral("  <Subject 2>"),
                        QStringLiteral("  Picture 1"),
                        QStringLiteral("  Picture 2"),
                    }));
}

} // namespace
