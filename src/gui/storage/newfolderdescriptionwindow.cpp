#include "gui/storage/newfolderdescriptionwindow.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/alertlook.h"
#include "gui/shell/namefield.h"
#include "gui/shell/screenfit.h"
#include "gui/shell/shellcontrols.h"
#include "gui/viewing/pictureview.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr int kPictureDelayMs = 100;
constexpr int kDescriptionWidth = 200; // room to read a description before the grid is refilled
// The order matches the header labels set in buildFolderSide and the four columns the grid is made
// with. The enum is unscoped so its values pass as the int columns Qt expects.
enum Column { Number, Folder, Description, Path };

QLabel* label(const QString& caption, const char* name, QWidget* parent) {
    return named(new QLabel(caption, parent), name);
}

QLabel* boldLabel(const QString& caption, const char* name, QWidget* parent) {
    QLabel* made = label(caption, name, parent);
    QFont font = made->font();
    font.setBold(true);
    made->setFont(font);
    return made;
}

} // namespace

NewFolderDescriptionWindow::NewFolderDescriptionWindow(NewFolderDescriptions& model,
                                                       UserPrompts& prompts, QWidget* parent)
    : QDialog(parent)
    , LblList(boldLabel({}, "LblList", this))
    , SGNewFolder(named(new QTableWidget(0, 4, this), "SGNewFolder"))
    , PnlFolder(boldLabel({}, "PnlFolder", this))
    , LblDesc(label(text(598, "Type a description or use the Import button, press Enter to "
                              "confirm"),
                    "LblDesc", this))
    , LEDesc(named(new QLineEdit(this), "LEDesc"))
    , BtnEnter(dialogButton<QPushButton>(text(599, "&Enter"), "BtnEnter", this))
    , LblTop5(label(text(601, "Top 5 of used words of "), "LblTop5", this))
    , SPMinChar(named(new QSpinBox(this), "SPMinChar"))
    , LblMinChar(label(text(602, "or more characters long"), "LblMinChar", this))
    , CBFilterDigit(named(new QCheckBox(text(604, "Filter digits"), this), "CBFilterDigit"))
    , LETop5(named(new QLineEdit(this), "LETop5"))
    , BtnImport(
          dialogButton<QPushButton>(text(603, "&Import Top 5 of used words"), "BtnImport", this))
    , BtnAuto(dialogButton<QPushButton>(
          text(606, "Import &Top 5 of used words for all new folders"), "BtnAuto", this))
    , CBOverwrite(
          named(new QCheckBox(text(607, "Over&write existing descriptions"), this), "CBOverwrite"))
    , LblInfo(boldLabel({}, "LblInfo", this))
    , RETitles(named(new QListWidget(this), "RETitles"))
    , LblNoFreeText(boldLabel(text(611, "No free text elements supplied!"), "LblNoFreeText", this))
    , ImThumb(named(new PictureView(QStringLiteral("ImThumb"), this), "ImThumb"))
    , BtnPrevious(iconButton<QToolButton>("BtnPrevious", ToolIcon::Previous,
                                          text(614, "Previous picture - Cursor left"), this))
    , BtnNext(iconButton<QToolButton>("BtnNext", ToolIcon::Next,
                                      text(615, "Next picture - Cursor right"), this))
    , BtnDone(dialogButton<QPushButton>(text(616, "D&one"), "BtnDone", this))
    , BtnCancel(dialogButton<QPushButton>(text(8, "&Cancel"), "BtnCancel", this))
    , BtnHelp(dialogButton<QPushButton>(QStringLiteral("&Help"), "BtnHelp", this))
    , m_model(model)
    , m_prompts(prompts) {
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(text(588, "Add description to folders that are to be created"));
    setModal(true);
    m_pictureDelay.setSingleShot(true);
    m_pictureDelay.setInterval(kPictureDelayMs);

    auto* sides = new QSplitter(this);
    sides->addWidget(buildFolderSide());
    sides->addWidget(buildPictureSide());
    sides->setStretchFactor(0, 3);
    sides->setStretchFactor(1, 2);
    sides->setSizes({720, 480});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sides, 1);
    layout->addWidget(buildButtons());
    resizeWithinScreen(*this, {1200, 700});

    connectControls();
    fillGrid();
    if (SGNewFolder->rowCount() > 0)
        selectRow(0);
    LEDesc->setFocus();
    nameControls(*this);
}

