#include "core/dictionary/userdictionaries.h"
#include "core/io/durablefile.h"
#include "core/platform/launcher.h"
#include "core/startup/usersettings.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionwiring.h"
#include "gui/titles/stage3panel.h"
#include "gui/viewing/fullscreenwindow.h"
#include "gui/viewing/pictureview.h"
#include "gui/viewing/picturewindow.h"
#include "gui/viewing/viewercontroller.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/filesizelimit.h"
#include "support/qstringprinter.h"
#include "support/sessionstart.h"
#include "support/testfiles.h"
#include "viewerpictures.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

using namespace tessaro;

namespace {

// Records what would be opened or started.
class RecordingLauncher : public Launcher {
public:
    void openUrl(const QUrl& address) override { opened.append(address); }
    bool runAndWait(const QString& program, const QStringList& arguments) override {
        // The program goes first and its arguments after it, so one list comparison covers the
        // whole command line.
        ran.append(QStringList{program} + arguments);
        // Reports success, so the caller goes on as if the program had run.
        return true;
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started.append(QStringList{program} + arguments);
        return true;
    }
    QList<QUrl> opened;
    QList<QStringList> ran;
    QList<QStringList> started;
};

// An open session in the main window over real pictures: an upright one with a voice note and a
// position, one turned by its orientation with a movie note, a damaged one, one whose file went
// missing after the session opened, and a row of plain pictures to move through.
class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(pictures));
        test::writeMarkedJpeg(file("a-gps.jpg"), {600, 400},
                              {{"Exif.GPSInfo.GPSLatitudeRef", "N"},
                               {"Exif.GPSInfo.GPSLatitude", "52/1 22/1 1050/100"},
                               {"Exif.GPSInfo.GPSLongitudeRef", "E"},
                               {"Exif.GPSInfo.GPSLongitude", "4/1 53/1 302/10"}});
        // A copy of a resource is read-only: this one is damaged later.
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/done.wav"), file("a-gps.wav")));
        ASSERT_TRUE(QFile::setPermissions(file("a-gps.wav"), QFile::ReadOwner | QFile::WriteOwner));
        test::writeMarkedJpeg(file("b-turned.jpg"), {600, 400}, {{"Exif.Image.Orientation", "6"}});
        test::writeBytes(file("b-turned.mov"), "moov");
        test::writeBytes(file("c-damaged.jpg"), QByteArray(3000, '\x33'));
        test::writeMarkedJpeg(file("d-gone.jpg"), {60, 40});
        for (int i = 1; i <= 12; ++i)
            test::writeMarkedJpeg(file(QStringLiteral("e%1.jpg").arg(i, 2, 10, QLatin1Char('0'))),
                                  {60 + i, 40});
        test::startSession(startup, data, pictures);
        if (HasFatalFailure())
            return;
        dictionaries = LoadSessionDictionaries(startup.userData().files(),
                                               startup.session().workFiles(), prompts);
        controllers = connectSession(window, startup.userData(), startup.session(), *dictionaries,
                                     prompts, system);
        viewers().services().launcher = &launcher;
        viewers().services().programs.soundDevice = true;
        viewers().services().programs.moviePlayer = QStringLiteral("/usr/bin/vlc");
        QFile::remove(file("d-gone.jpg"));
        window.resize(1200, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.mainMenu->AlwaysThumbnail->trigger(); // the current row shows at once
    }
    void TearDown() override {
        if (FullScreenWindow* shown = controllers.viewers ? viewers().fullScreen() : nullptr)
            shown->close();
    }

    QString file(const QString& name) const { return pictures + '/' + name; }
    QString file(const char* name) const { return file(QLatin1String(name)); }
    ViewerController& viewers() { return *controllers.viewers; }
    PictureView& thumbnail() { return *window.stage2->PicView; }
    QTableView& grid() { return *window.findChild<QTableView*>(QStringLiteral("SGTitle")); }
    // Makes a row current and waits for the delayed refresh to show it.
    void showRow(int row) {
        // The row change starts the timer. QTRY_VERIFY runs events while it polls, which the timer
        // needs to fire; a plain sleep would hold it up.
        controllers.stage1->setCurrentPictureRow(row);
        QTRY_VERIFY(!viewers().refreshTimer().isActive());
    }

    // Comes first because the two paths below are built from it, and so its folder is removed
    // after the other members are gone.
    QTemporaryDir dir;
    QString data = dir.filePath("data/Tessaro");
    QString pictures = dir.filePath("pictures");
    test::FakePrompts prompts;
    test::FakeSystem system;
    RecordingLauncher launcher;
    Startup startup{prompts, system};
    std::unique_ptr<Dictionaries> dictionaries;
    // Declared after the session and the dictionaries, so the window and the controllers it owns
    // are destroyed before the data they work on.
    MainWindow window;
    SessionControllers controllers; // owned by the window
};

