#include "gui/storage/groupfolderwindow.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/comboitems.h"
#include "gui/shell/namefield.h"
#include "gui/shell/shellcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr int kIconSize = 16;

QLabel* label(const QString& caption, const char* name, QWidget* parent) {
    return named(new QLabel(caption, parent), name);
}

QDateEdit* datePicker(const char* name, QWidget* parent) {
    auto* picker = named(new QDateEdit(QDate::currentDate(), parent), name);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setCalendarPopup(true);
    return picker;
}

// The folder pictures of the tree and its legend.
QIcon folderIcon(bool exists) {
    return toolIcon(exists ? ToolIcon::Folder : ToolIcon::NewFolder);
}

QLabel* legendPicture(QWidget* window, bool exists, const char* name) {
    QLabel* picture = named(new QLabel(window), name);
    picture->setPixmap(folderIcon(exists).pixmap(kIconSize));
    return picture;
}

QString daysText(QDate first, QDate last) {
    return text(563, "Number of days in this period: ") +
           QString::number(DaysInPeriod(first, last));
}

} // namespace

GroupFolderWindow::GroupFolderWindow(const GroupFolderSettings& settings,
                                     const QStringList& subjects, bool stage2Editing,
                                     UserPrompts& prompts, QWidget* parent)
    : QDialog(parent)
    , LblPSM(label(text(559, "Picture Storage Management is set to:"), "LblPSM", this))
    , LblScheme(label(settings.schemeText(), "LblScheme", this))
    , LblDateFrom(label(text(561, "First date:"), "LblDateFrom", this))
    , DPDateFrom(datePicker("DPDateFrom", this))
    , LblDateTo(label(text(562, "Last date:"), "LblDateTo", this))
    , DPDateTo(datePicker("DPDateTo", this))
    , LblDays(label(daysText(DPDateFrom->date(), DPDateTo->date()), "LblDays", this))
    , LblSubject(label(text(564, "Subject:") +
                           (settings.subjectOptional ? text(565, " (optional)") : QString()),
                       "LblSubject", this))
    , CBSubject(named(new QComboBox(this), "CBSubject"))
    , BtnMaintSubj(dialogButton<QPushButton>(
          stage2Editing ? text(73, "&New") : text(36, "&New/Edit"), "BtnMaintSubj", this))
    , LblFolderDesc(label(text(566, "Folder description: (optional)"), "LblFolderDesc", this))
    , LEFolderDesc(named(new QLineEdit(this), "LEFolderDesc"))
    , LblTV(label(text(567, "Folder structure:"), "LblTV", this))
    , TV(named(new QTreeWidget(this), "TV"))
    , ImToCreate(legendPicture(this, false, "ImToCreate"))
    , LblToCreate(label(text(568, "- Folders that will be created"), "LblToCreate", this))
    , ImExisting(legendPicture(this, true, "ImExisting"))
    , LblExisting(label(text(569, "- Existing folders"), "LblExisting", this))
    , BtnShow(dialogButton<QPushButton>(text(570, "&Show folder structure"), "BtnShow", this))
    , BtnCreate(dialogButton<QPushButton>(text(571, "&Create folder structure"), "BtnCreate", this))
    , BtnUndo(dialogButton<QPushButton>(text(572, "&Undo folder creation"), "BtnUndo", this))
    , BtnClose(dialogButton<QPushButton>(text(546, "Cl&ose"), "BtnClose", this))
    , BtnDone(dialogButton<QPushButton>(text(545, "D&one"), "BtnDone", this))
    , BtnHelp(dialogButton<QPushButton>(QStringLiteral("&Help"), "BtnHelp", this))
    , m_settings(settings)
    , m_prompts(prompts) {
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - ") +
                   text(129, "Create group folder for a period of days"));
    setModal(true);
    QFont bold = LblScheme->font();
    bold.setBold(true);
    LblScheme->setFont(bold);
    BtnMaintSubj->setToolTip(stage2Editing ? text(935, "Add new subject(s)")
                                           : text(236, "Add new subject(s), Edit subjects"));
    setSubjects(subjects);
    TV->setHeaderHidden(true);
    TV->setIconSize(QSize(kIconSize, kIconSize));
    TV->setSelectionMode(QAbstractItemView::NoSelection);
    TV->setFocusPolicy(Qt::NoFocus);
    for (QWidget* subjectPart :
         {static_cast<QWidget*>(LblSubject), static_cast<QWidget*>(CBSubject),
          static_cast<QWidget*>(BtnMaintSubj)})
        subjectPart->setVisible(settings.subjectShown());
    BtnCreate->setEnabled(false);
    BtnUndo->setEnabled(false);
    BtnDone->hide();
    buildLayout();
    connectControls();
    nameControls(*this);
}