QWidget* NewFolderDescriptionWindow::buildFolderSide() {
    SGNewFolder->setHorizontalHeaderLabels({text(592, " #"), text(593, "New folder"),
                                            text(594, "Description"),
                                            text(595, "Path of new folder")});
    SGNewFolder->verticalHeader()->hide();
    SGNewFolder->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGNewFolder->setSelectionMode(QAbstractItemView::SingleSelection);
    SGNewFolder->setWordWrap(false);
    SGNewFolder->installEventFilter(this);
    LEDesc->installEventFilter(this);
    BtnEnter->setToolTip(text(600, "Confirm description and go to the next new folder"));
    SPMinChar->setRange(1, 20);
    SPMinChar->setValue(m_model.filter().minimumLength);
    CBFilterDigit->setChecked(m_model.filter().filterDigits);
    // A stored length outside the box's range counts as the box shows it.
    m_model.setFilter(
        {.filterDigits = CBFilterDigit->isChecked(), .minimumLength = SPMinChar->value()});
    CBFilterDigit->setToolTip(text(605, "Filter digits and special characters"));
    LETop5->setReadOnly(true);

    auto* side = new QWidget(this);
    auto* grid = new QGridLayout(side);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(LblList, 0, 0, 1, 4);
    grid->addWidget(SGNewFolder, 1, 0, 1, 4);
    grid->addWidget(PnlFolder, 2, 0, 1, 4);
    grid->addWidget(LblDesc, 3, 0, 1, 4);
    grid->addWidget(LEDesc, 4, 0, 1, 3);
    grid->addWidget(BtnEnter, 4, 3);
    LblList->setBuddy(SGNewFolder);
    LblInfo->setBuddy(RETitles);
    LblDesc->setBuddy(LEDesc);
    LblTop5->setBuddy(LETop5);
    LblMinChar->setBuddy(SPMinChar);
    auto* top5 = new QHBoxLayout;
    top5->addWidget(LblTop5);
    top5->addWidget(SPMinChar);
    top5->addWidget(LblMinChar);
    top5->addStretch(1);
    top5->addWidget(CBFilterDigit);
    grid->addLayout(top5, 5, 0, 1, 4);
    grid->addWidget(LETop5, 6, 0, 1, 3);
    grid->addWidget(BtnImport, 6, 3);
    grid->addWidget(BtnAuto, 7, 0, 1, 2);
    grid->addWidget(CBOverwrite, 7, 2, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    return side;
}

QWidget* NewFolderDescriptionWindow::buildPictureSide() {
    // Headings of any length wrap, so the panes keep their widths from folder to folder.
    LblInfo->setWordWrap(true);
    PnlFolder->setWordWrap(true);
    PnlFolder->setTextFormat(Qt::PlainText); // a folder name, shown as it is written
    setAlertLook(*LblNoFreeText, true);
    LblNoFreeText->setAlignment(Qt::AlignCenter);
    ImThumb->setMinimumSize(240, 180);
    RETitles->installEventFilter(this);

    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(LblInfo);
    column->addWidget(RETitles, 1);
    column->addWidget(LblNoFreeText, 1);
    column->addWidget(ImThumb, 2);
    auto* steps = new QHBoxLayout;
    steps->addStretch(1);
    steps->addWidget(BtnPrevious);
    steps->addWidget(BtnNext);
    steps->addStretch(1);
    column->addLayout(steps);
    return side;
}

QWidget* NewFolderDescriptionWindow::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(BtnDone);
    layout->addWidget(BtnCancel);
    layout->addWidget(BtnHelp);
    return row;
}

void NewFolderDescriptionWindow::connectControls() {
    // The signal also comes when selectRow itself moves the current cell; comparing with m_row
    // stops that from running selectRow a second time. A row of -1 means the grid has no current
    // cell.
    connect(SGNewFolder, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row != m_row)
            selectRow(row);
    });
    // textEdited comes only from the user's typing, not from setText, so loading or importing a
    // description does not run the guard.
    connect(LEDesc, &QLineEdit::textEdited, this, [this] { GuardNameField(*LEDesc, m_prompts); });
    connect(LEDesc, &QLineEdit::returnPressed, this, &NewFolderDescriptionWindow::BtnEnterClick);
    connect(BtnEnter, &QPushButton::clicked, this, &NewFolderDescriptionWindow::BtnEnterClick);
    // Import only fills the field. The text can still be changed, and it reaches the model when
    // Enter confirms it.
    connect(BtnImport, &QPushButton::clicked, this, [this] {
        LEDesc->setText(LETop5->text());
        LEDesc->setFocus();
    });
    connect(BtnAuto, &QPushButton::clicked, this, &NewFolderDescriptionWindow::BtnAutoClick);
    connect(SPMinChar, &QSpinBox::valueChanged, this, &NewFolderDescriptionWindow::changeFilter);
    connect(CBFilterDigit, &QCheckBox::toggled, this, &NewFolderDescriptionWindow::changeFilter);
    connect(RETitles, &QListWidget::currentRowChanged, this,
            &NewFolderDescriptionWindow::pictureOfLine);
    connect(BtnPrevious, &QToolButton::clicked, this, [this] { stepPicture(-1); });
    connect(BtnNext, &QToolButton::clicked, this, [this] { stepPicture(1); });
    connect(&m_pictureDelay, &QTimer::timeout, this, &NewFolderDescriptionWindow::showPicture);
    connect(BtnDone, &QPushButton::clicked, this, &NewFolderDescriptionWindow::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &NewFolderDescriptionWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &NewFolderDescriptionWindow::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &NewFolderDescriptionWindow::helpRequested);
}