TEST_F(ViewerTest, OnlyTheRowWhereMovementStopsIsShown) {
    showRow(4);
    ASSERT_EQ(viewers().shownName(), QStringLiteral("e01.jpg"));
    grid().setFocus();
    // Eight steps down from row 4 lead to row 12, which is e09.jpg.
    for (int step = 0; step < 8; ++step)
        QTest::keyClick(&grid(), Qt::Key_Down);
    // The moves came faster than the delay: nothing new has been shown yet.
    EXPECT_EQ(viewers().shownName(), QStringLiteral("e01.jpg"));
    EXPECT_TRUE(viewers().refreshTimer().isActive());
    QTRY_COMPARE(viewers().shownName(), QStringLiteral("e09.jpg"));
    EXPECT_TRUE(thumbnail().pictureShown());
    // e09.jpg is 69 x 40. Multiplying crosswise compares the proportions without rounding: 69 x 40
    // passes, and so would 138 x 80.
    EXPECT_EQ(thumbnail().picture().width() * 40, thumbnail().picture().height() * 69);
    EXPECT_EQ(window.stage2->LblPicture->text(), QStringLiteral("e09.jpg"));
}

// A row reached after a pause starts decoding on a worker; moving on before the pause ends shows
// the row where movement stopped, and the first row's picture arriving later changes nothing.
TEST_F(ViewerTest, APictureDecodedAheadNeverReplacesTheRowShown) {
    showRow(4);
    for (const int row : {5, 6}) {
        controllers.stage1->setCurrentPictureRow(row);
        QTRY_VERIFY(!viewers().refreshTimer().isActive());
        QTRY_VERIFY(thumbnail().pictureShown());
        EXPECT_EQ(viewers().shownName(), QStringLiteral("e0%1.jpg").arg(row - 3));
        EXPECT_EQ(thumbnail().picture().width() * 40, thumbnail().picture().height() * (57 + row));
    }
    controllers.stage1->setCurrentPictureRow(7);
    controllers.stage1->setCurrentPictureRow(8);
    QTRY_VERIFY(!viewers().refreshTimer().isActive());
    QTest::qWait(2 * ViewerController::kRefreshDelay);
    EXPECT_EQ(viewers().shownName(), QStringLiteral("e05.jpg"));
    EXPECT_TRUE(thumbnail().pictureShown());
    EXPECT_EQ(thumbnail().picture().width() * 40, thumbnail().picture().height() * 65);
    EXPECT_EQ(window.stage2->LblPicture->text(), QStringLiteral("e05.jpg"));
}

TEST_F(ViewerTest, WithoutTheThumbnailOptionStage1MovesShowNothing) {
    // SetUp switched the option on, so it is switched off before anything else; shownName() must
    // stay empty even so.
    window.mainMenu->AlwaysThumbnail->setChecked(false);
    controllers.stage1->setCurrentPictureRow(5);
    EXPECT_FALSE(viewers().refreshTimer().isActive());
    // Twice the delay gives a refresh started by mistake the time to show itself.
    QTest::qWait(2 * ViewerController::kRefreshDelay);
    EXPECT_TRUE(viewers().shownName().isEmpty());
    // Choosing the option shows the current picture and keeps the choice.
    ASSERT_TRUE(window.mainMenu->AlwaysThumbnail->isEnabled());
    window.mainMenu->AlwaysThumbnail->trigger();
    QTRY_COMPARE(viewers().shownName(), QStringLiteral("e02.jpg"));
    EXPECT_TRUE(startup.userData().settings().record().showThumbnail);
}

