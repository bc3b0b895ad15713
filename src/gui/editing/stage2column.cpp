#include "gui/editing/stage2column.h"

#include "core/shell/language.h"
#include "gui/editing/clickablelabel.h"
#include "gui/shell/contrast.h"
#include "gui/shell/picturepanel.h"
#include "gui/shell/placeholderpicture.h"
#include "gui/shell/shellcontrols.h"
#include "gui/viewing/pictureview.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tessaro {
namespace {

using Widgets = std::initializer_list<QWidget*>;

constexpr int kThumbnailHeight = 190;

// The font is copied, changed and set again, which keeps the label's family, size and underline.
void setBold(QLabel* label, bool bold) {
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

// A background and the text on it, always from one source.
void setColours(QWidget* widget, QPalette::ColorRole background, const QColor& ground,
                QPalette::ColorRole foreground, const QColor& ink) {
    QPalette palette = widget->palette();
    palette.setColor(background, ground);
    palette.setColor(foreground, ink);
    widget->setPalette(palette);
}

QComboBox* editableBox(const char* name, QWidget* parent) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    return box;
}

// A label that takes the free text into its box when clicked; it is underlined only while
// there is a free text to take.
ClickableLabel* affixLabel(const QString& caption, const char* name, QWidget* parent) {
    // The underline is switched off explicitly at the start; Stage2Controller::TitleEdChange turns
    // it on and off later, as the text changes.
    auto* label = named(new ClickableLabel(parent), name);
    label->setText(caption);
    QFont plain = label->font();
    plain.setUnderline(false);
    label->setFont(plain);
    return label;
}

} // namespace

Stage2Column::Stage2Column(QWidget* parent)
    : QWidget(parent)
    , header(named(new PicturePanel(PicturePanel::Kind::StageHeader,
                                    text(38, "Stage 2 - Edit free text per picture"), this),
                   "PanelStage2")) {
    buildPicture();
    buildEditPanel();
    // No member holds this area, so it is handed over as a local. The calls must precede the
    // layout below, which uses the pointers they set.
    QWidget* dictionaryArea = buildDictionaryArea();
    buildDictionaryButtons();
    buildSubjectPanel();
    buildJumpPanel();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(3);
    column->addWidget(header);
    column->addWidget(PanelPicture);
    column->addWidget(freeTextHeader);
    // With subjects the subject box comes first and the edit area moves down.
    column->addWidget(PanelStage2Subject);
    column->addWidget(PanelEdit);
    column->addWidget(PBEdit);
    // The dictionary area alone stretches, so a taller window gives more lines of the list and
    // leaves the other parts at their height.
    column->addWidget(dictionaryArea, 1);
    column->addWidget(PanelMakeDictionary);
    column->addWidget(PanelJump);
}

void Stage2Column::buildPicture() {
    PanelPicture = named(new QFrame(this), "PanelPicture");
    PanelPicture->setFrameShape(QFrame::StyledPanel);
    PanelPicture->setFixedHeight(kThumbnailHeight);
    PicView = named(new PictureView(QStringLiteral("ImPic"), PanelPicture), "PicView");
    // A second pointer to the view's own image widget, not a separate one.
    ImPic = PicView->image;
    LblPicture = named(new QLabel(PanelPicture), "LblPicture");
    LblPicture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(PanelPicture);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // Inside the fixed frame the view takes what the file name below it leaves over.
    layout->addWidget(PicView, 1);
    layout->addWidget(LblPicture);
}

