#include "core/startup/clockoffsets.h"
#include "core/startup/datafiles.h"
#include "core/startup/session.h"
#include "core/startup/sessionsettings.h"
#include "core/subjects/subjectstore.h"
#include "support/fakeprompts.h"
#include "support/filesizelimit.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace tessaro;

TEST(ClockOffsets, EntriesAreKeptPerCameraAndZeroRemovesOne) {
    ClockOffsets offsets;
    offsets.set({"Nikon", "D90"}, 60);
    offsets.set({"Canon", "EOS 5D"}, -3600);
    offsets.set({}, 7);
    offsets.set({"Nikon", "D90"}, 120);
    offsets.set({"Canon", "EOS 5D"}, 0);

    EXPECT_EQ(offsets.entries(), (QList<ClockOffsets::Entry>{{{}, 7}, {{"Nikon", "D90"}, 120}}));
    EXPECT_EQ(offsets.offsetOf({"Nikon", "D90"}), 120);
    EXPECT_EQ(offsets.offsetOf({"Nikon", "D80"}), 0);
}

TEST(ClockOffsets, TheFileReadsBackAndADamagedLineIsSkipped) {
    ClockOffsets offsets;
    offsets.set({"Maker\twith tab", "Modèl"}, -90061);
    offsets.set({}, 1);
    const ClockOffsets back = ClockOffsets::decode(offsets.encode());
    EXPECT_EQ(back.offsetOf({"Maker with tab", "Modèl"}), -90061);
    EXPECT_EQ(back.offsetOf({}), 1);

    const ClockOffsets damaged =
        ClockOffsets::decode("60\tA\tB\nnot a number\tC\tD\n30\tonly two\n-5\tE\tF");
    EXPECT_EQ(damaged.entries(), (QList<ClockOffsets::Entry>{{{"A", "B"}, 60}, {{"E", "F"}, -5}}));
}

TEST(ClockOffsets, CamerasAreNamedAsTheUserReadsThem) {
    const struct {
        CameraName camera;
        const char* label;
    } cases[] = {
        {{"Canon", "Canon EOS 5D"}, "Canon EOS 5D"},
        {{"NIKON CORPORATION", "NIKON D90"}, "NIKON CORPORATION NIKON D90"},
        {{"Apple", "iPhone 12"}, "Apple iPhone 12"},
        {{"Apple", ""}, "Apple"},
        {{"", "X100"}, "X100"},
        {{"", ""}, "Unknown camera"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CameraLabel(c.camera), c.label);
    EXPECT_EQ(ClockOffsetText(3600), "+01:00:00");
    EXPECT_EQ(ClockOffsetText(-(86400 + 61)), "-1 d 00:01:01");
}

TEST(ClockOffsets, TheSessionKeepsThemInAWorkFileThatEndsWithIt) {
    QTemporaryDir dir;
    const WorkFiles files = WorkFiles::in(dir.path());
    EXPECT_TRUE(files.removable().contains(files.clockOffsets));
    SubjectStore subjects(dir.filePath("Subjects.dat"));
    test::FakePrompts prompts;
    ClockOffsets offsets;
    offsets.set({"Maker", "Late"}, 3600);
    {
        SessionSettings settings(dir.filePath("defaults.dat"));
        Session session(files, settings, subjects, prompts);
        EXPECT_TRUE(session.clockOffsets().isEmpty());
        ASSERT_TRUE(session.setClockOffsets(offsets));
    }
    SessionSettings settings(dir.filePath("defaults.dat"));
    Session resumed(files, settings, subjects, prompts);
    EXPECT_EQ(resumed.clockOffsets(), offsets);

    ASSERT_TRUE(resumed.setClockOffsets({}));
    EXPECT_FALSE(QFileInfo::exists(files.clockOffsets)) << "no corrections, no file";
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST(ClockOffsets, AFailedWriteKeepsTheOldOffsetsAndTellsTheUser) {
    QTemporaryDir dir;
    const WorkFiles files = WorkFiles::in(dir.path());
    ClockOffsets old;
    old.set({"Maker", "Late"}, 60);
    QString error;
    ASSERT_TRUE(WriteClockOffsets(files.clockOffsets, old, error));
    SubjectStore subjects(dir.filePath("Subjects.dat"));
    test::FakePrompts prompts;
    SessionSettings settings(dir.filePath("defaults.dat"));
    Session session(files, settings, subjects, prompts);
    ClockOffsets changed = old;
    changed.set({"Other", "Camera"}, 7200);

    const test::FileSizeLimit limit(16); // the disk fills up while the new file is written
    EXPECT_FALSE(session.setClockOffsets(changed));

    EXPECT_EQ(session.clockOffsets(), old);
    EXPECT_EQ(ReadClockOffsets(files.clockOffsets), old) << "the old file stays whole";
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_TRUE(prompts.questions()[0].text.startsWith(
        "The camera clock corrections could not be saved in "));
}
