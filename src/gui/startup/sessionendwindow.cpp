#include "gui/startup/sessionendwindow.h"

#include "core/shell/language.h"
#include "gui/shell/alertlook.h"
#include "gui/shell/shellcontrols.h"
#include "gui/shell/theme.h"
#include "gui/shell/themeband.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr int kWidth = 600;
constexpr int kTopHeight = 44;
constexpr int kButtonBar = 44;
constexpr int kMargin = 12;

QFont boldened(QFont font, int extraPixels = 0) {
    font.setBold(true);
    // QFontInfo gives the real pixel size, whereas QFont::pixelSize returns -1 for a font set in
    // points. A 13 pixel font with 2 extra becomes 15.
    if (extraPixels != 0)
        font.setPixelSize(QFontInfo(font).pixelSize() + extraPixels);
    return font;
}

QString captionOf(const SessionEndForm& form) {
    return QApplication::applicationName() + QStringLiteral(" - ") +
           (form.noPictureLeft ? text(426, "Done !") : text(432, "Done ?"));
}

QString topTextOf(const SessionEndForm& form) {
    // Tested first, so an empty folder gets the plain statement even when the user came through
    // Quit.
    if (form.noPictureLeft)
        return text(427, "You are &done with this folder!");
    if (form.throughQuit)
        return text(433, "Please confirm that you are done with this folder");
    return text(445, "Are you done with this folder?");
}

} // namespace

QString RemoveFolderHint(const QString& folder, bool removable) {
    const QString named = text(429, "Source folder") + QStringLiteral(" '") +
                          QDir::toNativeSeparators(folder) + QLatin1Char('\'');
    if (removable)
        return named + QLatin1Char(' ') +
               text(430, "is empty and can be removed (provided that the source folder is not "
                         "in use by another program)");
    // Text 431 starts with its own space, unlike text 430 above, so none is added here. A
    // translation has to keep that space.
    return named + text(431, " is not empty");
}

SessionEndWindow::SessionEndWindow(const SessionEndForm& form, const Theme& theme, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("SessionEndWindow"));
    setWindowTitle(captionOf(form));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(buildTop(form, theme));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildWarning(), 0, Qt::AlignTop);
    columns->addWidget(buildActions(form.action), 1);
    body->addLayout(columns);
    buildRemoveFolder(form);
    body->addWidget(CBRemoveFolder);
    rows->addLayout(body);
    rows->addWidget(buildButtons(form, theme));
    // Possible only now, as buildTop creates the label and buildButtons the button. The buddy
    // makes the ampersand in text 427 work as a shortcut that moves the focus to BtnYes.
    LblTop->setBuddy(BtnYes);

    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &SessionEndWindow::helpRequested);
    // Never narrower than its texts, in either language.
    setFixedSize(std::max(kWidth, sizeHint().width()), sizeHint().height());
    placeOverOwner();
}

SessionEndAnswer SessionEndWindow::answer() const {
    // Anything but the Yes button, Escape included, leaves the result at Rejected and so counts as
    // no.
    return {.yes = result() == Accepted,
            .action = ActiveDicAction(RGActDic->checkedId()),
            .removeFolder = CBRemoveFolder->isEnabled() && CBRemoveFolder->isChecked()};
}

QWidget* SessionEndWindow::buildTop(const SessionEndForm& form, const Theme& theme) {
    auto* band = named(new ThemeBand(theme, ThemeBand::Picture::Main, this), "PnlTop");
    band->setFixedHeight(kTopHeight);
    LblTop = named(new QLabel(topTextOf(form), band), "LblTop");
    LblTop->setFont(boldened(font(), 2));
    QPalette palette = LblTop->palette();
    // The label lies on the theme's picture, so it takes the theme's colour for text on pictures
    // instead of the normal window text.
    palette.setColor(QPalette::WindowText, theme.textOnPictures);
    LblTop->setPalette(palette);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(kMargin, 0, kMargin, 0);
    row->addWidget(LblTop);
    return band;
}

QWidget* SessionEndWindow::buildWarning() {
    auto* block = named(new QWidget(this), "PnlWarning");
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, kMargin, 0);
    lines->setSpacing(2);
    const struct {
        const char* name;
        QString caption;
        bool bold;
    } parts[] = {
        {"LblBeware", text(434, "Beware"), true},
        {"LblWorkfiles", text(435, "When the workfiles"), false},
        {"LblRemoved", text(436, "are removed, also "), false},
        {"LblActive", text(437, "the Active Dictionary"), true},
        {"LblErased", text(438, "is erased."), false},
    };
    for (const auto& part : parts) {
        auto* label = named(new QLabel(part.caption, block), part.name);
        label->setTextFormat(Qt::PlainText);
        if (part.bold)
            label->setFont(boldened(font()));
        lines->addWidget(label);
    }
    QLabel* beware = block->findChild<QLabel*>(QStringLiteral("LblBeware"));
    setAlertLook(*beware, true);
    return block;
}