void GroupFolderWindow::buildLayout() {
    const std::pair<QLabel*, QWidget*> captions[] = {{LblDateFrom, DPDateFrom},
                                                     {LblDateTo, DPDateTo},
                                                     {LblSubject, CBSubject},
                                                     {LblFolderDesc, LEFolderDesc},
                                                     {LblTV, TV}};
    for (const auto& [caption, control] : captions)
        caption->setBuddy(control);
    auto* scheme = new QHBoxLayout;
    scheme->addWidget(LblPSM);
    scheme->addWidget(LblScheme, 1);

    auto* inputs = new QGridLayout;
    inputs->addWidget(LblDateFrom, 0, 0);
    inputs->addWidget(DPDateFrom, 0, 1);
    inputs->addWidget(LblDateTo, 0, 2, Qt::AlignRight);
    inputs->addWidget(DPDateTo, 0, 3);
    inputs->addWidget(LblDays, 0, 4, 1, 2);
    inputs->addWidget(LblSubject, 1, 0);
    inputs->addWidget(CBSubject, 1, 1, 1, 4);
    inputs->addWidget(BtnMaintSubj, 1, 5);
    inputs->addWidget(LblFolderDesc, 2, 0);
    inputs->addWidget(LEFolderDesc, 2, 1, 1, 5);
    inputs->setColumnStretch(4, 1);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtnShow, BtnCreate, BtnUndo})
        buttons->addWidget(button);
    buttons->addStretch(1);
    for (QPushButton* button : {BtnClose, BtnDone, BtnHelp})
        buttons->addWidget(button);

    auto* legend = new QHBoxLayout;
    for (QLabel* part : {ImToCreate, LblToCreate, ImExisting, LblExisting})
        legend->addWidget(part);
    legend->insertSpacing(2, 3 * kIconSize);
    legend->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->addLayout(scheme, 0, 0, 1, 2);
    layout->addLayout(inputs, 1, 0, 1, 2);
    layout->addWidget(LblTV, 2, 0);
    layout->addWidget(TV, 3, 0);
    layout->addLayout(buttons, 3, 1);
    layout->addLayout(legend, 4, 0);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(3, 1);
    resize(620, 460);
}

void GroupFolderWindow::connectControls() {
    for (QDateEdit* picker : {DPDateFrom, DPDateTo})
        connect(picker, &QDateEdit::dateChanged, this, &GroupFolderWindow::inputChanged);
    connect(CBSubject, &QComboBox::currentIndexChanged, this, &GroupFolderWindow::inputChanged);
    // The field is checked first, so the inputs are marked as changed only after GuardNameField
    // has dealt with the text.
    connect(LEFolderDesc, &QLineEdit::textChanged, this, [this] {
        GuardNameField(*LEFolderDesc, m_prompts);
        inputChanged();
    });
    connect(BtnShow, &QPushButton::clicked, this, &GroupFolderWindow::BtnShowClick);
    connect(BtnCreate, &QPushButton::clicked, this, &GroupFolderWindow::BtnCreateClick);
    connect(BtnUndo, &QPushButton::clicked, this, &GroupFolderWindow::BtnUndoClick);
    connect(BtnMaintSubj, &QPushButton::clicked, this,
            &GroupFolderWindow::subjectMaintenanceRequested);
    // Both buttons go through reject, as Escape does, so the question about a structure not yet
    // created is asked in one place.
    for (QPushButton* button : {BtnClose, BtnDone})
        connect(button, &QPushButton::clicked, this, &GroupFolderWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &GroupFolderWindow::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &GroupFolderWindow::helpRequested);
}

void GroupFolderWindow::setSubjects(const QStringList& subjects) {
    // If the refill changes the current index, the combo box's signal reaches inputChanged and the
    // plan on display has to be shown again.
    RefillKeepingChoice(*CBSubject, subjects);
}

// The tree keeps the old plan until the next Show, but it can no longer be created. Undo is left
// alone, so folders already made can still be removed after an input has changed.
void GroupFolderWindow::inputChanged() {
    BtnShow->setEnabled(true);
    BtnCreate->setEnabled(false);
    LblDays->setText(daysText(DPDateFrom->date(), DPDateTo->date()));
}

GroupFolderChoice GroupFolderWindow::choice() const {
    // An index of -1 means no subject is chosen and gives an empty string.
    return {.first = DPDateFrom->date(),
            .last = DPDateTo->date(),
            .subject = CBSubject->currentIndex() >= 0 ? CBSubject->currentText() : QString(),
            .description = LEFolderDesc->text()};
}

