#include "gui/shell/optionswindow.h"

#include "core/shell/filemessages.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/usersettings.h"
#include "core/startup/viewingsettings.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/shellcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessaro {

namespace {

// The language list shows English first, then the translations by index: item = index + 1.
constexpr int kFirstLanguageItem = 1;

// The label is made without a parent; it gets one when the layout it is added to is installed on a
// page.
QLabel* wrappedLabel(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setWordWrap(true);
    label->setBuddy(buddy);
    return label;
}

// A page whose rows stand at the top.
QWidget* page(QLayout* rows) {
    // The controls in rows have no parent so far. Adding rows to the column of this widget makes
    // them its children, and addTab then passes the page to PageControl. The stretch takes the
    // spare height, which keeps the rows at the top.
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->addLayout(rows);
    column->addStretch(1);
    return widget;
}

} // namespace

OptionsWindow::OptionsWindow(UserSettings& settings, ViewingSettings& viewing, UserPrompts& prompts,
                             int runLanguage, NumberBox::Beep beep, QWidget* parent)
    : QDialog(parent)
    , PageControl(named(new QTabWidget(this), "PageControl"))
    , m_settings(settings)
    , m_viewing(viewing)
    , m_prompts(prompts)
    , m_runLanguage(runLanguage)
    , m_beep(std::move(beep)) {
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - ") + text(446, "Options"));
    PageControl->addTab(programPage(), text(912, "Program"));
    PageControl->addTab(dictionaryPage(), text(913, "Dictionary"));
    PageControl->addTab(prefixSuffixPage(), text(914, "Picture Prefix/Suffix"));
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(PageControl, 1);
    rows->addLayout(buttonRow());
    showOptions(ProgramOptions::of(settings.record()));
    EdMapService->setText(viewing.mapService());
    resize(480, 300);
    nameControls(*this);
}

QWidget* OptionsWindow::programPage() {
    CBGuide = named(new QCheckBox(text(915, "Activate Guide for every new session")), "CBGuide");
    CBShowMessages = named(new QCheckBox(text(916, "Show all program messages")), "CBShowMessages");
    CBShowMessages->setToolTip(text(917, "All messages where you unchecked 'Show message next "
                                         "time', will be shown again next time"));
    CBLanguage = named(new QComboBox, "CBLanguage");
    // The order fixes the stored number: English is item 0 and gives language -1, Dutch is item 1
    // and gives language 0. Further translations must follow in the order of their indexes.
    CBLanguage->addItems({text(919, "English"), text(920, "Dutch (Nederlands)")});
    auto* rows = new QVBoxLayout;
    rows->addWidget(CBGuide);
    rows->addWidget(CBShowMessages);
    rows->addSpacing(12);
    rows->addWidget(wrappedLabel(text(918, "Language/Taal interface"), CBLanguage));
    auto* language = new QHBoxLayout;
    language->addWidget(CBLanguage);
    language->addStretch(1);
    rows->addLayout(language);
    EdMapService = named(new QLineEdit, "EdMapService");
    EdMapService->setToolTip(text(906, "The web address (http or https) of the map service that "
                                       "shows where a picture was taken"));
    // editingFinished comes when the field loses the focus or Enter is pressed, so an address is
    // not judged while it is being typed.
    connect(EdMapService, &QLineEdit::editingFinished, this, &OptionsWindow::checkMapService);
    rows->addSpacing(12);
    rows->addWidget(wrappedLabel(text(905, "Map service for picture locations:"), EdMapService));
    rows->addWidget(EdMapService);
    return page(rows);
}

QWidget* OptionsWindow::dictionaryPage() {
    UDStaticDic = numberBox("UDStaticDic", ProgramOptions::kStaticDicThousands);
    // This number can be changed with the arrows only. It counts thousands, so 100 stands for
    // 100000 entries.
    UDStaticDic->setTyping(false);
    UDStaticDic->setToolTip(text(922, "Maximum: 100000"));
    EdMaximumHits = numberBox("EdMaximumHits", ProgramOptions::kMaximumHits);
    EdClipboardLength = numberBox("EdClipboardLength", ProgramOptions::kClipboardLineLength);
    auto* clipboard = new QHBoxLayout;
    clipboard->addWidget(EdClipboardLength);
    clipboard->addWidget(new QLabel(text(925, "characters (any number between 30 and 100).")), 1);
    auto* rows = new QFormLayout;
    rows->setRowWrapPolicy(QFormLayout::WrapLongRows);
    rows->addRow(wrappedLabel(text(921, "Maximum number of entries the Static dictionay can hold "
                                        "(in thousands):"),
                              UDStaticDic),
                 UDStaticDic);
    rows->addRow(wrappedLabel(text(923, "Maximum number of results to return from dictionary "
                                        "when editing Free text:"),
                              EdMaximumHits),
                 EdMaximumHits);
    // The row's field is a layout holding the number box and the words after it, so the buddy is
    // named as the box itself.
    rows->addRow(wrappedLabel(text(924, "Lines from the clipboard will be clipped in parts of:"),
                              EdClipboardLength),
                 clipboard);
    return page(rows);
}

