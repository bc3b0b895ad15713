#include "cli/settingoptions.h"
#include "core/editing/illegalchars.h"
#include "core/startup/sessionsettings.h"
#include "core/titles/elementsettings.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/titles/cameraclockdialog.h"
#include "gui/titles/stage3controller.h"
#include "gui/titles/stage3panel.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "viewerpictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaro;

namespace {

// A Stage 3 over session settings in a temporary folder; reopen() starts a new window and
// controller over the same files, as the next run of the program does.
class Stage3Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders must exist before reopen(), which opens a settings file in each of them.
        ASSERT_TRUE(QDir(dir.path()).mkpath("user"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("pictures"));
        reopen();
    }

    void reopen() {
        // The old controller is deleted together with the window replaced on the next line, so the
        // pointer is cleared first.
        controller = nullptr;
        // The window goes before the settings, because the controller it owns was built on the old
        // settings object.
        window = std::make_unique<MainWindow>();
        settings = std::make_unique<SessionSettings>(dir.filePath("user/TessSessionSet.dat"));
        // The file in the user folder is opened before the one in the pictures folder.
        ASSERT_TRUE(settings->InitFSession({}));
        ASSERT_TRUE(settings->InitFSession_Local(localPath(), {}));
        controller = new Stage3Controller(*window, *settings, prompts);
    }

    Stage3Panel& panel() const { return *window->stage3; }
    QString localPath() const { return dir.filePath("pictures/TessSessionSet.dat"); }
    SessionSettingsRec storedLocal() const {
        return SessionSettingsRec::decode(test::readBytes(localPath()));
    }
    SessionSettingsRec storedDefaults() const {
        return SessionSettingsRec::decode(test::readBytes(dir.filePath("user/TessSessionSet.dat")));
    }
    // Sends the event straight to the control, which works although most of these tests never show
    // the window and no real change of focus takes place.
    static void leave(QWidget* control) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control, &out);
    }
    // Adds to what the field already holds; a test that needs a fresh value clears the field
    // first.
    static void type(QLineEdit* field, const QString& keys) {
        field->setFocus();
        QTest::keyClicks(field, keys);
    }
    // Searches all statuses recorded so far, so it tells that a message was shown but not which
    // step caused it.
    bool statusShown(const QString& text) const {
        const auto& statuses = prompts.statuses();
        return std::any_of(statuses.cbegin(), statuses.cend(),
                           [&text](const auto& status) { return status.text == text; });
    }

    QTemporaryDir dir;
    test::FakePrompts prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<SessionSettings> settings;
    Stage3Controller* controller = nullptr; // owned by the window
};

// The command line builds the settings a user builds with the Stage 3 controls, choosing the
// items they read in the lists, so the same options title pictures as the window does.
TEST_F(Stage3Test, TheCommandLineBuildsTheSettingsTheControlsBuild) {
    const auto choose = [](QComboBox* box, const QString& caption) {
        const int index = box->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        box->setCurrentIndex(index);
        leave(box);
    };
    using Operate = std::function<void(Stage3Panel&)>;
    const struct {
        QList<SettingChoice> options;
        Operate operate;
    } cases[] = {
        {{{"prefix", "Trip"}, {"suffix", "end"}},
         [](Stage3Panel& p) {
             p.CBPrefix->click();
             type(p.EdPrefix, "Trip");
             leave(p.EdPrefix);
             p.CBSuffix->click();
             type(p.EDSuffix, "end");
             leave(p.EDSuffix);
         }},
        {{{"counter", "25:4"}},
         [&choose](Stage3Panel& p) {
             p.CBUseCounter->click();
             choose(p.CBDigits, "4");
             p.EdNumber->selectAll();
             type(p.EdNumber, "25");
             leave(p.EdNumber);
         }},
        {{{"number-from-title", "right:2"}},
         [&choose](Stage3Panel& p) {
             p.CBExtractNumber->click();
             choose(p.CBInspect, "Right to left");
             choose(p.CBDigits, "2");
         }},
        {{{"date", "dd-mm-yyyy"}, {"date-from", "file"}, {"date-separator", "underscore"}},
         [&choose](Stage3Panel& p) {
             p.CBUseDate->click();
             choose(p.CBDate, "Use file date");
             choose(p.CBFormatDate, "dd-mm-yyyy");
             choose(p.CBSepDateTime, "Underscore '_'");
         }},
        {{{"date", "yymmdd"}, {"date-from", "2024-03-15"}},
         [&choose](Stage3Panel& p) {
             p.CBUseDate->click();
             choose(p.CBFormatDate, "yymmdd");
             choose(p.CBDate, "Pick date from calendar");
             p.DatePicker->setDate(QDate(2024, 3, 15));
             leave(p.DatePicker);
         }},
        {{{"time", "hh.mm am"}, {"time-from", "12:34:56"}, {"separator", "none"}},
         [&choose](Stage3Panel& p) {
             p.CBUseTime->click();
             choose(p.CBFormatTime, "hh.mm am");
             choose(p.CBTime, "Pick time");
             p.TimePicker->setTime(QTime(12, 34, 56));
             leave(p.TimePicker);
             choose(p.CBSepEl, "No separator");
         }},
        {{{"force-unique", ""}, {"no-voice-sync", ""}, {"storage", ""}},
         [](Stage3Panel& p) {
             p.CBForceUnique->click();
             p.CBVoiceFilesInSync->click();
             p.CBUsePSM->click();
         }},
    };
    // Picked values the pickers hold as they are.
    SessionSettingsRec start = settings->session();
    start.pickedDate = PickedDateValue(QDate(2020, 1, 1));
    start.pickedTime = PickedTimeValue(QTime(10, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.constFirst().name.toStdString());
        test::writeBytes(localPath(), start.encode());
        reopen();
        RunSettings options;
        options.session = start;
        options.counterStart = QString::number(settings->counterStart());
        c.operate(panel());
        ASSERT_EQ(ApplySettingChoices(options, c.options), "");
        EXPECT_EQ(settings->session(), options.session);
        EXPECT_EQ(storedLocal(), options.session);
        EXPECT_EQ(QString::number(settings->counterStart()), options.counterStart);
    }
}

