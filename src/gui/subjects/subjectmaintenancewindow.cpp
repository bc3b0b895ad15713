#include "gui/subjects/subjectmaintenancewindow.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"
#include "core/storage/subjectcandidates.h"
#include "core/subjects/subjectsrec.h"
#include "core/subjects/subjecttext.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/fieldbytes.h"
#include "gui/shell/namefield.h"
#include "gui/shell/screenfit.h"
#include "gui/shell/shellcontrols.h"
#include "gui/subjects/dropdownlist.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tessaro {
namespace {

// Column positions in SGSubject. Number is hidden and keeps the subject's number as text, which is
// how selectedNumber gets from a row back to its subject.
enum Column { Number, Subject };

QString typeLabel(bool editing) {
    return editing ? text(544, "Edit this subject and press the OK button")
                   : text(542, "Type a new subject and press the Add button");
}

} // namespace

SubjectMaintenanceWindow::SubjectMaintenanceWindow(SubjectStore& subjects, SessionRows& rows,
                                                   const QString& mainFolder, bool stage2Editing,
                                                   UserPrompts& prompts, QWidget* parent)
    : QDialog(parent)
    , SGSubject(named(new QTableWidget(0, 2, this), "SGSubject"))
    , LblType(named(new QLabel(typeLabel(false), this), "LblType"))
    , LEType(named(new QLineEdit(this), "LEType"))
    , CBSourceFolder(named(new DropDownList(this), "CBSourceFolder"))
    , BtnAdd(dialogButton<QPushButton>(text(424, "&Add"), "BtnAdd", this))
    , BtnCancel(dialogButton<QPushButton>(text(8, "&Cancel"), "BtnCancel", this))
    , BtnEdit(dialogButton<QPushButton>(text(547, "&Edit subject"), "BtnEdit", this))
    , BtnRemove(dialogButton<QPushButton>(text(552, "&Remove subject"), "BtnRemove", this))
    , BtnCopy(dialogButton<QPushButton>(text(557, "Co&py subject into edit area"), "BtnCopy", this))
    , BtnGetFolder(dialogButton<QPushButton>(text(558, "&Get subject from source folder"),
                                             "BtnGetFolder", this))
    , BtnRecreate(dialogButton<QPushButton>(text(821, "Recr&eate subjects from main folder"),
                                            "BtnRecreate", this))
    , BtnClose(dialogButton<QPushButton>(text(546, "Cl&ose"), "BtnClose", this))
    , BtnDone(dialogButton<QPushButton>(text(545, "D&one"), "BtnDone", this))
    , BtnHelp(dialogButton<QPushButton>(QStringLiteral("&Help"), "BtnHelp", this))
    , m_maintenance(subjects, rows, prompts)
    , m_prompts(prompts)
    , m_mainFolder(mainFolder)
    , m_stage2Editing(stage2Editing) {
    setObjectName(QStringLiteral("TForm17"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - ") +
                   text(227, "Maintenance Subjects"));
    setModal(true);
    limitToFieldBytes(*LEType, SubjectsRec::kTextCapacity, [this] { m_prompts.errorSound(); });
    LEType->setToolTip(text(
        543, "Separate subcategories from categories with a semicolon like: 'My cars;Bentleys'"));
    SGSubject->setHorizontalHeaderLabels({QString(), text(42, "Subject")});
    SGSubject->setColumnHidden(Number, true);
    SGSubject->verticalHeader()->hide();
    SGSubject->verticalHeader()->setDefaultSectionSize(SGSubject->fontMetrics().height() + 6);
    SGSubject->horizontalHeader()->setStretchLastSection(true);
    SGSubject->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGSubject->setSelectionMode(QAbstractItemView::SingleSelection);
    SGSubject->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGSubject->setWordWrap(false);
    CBSourceFolder->addItems(SubjectsFromFolderPath(rows.folder()));
    nameAfter(*CBSourceFolder, BtnGetFolder->text());
    BtnDone->hide();
    buildLayout();
    connectControls();
    fillGrid();
    nameControls(*this);
}

void SubjectMaintenanceWindow::buildLayout() {
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtnEdit, BtnRemove, BtnCopy, BtnGetFolder, BtnRecreate})
        buttons->addWidget(button);
    buttons->addStretch(1);
    for (QPushButton* button : {BtnClose, BtnDone, BtnHelp})
        buttons->addWidget(button);
    auto* layout = new QGridLayout(this);
    layout->addWidget(LblType, 0, 0, 1, 3);
    layout->addWidget(LEType, 1, 0);
    layout->addWidget(BtnAdd, 1, 1);
    layout->addWidget(BtnCancel, 1, 2);
    layout->addWidget(SGSubject, 2, 0);
    layout->addLayout(buttons, 2, 1, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);
    resizeWithinScreen(*this, {800, 440}); // room for long subjects and the Dutch buttons
}

