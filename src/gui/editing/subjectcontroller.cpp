#include "gui/editing/subjectcontroller.h"

#include "core/editing/freetexteditor.h"
#include "core/shell/language.h"
#include "core/startup/session.h"
#include "core/startup/userdata.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/editing/subjectdropdown.h"
#include "gui/shell/comboitems.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/titles/stage3panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace tessaro {
namespace {

// Status tips get this prefix; tooltips and menu captions use the plain hint.
QString qq(const QString& hint) {
    return QStringLiteral("QQ") + hint;
}

QString maintainHint() {
    return text(236, "Add new subject(s), Edit subjects");
}

} // namespace

SubjectController::SubjectController(const Parts& parts)
    : QObject(&parts.window.controllers())
    , m_window(parts.window)
    , m_session(parts.session)
    , m_user(parts.user)
    , m_stage1(parts.stage1)
    , m_prompts(parts.prompts)
    , m_assignment(parts.session.rows(), parts.user.subjects(), parts.prompts) {
    Stage1Column& stage1 = *m_window.stage1;
    Stage2Column& stage2 = *m_window.stage2;
    stage1.SBUndoSubject->setToolTip(
        text(934, "Erase subject of all selected pictures (Caution: step is irreversable!)"));
    stage1.BtnNewSubj1->setToolTip(maintainHint());
    stage2.BtnNewSubj2->setToolTip(text(935, "Add new subject(s)"));
    connectControls();
    // The button has its operation only now.
    setUsable(stage1.BtnNewSubj1, !m_window.isEditing());
    FillCBSubject();
    HandleSubject();
}

void SubjectController::connectControls() {
    Stage1Column& stage1 = *m_window.stage1;
    Stage2Column& stage2 = *m_window.stage2;
    MainMenu& menu = *m_window.mainMenu;
    connect(stage1.CBSubject1, &QComboBox::currentIndexChanged, this,
            &SubjectController::subjectChosen);
    connect(stage1.BtnAssignSubj, &QAbstractButton::clicked, this, &SubjectController::assign);
    connect(stage1.SBUndoSubject, &QAbstractButton::clicked, this, &SubjectController::erase);
    // The menu entries run the same methods as the buttons, which test the button's state
    // themselves.
    menu.onTriggered(menu.AssignSubject, this, [this] { assign(); });
    menu.onTriggered(menu.EraseSubject, this, [this] { erase(); });
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(stage1.BtnNewSubj1),
                                    static_cast<QAbstractButton*>(stage2.BtnNewSubj2)})
        connect(button, &QAbstractButton::clicked, this, &SubjectController::maintenanceRequested);
    menu.onTriggered(menu.MaintainSubjects, this, [this] { emit maintenanceRequested(); });
    connect(menu.Subjects, &QMenu::aboutToShow, this, &SubjectController::SubjectsClick);
    connect(m_window.stage3->CBUsePSM, &QAbstractButton::toggled, this,
            &SubjectController::HandleSubject);
    // Each helper is a child of its combo box and is deleted with it, so no pointer is kept. The
    // Stage 1 list passes an empty callback; closing the Stage 2 list returns the focus to the
    // text field if that is enabled.
    new SubjectDropDown(stage1.CBSubject1, stage1.BtnNewSubj1, {});
    new SubjectDropDown(stage2.CBSubject2, stage2.BtnNewSubj2, [&stage2] {
        if (stage2.TitleEd->isEnabled())
            stage2.TitleEd->setFocus();
    });
}

// Read from the settings at each call, so a changed setting counts from the next fill or
// confirmation on.
bool SubjectController::subjectOptional() const {
    return m_user.settings().record().subjectOptional;
}

void SubjectController::HandleSubject() {
    // Both conditions must hold: with the box checked, a subjectPosition of 0 still hides the
    // controls, while 2 shows them.
    const bool shown =
        m_window.stage3->CBUsePSM->isChecked() && m_user.settings().record().subjectPosition > 0;
    // Nothing is touched when the state is unchanged, so the slot can be called after any settings
    // change.
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_window.stage1->PanelStage1Subject->setVisible(shown);
    m_window.stage2->PanelStage2Subject->setVisible(shown);
    m_window.stage3->CBOnlySubject->setVisible(shown);
    // A QMenu's entry in its parent menu is its menuAction; hiding that removes the whole submenu.
    m_window.mainMenu->Subjects->menuAction()->setVisible(shown);
    m_stage1.setSubjectsShown(shown);
}