TEST_F(Stage3Test, ExtractAndCounterExcludeEachOtherWithTheirControls) {
    Stage3Panel& p = panel();
    // Extracting a number needs the inspect and digits boxes, while the start number belongs to
    // the counter alone and stays locked.
    p.CBExtractNumber->click();
    EXPECT_TRUE(p.CBInspect->isEnabled());
    EXPECT_TRUE(p.CBDigits->isEnabled());
    EXPECT_FALSE(p.EdNumber->isEnabled());

    p.CBUseCounter->click();
    EXPECT_FALSE(p.CBExtractNumber->isChecked());
    EXPECT_FALSE(p.CBInspect->isEnabled());
    EXPECT_TRUE(p.EdNumber->isEnabled());
    EXPECT_TRUE(p.CBReset->isEnabled());
    // One click has to save both flags: the one it sets and the one it clears. Otherwise the file
    // could hold both elements switched on.
    EXPECT_FALSE(storedLocal().extractNumber);
    EXPECT_TRUE(storedLocal().useCounter);

    p.CBExtractNumber->click();
    EXPECT_FALSE(p.CBUseCounter->isChecked());
    EXPECT_FALSE(p.EdNumber->isEnabled());
    EXPECT_TRUE(storedLocal().extractNumber);
    EXPECT_FALSE(storedLocal().useCounter);

    // Clicking the checked box switches it off without bringing the counter back, so neither
    // element is in use and the digits lock.
    p.CBExtractNumber->click();
    EXPECT_FALSE(p.CBDigits->isEnabled());
}

TEST_F(Stage3Test, ElementMenuItemsToggleTheirBoxesAndSaveThem) {
    MainMenu& menu = *window->mainMenu;
    menu.AddCounter->trigger();
    EXPECT_TRUE(panel().CBUseCounter->isChecked());
    // The menu item acts through the box, so it must also push out the counter that the first item
    // switched on. Time has no such rival and leaves the extract flag as it is.
    menu.AddExtract->trigger();
    EXPECT_TRUE(panel().CBExtractNumber->isChecked());
    EXPECT_FALSE(panel().CBUseCounter->isChecked());
    menu.AddTime->trigger();
    EXPECT_TRUE(storedLocal().useTime);
    EXPECT_TRUE(storedLocal().extractNumber);
}

TEST_F(Stage3Test, TestAndPreviewNeedsASelectedPictureAndAnEnabledStage) {
    Stage3Panel& p = panel();
    EXPECT_FALSE(p.BtnTestPreview->isEnabled());
    controller->setPicturesSelected(true);
    EXPECT_TRUE(p.BtnTestPreview->isEnabled());
    // EnableStage2() takes stage 3 out of use and DisableStage2() gives it back. The selection
    // made before is remembered meanwhile, so the button returns without another call to
    // setPicturesSelected().
    window->EnableStage2(false);
    EXPECT_FALSE(p.BtnTestPreview->isEnabled());
    window->DisableStage2();
    EXPECT_TRUE(p.BtnTestPreview->isEnabled());
    controller->setPicturesSelected(false);
    EXPECT_FALSE(p.BtnTestPreview->isEnabled());
}

