#include "cli/commandfailure.h"
#include "core/retitle/rtitle.h"
#include "support/manualpage.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// The tags of a subsection of the manual's JSON section with their details or texts.
QMap<QString, QString> documented(const QString& subsection, bool texts) {
    QMap<QString, QString> entries;
    for (const test::ManualEntry& entry :
         test::manualSubsections(TESSARO_MANUAL_PAGE, "JSON OUTPUT").value(subsection))
        entries.insert(entry.tag, texts ? entry.text : entry.detail);
    return entries;
}

TEST(ManualPage, NamesEveryErrorCodeWithItsExitStatus) {
    QMap<QString, QString> codes;
    for (const FailureKind& kind : failureKinds())
        codes.insert(kind.code, QStringLiteral("(%1)").arg(int(kind.exitCode)));
    EXPECT_EQ(documented("Error codes", false), codes);
}

TEST(ManualPage, GivesTheTextOfEveryTitleErrorAndWarningCode) {
    const struct {
        const char* subsection;
        int last;
        QString (*text)(int);
    } lists[] = {{"Title error codes", kLastTitleError, TitleErrorText},
                 {"Title warning codes", kIdenticalWarning, TitleWarningText}};
    for (const auto& list : lists) {
        QMap<QString, QString> texts;
        for (int code = 1; code <= list.last; ++code)
            texts.insert(QString::number(code), list.text(code));
        EXPECT_EQ(documented(list.subsection, true), texts) << list.subsection;
        EXPECT_EQ(list.text(list.last + 1), "") << "a code past the last has a text";
    }
}

} // namespace
} // namespace tessaro
