#include "gui/editing/selectionpanel.h"

#include "core/editing/selectionstrings.h"
#include "core/editing/selectiontexts.h"
#include "core/shell/language.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionrows.h"
#include "gui/editing/clickablelabel.h"
#include "gui/editing/selectionstringswindow.h"
#include "gui/shell/alertlook.h"
#include "gui/shell/mainmenu.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessaro {
namespace {

struct ButtonText {
    QString caption;
    QString hint;
};

// None leaves the switch and shares the final return, so the function also has a result for a
// value outside the listed cases.
ButtonText selectButtonText(BulkSelection kind, bool subjectBoxShown) {
    switch (kind) {
    case BulkSelection::All:
        return {text(14, "Sele&ct all"),
                text(15, "Select pictures to retitle: Select All pictures in the list beneath")};
    case BulkSelection::Invert:
        return {text(16, "Invert sele&ction"),
                text(17, "Select pictures to retitle: Turn the selection around")};
    case BulkSelection::WithFreeText:
        if (subjectBoxShown)
            return {text(18, "Sele&ct all having free text.."),
                    text(19, "Select pictures to retitle: Select all pictures having free text "
                             "and/or subject")};
        return {text(20, "Sele&ct all having free text"),
                text(21, "Select pictures to retitle: Select all pictures having free text")};
    case BulkSelection::None:
        break;
    }
    return {text(22, "Sele&ct none"), text(23, "Deselect all pictures in the list beneath")};
}

// Builds the radio button's caption from two separately translated texts; with the English ones
// the result is "All having free text/subject".
QString withFreeTextItem(bool subjectBoxShown) {
    const QString item = text(12, "All having free text");
    return subjectBoxShown ? item + QLatin1Char('/') + text(42, "Subject").toLower() : item;
}

QPushButton* pushButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

SelectionPanel::SelectionPanel(QWidget* parent)
    : QWidget(parent)
    , RGSelect(new QGroupBox(text(9, "Select"), this))
    , m_choices(new QButtonGroup(this))
    , BtnSelect(pushButton("BtnSelect", this))
    , STCBSelect(new ClickableLabel(this))
    , SBStrings(new QToolButton(this))
    , CBSelect(new QListWidget(this))
    , BtnSelectS(pushButton("BtnSelectS", this))
    , LblIndividually(new QLabel(text(24, "Select pictures individually"), this))
    , LblTellers(new QLabel(this)) {
    setObjectName(QStringLiteral("SelectionPanel"));
    buildSelectBox();
    buildStringsBox();

    LblIndividually->setObjectName(QStringLiteral("LblIndividually"));
    LblTellers->setObjectName(QStringLiteral("LblTellers"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* left = new QVBoxLayout;
    left->addWidget(RGSelect);
    left->addWidget(BtnSelect);
    auto* stringsHead = new QHBoxLayout;
    stringsHead->addWidget(STCBSelect, 1);
    stringsHead->addWidget(SBStrings);
    auto* right = new QVBoxLayout;
    right->addLayout(stringsHead);
    right->addWidget(CBSelect, 1);
    right->addWidget(BtnSelectS);
    auto* counters = new QHBoxLayout;
    counters->addWidget(LblIndividually);
    counters->addWidget(LblTellers, 1);
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
    layout->addLayout(counters, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // As high as the selection box: the string list fills what the box leaves on the right.
    CBSelect->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    choose(BulkSelection::All);
    captionStringsMode();
    showCounters();
    updateStringsButtons();
}

void SelectionPanel::buildSelectBox() {
    RGSelect->setObjectName(QStringLiteral("RGSelect"));
    RGSelect->setToolTip(text(25, "Choose the kind of selection and press the button underneath"));
    const struct {
        BulkSelection kind;
        const char* name;
        QString caption;
    } items[] = {
        {BulkSelection::All, "RGSelectAll", text(10, "All")},
        {BulkSelection::Invert, "RGSelectInvert", text(11, "Invert")},
        {BulkSelection::WithFreeText, "RGSelectFreeText", withFreeTextItem(false)},
        {BulkSelection::None, "RGSelectNone", text(13, "None")},
    };
    auto* box = new QVBoxLayout(RGSelect);
    box->setSpacing(2);
    for (const auto& item : items) {
        auto* radio = new QRadioButton(item.caption, RGSelect);
        radio->setObjectName(QLatin1String(item.name));
        radio->setToolTip(RGSelect->toolTip());
        // The enum value serves as the button's id, so choice() can cast the checked id straight
        // back and choose() can find the button by kind.
        m_choices->addButton(radio, static_cast<int>(item.kind));
        box->addWidget(radio);
    }
    // idClicked comes from a user's click and not from setChecked(), so choose() can set the
    // button from code without being called again. The click has already checked the button; here
    // choose() mainly renews the caption.
    connect(m_choices, &QButtonGroup::idClicked, this,
            [this](int id) { choose(static_cast<BulkSelection>(id)); });
    connect(BtnSelect, &QPushButton::clicked, this, &SelectionPanel::BtnSelectClick);
}

void SelectionPanel::buildStringsBox() {
    STCBSelect->setObjectName(QStringLiteral("STCBSelect"));
    connect(STCBSelect, &ClickableLabel::clicked, this,
            [this] { setStartsWithMode(!m_strings || !m_strings->startsWith()); });

    SBStrings->setObjectName(QStringLiteral("SBStrings"));
    SBStrings->setText(QStringLiteral("..."));
    SBStrings->setToolTip(text(26, "Maintain selection strings"));
    SBStrings->setAutoRaise(true);
    connect(SBStrings, &QToolButton::clicked, this, &SelectionPanel::maintainStrings);

    CBSelect->setObjectName(QStringLiteral("CBSelect"));
    STCBSelect->setBuddy(CBSelect);
    CBSelect->setToolTip(
        text(27, "Make a selection based on the occurrence of a string within the current title"));
    CBSelect->installEventFilter(this);
    connect(CBSelect, &QListWidget::itemChanged, this, &SelectionPanel::updateStringsButtons);

    connect(BtnSelectS, &QPushButton::clicked, this, &SelectionPanel::selectByStrings);
}

// Both objects stay owned by the caller and must outlive their use here, as the panel keeps plain
// pointers. Dropping the old connection first keeps the rows of an earlier selection from changing
// the counters after a second call. The closing call shows the present count at once and also
// emits selectedCountChanged, so listeners start with the right value.
void SelectionPanel::attach(PictureSelection& selection, SelectionStrings& strings) {
    disconnect(m_countConnection);
    m_selection = &selection;
    m_strings = &strings;
    m_countConnection = connect(&selection.rows(), &SessionRows::selectedCountChanged, this,
                                &SelectionPanel::ShowSelectedPictures);
    fillStrings();
    captionStringsMode();
    ShowSelectedPictures(selection.selectedCount());
}

// The string button and the mode label are left out of the loop because they also depend on a
// checked string. Enabling them here directly would offer a string selection with nothing checked;
// updateStringsButtons() combines both conditions.
void SelectionPanel::setStage1Enabled(bool enabled) {
    m_stage1Enabled = enabled;
    for (QWidget* control : {static_cast<QWidget*>(RGSelect), static_cast<QWidget*>(BtnSelect),
                             static_cast<QWidget*>(CBSelect), static_cast<QWidget*>(SBStrings)})
        control->setEnabled(enabled);
    updateStringsButtons();
}

// The flag affects three things: the radio button's caption, the caption and hint of the button
// below, and the argument that BtnSelectClick() passes to the bulk selection.
void SelectionPanel::setSubjectBoxShown(bool shown) {
    m_subjectBoxShown = shown;
    m_choices->button(static_cast<int>(BulkSelection::WithFreeText))
        ->setText(withFreeTextItem(shown));
    captionSelectButton();
}

// The error count is kept even when the mode is off, but showCounters() reads it only while the
// mode is on.
void SelectionPanel::setCorrectionMode(bool on, int errors) {
    m_correctionMode = on;
    m_errors = errors;
    showCounters();
}

BulkSelection SelectionPanel::choice() const {
    return static_cast<BulkSelection>(m_choices->checkedId());
}

void SelectionPanel::choose(BulkSelection kind) {
    m_choices->button(static_cast<int>(kind))->setChecked(true);
    captionSelectButton();
}

void SelectionPanel::captionSelectButton() {
    const ButtonText button = selectButtonText(choice(), m_subjectBoxShown);
    BtnSelect->setText(button.caption);
    BtnSelect->setToolTip(button.hint);
}

void SelectionPanel::BtnSelectClick() {
    if (m_selection && BtnSelect->isEnabled())
        m_selection->BulkSelect(choice(), m_subjectBoxShown);
}

void SelectionPanel::runSelection(BulkSelection kind) {
    // The test comes before choose(), so a refused command leaves the radio buttons and the
    // caption as they were.
    if (!BtnSelect->isEnabled())
        return;
    choose(kind);
    BtnSelectClick();
}

void SelectionPanel::selectAll() {
    runSelection(BulkSelection::All);
}

void SelectionPanel::invertSelection() {
    runSelection(BulkSelection::Invert);
}

void SelectionPanel::selectWithFreeText() {
    runSelection(BulkSelection::WithFreeText);
}

void SelectionPanel::selectNone() {
    runSelection(BulkSelection::None);
}

void SelectionPanel::selectByStrings() {
    if (!m_selection || !BtnSelectS->isEnabled())
        return;
    // The flags must be stored first, because checkedStrings() reads the stored strings and not
    // the list widget. An enabled button implies a checked row, and rows come from fillStrings(),
    // so m_strings is set by this point.
    storeCheckedFlags();
    m_selection->SelectByStrings(m_strings->checkedStrings(), m_strings->startsWith());
}

void SelectionPanel::setStartsWithMode(bool on) {
    if (!m_strings)
        return;
    m_strings->setStartsWith(on);
    captionStringsMode();
}

// Without attached strings the captions fall back to the "containing" mode.
void SelectionPanel::captionStringsMode() {
    const bool startsWith = m_strings && m_strings->startsWith();
    STCBSelect->setText(startsWith ? text(28, "Titles starting with...")
                                   : text(29, "Titles containing..."));
    BtnSelectS->setText(startsWith ? text(30, "Select startin&g with")
                                   : text(31, "Select containin&g"));
    BtnSelectS->setToolTip(startsWith ? text(32, "Select pictures to retitle: Select pictures "
                                                 "starting with the checked string as defined in "
                                                 "the box above")
                                      : text(33, "Select pictures to retitle: Select pictures "
                                                 "containing the checked string as defined in "
                                                 "the box above"));
}

void SelectionPanel::maintainStrings() {
    if (!m_strings || !SBStrings->isEnabled())
        return;
    // The window copies the stored entries when it is constructed, so the current check marks have
    // to be stored before that. Otherwise it would open with older marks.
    storeCheckedFlags();
    SelectionStringsWindow window(*m_strings, m_selection->prompts(), this);
    connect(&window, &SelectionStringsWindow::helpRequested, this,
            &SelectionPanel::stringsHelpRequested);
    // On acceptance the window has already replaced the stored strings, and the list is rebuilt
    // from them. After a cancel the list still matches what was stored above, so it is left alone.
    if (window.exec() == QDialog::Accepted)
        fillStrings();
    updateStringsButtons();
}

// Needs attached strings, as the pointer is not tested here. Blocking the list's signals stops
// itemChanged from updating the buttons for each row while the list is half filled; one update
// follows at the end. Rows are added in the order of the entries, which storeCheckedFlags() relies
// on.
void SelectionPanel::fillStrings() {
    const QSignalBlocker quiet(CBSelect);
    CBSelect->clear();
    for (const SelectionString& entry : m_strings->entries()) {
        auto* item = new QListWidgetItem(entry.text, CBSelect);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    updateStringsButtons();
}

// Flags are matched to the strings by position: rows checked, unchecked, checked give true, false,
// true. The list must therefore still have the rows that fillStrings() made from the same entries.
void SelectionPanel::storeCheckedFlags() {
    if (!m_strings)
        return;
    QList<bool> flags;
    for (int i = 0; i < CBSelect->count(); ++i)
        flags.append(CBSelect->item(i)->checkState() == Qt::Checked);
    m_strings->setChecked(flags);
}

bool SelectionPanel::anyStringChecked() const {
    for (int i = 0; i < CBSelect->count(); ++i) {
        if (CBSelect->item(i)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

// Runs after each change to a check mark, after a refill and after Stage 1 is switched. The mode
// label follows the same condition as the button, so the mode cannot be changed by clicking it
// while no string is checked.
void SelectionPanel::updateStringsButtons() {
    const bool usable = m_stage1Enabled && anyStringChecked();
    BtnSelectS->setEnabled(usable);
    STCBSelect->setEnabled(usable);
}

// Leaving the list stores its check marks, so they are kept even if no string selection is run
// afterwards. The event is still passed on, so the list handles its loss of focus normally.
bool SelectionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CBSelect && event->type() == QEvent::FocusOut)
        storeCheckedFlags();
    return QWidget::eventFilter(watched, event);
}

// The count is remembered because showCounters() is also called when the correction mode changes,
// with no new count at hand.
void SelectionPanel::ShowSelectedPictures(int count) {
    m_selectedCount = count;
    showCounters();
    emit selectedCountChanged(count);
}

void SelectionPanel::showCounters() {
    const int pictures = m_selection ? m_selection->list().count() : 0;
    const CountersText counters =
        m_correctionMode ? errorCountersText(m_errors) : countersText(pictures, m_selectedCount);
    LblTellers->setText(counters.text);
    LblTellers->setToolTip(counters.hint);
    setAlertLook(*LblTellers, counters.error);
}

void SelectionPanel::captionPictureList(QWidget* list) {
    LblIndividually->setBuddy(list);
}

// Returns a snapshot taken from the controls themselves, so a menu has to ask again each time it
// opens. The values follow the member order of the struct; moving a member there means moving its
// value here.
SelectionMenuState SelectionPanel::menuState() const {
    const bool startsWith = m_strings && m_strings->startsWith();
    return {BtnSelect->isEnabled(),
            BtnSelectS->isEnabled(),
            STCBSelect->isEnabled(),
            startsWith,
            SBStrings->isEnabled(),
            m_subjectBoxShown
                ? text(271, "All pictures where &free text and/or subject is not empty")
                : text(135, "All pictures where &free text is not empty"),
            MainMenu::selectByStringsCaption(startsWith)};
}

} // namespace tessaro