TEST_F(Stage3Test, CaptionsFollowTheirControls) {
    Stage3Panel& p = panel();
    // Each caption is paired with the control it describes; the two must be enabled or disabled
    // together in any state.
    const std::pair<QWidget*, QWidget*> pairs[] = {
        {p.LblInspect, p.CBInspect},   {p.LblStartWith, p.EdNumber},
        {p.LblDigits, p.CBDigits},     {p.LblDateFormat, p.CBFormatDate},
        {p.LblPickDate, p.DatePicker}, {p.LblTimeFormat, p.CBFormatTime},
        {p.LblPickTime, p.TimePicker}, {p.LblSepDateTime, p.CBSepDateTime}};
    const auto expectFollowing = [&pairs](const char* when) {
        for (const auto& [caption, control] : pairs)
            EXPECT_EQ(caption->isEnabled(), control->isEnabled())
                << control->objectName().toStdString() << ", " << when;
    };
    expectFollowing("at first");
    p.CBUseCounter->click();
    p.CBUseDate->click();
    p.CBUseTime->click();
    // A time picker is of use only when the source is Picked, so this is the step that unlocks it
    // with its caption.
    p.CBTime->setCurrentIndex(int(DateTimeSource::Picked));
    expectFollowing("with counter, date and picked time");
    // The pairs would also agree if both sides were disabled, so this makes sure that the picker's
    // caption really came on.
    EXPECT_TRUE(p.LblPickTime->isEnabled());
}

TEST_F(Stage3Test, DisabledStageLocksEveryControlAndEnablingFollowsTheSettings) {
    Stage3Panel& p = panel();
    p.CBUseDate->click();
    p.CBDate->setCurrentIndex(int(DateTimeSource::Picked));
    EXPECT_TRUE(p.DatePicker->isEnabled());
    EXPECT_TRUE(p.BtnDayName->isEnabled());
    // Date and time are separate: picking a date must not unlock the time picker.
    EXPECT_FALSE(p.TimePicker->isEnabled());

    window->EnableStage2(false);
    EXPECT_FALSE(controller->stage3Enabled());
    for (QWidget* control : std::initializer_list<QWidget*>{
             p.CBPrefix, p.CBUseDate, p.DatePicker, p.SGElementOrder, p.CBSepEl, p.CBForceUnique,
             p.CBVoiceFilesInSync, p.SBSaveLocalSession})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    window->DisableStage2();
    // Enabling does not simply unlock everything. The picked date is still in use and gets its
    // picker back, while the prefix box was never ticked and its field stays locked.
    EXPECT_TRUE(p.DatePicker->isEnabled());
    EXPECT_FALSE(p.EdPrefix->isEnabled());
}

TEST_F(Stage3Test, DisablingFoldsAnOpenedDateTimePanelAndLocksItsArrow) {
    Stage3Panel& p = panel();
    p.setCompact(true);
    p.SBDateTimeFold->click();
    ASSERT_TRUE(p.dateTimeExpanded());

    // The panel must fold as part of the lock, because with its arrow disabled the user could no
    // longer fold it by hand.
    window->EnableStage2(false);
    EXPECT_FALSE(p.dateTimeExpanded());
    EXPECT_FALSE(p.SBDateTimeFold->isEnabled());
    window->DisableStage2();
    EXPECT_TRUE(p.SBDateTimeFold->isEnabled());
}

