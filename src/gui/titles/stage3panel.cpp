#include "gui/titles/stage3panel.h"

#include "core/shell/language.h"
#include "core/titles/elementchoices.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/picturepanel.h"
#include "gui/shell/shellcontrols.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr int kElementCount = 6;
// The strip's smallest width is reckoned from this, 6 cells of 51 plus 2, or 308 pixels, and half
// of it, 25 after integer division, is the narrowest a cell can get.
constexpr int kElementCellWidth = 51;

// Both separator boxes use this list, and the session stores the position of the choice, not its
// text: 1 is the hyphen in either box. Changing the order would change what stored settings mean.
QStringList separators() {
    return {text(78, "Space"), text(79, "Hyphen '-'"), text(80, "Underscore '_'"),
            text(95, "No separator")};
}

QComboBox* choiceBox(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = named(new QComboBox(parent), name);
    box->addItems(items);
    return box;
}

QLineEdit* textBox(const char* name, const QString& hint, QWidget* parent) {
    auto* box = named(new QLineEdit(parent), name);
    box->setToolTip(hint);
    return box;
}

CommandCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent) {
    return named(new CommandCheckBox(caption, parent), name);
}

PicturePanel* elementPanel(const char* name, const QString& caption, QWidget* parent) {
    return named(new PicturePanel(PicturePanel::Kind::ElementPanel, caption, parent), name);
}

// With an owner the grid becomes that widget's layout. Without one it must be added to another
// layout, which then takes ownership, as gridIn() does.
QGridLayout* newGrid(QWidget* owner = nullptr) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

QGridLayout* gridIn(PicturePanel* panel) {
    QGridLayout* grid = newGrid();
    panel->body()->addLayout(grid);
    return grid;
}

// The rows share any height beyond their own evenly, so a taller panel spreads them: a spacer
// beside each row lets it grow, and its controls stay centred in it.
void spreadRows(QGridLayout* grid) {
    // The column is read once, before the spacers go in, because they add a column of their own. A
    // grid with 2 columns gets its spacers in column 2. Rows added after this call would have
    // neither spacer nor stretch, so it is called when the grid is complete.
    const int beside = grid->columnCount();
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row,
                      beside);
        grid->setRowStretch(row, 1);
    }
}

// The rows become one item of the outer grid, so spreadRows() does not pull them apart and the gap
// between them stays small.
QVBoxLayout* tightRows(std::initializer_list<QWidget*> rows) {
    auto* group = new QVBoxLayout;
    group->setSpacing(3);
    for (QWidget* row : rows)
        group->addWidget(row);
    return group;
}

} // namespace

Stage3Panel::Stage3Panel(QWidget* parent)
    : QWidget(parent)
    , header(named(new PicturePanel(PicturePanel::Kind::StageHeader,
                                    text(39, "Stage 3 - Add title elements"), this),
                   "PanelStage3"))
    , SBSaveLocalSession(iconButton<CommandToolButton>(
          "SBSaveLocalSession", ToolIcon::Save,
          text(96, "Save element settings for future sessions"), this)) {
    header->addCaptionButton(SBSaveLocalSession);
    buildPrefixSuffix();
    buildNumber();
    buildDateTime();
    buildFinal();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 4, 2);
    column->setSpacing(4);
    column->addWidget(header);
    for (PicturePanel* panel : {PanelPrefixSuffix, PanelNumber, PanelDateTime, PanelFinal})
        column->addWidget(panel);
    shareHeight();
    // Stage 3 is unlocked by the operations of its elements.
    for (PicturePanel* panel : {PanelPrefixSuffix, PanelNumber, PanelDateTime, PanelFinal})
        panel->bodyWidget()->setEnabled(false);
}

void Stage3Panel::buildPrefixSuffix() {
    PanelPrefixSuffix =
        elementPanel("PanelPrefixSuffix", text(97, "Prefix/Suffix elements (optional)"), this);
    QWidget* body = PanelPrefixSuffix->bodyWidget();
    CBPrefix = checkBox("CBPrefix", text(98, "Use prefix"), body);
    EdPrefix = textBox("EdPrefix", text(99, "Enter Prefix here"), body);
    CBSuffix = checkBox("CBSuffix", text(101, "Use suffix"), body);
    EDSuffix = textBox("EDSuffix", text(104, "Enter Suffix here"), body);
    QGridLayout* grid = gridIn(PanelPrefixSuffix);
    grid->addWidget(CBPrefix, 0, 0);
    grid->addWidget(EdPrefix, 0, 1);
    grid->addWidget(CBSuffix, 1, 0);
    grid->addWidget(EDSuffix, 1, 1);
    grid->setColumnStretch(1, 1);
    spreadRows(grid);
}