void SubjectMaintenanceWindow::connectControls() {
    connect(LEType, &QLineEdit::textChanged, this, &SubjectMaintenanceWindow::LETypeChange);
    // Enter in the field works like the Add button and obeys its state, so an empty field adds
    // nothing.
    connect(LEType, &QLineEdit::returnPressed, this, [this] {
        if (BtnAdd->isEnabled())
            BtnAddClick();
    });
    connect(BtnAdd, &QPushButton::clicked, this, &SubjectMaintenanceWindow::BtnAddClick);
    connect(BtnCancel, &QPushButton::clicked, this, &SubjectMaintenanceWindow::BtnCancelClick);
    connect(BtnEdit, &QPushButton::clicked, this, &SubjectMaintenanceWindow::BtnEditClick);
    connect(BtnRemove, &QPushButton::clicked, this, &SubjectMaintenanceWindow::BtnRemoveClick);
    connect(BtnCopy, &QPushButton::clicked, this, &SubjectMaintenanceWindow::BtnCopyClick);
    connect(BtnGetFolder, &QPushButton::clicked, this,
            &SubjectMaintenanceWindow::BtnGetFolderClick);
    connect(BtnRecreate, &QPushButton::clicked, this, &SubjectMaintenanceWindow::BtnRecreateClick);
    // activated also reports a pick of the item that is already current. The first candidate is
    // current from the start, so currentIndexChanged would miss a pick of it.
    connect(CBSourceFolder, &QComboBox::activated, this,
            &SubjectMaintenanceWindow::CBSourceFolderChosen);
    // Both end in reject, even after changes, because RunSubjectMaintenance reads changed and not
    // the dialog's result code.
    for (QPushButton* button : {BtnClose, BtnDone})
        connect(button, &QPushButton::clicked, this, &SubjectMaintenanceWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &SubjectMaintenanceWindow::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &SubjectMaintenanceWindow::helpRequested);
}

void SubjectMaintenanceWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LEType->setFocus();
}

// Add, or OK while a subject is renamed.
void SubjectMaintenanceWindow::BtnAddClick() {
    // The normalised text goes back into the field first, so that after a refusal the user sees
    // the text that was really tried.
    const QString subject = NormaliseSubject(LEType->text());
    LEType->setText(subject);
    // Both ways yield the number of the subject concerned, or a negative one when refused:
    // renaming subject 7 gives 7 on success and -1 otherwise.
    const qint32 number = m_edited >= 0 ? (m_maintenance.Rename(m_edited, subject) ? m_edited : -1)
                                        : m_maintenance.Add(subject);
    if (number >= 0) {
        // Runs on success alone. A refused rename keeps m_edited and the text, so the user can
        // correct it and press OK again. The number was copied before, since this call resets
        // m_edited.
        setEditing(false);
        showDone();
        LEType->clear();
        fillGrid(number);
    }
    LEType->setFocus();
}

void SubjectMaintenanceWindow::BtnEditClick() {
    const qint32 number = selectedNumber();
    if (number < 0)
        return;
    LEType->setText(selectedText());
    // Must be set before setEditing, which ends in enableButtons and so reads m_edited.
    m_edited = number;
    setEditing(true);
    LEType->setFocus();
}

// Drops the typed text and a pending rename alike, without calling m_maintenance.
void SubjectMaintenanceWindow::BtnCancelClick() {
    LEType->clear();
    setEditing(false);
    LEType->setFocus();
}

void SubjectMaintenanceWindow::BtnRemoveClick() {
    LEType->clear();
    const qint32 number = selectedNumber();
    if (number >= 0 && m_maintenance.Remove(number)) {
        // BtnRemove stays enabled during a rename, so a removal has to end that mode too;
        // otherwise m_edited would go on naming a subject that is gone.
        setEditing(false);
        showDone();
        fillGrid();
    }
    enableButtons();
}

void SubjectMaintenanceWindow::BtnCopyClick() {
    // m_edited is left alone, so during a rename this just brings back the listed text of the
    // subject.
    LEType->setText(selectedText());
    LEType->setFocus();
}

void SubjectMaintenanceWindow::BtnGetFolderClick() {
    // The field and the drop-down list are both children of this window, so the field's geometry
    // can be used without converting it.
    CBSourceFolder->dropDownOver(LEType->geometry());
}

