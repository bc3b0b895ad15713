#include "core/editing/illegalchars.h"
#include "core/subjects/picprefixrec.h"
#include "gui/editing/clickablelabel.h"
#include "gui/editing/picaffixboxes.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/editing/stage2controller.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace tessaro;

namespace {

QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Three selected pictures in the main window; the user remembers two prefixes and one suffix.
class PicAffixBoxesTest : public ::testing::Test, protected test::WindowSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(data));
        test::writeBytes(data + "/PicPrefix.dat",
                         PicPrefixRec::used(QStringLiteral("Zoo"), 1).encode() +
                             PicPrefixRec::used(QStringLiteral("beach"), 2).encode());
        test::writeBytes(data + "/PicSuffix.dat",
                         PicPrefixRec::used(QStringLiteral("2024"), 1).encode());
        openSession({"p1.jpg", "p2.jpg", "p3.jpg"});
        if (HasFatalFailure())
            return;
        selectAllAndShow();
    }

    Stage2Column& stage2() { return *window.stage2; }
    QComboBox* prefix() { return stage2().CBPicPrefix; }
    QComboBox* suffix() { return stage2().CBPicSuffix; }
    const PictureRow& row(int r) { return startup.session().rows().row(r); }
    QMenu* menu() { return window.findChild<QMenu*>(QStringLiteral("PopPicPS")); }
    PicAffixBoxes* boxes() { return controllers.stage2->findChild<PicAffixBoxes*>(); }
    // Opens the shared menu as a right click on the box's field does.
    void openMenuOn(QComboBox* box) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box->lineEdit()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box->lineEdit(), &event);
        ASSERT_TRUE(menu()->isVisible());
    }
};

} // namespace

TEST_F(PicAffixBoxesTest, BoxesOfferTheListsWhileEditingAndConfirmingRemembersThem) {
    EXPECT_FALSE(prefix()->isEnabled());
    window.stage1->BtnEditAll->click();
    ASSERT_TRUE(window.isEditing());
    EXPECT_TRUE(prefix()->isEnabled());
    EXPECT_TRUE(suffix()->isEnabled());
    EXPECT_EQ(itemsOf(prefix()), QStringList({"beach", "Zoo"}));
    EXPECT_EQ(itemsOf(suffix()), QStringList({"2024"}));
    EXPECT_EQ(prefix()->currentText(), QString());

    // A character a name cannot hold is taken out at once and reported.
    QTest::keyClicks(prefix()->lineEdit(), QStringLiteral("Tr:ip"));
    EXPECT_EQ(prefix()->currentText(), QStringLiteral("Trip"));
    ASSERT_FALSE(prompts.statuses().isEmpty());
    EXPECT_EQ(prompts.statuses().last().text, IllegalCharMessage());
    EXPECT_EQ(prompts.errorSounds(), 1);

    // The label takes the free text into its box.
    QTest::keyClicks(stage2().TitleEd, QStringLiteral("  harbour"));
    QTest::mouseClick(stage2().LblPicSuffix, Qt::LeftButton);
    EXPECT_EQ(suffix()->currentText(), QStringLiteral("harbour"));
    EXPECT_EQ(stage2().LblPicSuffix->toolTip(), QStringLiteral("Import from edit area"));

    QTest::keyClick(stage2().TitleEd, Qt::Key_Return);
    EXPECT_EQ(row(0).prefix, QStringLiteral("Trip"));
    EXPECT_EQ(row(0).suffix, QStringLiteral("harbour"));
    EXPECT_EQ(itemsOf(prefix()), QStringList({"beach", "Trip", "Zoo"}));
    EXPECT_EQ(itemsOf(suffix()), QStringList({"2024", "harbour"}));
    // The next picture, without free text, offers the previous picture's prefix and suffix.
    EXPECT_EQ(prefix()->currentText(), QStringLiteral("Trip"));
    EXPECT_EQ(suffix()->currentText(), QStringLiteral("harbour"));

    // A picture marked for deletion has no prefix or suffix to choose.
    stage2().BtnDelete->click();
    EXPECT_FALSE(prefix()->isEnabled());
    EXPECT_EQ(prefix()->currentText(), QString());
}