void NewFolderDescriptionWindow::fillGrid() {
    const QList<NewFolderRow>& rows = m_model.rows();
    LblList->setText(m_model.heading());
    SGNewFolder->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        SGNewFolder->setItem(row, Number, shownCell(QString::number(row + 1)));
        SGNewFolder->setItem(row, Folder, shownCell(rows[row].shownName()));
        SGNewFolder->setItem(row, Description, shownCell(rows[row].description));
        SGNewFolder->setItem(row, Path, shownCell(rows[row].parentPath));
    }
    SGNewFolder->resizeColumnsToContents();
    SGNewFolder->setColumnWidth(Description,
                                std::max(SGNewFolder->columnWidth(Description), kDescriptionWidth));
}

// Makes a row current and refreshes everything that depends on it. The row must exist in the
// model, since rows() is indexed without a check. The description field is overwritten with the
// stored text, so unconfirmed typing is dropped here.
void NewFolderDescriptionWindow::selectRow(int row) {
    // Set before the current cell moves, because that signal arrives at once and its handler must
    // find the row already current. showPictures and showSuggestion read m_row too.
    m_row = row;
    SGNewFolder->setCurrentCell(row, Folder);
    PnlFolder->setText(m_model.panelText(row));
    LEDesc->setText(m_model.rows()[row].description);
    showPictures();
    showSuggestion();
}

void NewFolderDescriptionWindow::showPictures() {
    m_pictures = m_model.picturesOf(m_row);
    LblInfo->setText(m_model.infoHeading(m_row));
    // Clearing and refilling the list changes its current row; unblocked, pictureOfLine would
    // choose pictures halfway through the refill. choosePicture(0) then sets the first picture
    // explicitly.
    const QSignalBlocker quiet(RETitles);
    RETitles->clear();
    RETitles->addItems(m_pictures.freeTexts);
    RETitles->setVisible(!m_pictures.freeTexts.isEmpty());
    LblNoFreeText->setVisible(m_pictures.freeTexts.isEmpty());
    RETitles->setCurrentRow(0);
    choosePicture(0);
}

void NewFolderDescriptionWindow::showSuggestion() {
    LETop5->setText(m_model.suggestion(m_row));
    // Importing an empty suggestion would wipe the description field, so the button is off then.
    BtnImport->setEnabled(!LETop5->text().isEmpty());
}

// A new filter changes only the suggestion of the current row; confirmed descriptions stay as they
// are. With no row selected, m_row is -1 and there is no suggestion to refresh.
void NewFolderDescriptionWindow::changeFilter() {
    m_model.setFilter(
        {.filterDigits = CBFilterDigit->isChecked(), .minimumLength = SPMinChar->value()});
    emit filterChanged(m_model.filter());
    if (m_row >= 0)
        showSuggestion();
}

void NewFolderDescriptionWindow::BtnEnterClick() {
    // A refused description keeps the row and the typed text, so the user can correct it after the
    // message.
    if (!m_model.confirm(m_row, LEDesc->text())) {
        m_prompts.ask(PromptKind::Error, m_model.message(), PromptButton::Ok);
        LEDesc->setFocus();
        return;
    }
    // The cell takes the text from the model rather than from the field, so it shows what was
    // stored.
    SGNewFolder->item(m_row, Description)->setText(m_model.rows()[m_row].description);
    // Goes to the next row but stops at the last: with 3 rows, row 0 leads to 1, and row 2 is
    // selected again.
    selectRow(std::min(m_row + 1, SGNewFolder->rowCount() - 1));
    LEDesc->setFocus();
}

void NewFolderDescriptionWindow::BtnAutoClick() {
    const AllFoldersResult result = m_model.describeAll(CBOverwrite->isChecked());
    fillGrid();
    // A negative lastRow leaves the selection where it was.
    if (result.lastRow >= 0)
        selectRow(result.lastRow);
    // Has to follow selectRow, which fills the field with the stored description and brings LETop5
    // up to date for the row.
    LEDesc->setText(LETop5->text());
    if (!result.ok)
        m_prompts.ask(PromptKind::Error, result.report, PromptButton::Ok);
    else if (!result.report.isEmpty())
        m_prompts.ask(PromptKind::Information, result.report, PromptButton::Ok);
}