void SubjectController::FillCBSubject() {
    const QStringList items = SubjectItems(m_user.subjects(), subjectOptional());
    RefillKeepingChoice(*m_window.stage2->CBSubject2, items);
    RefillKeepingChoice(*m_window.stage1->CBSubject1, items);
    // Called directly because the refill may leave the index as it was, and then no change signal
    // would refresh the hint and the button.
    subjectChosen(m_window.stage1->CBSubject1->currentIndex());
}

void SubjectController::refillSubjects() {
    // The lists are refilled before the subject texts of the rows are refreshed, both from the
    // same store.
    FillCBSubject();
    m_assignment.RefreshSubjectTexts();
}

// Choosing a subject offers to assign it to the selected pictures.
void SubjectController::subjectChosen(int index) {
    Stage1Column& stage1 = *m_window.stage1;
    // Index -1 means no choice, and the hint then asks for one. SubjectsClick reuses this tooltip
    // as the menu caption.
    stage1.BtnAssignSubj->setToolTip(index >= 0
                                         ? AssignSubjectHint(stage1.CBSubject1->itemText(index))
                                         : text(228, "First, select a subject from the "
                                                     "subject drop-down list"));
    // Needs a chosen subject, at least one selected picture and an enabled list; index 2 with no
    // picture selected leaves the button off.
    setUsable(stage1.BtnAssignSubj,
              index >= 0 && m_session.rows().selectedCount() > 0 && stage1.CBSubject1->isEnabled());
}

void SubjectController::assign() {
    Stage1Column& stage1 = *m_window.stage1;
    // The menu action arrives here too, so the button's state is tested rather than assumed.
    if (!stage1.BtnAssignSubj->isEnabled())
        return;
    // When the assignment reports false, the chosen subject stays in the list for another try.
    if (!m_assignment.AssignSubject(stage1.CBSubject1->currentText(), subjectOptional()))
        return;
    // Clearing the choice runs subjectChosen with -1, which brings back the hint to select a
    // subject first.
    stage1.CBSubject1->setCurrentIndex(-1);
    stage1.BtnAssignSubj->setEnabled(false);
}

void SubjectController::erase() {
    if (m_window.stage1->SBUndoSubject->isEnabled())
        m_assignment.EraseSubjects();
}

// The menu follows the buttons it stands for as it opens.
void SubjectController::SubjectsClick() {
    const Stage1Column& stage1 = *m_window.stage1;
    MainMenu& menu = *m_window.mainMenu;
    const bool assignable = stage1.BtnAssignSubj->isEnabled();
    menu.AssignSubject->setEnabled(assignable);
    if (assignable) {
        // The doubling is done on a copy, so "Sea & Sky" becomes "Sea && Sky" in the caption while
        // the status tip keeps the single sign.
        const QString hint = stage1.BtnAssignSubj->toolTip();
        // The caption shows the subject's "&" as it is, not as an access key.
        menu.AssignSubject->setText(QString(hint).replace(QLatin1Char('&'), QLatin1String("&&")));
        menu.AssignSubject->setStatusTip(qq(hint));
    } else {
        menu.AssignSubject->setText(text(225, "Assign subject to all selected pictures"));
        menu.AssignSubject->setStatusTip(
            qq(text(228, "First, select a subject from the subject drop-down list")));
    }
    menu.EraseSubject->setEnabled(stage1.SBUndoSubject->isEnabled());
    menu.EraseSubject->setStatusTip(qq(stage1.SBUndoSubject->toolTip()));
    // The enabled Stage 2 box serves as the sign that a picture is being edited there.
    menu.MaintainSubjects->setStatusTip(
        m_window.stage2->CBSubject2->isEnabled()
            ? qq(text(235, "Add new subject(s) - Note: While you are working in Stage2, subjects "
                           "can not be edited or removed."))
            : qq(maintainHint()));
}

void SubjectController::showPictureSubject(const EditArea& area) {
    QComboBox* box = m_window.stage2->CBSubject2;
    // The match is on the whole text and on case, so "Sea" does not pick "sea". A subject missing
    // from the list gives -1 as well, and the box then shows no choice.
    box->setCurrentIndex(
        area.subject.isEmpty()
            ? -1
            : box->findText(area.subject, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    // The subject of a picture marked for deletion cannot be changed.
    box->setEnabled(!area.marked);
}

void SubjectController::completeConfirm(ConfirmInput& input) const {
    const QComboBox* box = m_window.stage2->CBSubject2;
    input.subjectShown = m_shown;
    input.subjectRequired = !subjectOptional();
    // The index decides, so without a list choice the subject is empty. It has to be set before
    // the next line, which looks up the number by it.
    input.subject = box->currentIndex() >= 0 ? box->currentText() : QString();
    input.subjectNumber = SubjectNumberOf(m_user.subjects(), input.subject);
}

} // namespace tessaro
