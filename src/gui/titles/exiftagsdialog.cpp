#include "gui/titles/exiftagsdialog.h"

#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"
#include "core/shell/userprompts.h"
#include "core/text/texttrim.h"
#include "core/titles/exifelstore.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/fieldbytes.h"
#include "gui/shell/screenfit.h"
#include "gui/shell/shellcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro {
namespace {

QString orderHint() {
    return text(852, "The order in this list determines the order the exif tags will appear in the "
                     "picture title");
}

// The column holds values from the whole set after a build, but from the stored list and the
// current picture after a normal load, so its caption changes with the source.
QString valueCaption(bool building) {
    return building ? text(830, "Value (examples of entire picture set)")
                    : text(829, "Value (example of current picture)");
}

// The description field holds what the tag database keeps of it.
std::optional<QString> askDescription(QWidget* parent, const QString& current,
                                      UserPrompts& prompts) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(text(838, "Edit tag description"));
    dialog.setLabelText(text(839, "Tag description as it will appear in picture title:"));
    dialog.setTextValue(current);
    if (auto* field = dialog.findChild<QLineEdit*>())
        limitToFieldBytes(*field, ExifElRec::kTextCapacity, [&prompts] { prompts.errorSound(); });
    dialog.setOkButtonText(messageBoxTexts().ok);
    dialog.setCancelButtonText(text(8, "Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QPushButton* button(const char* name, const QString& caption, const QString& hint,
                    QWidget* parent) {
    auto* created = named(new QPushButton(caption, parent), name);
    created->setToolTip(hint);
    return created;
}

} // namespace

ExifTagsDialog::ExifTagsDialog(ExifElStore& store, const ExifPictures& pictures,
                               UserPrompts& prompts, bool useExifTags, bool listMissing,
                               QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_pictures(pictures)
    , m_prompts(prompts)
    , m_prompt([this](const QString& current) { return askDescription(this, current, m_prompts); })
    , SGExif(named(new QTableWidget(0, ColumnCount, this), "SGExif"))
    , CBExifInTitle(named(new QCheckBox(text(831, "Exif tags in title"), this), "CBExifInTitle"))
    , CBListMissing(named(
          new QCheckBox(text(832, "If tag not found, mark as 'not available' in title "), this),
          "CBListMissing"))
    , BtnRebuild(button("BtnRebuild", text(833, "Rebuild Exif tag database"),
                        text(834, "Rebuild Exif tag database from entire picture set"), this))
    , BtnMoveTop(button("BtnMoveTop", text(835, "Move selected tags to top of list"), {}, this))
    , BtnUp(button("BtnUp", text(836, "Up"), orderHint(), this))
    , BtnDown(button("BtnDown", text(837, "Down"), orderHint(), this))
    , BtnOK(named(new QPushButton(QStringLiteral("OK"), this), "BtnOK"))
    , BtnHelp(named(new QPushButton(QStringLiteral("Help"), this), "BtnHelp"))
    , LblStatus(named(new QLabel(this), "LblStatus")) {
    setWindowTitle(text(840, "Select Exif tags"));
    CBExifInTitle->setChecked(useExifTags);
    CBListMissing->setChecked(listMissing);
    CBListMissing->setToolTip(text(841, "'not available' will be abbreviated to 'na'"));
    SGExif->setHorizontalHeaderLabels(
        {text(826, "Order"), QStringLiteral("Sel"), text(827, "Tag nbr."), QStringLiteral("Tag"),
         text(828, "Tag in title (click to edit)"), valueCaption(false)});
    SGExif->verticalHeader()->hide();
    SGExif->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGExif->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGExif->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every column as wide as its caption and values; long ones scroll rather than squeeze the
    // last caption.
    SGExif->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* cancel = named(new QPushButton(text(8, "Cancel"), this), "BtnCancel");
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(BtnOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(BtnHelp, QDialogButtonBox::HelpRole);
    connect(BtnHelp, &QPushButton::clicked, this, &ExifTagsDialog::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &ExifTagsDialog::helpRequested);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExifTagsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(
        new QLabel(text(846, "Available Exif tags - Click in the 'Sel' column to select"), this));
    rows->addWidget(SGExif, 1);
    auto* order = new QHBoxLayout;
    for (QPushButton* move : {BtnMoveTop, BtnUp, BtnDown})
        order->addWidget(move);
    order->addStretch(1);
    order->addWidget(BtnRebuild);
    rows->addLayout(order);
    rows->addWidget(CBExifInTitle);
    rows->addWidget(CBListMissing);
    rows->addWidget(LblStatus);
    rows->addWidget(buttons);
    resizeWithinScreen(*this, {960, 480});

    connect(SGExif, &QTableWidget::cellClicked, this, &ExifTagsDialog::cellClicked);
    connect(SGExif, &QTableWidget::currentCellChanged, this, &ExifTagsDialog::updateButtons);
    connect(CBExifInTitle, &QCheckBox::toggled, this, &ExifTagsDialog::updateButtons);
    connect(BtnRebuild, &QPushButton::clicked, this, &ExifTagsDialog::rebuild);
    connect(BtnMoveTop, &QPushButton::clicked, this, &ExifTagsDialog::moveSelectedToTop);
    connect(BtnUp, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(BtnDown, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    nameControls(*this);
}

void ExifTagsDialog::load() {
    if (m_store.mustBuild()) {
        build();
        return;
    }
    const std::optional<ExifTagList> stored = m_store.GetAllExifFile(false);
    if (!stored) {
        m_prompts.ask(PromptKind::Error, m_store.errorString(), PromptButton::Ok);
        return;
    }
    m_tags = *stored;
    SGExif->horizontalHeaderItem(Value)->setText(valueCaption(false));
    const QString current = m_pictures.currentFile ? m_pictures.currentFile() : QString();
    const int added =
        current.isEmpty()
            ? 0
            : MergePictureTags(m_tags, GetExifTags(QDir(m_pictures.folder).filePath(current),
                                                   m_pictures.naming));
    showTags(0);
    if (added > 0)
        showStatus(QString::number(added) + QLatin1Char(' ') +
                   text(845, "new Exif tags added from current picture"));
}

// The database of every tag in the session's pictures, unselected, saved at once.
void ExifTagsDialog::build() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showStatus(text(843, " Building initial Exif tag database..."));
    SGExif->horizontalHeaderItem(Value)->setText(valueCaption(true));
    const QStringList names = m_pictures.fileNames ? m_pictures.fileNames() : QStringList();
    m_tags = GetExifOfAllPics(m_pictures.folder, names, m_pictures.naming,
                              [this] { m_prompts.yieldToUi(); });
    for (ExifElRec& tag : m_tags)
        tag.ElSelected = ExifElRec::kUnselected;
    save();
    QApplication::restoreOverrideCursor();
    showStatus({});
    showTags(0);
}

void ExifTagsDialog::rebuild() {
    const QString question = text(851, "After rebuilding the Exif database, all your selections "
                                       "and edited tag descriptions will be lost.\r\nContinue?");
    // Only an explicit Yes goes on; after another answer the list and the store are untouched. The
    // question comes first because build() replaces m_tags and saves it.
    if (m_prompts.ask(PromptKind::Confirmation, question, PromptButton::Yes | PromptButton::No) !=
        PromptButton::Yes)
        return;
    m_store.requestRebuild();
    build();
}

// Redraws the whole table and makes the given row current, moved into range if needed: row 9 of a
// list of 4 becomes row 3.
void ExifTagsDialog::showTags(int currentRow) {
    SGExif->setRowCount(int(m_tags.size()));
    for (int row = 0; row < m_tags.size(); ++row)
        showRow(row);
    // An empty list must be kept from std::clamp, whose upper bound of -1 would lie below the
    // lower bound of 0.
    if (!m_tags.isEmpty())
        SGExif->setCurrentCell(std::clamp(currentRow, 0, int(m_tags.size()) - 1), Order);
    if (m_tags.isEmpty())
        showStatus(text(844, "No Exif tags found in this set of pictures"));
    // Called directly, because no currentCellChanged comes when the current cell stays the same
    // although the list behind it is new.
    updateButtons();
}

void ExifTagsDialog::showRow(int row) {
    const ExifElRec& tag = m_tags.at(row);
    const QStringList cells{QString::number(row + 1),
                            {},
                            QString::number(tag.ElTagnbr),
                            tag.ElTag,
                            tag.ElUserTag,
                            tag.ElValue};
    for (int column = 0; column < ColumnCount; ++column)
        SGExif->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    if (tag.isSelected())
        SGExif->item(row, Sel)->setIcon(toolIcon(ToolIcon::Chosen));
    SGExif->item(row, Sel)->setData(Qt::UserRole, tag.ElSelected);
}

void ExifTagsDialog::cellClicked(int row, int column) {
    if (row < 0 || row >= m_tags.size())
        return;
    if (column == Sel) {
        ExifElRec& tag = m_tags[row];
        tag.ElSelected = tag.isSelected() ? ExifElRec::kUnselected : ExifElRec::kSelected;
        showRow(row);
        // The click changed the selection, and with it whether BtnMoveTop has something to move.
        updateButtons();
    } else if (column == Description) {
        editDescription(row);
    }
}

// The description is asked again until it is fit for a file name; cancelling keeps the old one
// unless that is empty.
void ExifTagsDialog::editDescription(int row) {
    ExifElRec& tag = m_tags[row];
    for (;;) {
        // Each round starts from the stored description, so a refused entry is not offered again.
        const std::optional<QString> answer = m_prompt(tag.ElUserTag);
        if (!answer) {
            // An empty description cannot be left by cancelling: the prompt returns until a fit
            // text is given.
            if (tag.ElUserTag.isEmpty())
                continue;
            return;
        }
        // The trimmed text is both what is checked and what is stored, so the two cannot differ.
        const QString description = TrimSpaces(*answer);
        const QString refusal = TagDescriptionRefusal(description);
        if (refusal.isEmpty()) {
            tag.ElUserTag = description;
            showRow(row);
            return;
        }
        m_prompts.errorSound();
        showStatus(refusal);
    }
}

// Swaps the current row with its neighbour and follows it; the row numbers stay in place.
void ExifTagsDialog::moveCurrent(int step) {
    const int row = SGExif->currentRow();
    // A step past either end does nothing: in a list of 5, Down on row 4 gives target 5 and
    // returns. The check on row covers a table without a current cell, where it is -1.
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_tags.size())
        return;
    m_tags.swapItemsAt(row, target);
    showRow(row);
    showRow(target);
    // Moving the current cell also triggers updateButtons(), which switches Up or Down off at the
    // ends of the list.
    SGExif->setCurrentCell(target, SGExif->currentColumn());
}

// The reordering can touch many rows, so the whole table is redrawn and the first row becomes
// current.
void ExifTagsDialog::moveSelectedToTop() {
    MoveSelectedToTop(m_tags);
    showTags(0);
}

// Brings the controls in line with the list, the current row and the title check box. With an
// empty list OK is off too, leaving Cancel and Help.
void ExifTagsDialog::updateButtons() {
    const bool any = !m_tags.isEmpty();
    const int row = SGExif->currentRow();
    BtnUp->setEnabled(any && row > 0);
    // The test for row >= 0 is needed because -1, meaning no current row, would pass the upper
    // bound.
    BtnDown->setEnabled(any && row >= 0 && row < m_tags.size() - 1);
    BtnMoveTop->setEnabled(std::any_of(m_tags.cbegin(), m_tags.cend(),
                                       [](const ExifElRec& tag) { return tag.isSelected(); }));
    CBExifInTitle->setEnabled(any);
    BtnRebuild->setEnabled(any);
    BtnOK->setEnabled(any);
    // Disabling the box leaves its check mark alone, so listMissingTags() still returns the last
    // setting while tags in the title are switched off.
    CBListMissing->setEnabled(any && CBExifInTitle->isChecked());
}

void ExifTagsDialog::showStatus(const QString& message) {
    LblStatus->setText(message);
}

bool ExifTagsDialog::useExifTags() const {
    return CBExifInTitle->isChecked();
}

bool ExifTagsDialog::listMissingTags() const {
    return CBListMissing->isChecked();
}

// Asks before closing when the choices cannot show in titles as they are.
void ExifTagsDialog::accept() {
    const bool anySelected = std::any_of(m_tags.cbegin(), m_tags.cend(),
                                         [](const ExifElRec& tag) { return tag.isSelected(); });
    QString doubt;
    // The two doubts exclude each other. When tags are selected and the title box is checked, or
    // neither is the case, no question is asked.
    if (!useExifTags() && anySelected)
        doubt = text(842, "The selected tags will not appear in the picture title as long as "
                          "'Exif tags in title' not is checked.");
    else if (useExifTags() && !anySelected)
        doubt = text(849, "Not a single tag is selected while 'Exif tags in title' is checked.");
    // Anything but Ok keeps the dialog open with nothing saved, so the user can correct the
    // choices.
    if (!doubt.isEmpty() &&
        m_prompts.ask(PromptKind::Information, doubt, PromptButton::Ok | PromptButton::Cancel) !=
            PromptButton::Ok)
        return;
    // Only the tag list is written here; the two check boxes are left for the caller to read
    // through useExifTags() and listMissingTags(). A failed write shows its error, and the dialog
    // then closes as accepted.
    save();
    QDialog::accept();
}

// Writes the whole list in its present order, for both build() and accept().
void ExifTagsDialog::save() {
    if (!m_store.WriteFExifEl(m_tags))
        m_prompts.ask(PromptKind::Error, m_store.errorString(), PromptButton::Ok);
}

} // namespace tessaro