QWidget* OptionsWindow::prefixSuffixPage() {
    EdDropDownEntries = numberBox("EdDropDownEntries", ProgramOptions::kDropDownEntries);
    auto* rows = new QFormLayout;
    rows->addRow(
        wrappedLabel(text(926, "Maximum number of entries in dropdown menu"), EdDropDownEntries),
        EdDropDownEntries);
    return page(rows);
}

QLayout* OptionsWindow::buttonRow() {
    BtnOK = named(new QPushButton(QStringLiteral("&OK"), this), "BtnOK");
    BtnCancel = named(new QPushButton(text(8, "&Cancel"), this), "BtnCancel");
    BtnHelp = named(new QPushButton(QStringLiteral("&Help"), this), "BtnHelp");
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &OptionsWindow::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &OptionsWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &OptionsWindow::helpRequested);
    // The shortcut and the Help button both just emit helpRequested; the dialog stays open and
    // leaves showing the help to whoever is connected.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &OptionsWindow::helpRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {BtnOK, BtnCancel, BtnHelp})
        buttons->addWidget(button);
    return buttons;
}

NumberBox* OptionsWindow::numberBox(const char* name, const OptionRange& range) {
    auto* box = named(new NumberBox(range, m_beep), name);
    box->setFixedWidth(70);
    return box;
}

void OptionsWindow::showOptions(const ProgramOptions& options) {
    CBGuide->setChecked(options.guideForNewSessions);
    CBShowMessages->setChecked(options.showAllMessages);
    // When all messages are already shown there is nothing to bring back, so the ticked box is
    // disabled. Otherwise it starts unticked and ticking it asks for all of them again.
    CBShowMessages->setEnabled(!options.showAllMessages);
    CBLanguage->setCurrentIndex(options.language + kFirstLanguageItem);
    UDStaticDic->setValue(options.staticDicThousands);
    EdMaximumHits->setValue(options.maximumHits);
    EdClipboardLength->setValue(options.clipboardLineLength);
    EdDropDownEntries->setValue(options.dropDownEntries);
}

void OptionsWindow::checkMapService() {
    if (ViewingSettings::isMapService(EdMapService->text()))
        return;
    m_beep();
    // The rejected address gives way to the default, not to the one stored before. setText does
    // not emit editingFinished, so this does not call itself again.
    EdMapService->setText(QLatin1String(ViewingSettings::kDefaultMapService));
}

void OptionsWindow::showPage(Page page) {
    PageControl->setCurrentIndex(int(page));
}

// The reverse of showOptions: a field added to one must be added to the other. The number boxes
// return clamped values, so a number still being typed is in range here too.
ProgramOptions OptionsWindow::options() const {
    return {.guideForNewSessions = CBGuide->isChecked(),
            .showAllMessages = CBShowMessages->isChecked(),
            .language = CBLanguage->currentIndex() - kFirstLanguageItem,
            .staticDicThousands = UDStaticDic->value(),
            .maximumHits = EdMaximumHits->value(),
            .clipboardLineLength = EdClipboardLength->value(),
            .dropDownEntries = EdDropDownEntries->value()};
}

void OptionsWindow::accept() {
    checkMapService();
    if (!m_viewing.setMapService(EdMapService->text()) && !m_viewing.errorString().isEmpty())
        m_prompts.ask(PromptKind::Error,
                      FileNotWrittenMessage(m_viewing.path(), m_viewing.errorString()),
                      PromptButton::Ok);
    m_restart = StoreProgramOptions(options(), m_settings, m_runLanguage, m_prompts);
    QDialog::accept();
}

} // namespace tessaro
