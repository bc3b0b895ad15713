/*
 * Checks how a subject's text, a row of levels separated by semicolons, is tidied and then judged.
 * CheckSubject gets text in the form that NormaliseSubject produces.
 */
#include "core/subjects/subjecttext.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(SubjectText, NormalisingTrimsEachLevelAndDropsEmptyOnes) {
    // A level is trimmed before it is tested for being empty, so "; ;  ;" leaves nothing. Blanks
    // inside a level stay, and so do levels of dots, which are left for CheckSubject to refuse.
    const struct {
        QString typed;
        QString normalised;
    } cases[] = {
        {"  My cars ;; Bentleys ", "My cars;Bentleys"},
        {"Cars", "Cars"},
        {";;Cars;", "Cars"},
        {"  ", ""},
        {"; ;  ;", ""},
        {"", ""},
        {"a b ;  c  d", "a b;c  d"},
        {"\tTab ; x", "\tTab;x"}, // only blanks are trimmed
        {" . ; .. ", ".;.."},
        {"Holiday;. ", "Holiday;."},
        {"...;x", "...;x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseSubject(c.typed), c.normalised) << c.typed.toStdString();
}

TEST(SubjectText, ALevelThatCannotNameAFolderIsRefusedWithItsMessage) {
    // One bad level anywhere is enough. Only exactly one or two dots are refused, as these stand
    // for the current and the parent folder; "..." and ".hidden" pass.
    const struct {
        QString normalised;
        SubjectFault fault;
    } cases[] = {
        {"", SubjectFault::Empty},
        {".", SubjectFault::DotLevel},
        {"..", SubjectFault::DotLevel},
        {"Holiday;.", SubjectFault::DotLevel},
        {"..;Spain", SubjectFault::DotLevel},
        {"Holiday;Spain", SubjectFault::None},
        {"...", SubjectFault::None},
        {".hidden;a.b", SubjectFault::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckSubject(c.normalised), c.fault) << c.normalised.toStdString();
    EXPECT_EQ(SubjectFaultMessage(SubjectFault::Empty), "Subject can not be space!");
    EXPECT_EQ(SubjectFaultMessage(SubjectFault::DotLevel),
              "A subject level can not be '.' or '..'!");
    EXPECT_EQ(SubjectFaultMessage(SubjectFault::None), "");
}
