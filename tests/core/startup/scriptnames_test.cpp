/*
 * Takes pictures named in several scripts, one with an emoji and one of the greatest length,
 * through two program starts on the same folders. The first start selects the rows, types the free
 * texts and stores the settings; the second reads them back, composes the titles and renames the
 * files. A name damaged on its way to disk or back therefore shows up as a missing row, a lost
 * text or a failed rename. Prompts and system are fakes that both starts share.
 */
#include "core/editing/pictureselection.h"
#include "core/editing/selectionstrings.h"
#include "core/retitle/retitlelog.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/testpreview.h"
#include "core/startup/startup.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaro;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
// The log file is named after the start of the run, so a fixed time lets the test work out the
// name by itself.
const QDateTime kRunStart = QDateTime::fromString("2024-03-15T14:30:05", Qt::ISODate);

// A picture named in some script, the free text typed for it in another, and the title Test and
// Preview composes from the session prefix and that text.
struct Picture {
    QString name;
    QString freeText;
    QString newTitle;
};

const QString kPrefix = QStringLiteral("Отпуск");

// The last name is 125 letters of two bytes each plus the five bytes of "x.jpg", 255 in all. The
// order counts: the first three are found by the selection strings, and prepare reaches the other
// two by index 3 and 4.
const QList<Picture> kPictures = {
    {"фото.jpg", "Море", "Отпуск Море.jpg"},
    {"Ελλάδα.jpg", "Θάλασσα", "Отпуск Θάλασσα.jpg"},
    {"北京.jpg", "长城", "Отпуск 长城.jpg"},
    {"🎉party.jpg", "🎉 праздник", "Отпуск 🎉 праздник.jpg"},
    // The longest name a folder holds and a title record stores: 255 bytes of UTF-8.
    {QString(125, u'ф') + "x.jpg", "Длинное имя", "Отпуск Длинное имя.jpg"},
};

// The selection strings pick three pictures (case-blind); the other two are clicked.
const QList<SelectionString> kSelectionStrings = {{"ФОТО", true}, {"北", true}, {"ελλ", true}};

class ScriptNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeDataFolder(data);
        ASSERT_TRUE(QDir().mkpath(pictures));
        for (const Picture& picture : kPictures)
            test::writeBytes(pathOf(picture.name), picture.name.toUtf8());
    }

    // A start of the program on the picture folder, up to its open session.
    std::unique_ptr<Startup> open() {
        // The three steps build on each other and run in this order. They are checked with EXPECT
        // because ASSERT needs a function that returns void.
        auto startup = std::make_unique<Startup>(prompts, system);
        EXPECT_TRUE(startup->InitApplication(data, {1280, 1024, false}, kEnglish));
        EXPECT_TRUE(startup->InitSession(pictures));
        EXPECT_TRUE(startup->OpenSession()) << startup->startupError().toStdString();
        return startup;
    }

    // The first session: the pictures selected, their free texts typed, the session prefix and
    // the selection strings set, each written through as the windows do it.
    void prepare(Startup& session) {
        SessionRows& rows = session.session().rows();
        PictureSelection selection(rows, prompts);
        SelectionStrings strings(session.userData().settings(), prompts);
        strings.replaceAll(kSelectionStrings);
        strings.setStartsWith(true);
        // With starts-with on, "ФОТО" finds фото.jpg and "ελλ" finds Ελλάδα.jpg although the case
        // differs. The long name begins with "ф" too, but not with "фото", so the count stays at
        // three.
        selection.SelectByStrings(strings.checkedStrings(), strings.startsWith());
        EXPECT_EQ(selection.selectedCount(), 3);
        selection.SetSelected(rowOf(session, kPictures[3].name), true);
        selection.SetSelected(rowOf(session, kPictures[4].name), true);

        for (const Picture& picture : kPictures) {
            EXPECT_TRUE(rows.update(rowOf(session, picture.name),
                                    [&](PictureRow& row) { row.freeText = picture.freeText; }));
        }
        SessionSettings& settings = session.session().settings();
        settings.session().usePrefix = true;
        settings.session().prefix = kPrefix;
        // The prefix was changed in memory only; without this call the second start would not find
        // it.
        EXPECT_TRUE(settings.UpdateFSession_Local());
    }

    // Looks a row up by its exact name, since the list has its own order. A name that is not found
    // fails the test and returns the number of rows, which is no valid index.
    static int rowOf(Startup& session, const QString& name) {
        const QList<PictureRow>& rows = session.session().rows().list().rows();
        const auto found = std::find_if(rows.cbegin(), rows.cend(), [&](const PictureRow& row) {
            return row.currentName == name;
        });
        EXPECT_NE(found, rows.cend()) << name.toStdString();
        return int(found - rows.cbegin());
    }
    QString pathOf(const QString& name) const { return pictures + "/" + name; }

    // The folder has to be declared before data and pictures, whose initialisers ask it for their
    // paths.
    QTemporaryDir dir;
    QString data = dir.filePath("data/Tessaro");
    QString pictures = dir.filePath("pictures");
    test::FakePrompts prompts;
    test::FakeSystem system;
};

} // namespace