// What is typed stays as typed: completion is offered in a list, never imposed, so confirming
// "zoo" with "Zoo" remembered gives the entry the new capitalisation. Each field stops at what
// the picture's row holds, with the error sound.
TEST_F(PicAffixBoxesTest, TypedTextStaysAsTypedAndStopsAtWhatTheRowHolds) {
    window.stage1->BtnEditAll->click();
    ASSERT_TRUE(window.isEditing());
    QLineEdit* field = prefix()->lineEdit();
    for (const char* typed : {"Zo", "zoo"}) {
        prefix()->setEditText({});
        field->setFocus();
        QTest::keyClicks(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(prefix()->currentText(), QString::fromUtf8(typed)) << typed;
        EXPECT_EQ(itemsOf(prefix()), QStringList({"beach", "Zoo"})) << "nothing added by typing";
    }
    QTest::keyClicks(stage2().TitleEd, QStringLiteral("Lions"));
    QTest::keyClick(stage2().TitleEd, Qt::Key_Return);
    EXPECT_EQ(row(0).prefix, QStringLiteral("zoo"));
    EXPECT_EQ(itemsOf(prefix()), QStringList({"beach", "zoo"}));
    ASSERT_EQ(prompts.errorSounds(), 0);

    // 60 letters: the box keeps the 50 the row and the list hold; the free text keeps 255 bytes.
    prefix()->setEditText({});
    QTest::keyClicks(field, QString(60, u'p'));
    EXPECT_EQ(prefix()->currentText(), QString(50, u'p'));
    EXPECT_GE(prompts.errorSounds(), 1);
    const QString cyrillic(153, u'ж');
    stage2().TitleEd->clear();
    stage2().TitleEd->insert(cyrillic);
    EXPECT_EQ(stage2().TitleEd->text(), QString(127, u'ж'));
    QTest::keyClick(stage2().TitleEd, Qt::Key_Return);
    EXPECT_EQ(row(1).prefix, QString(50, u'p'));
    EXPECT_EQ(row(1).freeText, QString(127, u'ж'));
}

TEST_F(PicAffixBoxesTest, ContextMenuDeletesTheChosenItemOrClearsTheActiveListAfterAsking) {
    window.stage1->BtnEditAll->click();
    ASSERT_TRUE(window.isEditing());
    QAction* deleteItem = menu()->findChild<QAction*>(QStringLiteral("DeleteItem"));
    QAction* clearAll = menu()->findChild<QAction*>(QStringLiteral("ClearAll"));
    ASSERT_TRUE(deleteItem && clearAll);
    EXPECT_EQ(deleteItem->text(), QStringLiteral("Delete item"));
    EXPECT_EQ(deleteItem->statusTip(), QStringLiteral("QQDelete item from drop down list"));
    EXPECT_EQ(clearAll->text(), QStringLiteral("Clear all items"));
    EXPECT_EQ(clearAll->statusTip(), QStringLiteral("QQClear all items from drop down list"));

    // A typed text that is no item offers only the clearing.
    QTest::keyClicks(prefix()->lineEdit(), QStringLiteral("Zo"));
    openMenuOn(prefix());
    EXPECT_FALSE(deleteItem->isEnabled());
    EXPECT_TRUE(clearAll->isEnabled());
    menu()->hide();

    // Typed to the letter, it chooses the item, which the menu then deletes.
    QTest::keyClicks(prefix()->lineEdit(), QStringLiteral("o"));
    openMenuOn(prefix());
    EXPECT_TRUE(deleteItem->isEnabled());
    deleteItem->trigger();
    menu()->hide();
    EXPECT_EQ(itemsOf(prefix()), QStringList({"beach"}));
    EXPECT_EQ(prefix()->currentText(), QString());
    EXPECT_EQ(QFileInfo(data + "/PicPrefix.dat").size(), PicPrefixRec::kSize);

    // Clearing the suffix list asks first and leaves the prefix list.
    openMenuOn(suffix());
    EXPECT_FALSE(deleteItem->isEnabled());
    prompts.queueAnswer(PromptButton::Yes);
    clearAll->trigger();
    menu()->hide();
    ASSERT_FALSE(prompts.questions().isEmpty());
    EXPECT_EQ(prompts.questions().last().text,
              QStringLiteral("Clear all items from the drop down list?"));
    EXPECT_EQ(suffix()->count(), 0);
    EXPECT_EQ(QFileInfo(data + "/PicSuffix.dat").size(), 0);
    EXPECT_EQ(itemsOf(prefix()), QStringList({"beach"}));

    openMenuOn(suffix());
    EXPECT_FALSE(clearAll->isEnabled());
    menu()->hide();
}
