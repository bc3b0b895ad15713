#include "gui/storage/storagesetupwindow.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/storagesettingsfiles.h"
#include "core/startup/userdata.h"
#include "core/storage/psmscheme.h"
#include "core/storage/sizefoldername.h"
#include "core/storage/storageexample.h"
#include "gui/editing/clickablelabel.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/alertlook.h"
#include "gui/shell/screenfit.h"
#include "gui/shell/toolicons.h"
#include "gui/startup/folderchooser.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr int kHintMs = 10000;
constexpr int kFolderPoints = 10;
constexpr int kFolderLabelWidth = 420;
constexpr int kShift = 24;
// Room for the three scheme panels of step 2 side by side, their captions wrapped.
constexpr QSize kDesignSize(920, 540);

QFont folderFont(QFont font) {
    font.setPointSize(kFolderPoints);
    font.setBold(true);
    return font;
}

QLabel* wrapped(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}

// A check box whose caption wraps over as many lines as the width leaves it.
QCheckBox* wrappedCheckBox(const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(wrapped(caption, box));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum); // a check box is fixed
    nameAfter(*box, caption);
    return box;
}

// Hands back the concrete widget type, so that a new widget can be named and assigned to its typed
// member in one expression.
template <class Widget> Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setToolTipDuration(kHintMs);
}

// The last name of the main folder, the root of the example trees.
QString rootName(const QString& folder) {
    // fileName is empty for a path that ends in a separator. C:/Pictures gives Pictures, while the
    // drive root C:/ has no last name and is shown whole. An empty folder gives an empty name.
    const QString name = QFileInfo(folder).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(folder) : name;
}

} // namespace

StorageSetupWindow::StorageSetupWindow(UserData& user, UserPrompts& prompts, FolderPicker picker,
                                       QWidget* parent)
    : QDialog(parent)
    , m_user(user)
    , m_prompts(prompts)
    , m_picker(picker ? std::move(picker)
                      : FolderPicker([this](const QString& title, const QString& start) {
                            return chooseFolder(this, title, start);
                        }))
    , m_setup(StoredStorageSettings(user)) {
    setObjectName(QStringLiteral("StorageSetupWindow"));
    setWindowTitle(text(472, "Setup Picture Storage Management"));
    setModal(true);
    LblStep = named(new QLabel(this), QStringLiteral("LblStep"));
    QFont bold = LblStep->font();
    bold.setBold(true);
    LblStep->setFont(bold);
    PageControl = named(new QStackedWidget(this), QStringLiteral("PageControl"));
    PageControl->addWidget(buildFolderPage());
    PageControl->addWidget(buildSchemePage());
    PageControl->addWidget(buildDetailsPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblStep);
    layout->addWidget(PageControl, 1);
    layout->addWidget(buildButtons());
    resizeWithinScreen(*this, kDesignSize);
    connectControls();
    refresh();
    nameControls(*this);
}