void Stage2Column::buildEditPanel() {
    freeTextHeader = named(new PicturePanel(PicturePanel::Kind::StageHeader,
                                            text(41, "Free text element of new title"), this),
                           "PanelFreeText");
    ImStopEdit = iconButton<QToolButton>("ImStopEdit", ToolIcon::Stop,
                                         text(49, "Quit edit free text - Escape"), this);
    freeTextHeader->addCaptionButton(ImStopEdit);

    PanelEdit = named(new QFrame(this), "PanelEdit");
    PanelEdit->setAutoFillBackground(true);
    TitleEd = named(new QLineEdit(PanelEdit), "TitleEd");
    freeTextHeader->setCaptionBuddy(TitleEd);
    BtnEnter = named(new CommandButton(text(81, "Same"), PanelEdit), "BtnEnter");
    BtnEnter->setToolTip(
        text(82, "Copy free text of previous selected title (alternatively press Enter)"));
    LblPicPrefix = affixLabel(text(68, "Prefix:"), "LblPicPrefix", PanelEdit);
    CBPicPrefix = editableBox("CBPicPrefix", PanelEdit);
    LblPicSuffix = affixLabel(text(69, "Suffix:"), "LblPicSuffix", PanelEdit);
    CBPicSuffix = editableBox("CBPicSuffix", PanelEdit);
    LblPicPrefix->setBuddy(CBPicPrefix);
    LblPicSuffix->setBuddy(CBPicSuffix);

    auto* grid = new QGridLayout(PanelEdit);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    grid->addWidget(TitleEd, 0, 0, 1, 3);
    grid->addWidget(BtnEnter, 0, 3);
    grid->addWidget(LblPicPrefix, 1, 0);
    grid->addWidget(CBPicPrefix, 1, 1, 1, 3);
    grid->addWidget(LblPicSuffix, 2, 0);
    grid->addWidget(CBPicSuffix, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
}

QWidget* Stage2Column::buildDictionaryArea() {
    auto* area = new QWidget(this);
    PBEdit = named(new QProgressBar(this), "PBEdit");
    PBEdit->setFixedHeight(10);
    PBEdit->setTextVisible(false);
    StringsRE = named(new DictionaryLines(area), "StringsRE");
    StringsRE->setAccessibleName(text(539, "Words from the dictionaries"));
    ImStage2 = named(new PlaceholderPicture(area), "ImStage2");
    PnlHist = named(new ContextPanel(area), "PnlHist");
    REHist = PnlHist->REHist;
    SBHist = PnlHist->SBHist;

    // The history panel is centred over the dictionary list.
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(StringsRE, 0, 0);
    stack->addWidget(ImStage2, 0, 0);
    stack->addWidget(PnlHist, 0, 0, Qt::AlignCenter);
    PnlHist->setMinimumSize(220, 150);
    PnlHist->hide();
    return area;
}

void Stage2Column::buildDictionaryButtons() {
    PanelMakeDictionary = named(new QWidget(this), "PanelMakeDictionary");
    SBMakeDictionary = iconButton<CommandToolButton>(
        "SBMakeDictionary", ToolIcon::FolderOpen, text(712, "Make static dictionary from folder"),
        PanelMakeDictionary);
    SBClipboard =
        iconButton<CommandToolButton>("SBClipboard", ToolIcon::Clipboard, {}, PanelMakeDictionary);
    auto* row = new QHBoxLayout(PanelMakeDictionary);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(text(71, "Create or add to static dictionary")), 1);
    row->addWidget(SBMakeDictionary);
    row->addWidget(SBClipboard);
}

void Stage2Column::buildSubjectPanel() {
    PanelStage2Subject = named(new QWidget(this), "PanelStage2Subject");
    LblSubj2 = named(new QLabel(text(45, "Subject") + u':', PanelStage2Subject), "LblSubj2");
    CBSubject2 = named(new QComboBox(PanelStage2Subject), "CBSubject2");
    BtnNewSubj2 = named(new CommandButton(text(73, "&New"), PanelStage2Subject), "BtnNewSubj2");
    LblSubj2->setBuddy(CBSubject2);
    auto* row = new QHBoxLayout(PanelStage2Subject);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(LblSubj2);
    row->addWidget(CBSubject2, 1);
    row->addWidget(BtnNewSubj2);
    // Shown only when storage management sorts pictures by subject.
    PanelStage2Subject->hide();
}