TEST_F(Stage3Test, LeftControlsAreSavedAndRestoredInTheNextRun) {
    Stage3Panel& p = panel();
    p.CBPrefix->click();
    type(p.EdPrefix, "Trip");
    p.CBDigits->setCurrentIndex(4);
    p.CBSepEl->setCurrentIndex(2);
    p.CBFormatDate->setCurrentIndex(3);
    EXPECT_EQ(storedLocal().prefix, QString()); // not left yet
    // Leaving each control in turn triggers its save; up to here only the tick of the prefix box
    // is in the file.
    for (QWidget* control :
         std::initializer_list<QWidget*>{p.EdPrefix, p.CBDigits, p.CBSepEl, p.CBFormatDate})
        leave(control);
    const SessionSettingsRec saved = storedLocal();
    EXPECT_TRUE(saved.usePrefix);
    EXPECT_EQ(saved.prefix, "Trip");
    EXPECT_EQ(saved.digitsIndex, 4);
    EXPECT_EQ(saved.elementsSeparator, 2);
    EXPECT_EQ(saved.dateFormat, 3);

    reopen();
    EXPECT_TRUE(panel().CBPrefix->isChecked());
    EXPECT_TRUE(panel().EdPrefix->isEnabled());
    EXPECT_EQ(panel().EdPrefix->text(), "Trip");
    EXPECT_EQ(panel().CBDigits->currentIndex(), 4);
    EXPECT_EQ(panel().CBSepEl->currentIndex(), 2);
    // The stored index 3 must also reach the picker, which then shows dates in that format.
    EXPECT_EQ(panel().DatePicker->displayFormat(), "yyyy-MM-dd");
}

TEST_F(Stage3Test, NameFieldsDropIllegalCharactersAtOnce) {
    Stage3Panel& p = panel();
    p.CBSuffix->click();
    // The colon and the asterisk are dropped as they are typed, each with its own error sound.
    // That gives "abc", two sounds and a cursor behind the third letter.
    type(p.EDSuffix, "a:b*c");
    EXPECT_EQ(p.EDSuffix->text(), "abc");
    EXPECT_EQ(p.EDSuffix->cursorPosition(), 3);
    EXPECT_TRUE(statusShown(IllegalCharMessage()));
    EXPECT_EQ(prompts.errorSounds(), 2);
}

TEST_F(Stage3Test, PrefixAndSuffixStopAtTheBytesTheSettingsHold) {
    Stage3Panel& p = panel();
    p.CBPrefix->click();
    p.CBSuffix->click();
    for (QLineEdit* field : {p.EdPrefix, p.EDSuffix}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Sixteen letters of two bytes make 32, one letter more than the 30 bytes that fit.
        field->insert(QString(16, u'ж'));
        EXPECT_EQ(field->text(), QString(15, u'ж')); // 30 bytes of UTF-8
    }
}

TEST_F(Stage3Test, CounterStartTakesDigitsAndIsKeptPerUserWhenItFits) {
    Stage3Panel& p = panel();
    p.CBUseCounter->click();
    p.EdNumber->clear();
    // The x is refused on entry and the digits around it join to 42.
    type(p.EdNumber, "4x2");
    EXPECT_EQ(p.EdNumber->text(), "42");
    EXPECT_TRUE(statusShown("Use only numeric characters"));
    leave(p.EdNumber);
    // The start number is looked up in the user's file, not in the one beside the pictures.
    EXPECT_EQ(storedDefaults().counterStart, 42);

    // Five digits don't fit the three that the message names. setText() passes the typing checks
    // by, so the refusal has to come when the field is left, and the stored 42 must stay.
    p.EdNumber->setText("12345");
    leave(p.EdNumber);
    EXPECT_TRUE(statusShown(NumberWillNotFitMessage(3)));
    EXPECT_EQ(storedDefaults().counterStart, 42);

    // An empty field is not an error: leaving it puts 1 in the field and in the file.
    p.EdNumber->clear();
    leave(p.EdNumber);
    EXPECT_EQ(p.EdNumber->text(), "1");
    EXPECT_EQ(storedDefaults().counterStart, 1);
}

TEST_F(Stage3Test, SavingAsDefaultsReportsIt) {
    panel().CBUseTime->click();
    panel().SBSaveLocalSession->click();
    // The click on the box saved only to the session file, so finding it here shows that the
    // button copied it to the defaults.
    EXPECT_TRUE(storedDefaults().useTime);
    EXPECT_TRUE(statusShown("Settings of stage 3 and the final stage saved as default settings"));
}

// Mouse events on the order grid with the buttons held as a real drag holds them.
class OrderDrag {
public:
    // Keeps a reference only, so the object must not be used once its grid is gone, as after
    // reopen().
    explicit OrderDrag(QTableWidget& grid)
        : m_grid(grid) {}

    // The centre of a cell in the single row, in viewport coordinates, which are also the ones
    // that send() expects.
    QPoint cell(int column) const {
        return m_grid.visualRect(m_grid.model()->index(0, column)).center();
    }
    // Mouse events of an item view arrive at its viewport, so the event goes there and not to the
    // grid itself.
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, m_grid.viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(m_grid.viewport(), &event);
    }
    // The button counts as held during press and move but no longer at the release, as Qt reports
    // it for a real mouse.
    void drag(QPoint from, QPoint to) {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

private:
    QTableWidget& m_grid;
};

