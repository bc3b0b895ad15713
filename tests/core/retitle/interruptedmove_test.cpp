#include "core/retitle/interruptedmove.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// The files of a move of "IMG_1.JPG" to "Beach.JPG" as the program left them, the part files it
// entered in its journal (none: a rename within one file system) and whether a Failed entry
// followed; then the files that must be left, and how many went.
struct LeftCase {
    const char* name;
    std::map<QString, QByteArray> files;
    QStringList parts;
    bool failed;
    std::map<QString, QByteArray> left;
    int removed;
};

const QByteArray kPicture = "picture bytes";

class InterruptedMove : public ::testing::TestWithParam<LeftCase> {};

TEST_P(InterruptedMove, EndsAsOneFileAndRemovesOnlyWhatIsTheCopysOwn) {
    const LeftCase& c = GetParam();
    QTemporaryDir dir;
    const auto at = [&](const QString& name) {
        return QFile::encodeName(dir.filePath(name));
    };
    for (const auto& [name, bytes] : c.files)
        writeBytes(dir.filePath(name), bytes);
    QList<JournalEntry> entries{{.event = JournalEvent::Start},
                                {.event = JournalEvent::Move,
                                 .from = at("IMG_1.JPG"),
                                 .to = at("Beach.JPG"),
                                 .size = kPicture.size()}};
    for (const QString& part : c.parts)
        entries.append({.event = JournalEvent::PartFile, .from = at("IMG_1.JPG"), .to = at(part)});
    if (c.failed)
        entries.append({.event = JournalEvent::Failed});

    EXPECT_EQ(SettleInterruptedMove(entries), c.removed);

    std::map<QString, QByteArray> left;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        left[name] = readBytes(dir.filePath(name));
    EXPECT_EQ(left, c.left);
}

INSTANTIATE_TEST_SUITE_P(
    States, InterruptedMove,
    ::testing::Values(
        LeftCase{"OnlyTheEmptyPartFile",
                 {{"IMG_1.JPG", kPicture}, {".part-0", ""}},
                 {".part-0"},
                 false,
                 {{"IMG_1.JPG", kPicture}},
                 1},
        LeftCase{"HalfACopy",
                 {{"IMG_1.JPG", kPicture}, {".part-0", "picture"}},
                 {".part-0"},
                 false,
                 {{"IMG_1.JPG", kPicture}},
                 1},
        LeftCase{"TheCopyBesideItsSource",
                 {{"IMG_1.JPG", kPicture}, {"Beach.JPG", kPicture}},
                 {".part-0"},
                 false,
                 {{"IMG_1.JPG", kPicture}},
                 1},
        LeftCase{"OnlyTheCopy",
                 {{"Beach.JPG", kPicture}},
                 {".part-0"},
                 false,
                 {{"Beach.JPG", kPicture}},
                 0},
        LeftCase{"NothingYet",
                 {{"IMG_1.JPG", kPicture}},
                 {".part-0"},
                 false,
                 {{"IMG_1.JPG", kPicture}},
                 0},
        // Names taken by files that are not the copy: another's part file, a newer file
        // named as the target, a file longer than the source.
        LeftCase{"APartNameTakenBeforeTheOneUsed",
                 {{"IMG_1.JPG", kPicture}, {".part-0", "another's"}, {".part-1", "pic"}},
                 {".part-0", ".part-1"},
                 false,
                 {{"IMG_1.JPG", kPicture}, {".part-0", "another's"}},
                 1},
        LeftCase{"ATargetWithOtherBytes",
                 {{"IMG_1.JPG", kPicture}, {"Beach.JPG", "picture bytez"}},
                 {".part-0"},
                 false,
                 {{"IMG_1.JPG", kPicture}, {"Beach.JPG", "picture bytez"}},
                 0},
        LeftCase{"APartFileLongerThanTheSource",
                 {{"IMG_1.JPG", kPicture}, {".part-0", kPicture + " and more"}},
                 {".part-0"},
                 false,
                 {{"IMG_1.JPG", kPicture}, {".part-0", kPicture + " and more"}},
                 0},
        LeftCase{"APartFileWithoutItsSource",
                 {{".part-0", "picture"}},
                 {".part-0"},
                 false,
                 {{".part-0", "picture"}},
                 0},
        // A rename within one file system makes no copy: an equal file at the target is
        // someone else's.
        LeftCase{"ARename",
                 {{"IMG_1.JPG", kPicture}, {"Beach.JPG", kPicture}},
                 {},
                 false,
                 {{"IMG_1.JPG", kPicture}, {"Beach.JPG", kPicture}},
                 0},
        // The move failed and cleaned up after itself: what is there now is not its own.
        LeftCase{"AMoveThatFailed",
                 {{"IMG_1.JPG", kPicture}, {"Beach.JPG", kPicture}},
                 {".part-0"},
                 true,
                 {{"IMG_1.JPG", kPicture}, {"Beach.JPG", kPicture}},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