void SubjectMaintenanceWindow::CBSourceFolderChosen(int index) {
    // Hides the box together with its list, so LEType is uncovered before the candidate is tested.
    // A refused candidate leaves the field as it was.
    CBSourceFolder->hidePopup();
    const QString found = CBSourceFolder->itemText(index);
    if (!m_maintenance.MayTake(found))
        return;
    LEType->setText(found);
    LEType->setFocus();
}

void SubjectMaintenanceWindow::BtnRecreateClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false); // the walk lets events through; nothing may start meanwhile
    const QStringList found = SubjectsFromTree(m_mainFolder, m_prompts);
    // Qt stacks override cursors, so the one set above needs exactly one restore. Both are undone
    // before AddFound, so the window is usable again by the time the subjects are added.
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    // A result of zero leaves the table and the Close button as they were.
    if (m_maintenance.AddFound(found) > 0) {
        showDone();
        fillGrid();
    }
}

// Every character a folder name cannot hold is taken out again at once.
void SubjectMaintenanceWindow::LETypeChange() {
    // Goes first, so that enableButtons judges the text that is left. If nothing but refused
    // characters was typed, the field ends up empty and Add stays disabled.
    GuardNameField(*LEType, m_prompts);
    enableButtons();
}

// Rebuilds the table and chooses the row to select: the one numbered select or, when select is
// negative, the one whose text equals that in LEType. With lines numbered 4, 9 and 2, a select of
// 9 picks row 1. The first match wins, and without a match the first row is taken, so a list that
// is not empty always ends up with a selection.
void SubjectMaintenanceWindow::fillGrid(qint32 select) {
    const QList<SubjectLine> lines = m_maintenance.lines();
    SGSubject->setRowCount(int(lines.size()));
    int selected = -1;
    for (int row = 0; row < lines.size(); ++row) {
        const SubjectLine& line = lines.at(row);
        SGSubject->setItem(row, Number, new QTableWidgetItem(QString::number(line.number)));
        SGSubject->setItem(row, Subject, new QTableWidgetItem(line.text));
        const bool wanted = select >= 0 ? line.number == select : line.text == LEType->text();
        if (wanted && selected < 0)
            selected = row;
    }
    if (selected < 0 && !lines.isEmpty())
        selected = 0;
    if (selected >= 0) {
        SGSubject->selectRow(selected);
        SGSubject->scrollToItem(SGSubject->item(selected, Subject));
    }
    enableButtons();
}

// For true the caller must have set m_edited already; for false it is reset here, so leaving the
// mode cannot forget it.
void SubjectMaintenanceWindow::setEditing(bool editing) {
    if (!editing)
        m_edited = -1;
    // The table is locked during a rename, so the selection cannot wander away from the subject in
    // the edit field.
    SGSubject->setEnabled(!editing);
    LblType->setText(typeLabel(editing));
    BtnAdd->setText(editing ? QStringLiteral("&OK") : text(424, "&Add"));
    enableButtons();
}

// Called after each successful change; a repeated call makes no difference.
void SubjectMaintenanceWindow::showDone() {
    BtnClose->hide();
    BtnDone->show();
}

void SubjectMaintenanceWindow::enableButtons() {
    const bool typed = !LEType->text().isEmpty();
    BtnAdd->setEnabled(typed);
    // Stays enabled for an empty field during a rename, as the user could not leave that mode
    // otherwise.
    BtnCancel->setEnabled(typed || m_edited >= 0);
    const bool listed = SGSubject->rowCount() > 0;
    // While Stage 2 is edited, existing subjects must stay as they are, so Edit and Remove are
    // off, whereas adding and copying remain possible.
    BtnEdit->setEnabled(listed && !m_stage2Editing);
    BtnRemove->setEnabled(listed && !m_stage2Editing);
    BtnCopy->setEnabled(listed);
    BtnGetFolder->setEnabled(CBSourceFolder->count() > 0);
}

// Gives -1 when no row is current, which the callers test for. The number is parsed from the
// hidden cell, so the result does not depend on the row's position.
qint32 SubjectMaintenanceWindow::selectedNumber() const {
    const int row = SGSubject->currentRow();
    return row < 0 ? -1 : SGSubject->item(row, Number)->text().toInt();
}

QString SubjectMaintenanceWindow::selectedText() const {
    const int row = SGSubject->currentRow();
    return row < 0 ? QString() : SGSubject->item(row, Subject)->text();
}

} // namespace tessaro