TEST_F(Stage3Test, DraggingAnElementMovesItAndLeavingTheGridSavesTheOrder) {
    window->resize(1200, 900);
    window->show();
    // The drags aim at cell rectangles, so the window needs its size and layout before any
    // position is computed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTableWidget& grid = *panel().SGElementOrder;
    OrderDrag mouse(grid);
    // Reads the order as the first letters of the cells, which differ for all six elements.
    const auto names = [&grid] {
        QString codes;
        for (int column = 0; column < grid.columnCount(); ++column)
            codes += grid.item(0, column)->text().left(1);
        return codes;
    };
    EXPECT_EQ(names(), "PDNFES");

    // Across the border between two cells, but shorter than a drag.
    const QPoint border(grid.visualRect(grid.model()->index(0, 4)).right() - 1, mouse.cell(4).y());
    // Three pixels lead past the right edge of cell 4, but that is below Qt's usual drag distance,
    // so a slightly shaky click must not reorder anything.
    mouse.drag(border, border + QPoint(3, 0));
    mouse.drag(mouse.cell(5), QPoint(-20, -20));             // dropped outside the grid
    mouse.drag(mouse.cell(5), mouse.cell(5) + QPoint(0, 5)); // dropped on its own cell
    EXPECT_EQ(names(), "PDNFES");

    // The element is moved, not swapped: S goes to the front and the other five shift right by
    // one. A swap would give "SDNFEP".
    mouse.drag(mouse.cell(5), mouse.cell(0));
    EXPECT_EQ(names(), "SPDNFE");
    EXPECT_EQ(grid.currentColumn(), 0);
    leave(&grid);
    EXPECT_EQ(storedLocal().elementOrder, "SPDNFE");

    // This replaces the window, so the grid, the mouse helper and the lambda above refer to a
    // deleted widget from here on. The check fetches the new grid.
    reopen();
    EXPECT_EQ(panel().SGElementOrder->item(0, 0)->text(), "Suffix");
}

} // namespace

TEST_F(Stage3Test, TheCameraClockWindowKeepsItsOffsetsWithTheSessionAndItsChoicesInTheSettings) {
    for (const auto& [name, model] : {std::pair{"a.jpg", "Early"}, std::pair{"b.jpg", "Late"}})
        test::writeMarkedJpeg(dir.filePath(QStringLiteral("pictures/") + name), {8, 8},
                              {{"Exif.Image.Make", "Maker"},
                               {"Exif.Image.Model", model},
                               {"Exif.Photo.DateTimeOriginal", "2024:03:15 08:00:00"}});
    ClockOffsets kept;
    int keeps = 0;
    controller->attachClock({.folder = dir.filePath("pictures"),
                             .fileNames =
                                 [] {
                                     return QStringList{"a.jpg", "b.jpg"};
                                 },
                             .offsets = [&kept] { return kept; },
                             .keep =
                                 [&](const ClockOffsets& offsets) {
                                     kept = offsets;
                                     ++keeps;
                                     return true;
                                 }});
    controller->DisableStage3();
    EXPECT_FALSE(panel().BtnCameraClock->isEnabled()) << "while Stage 3 is disabled";
    controller->EnableStage3();
    ASSERT_TRUE(panel().BtnCameraClock->isEnabled());

    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<CameraClockDialog*>(top);
            if (!dialog)
                continue;
            auto* cameras = dialog->findChild<QTableWidget*>("TblCameras");
            EXPECT_EQ(cameras->rowCount(), 2);
            cameras->setCurrentCell(1, 0);
            dialog->findChild<QSpinBox*>("SpinHours")->setValue(1);
            dialog->findChild<QCheckBox*>("CBLocalTime")->setChecked(true);
            dialog->findChild<QSpinBox*>("SpinDistance")->setValue(15);
            dialog->accept();
        }
    });
    panel().BtnCameraClock->click();

    EXPECT_EQ(keeps, 1);
    EXPECT_EQ(kept.entries(), (QList<ClockOffsets::Entry>{{{"Maker", "Late"}, 3600}}));
    EXPECT_TRUE(storedLocal().localTimeAtPosition);
    EXPECT_EQ(storedLocal().placeDistanceKm, 15);
    EXPECT_TRUE(prompts.questions().isEmpty());
}