void GroupFolderWindow::BtnShowClick() {
    // clear() deletes the items, so the pointers in m_nodes are dropped with them; otherwise
    // nodeOf would read freed memory.
    TV->clear();
    m_nodes.clear();
    m_toCreate.clear();
    // Forgets the folders of an earlier creation: from here on Undo no longer covers them.
    m_made.clear();
    // Show stays off until inputChanged turns it on again, because the same inputs are already on
    // display.
    for (QPushButton* button : {BtnCreate, BtnUndo, BtnShow})
        button->setEnabled(false);
    // The tree is filled through the callback, while the planner is still running; the dates, the
    // folder list and the buttons follow from the returned plan.
    const GroupFolderPlan plan =
        PlanGroupFolder(m_settings, choice(), m_prompts,
                        [this](const GroupFolderPlan& found) { showNodes(found.nodes); });
    showDates(plan.first, plan.last);
    m_toCreate = plan.toCreate;
    if (plan.outcome == GroupFolderPlan::Outcome::DescriptionWanted)
        LEFolderDesc->setFocus();
    // Any outcome other than Ready leaves Create off, even if nodes are on display.
    BtnCreate->setEnabled(plan.outcome == GroupFolderPlan::Outcome::Ready);
}

// The dates in the order the plan put them, without starting over.
void GroupFolderWindow::showDates(QDate first, QDate last) {
    // Without the blockers each setDate could run inputChanged and turn Show back on. They release
    // the signals when the function returns.
    const QSignalBlocker quietFrom(DPDateFrom);
    const QSignalBlocker quietTo(DPDateTo);
    DPDateFrom->setDate(first);
    DPDateTo->setDate(last);
}

void GroupFolderWindow::showNodes(const QList<GroupFolderNode>& nodes) {
    for (const GroupFolderNode& node : nodes) {
        auto* item =
            m_nodes.isEmpty() ? new QTreeWidgetItem(TV) : new QTreeWidgetItem(m_nodes.last());
        item->setText(0, node.name);
        item->setData(0, Qt::UserRole, node.path);
        item->setIcon(0, folderIcon(node.exists));
        item->setToolTip(0, QDir::toNativeSeparators(node.path));
        m_nodes.append(item);
    }
    TV->expandAll();
}

// Compares the strings exactly, so a folder must be passed in the same form as the node's path. An
// unknown folder gives a null pointer.
QTreeWidgetItem* GroupFolderWindow::nodeOf(const QString& folder) const {
    for (QTreeWidgetItem* item : m_nodes) {
        if (item->data(0, Qt::UserRole).toString() == folder)
            return item;
    }
    return nullptr;
}

void GroupFolderWindow::markExisting(const QString& folder) {
    if (QTreeWidgetItem* item = nodeOf(folder))
        item->setIcon(0, folderIcon(true));
}

void GroupFolderWindow::BtnCreateClick() {
    // Turned off before the work starts, which also tells reject that there is no uncreated plan
    // left to ask about.
    BtnCreate->setEnabled(false);
    const FolderCreation creation = CreateGroupFolders(
        m_toCreate, m_prompts, [this](const QString& folder) { markExisting(folder); });
    // Creation can end part way. The folders made so far are kept for Undo, and Close stays in
    // place because Done appears only for a complete run.
    m_made = creation.made;
    BtnUndo->setEnabled(!m_made.isEmpty());
    if (creation.complete) {
        BtnClose->hide();
        BtnDone->show();
    }
}

void GroupFolderWindow::BtnUndoClick() {
    BtnUndo->setEnabled(false);
    // The returned list replaces m_made. Deleting a tree item also deletes its children, so
    // folders must be reported innermost first, or m_nodes would keep pointers to deleted items.
    m_made = RemoveGroupFolders(m_made, m_prompts, [this](const QString& folder) {
        QTreeWidgetItem* item = nodeOf(folder);
        // Taken out of the list before it is deleted. For a folder without an item both steps do
        // nothing.
        m_nodes.removeOne(item);
        delete item;
    });
}

void GroupFolderWindow::reject() {
    // An enabled Create button means a plan is on display that was not carried out. Only then is
    // the question asked, and any answer but Yes keeps the window open.
    if (BtnCreate->isEnabled() &&
        m_prompts.ask(PromptKind::Confirmation,
                      text(586, "Folder structure has not been created yet.\r\nAre you sure to "
                                "want to quit this procedure?"),
                      PromptButton::Yes | PromptButton::No) != PromptButton::Yes)
        return;
    QDialog::reject();
}

} // namespace tessaro