void Stage3Panel::buildNumber() {
    PanelNumber = elementPanel("PanelNumber", text(105, "Numbering element (optional)"), this);
    QWidget* body = PanelNumber->bodyWidget();
    CBExtractNumber = checkBox("CBExtractNumber", text(108, "Extract from Current title"), body);
    CBInspect =
        choiceBox("CBInspect", {text(109, "Left to right"), text(110, "Right to left")}, body);
    CBUseCounter = checkBox("CBUseCounter", text(111, "Counter"), body);
    EdNumber = named(new QLineEdit(body), "EdNumber");
    CBReset = checkBox("CBReset", text(112, "Reset"), body);
    QStringList digits;
    for (int count = 1; count <= 9; ++count)
        digits << QString::number(count);
    CBDigits = choiceBox("CBDigits", digits, body);
    CBDigits->setCurrentIndex(2);

    QGridLayout* grid = gridIn(PanelNumber);
    grid->addWidget(CBExtractNumber, 0, 0, 1, 5);
    LblInspect = new QLabel(text(113, "Inspect title from:"), body);
    LblInspect->setBuddy(CBInspect);
    grid->addWidget(LblInspect, 1, 1, 1, 2, Qt::AlignRight);
    grid->addWidget(CBInspect, 1, 3, 1, 2);
    grid->addWidget(CBUseCounter, 2, 0);
    LblStartWith = new QLabel(text(114, "Start with:"), body);
    LblStartWith->setBuddy(EdNumber);
    grid->addWidget(LblStartWith, 2, 2, Qt::AlignRight);
    grid->addWidget(EdNumber, 2, 3);
    grid->addWidget(CBReset, 2, 4);
    LblDigits = new QLabel(text(115, "Number of digits to make number:"), body);
    LblDigits->setBuddy(CBDigits);
    grid->addWidget(LblDigits, 3, 0, 1, 4);
    grid->addWidget(CBDigits, 3, 4);
    grid->setColumnStretch(1, 1);
    spreadRows(grid);
}