TEST_F(ViewerTest, ThumbnailShowsItsPictureUprightWithVoiceAndLocationControls) {
    showRow(1);
    ASSERT_TRUE(thumbnail().pictureShown());
    const QImage& turned = thumbnail().picture();
    EXPECT_GT(turned.height(), turned.width()); // 600 x 400 stored, orientation 6
    EXPECT_LE(turned.height(), thumbnail().deviceSize().height());
    EXPECT_TRUE(thumbnail().PanelVoice->isVisible());
    EXPECT_TRUE(thumbnail().SBPlayVoice->isEnabled());
    EXPECT_EQ(thumbnail().SBPlayVoice->toolTip(), QStringLiteral("Play voice file (mov) with vlc"));
    EXPECT_FALSE(thumbnail().ImGPS->isVisible());
    EXPECT_EQ(thumbnail().placeName(), QString());
    thumbnail().SBPlayVoice->click();
    ASSERT_EQ(launcher.ran.size(), 1);
    EXPECT_EQ(launcher.ran.first(),
              QStringList({QStringLiteral("/usr/bin/vlc"), file("b-turned.mov")}));

    showRow(0);
    EXPECT_EQ(thumbnail().SBPlayVoice->toolTip(), QStringLiteral("Play voice file (wave)"));
    ASSERT_TRUE(thumbnail().ImGPS->isVisible());
    const QRect picture = thumbnail().pictureRect();
    EXPECT_EQ(thumbnail().PanelVoice->pos(), picture.topLeft() + QPoint(5, 5));
    EXPECT_EQ(thumbnail().ImGPS->geometry().bottomRight(), picture.bottomRight() - QPoint(5, 5));
    EXPECT_EQ(thumbnail().placeName(), "Near Amsterdam, North Holland, Netherlands");
    EXPECT_TRUE(thumbnail().ImGPS->text().startsWith("Near"));
    EXPECT_GT(thumbnail().ImGPS->geometry().left(), thumbnail().ImLens->geometry().right())
        << "the name is cut short before it reaches the image-search button";
    thumbnail().ImGPS->click();
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened.first().toString(QUrl::FullyDecoded),
              QStringLiteral("https://www.google.com/maps?q=52 22 10.5 N,4 53 30.2 E"));
    // The user's own map service holds from the next click on.
    ASSERT_TRUE(startup.userData().viewing().setMapService(
        QStringLiteral("http://maps.example.org:8080/ignored")));
    thumbnail().ImGPS->click();
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.last().toString(QUrl::FullyDecoded),
              QStringLiteral("http://maps.example.org:8080/maps?q=52 22 10.5 N,4 53 30.2 E"));
    EXPECT_TRUE(prompts.questions().isEmpty());
}

TEST_F(ViewerTest, ImageSearchOpensThePageInTheBrowsersApplicationWindow) {
    showRow(0);
    EXPECT_FALSE(thumbnail().ImLens->isVisible()); // no browser found
    // The browser is looked up as a picture is shown, so the button appears with the next row and
    // not at once.
    viewers().services().programs.browser = QStringLiteral("/usr/bin/chromium");
    showRow(1);
    ASSERT_TRUE(thumbnail().ImLens->isVisible());
    const QRect picture = thumbnail().pictureRect();
    EXPECT_EQ(thumbnail().ImLens->geometry().bottomLeft(),
              QPoint(picture.left() + 5, picture.bottom() - 5));
    thumbnail().ImLens->click();
    const QString page = data + "/GoogleLens.html";
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started.first(),
              QStringList({QStringLiteral("/usr/bin/chromium"),
                           QStringLiteral("--profile-directory=Default"),
                           "--app=" + QUrl::fromLocalFile(page).toString()}));
    // The upright 400 x 600 picture fills the screen's height.
    const QString written = QString::fromUtf8(test::readBytes(page));
    const int high = window.screen()->size().height();
    EXPECT_TRUE(written.contains("<title>" + file("b-turned.jpg") + "</title>"));
    // The width follows from the proportions 2 : 3. On a screen 800 high the page asks for height
    // 800 and width lround(533.33) = 533.
    EXPECT_TRUE(written.contains(
        QStringLiteral("height=\"%1\" width=\"%2\"").arg(high).arg(std::lround(high * 2 / 3.0))))
        << written.toStdString();
    EXPECT_TRUE(written.contains("Click right to start Google Lens"));
}