QWidget* SessionEndWindow::buildActions(ActiveDicAction action) {
    auto* group =
        named(new QGroupBox(text(439, "Before removing the workfiles:"), this), "GBActDic");
    auto* items = new QVBoxLayout(group);
    RGActDic = new QButtonGroup(group);
    RGActDic->setObjectName(QStringLiteral("RGActDic"));
    const struct {
        ActiveDicAction action;
        const char* name;
        QString caption;
    } choices[] = {
        {ActiveDicAction::AddToStatic, "RBAdd",
         text(440, "Add the contents of the Active Dictionary to the Static Dictionary")},
        {ActiveDicAction::ReplaceStatic, "RBReplace",
         text(441, "Replace the Static Dictionary by the Active Dictionary")},
        {ActiveDicAction::Erase, "RBErase",
         text(442, "Erase the Active Dictionary without saving the contents")},
    };
    for (const auto& choice : choices) {
        auto* item = named(new QRadioButton(choice.caption, group), choice.name);
        // The action doubles as the button's id, which answer reads back.
        RGActDic->addButton(item, int(choice.action));
        // Only the choice equal to the form's action is checked, so that action is the preset
        // answer.
        item->setChecked(choice.action == action);
        items->addWidget(item);
    }
    return group;
}

void SessionEndWindow::buildRemoveFolder(const SessionEndForm& form) {
    CBRemoveFolder =
        named(new QCheckBox(text(699, "Remove source folder"), this), "CBRemoveFolder");
    CBRemoveFolder->setVisible(form.noPictureLeft);
    CBRemoveFolder->setEnabled(form.folderRemovable);
    // A stored wish to remove the folder is not enough: when the folder cannot be removed, the box
    // starts unchecked and disabled, and the tooltip says why.
    CBRemoveFolder->setChecked(form.removeFolder && form.folderRemovable);
    CBRemoveFolder->setToolTip(RemoveFolderHint(form.folder, form.folderRemovable));
    // Connected after setChecked, so presetting the box does not count as a choice by the user.
    connect(CBRemoveFolder, &QCheckBox::toggled, this, &SessionEndWindow::removeFolderChosen);
}

QWidget* SessionEndWindow::buildButtons(const SessionEndForm& form, const Theme& theme) {
    auto* band = named(new ThemeBand(theme, ThemeBand::Picture::BottomUp, this), "PnlButtons");
    band->setFixedHeight(kButtonBar);
    BtnYes = named(new QPushButton(form.noPictureLeft ? text(428, "Remove the workfiles")
                                                      : text(443, "&Yes, remove the work files"),
                                   band),
                   "BtnYes");
    BtnNo = named(new QPushButton(text(444, "&No, I want to resume this session later"), band),
                  "BtnNo");
    // With no picture left there is nothing to resume, so No is hidden and Yes becomes the default
    // button; otherwise No is the default, and pressing Enter keeps the workfiles.
    BtnNo->setVisible(!form.noPictureLeft);
    BtnHelp = named(new QPushButton(QStringLiteral("&Help"), band), "BtnHelp");
    connect(BtnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &SessionEndWindow::helpRequested);

    // The answers sit in the middle of the band, Help at its right end.
    auto* answers = new QHBoxLayout;
    answers->addWidget(BtnYes);
    answers->addWidget(BtnNo);
    auto* grid = new QGridLayout(band);
    grid->setContentsMargins(kMargin, 0, kMargin, 0);
    grid->addLayout(answers, 0, 1);
    grid->addWidget(BtnHelp, 0, 2, Qt::AlignRight);
    // The empty left column and the Help column stretch equally, which keeps the answers near the
    // middle. Without the left one they would slide to the edge.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    (form.noPictureLeft ? BtnYes : BtnNo)->setDefault(true);
    return band;
}

void SessionEndWindow::placeOverOwner() {
    // Uses the top-level window of the parent, so a nested parent widget still centres the dialog
    // over the whole window; without a parent, the screen's work area is used.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect over = owner ? owner->frameGeometry() : screen()->availableGeometry();
    // For a centre at (960, 540) and a size of 600x300, the top left corner goes to (660, 390).
    move(over.center() - QPoint(width() / 2, height() / 2));
}

} // namespace tessaro