void Stage3Panel::buildDateTime() {
    PanelDateTime = elementPanel("PanelDateTime", text(117, "Date/Time element (optional)"), this);
    SBDateTimeFold = named(new QToolButton(this), "SBDateTimeFold");
    SBDateTimeFold->setAutoRaise(true);
    SBDateTimeFold->hide();
    showFolding(true);
    PanelDateTime->addCaptionButton(SBDateTimeFold);
    connect(SBDateTimeFold, &QToolButton::clicked, this,
            [this] { setDateTimeExpanded(!dateTimeExpanded()); });

    QWidget* body = PanelDateTime->bodyWidget();
    CBUseDate = checkBox("CBUseDate", text(118, "Date"), body);
    CBDate = choiceBox("CBDate",
                       {text(119, "Use picture date taken (EXIF)"), text(120, "Use file date"),
                        text(121, "Pick date from calendar")},
                       body);
    nameAfter(*CBDate, CBUseDate->text());
    QGridLayout* top = gridIn(PanelDateTime);
    top->addWidget(CBUseDate, 0, 0);
    top->addWidget(CBDate, 0, 1);
    top->setColumnStretch(1, 1);
    spreadRows(top);
    PanelDateTime->body()->setStretchFactor(top, 1);

    m_dateTimeDetails = new QWidget(body);
    CBFormatDate = choiceBox("CBFormatDate", DateFormatCaptions(), m_dateTimeDetails);
    BtnDayName = named(new CommandButton(text(122, "Day..."), m_dateTimeDetails), "BtnDayName");
    BtnCameraClock =
        named(new CommandButton(text(717, "Correct camera clock..."), m_dateTimeDetails),
              "BtnCameraClock");
    DatePicker = named(new QDateEdit(QDate::currentDate(), m_dateTimeDetails), "DatePicker");
    CBUseTime = checkBox("CBUseTime", text(123, "Time"), m_dateTimeDetails);
    CBTime = choiceBox("CBTime",
                       {text(124, "Use picture time taken (EXIF)"), text(272, "Use file time"),
                        text(273, "Pick time")},
                       m_dateTimeDetails);
    CBFormatTime = choiceBox("CBFormatTime", TimeFormatCaptions(), m_dateTimeDetails);
    nameAfter(*CBTime, CBUseTime->text());
    TimePicker = named(new QTimeEdit(QTime::currentTime(), m_dateTimeDetails), "TimePicker");
    CBSepDateTime = choiceBox("CBSepDateTime", separators(), m_dateTimeDetails);

    QGridLayout* grid = newGrid(m_dateTimeDetails);
    m_dateTimeGrid = grid;
    LblDateFormat = new QLabel(text(274, "Date format"), m_dateTimeDetails);
    LblDateFormat->setBuddy(CBFormatDate);
    grid->addWidget(LblDateFormat, 0, 0);
    grid->addWidget(CBFormatDate, 0, 1);
    grid->addWidget(BtnDayName, 0, 2);
    LblPickDate = new QLabel(text(287, "Pick date"), m_dateTimeDetails);
    LblPickDate->setBuddy(DatePicker);
    grid->addWidget(LblPickDate, 1, 0);
    grid->addWidget(DatePicker, 1, 1);
    grid->addWidget(CBUseTime, 2, 0);
    grid->addWidget(CBTime, 2, 1, 1, 2);
    LblTimeFormat = new QLabel(text(275, "Time format"), m_dateTimeDetails);
    LblTimeFormat->setBuddy(CBFormatTime);
    grid->addWidget(LblTimeFormat, 3, 0);
    grid->addWidget(CBFormatTime, 3, 1);
    LblPickTime = new QLabel(text(273, "Pick time"), m_dateTimeDetails);
    LblPickTime->setBuddy(TimePicker);
    grid->addWidget(LblPickTime, 4, 0);
    grid->addWidget(TimePicker, 4, 1);
    grid->setColumnStretch(1, 1);
    auto* separator = new QHBoxLayout;
    LblSepDateTime = new QLabel(text(276, "Date/Day/Time separator:"), m_dateTimeDetails);
    LblSepDateTime->setBuddy(CBSepDateTime);
    separator->addWidget(LblSepDateTime);
    separator->addWidget(CBSepDateTime, 1);
    grid->addLayout(separator, 5, 0, 1, 3);
    grid->addWidget(BtnCameraClock, 1, 2);
    spreadRows(grid);
    // The top row and the folding details spread alike.
    PanelDateTime->body()->addWidget(m_dateTimeDetails, grid->rowCount());
}

void Stage3Panel::buildFinal() {
    PanelFinal =
        named(new PicturePanel(PicturePanel::Kind::StagePanel, text(277, "Final stage"), this),
              "PanelFinal");
    QWidget* body = PanelFinal->bodyWidget();
    LblElementOrder = named(new QLabel(text(278, "Order of elements within the new title:"), body),
                            "LblElementOrder");
    SGElementOrder = named(new QTableWidget(1, kElementCount, body), "SGElementOrder");
    SGElementOrder->horizontalHeader()->hide();
    SGElementOrder->verticalHeader()->hide();
    // The order strip gives each cell the width of its caption.
    SGElementOrder->horizontalHeader()->setMinimumSectionSize(kElementCellWidth / 2);
    SGElementOrder->verticalHeader()->setDefaultSectionSize(22);
    SGElementOrder->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGElementOrder->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGElementOrder->setFixedHeight(26);
    SGElementOrder->setMinimumWidth(kElementCount * kElementCellWidth + 2);
    CBSepEl = choiceBox("CBSepEl", separators(), body);
    CBUsePSM = checkBox("CBUsePSM", text(279, "Use Picture Storage Management"), body);
    CBOnlySubject = checkBox("CBOnlySubject", text(280, "Only use subject"), body);
    CBOnlySubject->setToolTip(text(
        288,
        "Organize the selected pictures by subject only; date is irrelevant for these pictures"));
    CBOnlySubject->hide();
    CBForceUnique = checkBox("CBForceUnique", text(281, "Force uniqueness"), body);
    CBVoiceFilesInSync =
        checkBox("CBVoiceFilesInSync", text(282, "Keep Voice files synchronized"), body);
    CBLeaveDuplicates =
        checkBox("CBLeaveDuplicates", text(759, "Leave duplicates where they are"), body);
    CBLeaveDuplicates->setToolTip(text(760, "Pictures that are byte-identical to another picture "
                                            "or to a file in their destination folder are neither "
                                            "renamed nor moved"));
    BtnTestPreview =
        named(new CommandButton(text(283, "Test && &Preview"), body), "BtnTestPreview");
    BtnTestPreview->setMinimumHeight(30);

    // A caption stays with its strip and the subject choice with storage management.
    QGridLayout* rows = gridIn(PanelFinal);
    LblElementOrder->setBuddy(SGElementOrder);
    rows->addLayout(tightRows({LblElementOrder, SGElementOrder}), 0, 0, Qt::AlignVCenter);
    auto* separator = new QHBoxLayout;
    separator->addWidget(captionOf(CBSepEl, text(284, "Elements separator:"), body));
    separator->addWidget(CBSepEl, 1);
    rows->addLayout(separator, 1, 0, Qt::AlignVCenter);
    rows->addLayout(tightRows({CBUsePSM, CBOnlySubject}), 2, 0, Qt::AlignVCenter);
    rows->addWidget(CBForceUnique, 3, 0);
    rows->addWidget(CBVoiceFilesInSync, 4, 0);
    rows->addWidget(CBLeaveDuplicates, 5, 0);
    rows->addWidget(BtnTestPreview, 6, 0);
    spreadRows(rows);
}