TEST_F(ViewerTest, AnImageSearchPageTheDiskRefusesStartsNoBrowserAndSaysWhy) {
    viewers().services().programs.browser = QStringLiteral("/usr/bin/chromium");
    const QString page = data + "/GoogleLens.html";
    test::writeBytes(page, "the page of the search before");
    showRow(1);
    prompts.clearRecord();
    {
        const test::FileSizeLimit full(0);
        thumbnail().ImLens->click();
    }

    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(prompts.takeAsked(), QStringList{QDir::toNativeSeparators(page) +
                                               " could not be written: " + systemErrorText(EFBIG)});
    EXPECT_EQ(test::readBytes(page), "the page of the search before");
}

TEST_F(ViewerTest, TheWaveButtonPlaysAndStops) {
    showRow(0);
    QToolButton& button = *thumbnail().SBPlayVoice;
    button.click();
    EXPECT_EQ(button.toolTip(), QStringLiteral("Stop playing"));
    EXPECT_TRUE(viewers().services().voice.playing());
    button.click();
    // After playing, the hint differs from "Play voice file (wave)", which was set when the
    // picture was shown.
    EXPECT_EQ(button.toolTip(), QStringLiteral("Play Voice recording"));
    EXPECT_FALSE(viewers().services().voice.playing());
    // Moving on while it plays stops it and gives the button back.
    button.click();
    showRow(4);
    EXPECT_FALSE(viewers().services().voice.playing());
    // A damaged wave file is not played.
    test::writeBytes(file("a-gps.wav"), "RIFF");
    // The file still exists, so the button can be clicked. The damage comes out at the click,
    // which must leave the button in its resting state.
    showRow(0);
    button.click();
    EXPECT_FALSE(viewers().services().voice.playing());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Play Voice recording"));
}

TEST_F(ViewerTest, VoiceHintsFollowThePlayersFound) {
    struct Case {
        int row;
        bool sound;
        const char* player;
        bool enabled;
        const char* hint;
    };
    // Each case lacks one thing: a wave note without a sound device, a movie note without a
    // player, and a picture with both at hand but no note.
    const Case cases[] = {
        {0, false, "/usr/bin/vlc", false, "Voice file (wave) available but no sound card found"},
        {1, true, "", false, "Voice file (mov) available but no movie player found"},
        {4, true, "/usr/bin/vlc", false, "No voice file available"},
    };
    for (const Case& c : cases) {
        viewers().services().programs.soundDevice = c.sound;
        viewers().services().programs.moviePlayer = QLatin1String(c.player);
        // Column 2 gives the file name. Calling ShowImage directly avoids the timer and picks up
        // the services just changed.
        viewers().ShowImage(file(grid().model()->index(c.row, 2).data().toString()));
        EXPECT_EQ(thumbnail().SBPlayVoice->isEnabled(), c.enabled) << c.hint;
        EXPECT_EQ(thumbnail().SBPlayVoice->toolTip(), QLatin1String(c.hint));
        // The panel stays visible for a note that cannot be played, so its hint can be read; it
        // goes only when there is no note.
        EXPECT_EQ(thumbnail().PanelVoice->isVisible(), c.row != 4) << c.hint;
    }
}

TEST_F(ViewerTest, MissingAndDamagedPicturesShowTheirLabelAndOneErrorBox) {
    // The missing file gets its label without an error box: the one question counted at the end is
    // about the damaged picture.
    showRow(3);
    EXPECT_TRUE(thumbnail().LblNoFile->isVisible());
    EXPECT_FALSE(thumbnail().LblNoPicture->isVisible());
    EXPECT_FALSE(thumbnail().pictureShown());

    // Row 2 comes twice with a good picture between. The label has to go and come back, while the
    // error box appears on the first visit only.
    for (int row : {2, 4, 2}) {
        showRow(row);
        EXPECT_EQ(thumbnail().LblNoPicture->isVisible(), row == 2);
        EXPECT_FALSE(thumbnail().LblNoFile->isVisible());
        EXPECT_EQ(thumbnail().pictureShown(), row != 2);
    }
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Error);
    EXPECT_TRUE(prompts.questions().first().text.startsWith(
        "Fatal error processing " + file("c-damaged.jpg") + ", called by form/image: form1impic"));
}