void NewFolderDescriptionWindow::stepPicture(int step) {
    const int index = m_picture + step;
    // The arrow keys get here even when the buttons are disabled, so both ends are checked. With 3
    // pictures, a step of 1 from index 2 gives 3 and is ignored; without pictures every step is.
    if (index < 0 || index >= m_pictures.names.size())
        return;
    choosePicture(index);
}

void NewFolderDescriptionWindow::pictureOfLine(int line) {
    // Finds the first picture that belongs to the line. A line of -1 is refused even when found,
    // since -1 in the list stands for a picture without a free text.
    const qsizetype index = m_pictures.lines.indexOf(line);
    if (line >= 0 && index >= 0)
        choosePicture(int(index));
}

// The picture becomes the current one with its free-text line; it shows after a short pause,
// so stepping quickly does not decode every picture on the way.
void NewFolderDescriptionWindow::choosePicture(int index) {
    m_picture = index;
    const int line = m_pictures.lines.value(index, -1);
    if (line >= 0) {
        // Without the blocker, moving the list would call pictureOfLine, which picks the first
        // picture of that line and could replace the index just set.
        const QSignalBlocker quiet(RETitles);
        RETitles->setCurrentRow(line);
    }
    BtnPrevious->setEnabled(index > 0);
    // With no pictures the index is 0 and 0 + 1 < 0 is false, so both buttons are off.
    BtnNext->setEnabled(index + 1 < m_pictures.names.size());
    // Starting a running timer restarts it: steps 60 ms apart keep putting off the load until 100
    // ms after the last one.
    m_pictureDelay.start();
}

// Runs when the pause is over and reads m_picture only now, so it loads the picture chosen last.
void NewFolderDescriptionWindow::showPicture() {
    ImThumb->hideLabels();
    // The braced list needs one element type, hence the casts to QWidget*.
    for (QWidget* overlay : {ImThumb->PanelVoice, static_cast<QWidget*>(ImThumb->ImGPS),
                             static_cast<QWidget*>(ImThumb->ImLens)})
        overlay->hide();
    const QString name = m_pictures.names.value(m_picture);
    if (name.isEmpty())
        return;
    const QString path = QDir(m_model.pictureFolder()).filePath(name);
    // Checked before loading, so a file that is gone gets a different notice from one that can't
    // be decoded.
    if (!QFileInfo(path).isFile()) {
        ImThumb->hidePicture();
        ImThumb->showMissing();
        ImThumb->LblNoFile->setToolTip(name + text(612, " does not exist anymore"));
        return;
    }
    const LoadedPicture loaded =
        m_loader.LoadPicture(path, QStringLiteral("form19imthumb"), ImThumb->deviceSize());
    if (!loaded.ok()) {
        ImThumb->hidePicture();
        ImThumb->showUndecodable();
        ImThumb->LblNoPicture->setToolTip(name + text(613, " can not be shown"));
        return;
    }
    ImThumb->setPicture(loaded.image);
}

// Up and Down in the description field change the folder, while Left and Right there still move
// the text cursor. In the grid and the free-text list, Left and Right step through the pictures.
// Returning true keeps the widget from handling the key as well, even at the first or last entry.
bool NewFolderDescriptionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == LEDesc && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        const int row = m_row + (key == Qt::Key_Up ? -1 : 1);
        if (row >= 0 && row < SGNewFolder->rowCount())
            selectRow(row);
        return true;
    }
    if (watched != LEDesc && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        stepPicture(key == Qt::Key_Left ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NewFolderDescriptionWindow::accept() {
    const QString question = m_model.unfinishedQuestion();
    // An empty question means there is nothing to ask, and the dialog closes directly.
    if (!question.isEmpty() &&
        m_prompts.ask(PromptKind::Confirmation, question, PromptButton::Yes | PromptButton::No) ==
            PromptButton::No)
        return;
    QDialog::accept();
}

std::optional<QList<DescribedFolder>>
DescribeNewFolders(const NewFolderDescriptionInputs& inputs, UserPrompts& prompts, QWidget* parent,
                   std::function<void(const SuggestionFilter&)> keepFilter,
                   std::function<void()> help) {
    // Declared before the window, which keeps a reference to it and so must be destroyed first.
    // Loading comes before the window is built, because its constructor already reads the rows and
    // the filter.
    NewFolderDescriptions model(inputs);
    if (!model.load()) {
        prompts.ask(PromptKind::Error, model.message(), PromptButton::Ok);
        return std::nullopt;
    }
    NewFolderDescriptionWindow window(model, prompts, parent);
    QObject::connect(&window, &NewFolderDescriptionWindow::filterChanged, &window,
                     std::move(keepFilter));
    QObject::connect(&window, &NewFolderDescriptionWindow::helpRequested, &window, std::move(help));
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return model.described();
}

} // namespace tessaro