void Stage3Panel::setTheme(const Theme& theme) {
    for (PicturePanel* panel : {header, PanelPrefixSuffix, PanelNumber, PanelDateTime, PanelFinal})
        panel->setTheme(theme);
    QPalette palette = SGElementOrder->palette();
    palette.setColor(QPalette::Base, theme.surfaces.evenRow);
    palette.setColor(QPalette::Text, theme.surfaces.rowText);
    palette.setColor(QPalette::Highlight, theme.currentRow);
    palette.setColor(QPalette::HighlightedText, theme.surfaces.highlightedText);
    SGElementOrder->setPalette(palette);
}

void Stage3Panel::setCompact(bool compact) {
    m_compact = compact;
    SBDateTimeFold->setVisible(compact);
    // Opened on a low screen, the details' rows stand closer: the column keeps within the screen.
    m_dateTimeGrid->setVerticalSpacing(compact ? 1 : 3);
    setDateTimeExpanded(!compact);
}

bool Stage3Panel::dateTimeExpanded() const {
    // isVisibleTo() asks whether the details would show if the panel did. isVisible() would be
    // false while the window is still hidden, and the panel would count as folded.
    return m_dateTimeDetails->isVisibleTo(PanelDateTime);
}

// A taller column spreads the panels' rows: each panel takes a share of the height in proportion
// to what it shows.
void Stage3Panel::shareHeight() {
    // The cast holds because the constructor installs a QVBoxLayout. The header gets no factor
    // here, so the spare height goes to the four panels. Panels with hints of 60 and 180 get those
    // numbers as factors, so the second has three times the share of the first.
    auto* column = static_cast<QBoxLayout*>(layout());
    for (PicturePanel* panel : {PanelPrefixSuffix, PanelNumber, PanelDateTime, PanelFinal})
        column->setStretchFactor(panel, panel->sizeHint().height());
}

void Stage3Panel::setDateTimeExpanded(bool expanded) {
    // The numbering panel gives way before the details show and comes back after they fold, so
    // that the column never asks for more than the screen.
    const bool numberGivesWay = m_compact && expanded;
    if (numberGivesWay)
        PanelNumber->hide();
    m_dateTimeDetails->setVisible(expanded);
    if (!numberGivesWay)
        PanelNumber->show();
    // The panel's size hint follows the folding at once, and so does its share of the height.
    PanelDateTime->bodyWidget()->updateGeometry();
    PanelDateTime->updateGeometry();
    shareHeight();
    showFolding(expanded);
}

void Stage3Panel::showFolding(bool expanded) {
    SBDateTimeFold->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    SBDateTimeFold->setToolTip(expanded ? text(285, "Collapse") : text(286, "Expand"));
}

PicturePanel* Stage3Panel::shownPanelOf(const QAbstractButton* elementBox) {
    if (elementBox == CBPrefix || elementBox == CBSuffix)
        return PanelPrefixSuffix;
    if (elementBox == CBExtractNumber || elementBox == CBUseCounter) {
        if (PanelNumber->isHidden())
            setDateTimeExpanded(false);
        return PanelNumber;
    }
    if (elementBox == CBUseDate || elementBox == CBUseTime)
        return PanelDateTime;
    return PanelFinal;
}

} // namespace tessaro
