#include "core/editing/selectionstrings.h"
#include "core/startup/usersettings.h"
#include "gui/editing/clickablelabel.h"
#include "gui/editing/selectionpanel.h"
#include "gui/editing/selectionstringswindow.h"
#include "gui/shell/alertlook.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tessaro;
using test::PictureSession;

namespace {

// Finds a widget at any depth by its object name. It returns a value, so it can only use EXPECT
// and goes on after a miss: callers that use the null result at once will crash after the failure
// has been noted.
template <typename T> T* child(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class SelectionPanelTest : public ::testing::Test {
protected:
    // The strings are put in the record before the panel is attached, so that its list is filled
    // with them. The window must be on screen before the tests send it clicks and move the focus.
    void SetUp() override {
        UserSettingsRec& rec = settings.record();
        const QStringList defaults = {"DSC", "Img_", "Image", "Afbeelding"};
        for (int i = 0; i < defaults.size(); ++i)
            rec.selectionStrings[i] = defaults[i];
        ASSERT_TRUE(settings.UpdateFPSM());
        panel.attach(session.selection, strings);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    QListWidget* list() const { return child<QListWidget>(panel, "CBSelect"); }
    QPushButton* selectButton() const { return child<QPushButton>(panel, "BtnSelect"); }
    QPushButton* stringsButton() const { return child<QPushButton>(panel, "BtnSelectS"); }
    ClickableLabel* modeCaption() const { return child<ClickableLabel>(panel, "STCBSelect"); }
    QLabel* counters() const { return child<QLabel>(panel, "LblTellers"); }
    // Changes the item directly, without a click, so the focus stays where it was.
    void check(int item, bool on) {
        list()->item(item)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Decodes the file anew instead of asking settings, so a flag that was changed in memory but
    // not written is told apart.
    UserSettingsRec stored() const {
        return UserSettingsRec::decode(test::readBytes(settings.userPath()));
    }
    QStringList selectedNames() const {
        QStringList names;
        for (const PictureRow& row : session.list().rows()) {
            if (row.isSelected())
                names.append(row.currentName);
        }
        return names;
    }

    // The names separate the two string modes: "my_dsc.png" contains "DSC" without starting with
    // it, and "IMG_0002.JPG" differs from "Img_" in case.
    PictureSession session{
        {"DSC_0001.jpg", "IMG_0002.JPG", "Image_3.jpg", "my_dsc.png", "holiday.jpg"}};
    // The order of these members matters: settings takes its paths from session.dir, and strings
    // refers to settings and to the session's prompts. The panel comes last and so is destroyed
    // before the objects it was attached to.
    UserSettings settings{session.dir.filePath("PSMSet.dat"),
                          session.dir.filePath("TessOverallSet.dat")};
    SelectionStrings strings{settings, session.prompts};
    SelectionPanel panel;
};

} // namespace

TEST_F(SelectionPanelTest, TheChoiceCaptionsTheButtonAndItsHint) {
    const struct {
        const char* radio;
        bool subjectBox;
        const char* caption;
        const char* hint;
    } cases[] = {
        {"RGSelectAll", false, "Sele&ct all",
         "Select pictures to retitle: Select All pictures in the list beneath"},
        {"RGSelectInvert", false, "Invert sele&ction",
         "Select pictures to retitle: Turn the selection around"},
        {"RGSelectFreeText", false, "Sele&ct all having free text",
         "Select pictures to retitle: Select all pictures having free text"},
        {"RGSelectFreeText", true, "Sele&ct all having free text..",
         "Select pictures to retitle: Select all pictures having free text and/or subject"},
        {"RGSelectNone", false, "Sele&ct none", "Deselect all pictures in the list beneath"},
    };
    for (const auto& c : cases) {
        // Set before the click, since the caption for free text depends on it: the same radio
        // button gives two dots at the end and a wider hint once the subject box is shown.
        panel.setSubjectBoxShown(c.subjectBox);
        QRadioButton* radio = child<QRadioButton>(panel, c.radio);
        // Clicks near the left edge at half height, where the button's mark is, as the middle of a
        // wide button may lie beyond its text.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        EXPECT_EQ(selectButton()->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(selectButton()->toolTip(), QString::fromLatin1(c.hint));
    }
    EXPECT_EQ(session.marks(), QStringLiteral("-----")) << "choosing alone selects nothing";
    EXPECT_EQ(child<QRadioButton>(panel, "RGSelectFreeText")->text(),
              QStringLiteral("All having free text"));
    panel.setSubjectBoxShown(true);
    EXPECT_EQ(child<QRadioButton>(panel, "RGSelectFreeText")->text(),
              QStringLiteral("All having free text/subject"));
    EXPECT_EQ(child<QGroupBox>(panel, "RGSelect")->toolTip(),
              QStringLiteral("Choose the kind of selection and press the button underneath"));
}

TEST_F(SelectionPanelTest, TheMenuSlotsChooseAndActWhileTheBoxIsEnabled) {
    // A slot both moves the radio button and carries out the selection, where a click on the radio
    // button does only the first. Inverting a full selection leaves nothing selected.
    panel.selectAll();
    EXPECT_EQ(session.storedMarks(), QStringLiteral("SSSSS"));
    EXPECT_TRUE(child<QRadioButton>(panel, "RGSelectAll")->isChecked());
    panel.invertSelection();
    EXPECT_EQ(session.storedMarks(), QStringLiteral("-----"));
    EXPECT_EQ(selectButton()->text(), QStringLiteral("Invert sele&ction"));

    // With the box disabled the slot must change nothing, and the menu state has to say so for its
    // entries.
    panel.setStage1Enabled(false);
    panel.selectAll();
    EXPECT_EQ(session.marks(), QStringLiteral("-----"));
    EXPECT_FALSE(panel.menuState().select);
    EXPECT_FALSE(panel.menuState().maintain);

    panel.setStage1Enabled(true);
    // Only the last picture has free text, so only the fifth mark may be set.
    session.edit(4, [&](PictureRow& r) { r.freeText = QStringLiteral("beach"); });
    panel.selectWithFreeText();
    EXPECT_EQ(session.storedMarks(), QStringLiteral("----S"));
    panel.selectNone();
    EXPECT_EQ(session.storedMarks(), QStringLiteral("-----"));
    EXPECT_EQ(session.prompts.statuses().last().text,
              QStringLiteral("Selection is cleared, make a new selection"));
}

TEST_F(SelectionPanelTest, StringSelectionInBothModes) {
    check(0, true); // "DSC"
    ASSERT_TRUE(stringsButton()->isEnabled());
    EXPECT_EQ(modeCaption()->text(), QStringLiteral("Titles containing..."));
    EXPECT_EQ(stringsButton()->text(), QStringLiteral("Select containin&g"));
    EXPECT_EQ(panel.menuState().byStringsCaption,
              QStringLiteral("Select pictures containing defined strings"));
    QTest::mouseClick(stringsButton(), Qt::LeftButton);
    // The string is found anywhere in the name and without regard to case, hence "my_dsc.png".
    EXPECT_EQ(selectedNames(), QStringList({"DSC_0001.jpg", "my_dsc.png"}));
    EXPECT_TRUE(stored().selectionChecked[0]) << "the checked flags are stored first";

    // Clears the selection, so that the names found in the other mode are not mixed with the
    // earlier ones.
    panel.invertSelection();
    panel.selectNone();
    QTest::mouseClick(modeCaption(), Qt::LeftButton);
    // The click on the caption writes the new mode to the file at once, without waiting for a
    // selection.
    EXPECT_TRUE(stored().selectionStartsWith);
    EXPECT_EQ(modeCaption()->text(), QStringLiteral("Titles starting with..."));
    EXPECT_EQ(stringsButton()->text(), QStringLiteral("Select startin&g with"));
    EXPECT_EQ(stringsButton()->toolTip(),
              QStringLiteral("Select pictures to retitle: Select pictures starting with the "
                             "checked string as defined in the box above"));
    EXPECT_TRUE(panel.menuState().startsWith);
    check(1, true); // "Img_"
    QTest::mouseClick(stringsButton(), Qt::LeftButton);
    // "DSC" is still checked, so a name has to start with either string: the first picture matches
    // "DSC", the second "Img_". "my_dsc.png" drops out, as its "dsc" is not at the start.
    EXPECT_EQ(selectedNames(), QStringList({"DSC_0001.jpg", "IMG_0002.JPG"}));
    EXPECT_EQ(session.storedMarks(), session.marks());
    EXPECT_EQ(session.prompts.statuses().last().text, QStringLiteral("2 pictures selected"));

    panel.setStartsWithMode(false);
    EXPECT_FALSE(stored().selectionStartsWith);
    EXPECT_EQ(modeCaption()->text(), QStringLiteral("Titles containing..."));
}

TEST_F(SelectionPanelTest, TheStringControlsNeedACheckedStringAndLeavingTheListStoresTheFlags) {
    EXPECT_FALSE(stringsButton()->isEnabled());
    EXPECT_FALSE(modeCaption()->isEnabled());
    EXPECT_FALSE(panel.menuState().selectByStrings);
    panel.selectByStrings();
    EXPECT_TRUE(session.prompts.statuses().isEmpty()) << "disabled: the menu entry does nothing";

    // The list needs the focus first, because the flags are stored when it loses it. Checking a
    // string enables the controls at once but leaves the file as it was until the focus moves to
    // the button.
    list()->setFocus();
    check(2, true);
    EXPECT_TRUE(stringsButton()->isEnabled());
    EXPECT_TRUE(modeCaption()->isEnabled());
    EXPECT_TRUE(panel.menuState().toggleMode);
    EXPECT_FALSE(stored().selectionChecked[2]);
    selectButton()->setFocus();
    EXPECT_TRUE(stored().selectionChecked[2]);

    check(2, false);
    EXPECT_FALSE(stringsButton()->isEnabled());
}

TEST_F(SelectionPanelTest, CountersFollowTheSelection) {
    QSignalSpy counts(&panel, &SelectionPanel::selectedCountChanged);
    EXPECT_EQ(counters()->text(), QStringLiteral("5/0"));
    EXPECT_EQ(counters()->toolTip(), QStringLiteral("Total number/Number selected pictures"));

    session.selection.ToggleSelected(3, false);
    EXPECT_EQ(counters()->text(), QStringLiteral("5/1"));
    panel.selectAll();
    EXPECT_EQ(counters()->text(), QStringLiteral("5/5"));
    ASSERT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.last().first().toInt(), 5);

    panel.setCorrectionMode(true, 1);
    EXPECT_EQ(counters()->text(), QStringLiteral("1 error"));
    EXPECT_EQ(counters()->toolTip(), QStringLiteral("Number of erroneous titles"));
    EXPECT_EQ(counters()->palette().color(QPalette::WindowText),
              alertInk(panel.palette().color(QPalette::Window)));
    panel.setCorrectionMode(true, 3);
    EXPECT_EQ(counters()->text(), QStringLiteral("3 errors"));
    panel.setCorrectionMode(false);
    EXPECT_EQ(counters()->text(), QStringLiteral("5/5"));
    EXPECT_EQ(counters()->palette().color(QPalette::WindowText),
              panel.palette().color(QPalette::WindowText));
}

TEST_F(SelectionPanelTest, TheMaintenanceWindowRefillsTheListOnOk) {
    // Queued before the click, which does not return until the modal window is closed. Return adds
    // the typed string to the window's list and OK hands it on to the panel.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<SelectionStringsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QTest::keyClicks(child<QLineEdit>(*window, "EdNewString"), "holi");
        QTest::keyClick(child<QLineEdit>(*window, "EdNewString"), Qt::Key_Return);
        QTest::mouseClick(child<QPushButton>(*window, "BtnOK"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(panel, "SBStrings"), Qt::LeftButton);

    // Four strings from SetUp and the new one, which is put at the end. Asserted, because item 4
    // is read next.
    ASSERT_EQ(list()->count(), 5);
    EXPECT_EQ(list()->item(4)->text(), QStringLiteral("holi"));
    EXPECT_EQ(list()->item(4)->checkState(), Qt::Checked);
    EXPECT_TRUE(stringsButton()->isEnabled()) << "the new string is checked";
    EXPECT_EQ(stored().selectionStrings[4], QStringLiteral("holi"));
}