TEST_F(ViewerTest, F2ShowsThePictureFullScreenUntilAKey) {
    showRow(0);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_F2);
    FullScreenWindow* shown = viewers().fullScreen();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Decoded anew for the screen, larger than the thumbnail: the 600 x 400 picture fits the
    // offscreen platform's screen whole.
    EXPECT_EQ(shown->picture().size(), QSize(600, 400));
    EXPECT_LT(thumbnail().picture().width(), 600);
    QTest::keyClick(shown, Qt::Key_Space);
    // The window goes away through the event loop, hence the polling. The pointer shown must not
    // be used after this.
    QTRY_VERIFY(viewers().fullScreen() == nullptr);
}

// With "Always show thumbnail of current picture" kept on, the next session starts showing the
// current picture without waiting for the row to change.
TEST_F(ViewerTest, TheThumbnailKeptOnShowsAtTheStart) {
    ASSERT_TRUE(startup.userData().settings().record().showThumbnail);
    MainWindow next;
    const SessionControllers started =
        connectSession(next, startup.userData(), startup.session(), *dictionaries, prompts, system);
    EXPECT_TRUE(started.viewers->refreshTimer().isActive()) << "the current picture is due";
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    const int row = started.stage1->currentPictureRow();
    ASSERT_TRUE(startup.session().rows().contains(row));
    QTRY_VERIFY(next.stage2->PicView->pictureShown());
    EXPECT_EQ(started.viewers->shownName(), startup.session().rows().row(row).currentName);
}

TEST_F(ViewerTest, PictureWindowGrowsToItsPlaceAndStepsThroughTheRows) {
    window.resize(MainWindow::kDesignWidth, 560);
    window.move(0, 0);
    startup.session().rows().update(1, [](PictureRow& r) { r.freeText = QStringLiteral("Dunes"); });
    const QPoint clicked = window.mapToGlobal(QPoint(40, 200));
    viewers().openPictureWindow(0, clicked);
    PictureWindow& shown = *viewers().pictureWindow();
    EXPECT_TRUE(shown.animating());
    EXPECT_LT(shown.width(), shown.homeGeometry().width() / 2);
    QTRY_VERIFY(!shown.animating());
    EXPECT_EQ(shown.geometry(), shown.homeGeometry());
    // Beside the numbering panel, clear of the grid whose "Sel" column opens other pictures,
    // and on the screen with its frame; a top-level window of the main window, not of everything.
    const QRect home = shown.homeGeometry();
    EXPECT_EQ(home.left(), window.stage3->PanelNumber->mapToGlobal(QPoint()).x() + 5);
    const auto* grid = window.findChild<QTableView*>(QStringLiteral("SGTitle"));
    EXPECT_GT(home.left(), grid->mapToGlobal(grid->rect().topRight()).x());
    EXPECT_TRUE(window.screen()->availableGeometry().contains(shown.frameGeometry()));
    EXPECT_EQ(shown.windowHandle()->transientParent(), window.windowHandle());
    EXPECT_FALSE(shown.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("a-gps.jpg"));
    EXPECT_FALSE(shown.BtnPrevious->isEnabled());
    EXPECT_TRUE(shown.ImPic26->pictureShown());
    EXPECT_TRUE(shown.ImPic26->ImGPS->isVisible());

    shown.BtnNext->click();
    EXPECT_EQ(shown.row(), 1);
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Dunes"));
    EXPECT_TRUE(shown.BtnPrevious->isEnabled());
    const int last = startup.session().rows().count() - 1;
    viewers().openPictureWindow(last, clicked); // already open: straight to its place
    EXPECT_FALSE(shown.animating());
    EXPECT_EQ(shown.geometry(), shown.homeGeometry());
    EXPECT_FALSE(shown.BtnNext->isEnabled());
    shown.BtnPrevious->click();
    EXPECT_EQ(shown.row(), last - 1);
}

} // namespace
