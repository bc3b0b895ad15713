#include "cli/commandfailure.h"
#include "cli/commandline.h"
#include "cli/settingoptions.h"
#include "core/retitle/rtitle.h"
#include "support/manualpage.h"
#include "support/qstringprinter.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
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

QSet<QString> programOptions() {
    const QStringList names = commandLineOptionNames();
    return {names.cbegin(), names.cend()};
}

// The options the manual page documents in its section on the command line.
TEST(ManualPage, DocumentsEveryOptionOfTheCommandLineAndNoOther) {
    QSet<QString> documented;
    for (const QList<test::ManualEntry>& entries :
         test::manualSubsections(TESSARO_MANUAL_PAGE, "COMMAND LINE")) {
        for (const test::ManualEntry& entry : entries) {
            const QString name = QString(entry.tag).remove(QRegularExpression("^-+"));
            if (entry.tag.startsWith(u'-') && !name.isEmpty())
                documented.insert(name);
        }
    }
    EXPECT_EQ(documented, programOptions());
    const QString help = commandLineHelp();
    for (const QString& name : programOptions()) {
        const QString dashes = name.size() == 1 ? "-" : "--";
        EXPECT_TRUE(help.contains(dashes + name)) << name.toStdString() << " is not in the help";
    }
}

// The completion of each shell offers every option, every fixed value of the settings, and
// nothing else.
TEST(ShellCompletion, OffersEveryOptionAndEveryFixedValue) {
    const struct {
        const char* file;
        const char* option; // a pattern whose first group is an option's name
    } shells[] = {{"tessaro.bash", R"((?:^|\s)--([a-z][a-z-]*)(?=\s|$))"},
                  {"_tessaro", R"(--([a-z][a-z-]*)(?=[\[}]))"},
                  {"tessaro.fish", R"(complete -c tessaro (?:-s h )?-l ([a-z][a-z-]*))"}};
    for (const auto& shell : shells) {
        SCOPED_TRACE(shell.file);
        QFile file(QStringLiteral(TESSARO_COMPLETION_DIR "/") + shell.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString script = QString::fromUtf8(file.readAll());
        QSet<QString> offered;
        // Bash lists the options in one variable; the others name each with its description.
        const QRegularExpressionMatch list =
            QRegularExpression(R"re(options="([^"]*)")re").match(script);
        const QString options = list.hasMatch() ? list.captured(1) : script;
        auto matches = QRegularExpression(shell.option, QRegularExpression::MultilineOption)
                           .globalMatch(options);
        while (matches.hasNext())
            offered.insert(matches.next().captured(1));
        QSet<QString> expected = programOptions();
        expected.insert("help");
        expected.remove("h"); // offered as --help
        EXPECT_EQ(offered, expected);
        // The words of the script, its quotes, brackets and written line breaks taken out.
        QString plain = QString(script).replace(QStringLiteral("\\n"), QStringLiteral(" "));
        plain.remove(QRegularExpression(R"(['"()$])"));
        const QStringList words = plain.split(QRegularExpression(R"([\s:]+)"));
        const QSet<QString> wordSet(words.cbegin(), words.cend());
        for (const SettingOption& option : SettingOptions()) {
            for (const QString& value : option.values()) {
                EXPECT_TRUE(value.contains(u' ') ? script.contains(value) : wordSet.contains(value))
                    << option.name << " " << value.toStdString();
            }
        }
    }
}

} // namespace
} // namespace tessaro