TEST_F(ScriptNamesTest, EveryRowResumesWithItsMarkAndTheTypedTextsSurvive) {
    // The first Startup is a temporary and is destroyed at the end of this statement, so the next
    // one can know only what was written to disk.
    prepare(*open());
    prompts.clearRecord();

    const std::unique_ptr<Startup> again = open();

    const PictureList& list = again->session().rows().list();
    EXPECT_TRUE(list.resumed());
    EXPECT_EQ(list.count(), kPictures.size());
    EXPECT_EQ(list.missingCount(), 0);
    EXPECT_TRUE(prompts.questions().isEmpty());
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name.toStdString());
        const PictureRow& row = list.row(rowOf(*again, picture.name));
        EXPECT_EQ(row.selection, SelectionMark::Selected);
        EXPECT_EQ(row.freeText, picture.freeText);
    }
    EXPECT_TRUE(again->session().settings().session().usePrefix);
    EXPECT_EQ(again->session().settings().session().prefix, kPrefix);
    const SelectionStrings strings(again->userData().settings(), prompts);
    EXPECT_EQ(strings.entries(), kSelectionStrings);
}

TEST_F(ScriptNamesTest, TestAndPreviewComposesTheTitlesAndTheRetitleRunRenamesAndLogsThem) {
    prepare(*open());
    const std::unique_ptr<Startup> again = open();
    Session& session = again->session();

    const TestPreviewResult preview = RunTestPreview({.sessionFolder = pictures,
                                                      .pictures = session.rows().list(),
                                                      .settings = session.settings().session(),
                                                      .counterStart = 1,
                                                      .setup = {},
                                                      .exifElement = {},
                                                      .storageFolders = {}},
                                                     prompts);
    ASSERT_TRUE(preview.canRetitle());
    // Both maps use the picture name as key, because the titles follow the rows and need not come
    // in the order of kPictures. A title is the prefix, a space, the free text and the old
    // extension.
    QMap<QString, QString> composed, expected;
    for (const Rtitle& title : preview.titles)
        composed.insert(session.rows().row(title.FinalTitle_Row).currentName, title.FinalTitle);
    for (const Picture& picture : kPictures)
        expected.insert(picture.name, picture.newTitle);
    EXPECT_EQ(composed, expected);

    const QString logs = again->userData().files().logsFolder;
    RetitleRun run(
        {pictures, session.rows(), session.settings(), again->userData().settings(), prompts}, logs,
        [] { return kRunStart; });
    const RetitleResult result = run.Retitle(preview.titles, {}, preview.runningCounter);
    ASSERT_TRUE(result.ran);
    EXPECT_EQ(result.counts.renamed, kPictures.size());

    const QString log = QString::fromUtf8(
        test::readBytes(logs + "/" + RetitleLog::LogFileName(kRunStart, pictures)));
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name.toStdString());
        EXPECT_FALSE(QFile::exists(pathOf(picture.name)));
        // SetUp wrote the original name into each file, so the content proves that the right
        // picture got this title and not merely that some file has it.
        EXPECT_EQ(test::readBytes(pathOf(picture.newTitle)), picture.name.toUtf8());
        // The line end is part of the match, so the new path must end there and cannot be the
        // beginning of a longer one.
        EXPECT_TRUE(log.contains(
            LogLine(LogEvent::Renamed, pathOf(picture.name), pathOf(picture.newTitle)) + "\r\n"));
    }
}