QWidget* StorageSetupWindow::buildFolderPage() {
    auto* page = new QWidget(this);
    auto* welcome = named(new QGroupBox(text(474, "Welcome to the Setup of Picture Storage "
                                                  "Management"),
                                        page),
                          QStringLiteral("PnlWelcome"));
    auto* steps = new QVBoxLayout(welcome);
    steps->addWidget(
        wrapped(text(475, "1. Select a folder as your main picture storage folder"), welcome));
    steps->addWidget(wrapped(text(476, "2. Choose your picture storage scheme"), welcome));
    steps->addWidget(wrapped(text(477, "3. Supply some details"), welcome));

    LblFolderCaption = named(new QLabel(page), QStringLiteral("LblFolderCaption"));
    LblFolder = named(new QLabel(page), QStringLiteral("LblFolder"));
    LblFolder->setFont(folderFont(LblFolder->font()));
    LblFolder->setTextFormat(Qt::PlainText); // a path, shown as it is written
    LblFolder->setFixedWidth(kFolderLabelWidth);
    LblFolder->setToolTipDuration(kHintMs);
    const QString selectHint = text(482, "Select a folder as your main picture storage folder");
    BtnSelectFolder = named(new QPushButton(text(481, "&Select Folder"), page),
                            QStringLiteral("BtnSelectFolder"));
    setHint(BtnSelectFolder, selectHint);
    ImFolder = named(new ClickableLabel(page), QStringLiteral("ImFolder"));
    ImFolder->setPixmap(toolIcon(ToolIcon::Folder).pixmap(48, 48));
    setHint(ImFolder, selectHint);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(ImFolder);
    auto* folderText = new QVBoxLayout;
    folderText->addWidget(LblFolderCaption);
    folderText->addWidget(LblFolder);
    folderRow->addLayout(folderText, 1);
    folderRow->addWidget(BtnSelectFolder, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(welcome);
    layout->addSpacing(12);
    layout->addLayout(folderRow);
    layout->addStretch(1);
    return page;
}

QWidget* StorageSetupWindow::buildSchemePage() {
    auto* page = new QWidget(this);
    auto* panels = new QHBoxLayout;
    // Schemes are numbered from 1, and each panel gets the same stretch, so they share the width
    // evenly.
    for (int scheme = 1; scheme <= StorageSetup::kSchemes; ++scheme)
        panels->addWidget(buildSchemePanel(scheme), 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(panels, 1);
    layout->addWidget(named(wrapped(text(502, "FYI: Subject can be any level of categories; for "
                                              "instance: you can have a subject 'My cars' "
                                              "(folder) divided in 'Bentleys' and 'Rolls Royces' "
                                              "(subfolders)."),
                                    page),
                            QStringLiteral("LblFYI")));
    return page;
}

QWidget* StorageSetupWindow::buildSchemePanel(int scheme) {
    const int i = scheme - 1;
    const QString n = QString::number(scheme);
    auto* panel = new QWidget(this);
    auto* header = named(new ClickableLabel(panel), QStringLiteral("LblHeader") + n);
    header->setAlignment(Qt::AlignCenter);
    header->setAutoFillBackground(true);
    header->setMinimumHeight(28);
    setHint(header, text(492, "Click to select"));
    LblHeader[i] = header;
    TVScheme[i] = named(new QTreeWidget(panel), QStringLiteral("TVScheme") + n);
    TVScheme[i]->setHeaderHidden(true);
    header->setBuddy(TVScheme[i]);
    RGSubj[i] = named(new QGroupBox(text(201, "Subject"), panel), QStringLiteral("RGSubj") + n);
    m_subjectChoices[i] = new QButtonGroup(RGSubj[i]);
    auto* items = new QVBoxLayout(RGSubj[i]);
    const QStringList choices = StorageSetup::subjectItems(scheme);
    for (int c = 0; c < choices.size(); ++c) {
        auto* item = new QRadioButton(choices[c], RGSubj[i]);
        m_subjectChoices[i]->addButton(item, c);
        items->addWidget(item);
    }
    CBSubjOptional[i] = named(
        wrappedCheckBox(text(500, "Assigning a subject is optional, leave unchecked when you'll "
                                  "assign a subject to every picture"),
                        panel),
        QStringLiteral("CBSubjOptional") + n);
    setHint(CBSubjOptional[i], StorageSetup::optionalHint(scheme));
    CBSubjWarn[i] = named(
        wrappedCheckBox(text(501, "Show warning if pictures are not assigned a subject"), panel),
        QStringLiteral("CBSubjWarn") + n);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(header);
    layout->addWidget(TVScheme[i], 1);
    layout->addWidget(RGSubj[i]);
    layout->addWidget(CBSubjOptional[i]);
    layout->addWidget(CBSubjWarn[i]);
    return panel;
}

QWidget* StorageSetupWindow::buildDetailsPage() {
    auto* page = new QWidget(this);
    TVDetails = named(new QTreeWidget(page), QStringLiteral("TVDetails"));
    TVDetails->setHeaderHidden(true);
    // PnlUndo shares one row with the tree and the details panel. showDetails shows either those
    // two or PnlUndo, so the row holds both sets although they are not seen together.
    PnlUndo = named(new QWidget(page), QStringLiteral("PnlUndo"));
    auto* undo = new QVBoxLayout(PnlUndo);
    undo->addWidget(wrapped(text(518, "Click 'Finish' to undo the setup of Picture Storage "
                                      "Management. (Pictures will be only renamed instead of "
                                      "renamed and moved.)"),
                            PnlUndo));
    undo->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(TVDetails, 2);
    layout->addWidget(buildDetailsPanel(), 3);
    layout->addWidget(PnlUndo, 3);
    return page;
}

// The three groups sit in one widget of their own, so that showDetails can hide or show them with
// a single call.
QWidget* StorageSetupWindow::buildDetailsPanel() {
    PnlDetails = named(new QWidget(this), QStringLiteral("PnlDetails"));
    auto* midnight = new QGroupBox(text(508, "Would you like to postpone midnight?"), PnlDetails);
    SEShiftMidnight = named(new QSpinBox(midnight), QStringLiteral("SEShiftMidnight"));
    SEShiftMidnight->setRange(-kShift, kShift);
    auto* hours = new QHBoxLayout;
    hours->addWidget(SEShiftMidnight);
    hours->addWidget(new QLabel(text(510, "hours after midnight"), midnight), 1);
    auto* midnightRows = new QVBoxLayout(midnight);
    midnightRows->addWidget(
        wrapped(text(509, "Consider pictures taken the supplied number of hours after midnight,"),
                midnight));
    midnightRows->addLayout(hours);
    midnightRows->addWidget(new QLabel(text(511, "to be of the previous day."), midnight));

    auto* dayName = new QGroupBox(
        text(512, "Do you want the name of the day in the name of the Date taken folder?"),
        PnlDetails);
    CBAddNameDay =
        named(new QCheckBox(text(513, "Add name of the day to 'Date taken' folder"), dayName),
              QStringLiteral("CBAddNameDay"));
    CBAbbrNameDay = named(new QCheckBox(text(514, "Abbreviate name of the day"), dayName),
                          QStringLiteral("CBAbbrNameDay"));
    auto* dayRows = new QVBoxLayout(dayName);
    dayRows->addWidget(CBAddNameDay);
    dayRows->addWidget(CBAbbrNameDay);

    auto* description = new QGroupBox(
        text(515, "Do you want to add descriptions to Date taken folders?"), PnlDetails);
    CBPromptFolder = named(
        new QCheckBox(
            text(516, "Upon creation of a 'Date taken' folder, prompt me to add a description"),
            description),
        QStringLiteral("CBPromptFolder"));
    (new QVBoxLayout(description))->addWidget(CBPromptFolder);

    auto* layout = new QVBoxLayout(PnlDetails);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(midnight);
    layout->addWidget(dayName);
    layout->addWidget(description);
    layout->addStretch(1);
    return PnlDetails;
}

// The buttons are just created and placed here; connectControls gives them their actions, and
// refresh decides whether Previous, Next and Finish are enabled.
QWidget* StorageSetupWindow::buildButtons() {
    auto* bar = new QWidget(this);
    BtnHelp = named(new QPushButton(QStringLiteral("&Help"), bar), QStringLiteral("BtnHelp"));
    BtnCancel = named(new QPushButton(text(8, "&Cancel"), bar), QStringLiteral("BtnCancel"));
    BtnPrevious =
        named(new QPushButton(text(485, "&Previous"), bar), QStringLiteral("BtnPrevious"));
    BtnNext = named(new QPushButton(text(484, "&Next"), bar), QStringLiteral("BtnNext"));
    BtnFinish = named(new QPushButton(text(486, "&Finish"), bar), QStringLiteral("BtnFinish"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BtnHelp);
    layout->addStretch(1);
    for (QPushButton* button : {BtnPrevious, BtnNext, BtnFinish, BtnCancel})
        layout->addWidget(button);
    return bar;
}

void StorageSetupWindow::connectControls() {
    connect(BtnSelectFolder, &QPushButton::clicked, this,
            &StorageSetupWindow::BtnSelectFolderClick);
    connect(ImFolder, &ClickableLabel::clicked, this, &StorageSetupWindow::BtnSelectFolderClick);
    for (int scheme = 1; scheme <= StorageSetup::kSchemes; ++scheme)
        connectSchemePanel(scheme);
    // Wraps a setter of m_setup into a slot that ignores signals raised while refresh fills the
    // widgets, and otherwise passes on the new value and refreshes. Without the test, refresh
    // changing the spin box would call the setter and then refresh again from inside itself. The
    // generic value parameter lets one wrapper serve both the int and the bool signals.
    const auto update = [this](auto apply) {
        return [this, apply](auto value) {
            if (m_filling)
                return;
            apply(value);
            refresh();
        };
    };
    connect(SEShiftMidnight, &QSpinBox::valueChanged, this,
            update([this](int hours) { m_setup.setMidnightShift(hours); }));
    connect(CBAddNameDay, &QCheckBox::toggled, this,
            update([this](bool on) { m_setup.setAddDayName(on); }));
    connect(CBAbbrNameDay, &QCheckBox::toggled, this,
            update([this](bool on) { m_setup.setAbbreviateDayName(on); }));
    connect(CBPromptFolder, &QCheckBox::toggled, this,
            update([this](bool on) { m_setup.setPromptDescription(on); }));
    // Next and Previous need no m_filling test, since refresh enables these buttons but does not
    // click them. The refresh afterwards is what turns the page.
    connect(BtnNext, &QPushButton::clicked, this, [this] {
        m_setup.next();
        refresh();
    });
    connect(BtnPrevious, &QPushButton::clicked, this, [this] {
        m_setup.previous();
        refresh();
    });
    connect(BtnFinish, &QPushButton::clicked, this, &StorageSetupWindow::BtnFinishClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &StorageSetupWindow::helpRequested);
}

void StorageSetupWindow::connectSchemePanel(int scheme) {
    const int i = scheme - 1;
    // A header click changes more than its own panel: the colours, the enabled fields and the
    // details page depend on the chosen scheme, hence the full refresh.
    connect(LblHeader[i], &ClickableLabel::clicked, this, [this, scheme] {
        m_setup.clickHeader(scheme);
        refresh();
    });
    // idClicked is raised by a click and not by the setChecked in showSchemePanel, so this slot
    // can do without the m_filling test that the two toggled slots below need.
    connect(m_subjectChoices[i], &QButtonGroup::idClicked, this, [this, scheme](int choice) {
        m_setup.setSubjectChoice(scheme, choice);
        refresh();
    });
    connect(CBSubjOptional[i], &QCheckBox::toggled, this, [this, scheme](bool on) {
        // setChecked raises toggled as well, so a change made by refresh has to be told apart from
        // one made by the user.
        if (m_filling)
            return;
        m_setup.setSubjectOptional(scheme, on);
        refresh();
    });
    connect(CBSubjWarn[i], &QCheckBox::toggled, this, [this, scheme](bool on) {
        if (m_filling)
            return;
        m_setup.setSubjectWarning(scheme, on);
        refresh();
    });
}

// The picker opens at the folder selected so far. selectFolder decides whether the answer is
// taken; when it refuses, as the warning tells the user, refresh shows whatever folder m_setup
// still holds.
void StorageSetupWindow::BtnSelectFolderClick() {
    const QString title = text(482, "Select a folder as your main picture storage folder");
    const QString chosen = m_picker(title, m_setup.selectedFolder());
    if (!m_setup.selectFolder(chosen))
        m_prompts.ask(PromptKind::Warning, text(483, "No folder selected!"), PromptButton::Ok);
    refresh();
}

void StorageSetupWindow::BtnFinishClick() {
    // Tested again at the moment of storing, so that nothing is written from a state m_setup does
    // not regard as complete.
    if (!m_setup.canFinish())
        return;
    QString error;
    if (!StoreStorageSettings(m_user, m_setup.result(), error))
        m_prompts.ask(PromptKind::Error, error, PromptButton::Ok);
    // Both flags are set before accept, which raises accepted and finished, so a slot on those
    // signals already reads the right value from undone.
    m_finished = true;
    m_undone = m_setup.undoing();
    accept();
}

// Cancel and Escape arrive here through reject, and so does the close button of a visible dialog,
// which makes this the one place that has to ask. Returning without the base call keeps the window
// open. Accepted passes straight through.
void StorageSetupWindow::done(int result) {
    if (result != Accepted && !m_finished && !mayClose())
        return;
    QDialog::done(result);
}

bool StorageSetupWindow::mayClose() {
    // An empty question means that m_setup sees nothing to ask about, and the prompt is then
    // skipped. Otherwise just an explicit Yes lets the window close.
    const QString question = m_setup.closeQuestion();
    return question.isEmpty() ||
           m_prompts.ask(PromptKind::Confirmation, question,
                         PromptButton::Yes | PromptButton::No) == PromptButton::Yes;
}

void StorageSetupWindow::keyPressEvent(QKeyEvent* event) {
    // F1 ends here and gives the same signal as the Help button. Other keys go on to QDialog,
    // which needs them for Escape and Enter.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StorageSetupWindow::refresh() {
    // setChecked and setValue raise their signals at once, while later widgets still show old
    // values. The flag must therefore be up before the first write and come down after the last
    // one.
    m_filling = true;
    LblStep->setText(m_setup.stepText());
    // Steps count from 1 and pages from 0, so step 3 shows page 2.
    PageControl->setCurrentIndex(m_setup.step() - 1);
    showFolder();
    for (int scheme = 1; scheme <= StorageSetup::kSchemes; ++scheme)
        showSchemePanel(scheme);
    showDetails();
    BtnPrevious->setEnabled(m_setup.step() > 1);
    BtnNext->setEnabled(m_setup.canGoNext());
    BtnFinish->setEnabled(m_setup.canFinish());
    m_filling = false;
}

void StorageSetupWindow::showFolder() {
    const QString folder = QDir::toNativeSeparators(m_setup.shownFolder());
    const bool missing = m_setup.folderMissing();
    LblFolderCaption->setText(missing ? text(480, "Selected folder: (does not exist anymore!)")
                                      : text(478, "Main folder for picture storage:"));
    const QFontMetrics metrics(LblFolder->font());
    const QString shown =
        folder.isEmpty() ? text(479, "Choose a folder")
                         : SizeFolderName(folder, LblFolder->width(), [&metrics](const QString& t) {
                               return metrics.horizontalAdvance(t);
                           });
    LblFolder->setText(shown);
    LblFolder->setToolTip(folder);
    setAlertLook(*LblFolder, missing);
}

void StorageSetupWindow::showSchemePanel(int scheme) {
    const int i = scheme - 1;
    const bool selected = m_setup.scheme() == scheme;
    const StorageSetup::Panel& panel = m_setup.panel(scheme);
    LblHeader[i]->setText(m_setup.headerCaption(scheme));
    // White on blue or on a grey dark enough to read it (4.5:1), on any desktop.
    QPalette palette = LblHeader[i]->palette();
    palette.setColor(QPalette::Window, selected ? QColor(0, 0, 255) : QColor(0x76, 0x76, 0x76));
    palette.setColor(QPalette::WindowText, Qt::white);
    LblHeader[i]->setPalette(palette);
    TVScheme[i]->setEnabled(selected);
    RGSubj[i]->setEnabled(selected);
    if (QAbstractButton* item = m_subjectChoices[i]->button(panel.subjectChoice))
        item->setChecked(true);
    CBSubjOptional[i]->setChecked(panel.subjectOptional);
    CBSubjOptional[i]->setEnabled(m_setup.subjectOptionalEnabled(scheme));
    CBSubjWarn[i]->setChecked(panel.subjectWarning);
    CBSubjWarn[i]->setEnabled(m_setup.subjectWarningEnabled(scheme));
    fillTree(TVScheme[i], scheme, panel);
}

void StorageSetupWindow::showDetails() {
    const StorageSettings& details = m_setup.details();
    SEShiftMidnight->setValue(details.midnightShift);
    CBAddNameDay->setChecked(details.addDayName);
    CBAbbrNameDay->setChecked(details.abbreviateDayName);
    CBAbbrNameDay->setEnabled(m_setup.abbreviateEnabled());
    CBPromptFolder->setChecked(details.promptDescription);
    // While undoing, no scheme is chosen, so there is no panel to take a subject choice from. The
    // example tree is hidden then and is left unfilled.
    const bool undoing = m_setup.undoing();
    PnlDetails->setVisible(!undoing);
    TVDetails->setVisible(!undoing);
    PnlUndo->setVisible(undoing);
    if (!undoing)
        fillTree(TVDetails, m_setup.scheme(), m_setup.panel(m_setup.scheme()));
}

// Combines the details that all schemes share with the subject choices of the given panel, asks
// ExampleTree for the entries and rebuilds the tree from them. The scheme panels and the details
// page both use it, so a changed detail such as the day name shows up in each example at the next
// refresh.
void StorageSetupWindow::fillTree(QTreeWidget* tree, int scheme,
                                  const StorageSetup::Panel& panel) const {
    const StorageSettings& details = m_setup.details();
    ExampleTreeRequest request;
    request.root = rootName(m_setup.shownFolder());
    request.scheme = BuildPSMScheme(true, false, scheme, panel.subjectChoice).PSMAbbr;
    // Read at each fill, so the example is made for the current day.
    request.today = QDate::currentDate();
    request.addDayName = details.addDayName;
    request.abbreviateDayName = details.abbreviateDayName;
    request.description = details.promptDescription;
    request.subjectOptional = panel.subjectOptional;
    // Deletes the items of the last fill; without it each refresh would add another example below
    // the old one.
    tree->clear();
    // Holds the path from the top item down to the last one added, one item per depth. For depths
    // 0, 1, 2, 1 the fourth entry hangs under parents[0]; the list is then cut to one item and the
    // new one appended, which drops the old items of depth 1 and 2. A parent must come before its
    // children, and an entry may go at most one level deeper than the one before it, or
    // parents[depth - 1] would lie outside the list.
    QList<QTreeWidgetItem*> parents;
    for (const ExampleEntry& entry : ExampleTree(request)) {
        auto* item = entry.depth == 0 ? new QTreeWidgetItem(tree)
                                      : new QTreeWidgetItem(parents[entry.depth - 1]);
        item->setText(0, entry.name);
        parents.resize(entry.depth);
        parents.append(item);
    }
    // Comes after the loop, since it expands the items that exist at the time of the call.
    tree->expandAll();
}

} // namespace tessaro