void Stage2Column::buildJumpPanel() {
    PanelJump = named(new QWidget(this), "PanelJump");
    BtnJumpEmpty =
        named(new CommandButton(text(74, "&To first empty free text"), PanelJump), "BtnJumpEmpty");
    // The caption is still missing here: lockEditArea sets the default one, and Stage2Controller
    // replaces it with the one that suits the current picture.
    BtnDelete = named(new CommandButton(PanelJump), "BtnDelete");
    auto* row = new QHBoxLayout(PanelJump);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(BtnJumpEmpty, 1);
    row->addWidget(BtnDelete);
}

void Stage2Column::setTheme(const Theme& theme) {
    m_theme = theme;
    header->setTheme(theme);
    freeTextHeader->setTheme(theme);
    ImStage2->setTheme(theme);
    paintEditArea();
}

void Stage2Column::showFieldLook(bool marked) {
    m_marked = marked;
    QFont font = TitleEd->font();
    font.setItalic(marked);
    TitleEd->setFont(font);
    paintEditArea();
}

// While free text is edited the box is white on a silver panel in every theme (the System
// theme: the desktop's field and button colours); otherwise both wear the window's colour.
void Stage2Column::paintEditArea() {
    const ThemeSurfaces& s = m_theme.surfaces;
    const QPalette& desktop = palette();
    if (!m_editing) {
        setColours(TitleEd, QPalette::Base, desktop.color(QPalette::Window), QPalette::Text,
                   desktop.color(QPalette::WindowText));
        setColours(PanelEdit, QPalette::Window, desktop.color(QPalette::Window),
                   QPalette::WindowText, desktop.color(QPalette::WindowText));
        return;
    }
    setColours(TitleEd, QPalette::Base, s.field, QPalette::Text,
               m_marked ? greyedOn(s.fieldText, {s.field}) : s.fieldText);
    setColours(PanelEdit, QPalette::Window, s.editPanel, QPalette::WindowText, s.editPanelText);
}

void Stage2Column::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintEditArea();
}

void Stage2Column::setCompact(bool compact) {
    // Only visibility changes here, while setEditing changes only whether the buttons are usable,
    // so the two can be called in either order.
    PanelMakeDictionary->setVisible(!compact);
}

// Outside editing the edit area is empty and every control in it waits.
void Stage2Column::lockEditArea() {
    PnlHist->hidePanel();
    REHist->clearLines();
    StringsRE->clearLines();
    CBSubject2->setCurrentIndex(-1);
    {
        const QSignalBlocker quiet(TitleEd);
        TitleEd->clear();
    }
    BtnDelete->setText(text(777, "&Delete"));
    BtnDelete->setToolTip(text(779, "Mark this picture for deletion"));
    BtnDelete->setIcon(toolIcon(ToolIcon::Trash));
    for (QComboBox* box : {CBPicPrefix, CBPicSuffix})
        box->setCurrentText({});
    for (QLabel* label : {LblPicPrefix, LblPicSuffix})
        setBold(label, false);
}

void Stage2Column::setEditing(bool editing, bool editAll) {
    if (editing)
        PBEdit->setValue(0);
    else
        lockEditArea();
    ImStage2->setVisible(!editing);
    StringsRE->setVisible(editing);
    PBEdit->setVisible(editing);
    setUsable(BtnJumpEmpty, editing && editAll);
    ImStopEdit->setEnabled(editing);
    for (QWidget* control :
         Widgets{BtnEnter, BtnDelete, SBMakeDictionary, SBClipboard, BtnNewSubj2})
        setUsable(control, editing);
    for (QWidget* control : Widgets{freeTextHeader, TitleEd, StringsRE, CBSubject2, LblSubj2,
                                    LblPicPrefix, CBPicPrefix, LblPicSuffix, CBPicSuffix})
        control->setEnabled(editing);
    m_editing = editing;
    paintEditArea();
}

} // namespace tessaro
