#include "gui/titles/stage3controller.h"

#include "core/editing/illegalchars.h"
#include "core/io/daycount.h"
#include "core/places/knownplaces.h"
#include "core/shell/language.h"
#include "core/startup/sessionsettings.h"
#include "core/titles/elementchoices.h"
#include "core/titles/elementsettings.h"
#include "gui/shell/fieldbytes.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/picturepanel.h"
#include "gui/titles/cameraclockdialog.h"
#include "gui/titles/daynamedialog.h"
#include "gui/titles/elementorderstrip.h"
#include "gui/titles/exiftagsdialog.h"
#include "gui/titles/stage3panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimeEdit>

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kMessageSeconds = 5;

} // namespace

Stage3Controller::Stage3Controller(MainWindow& window, SessionSettings& settings,
                                   UserPrompts& prompts)
    : QObject(&window.controllers())
    , m_window(window)
    , m_panel(*window.stage3)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_order(new ElementOrderStrip(*m_panel.SGElementOrder)) {
    InitFSession_Local();
    connectControls();
    watchLeaving();
    connect(&window, &MainWindow::editingChanged, this,
            [this](bool editing) { editing ? DisableStage3() : EnableStage3(); });
    window.isEditing() ? DisableStage3() : EnableStage3();
}

void Stage3Controller::InitFSession_Local() {
    const SessionSettingsRec& s = m_settings.session();
    Stage3Panel& p = m_panel;
    m_filling = true;
    p.CBPrefix->setChecked(s.usePrefix);
    p.EdPrefix->setText(s.prefix);
    p.CBSuffix->setChecked(s.useSuffix);
    p.EDSuffix->setText(s.suffix);
    p.CBExtractNumber->setChecked(s.extractNumber);
    p.CBInspect->setCurrentIndex(int(Direction(s)));
    p.CBUseCounter->setChecked(s.useCounter);
    showCounterStart();
    p.CBReset->setChecked(m_settings.resetCounter());
    p.CBDigits->setCurrentIndex(Digits(s) - 1);
    p.CBUseDate->setChecked(s.useDate);
    p.CBDate->setCurrentIndex(int(DateSource(s)));
    p.CBFormatDate->setCurrentIndex(DateFormatIndex(s));
    p.DatePicker->setDate(daycount::toDateTime(s.pickedDate).date());
    p.CBUseTime->setChecked(s.useTime);
    p.CBTime->setCurrentIndex(int(TimeSource(s)));
    p.CBFormatTime->setCurrentIndex(TimeFormatIndex(s));
    p.TimePicker->setTime(daycount::toDateTime(s.pickedTime).time());
    p.CBSepDateTime->setCurrentIndex(ChoiceIndex(s.dateTimeSeparator, SeparatorChoices().size()));
    p.CBSepEl->setCurrentIndex(ChoiceIndex(s.elementsSeparator, SeparatorChoices().size()));
    p.CBUsePSM->setChecked(s.usePSM);
    p.CBOnlySubject->setChecked(s.onlySubject);
    p.CBForceUnique->setChecked(s.forceUnique);
    p.CBVoiceFilesInSync->setChecked(s.voiceFilesInSync);
    p.CBLeaveDuplicates->setChecked(s.leaveDuplicates);
    m_filling = false;
    if (!m_order->setOrder(s.elementOrder))
        m_prompts.ask(PromptKind::Error, ElementIndexError(), PromptButton::Ok);
    showPickerFormats();
}

void Stage3Controller::readControls() {
    SessionSettingsRec& s = m_settings.session();
    const Stage3Panel& p = m_panel;
    s.usePrefix = p.CBPrefix->isChecked();
    s.prefix = p.EdPrefix->text();
    s.useSuffix = p.CBSuffix->isChecked();
    s.suffix = p.EDSuffix->text();
    s.extractNumber = p.CBExtractNumber->isChecked();
    s.inspectDirection = p.CBInspect->currentIndex();
    s.useCounter = p.CBUseCounter->isChecked();
    s.digitsIndex = p.CBDigits->currentIndex();
    s.useDate = p.CBUseDate->isChecked();
    s.dateSource = p.CBDate->currentIndex();
    s.dateFormat = p.CBFormatDate->currentIndex();
    s.pickedDate = PickedDateValue(p.DatePicker->date());
    s.useTime = p.CBUseTime->isChecked();
    s.timeSource = p.CBTime->currentIndex();
    s.timeFormat = p.CBFormatTime->currentIndex();
    s.pickedTime = PickedTimeValue(p.TimePicker->time());
    s.dateTimeSeparator = p.CBSepDateTime->currentIndex();
    s.elementsSeparator = p.CBSepEl->currentIndex();
    s.elementOrder = m_order->order();
    s.forceUnique = p.CBForceUnique->isChecked();
    s.voiceFilesInSync = p.CBVoiceFilesInSync->isChecked();
    s.leaveDuplicates = p.CBLeaveDuplicates->isChecked();
    s.usePSM = p.CBUsePSM->isChecked();
    s.onlySubject = p.CBOnlySubject->isChecked();
}

void Stage3Controller::UpdateFSession_Local() {
    readControls();
    if (!m_settings.UpdateFSession_Local())
        reportFailure();
}

void Stage3Controller::connectControls() {
    Stage3Panel& p = m_panel;
    // Without storage management there is nothing to organize by subject only.
    connect(p.CBUsePSM, &QAbstractButton::toggled, p.CBOnlySubject, [&p](bool on) {
        if (!on)
            p.CBOnlySubject->setChecked(false);
    });
    // A check box is left as soon as it changes: the menu can toggle it without focusing it.
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             p.CBPrefix, p.CBSuffix, p.CBUseDate, p.CBUseTime, p.CBForceUnique,
             p.CBVoiceFilesInSync, p.CBLeaveDuplicates, p.CBUsePSM, p.CBOnlySubject}) {
        connect(box, &QAbstractButton::toggled, this, [this] {
            changed();
            UpdateFSession_Local();
        });
    }
    for (QLineEdit* field : {p.EdPrefix, p.EDSuffix}) {
        limitToFieldBytes(*field, SessionSettingsRec::kTextCapacity,
                          [this] { m_prompts.errorSound(); });
        connect(field, &QLineEdit::textEdited, this, [this, field] { guardName(field); });
        connect(field, &QLineEdit::textChanged, this, &Stage3Controller::changed);
    }
    connect(m_order, &ElementOrderStrip::orderChanged, this, &Stage3Controller::changed);
    connect(p.SBSaveLocalSession, &QAbstractButton::clicked, this,
            &Stage3Controller::SBSaveLocalSessionClick);
    connect(p.BtnDayName, &QAbstractButton::clicked, this, &Stage3Controller::chooseDayName);
    connect(p.BtnCameraClock, &QAbstractButton::clicked, this, &Stage3Controller::openCameraClock);
    connect(p.BtnTestPreview, &QAbstractButton::clicked, this,
            &Stage3Controller::testPreviewRequested);
    connectChoices();
    connectNumber();
}

void Stage3Controller::connectChoices() {
    Stage3Panel& p = m_panel;
    // A choice updates the record and the enabled controls at once, but by itself it is not saved
    // until the focus leaves, so paging through a list does not write the file at each step.
    for (QComboBox* choice : {p.CBInspect, p.CBDigits, p.CBDate, p.CBFormatDate, p.CBTime,
                              p.CBFormatTime, p.CBSepDateTime, p.CBSepEl})
        connect(choice, &QComboBox::currentIndexChanged, this, &Stage3Controller::changed);
    connect(p.DatePicker, &QDateEdit::dateChanged, this, &Stage3Controller::changed);
    connect(p.TimePicker, &QTimeEdit::timeChanged, this, &Stage3Controller::changed);
}

// "Extract from Current title" and "Counter" exclude each other; the counter start and "Reset"
// belong to the per-user defaults.
void Stage3Controller::connectNumber() {
    Stage3Panel& p = m_panel;
    connect(p.CBExtractNumber, &QAbstractButton::toggled, this,
            [this](bool on) { chooseNumber(&SetExtractNumber, on); });
    connect(p.CBUseCounter, &QAbstractButton::toggled, this,
            [this](bool on) { chooseNumber(&SetUseCounter, on); });
    connect(p.EdNumber, &QLineEdit::textEdited, this, &Stage3Controller::guardCounterStart);
    connect(p.CBReset, &QAbstractButton::toggled, this, &Stage3Controller::saveCounter);
}

// Both number boxes share this handler and differ only in the function applied to the record. That
// function settles which of the two is on, and the boxes are then set from the record.
void Stage3Controller::chooseNumber(void (*apply)(SessionSettingsRec&, bool), bool on) {
    if (m_filling)
        return;
    SessionSettingsRec& s = m_settings.session();
    apply(s, on);
    // setChecked() emits toggled when the state changes, which would enter this method again for
    // the other box; the flag makes that call return at once. It must be down again before
    // changed(), which would otherwise do nothing.
    m_filling = true;
    m_panel.CBExtractNumber->setChecked(s.extractNumber);
    m_panel.CBUseCounter->setChecked(s.useCounter);
    m_filling = false;
    changed();
    UpdateFSession_Local();
}

// Every control saves the settings when the user leaves it.
void Stage3Controller::watchLeaving() {
    const Stage3Panel& p = m_panel;
    // Apart from CBReset the check boxes are not listed, because they save on toggling. The order
    // strip is, since orderChanged updates only the record.
    for (QWidget* control : std::initializer_list<QWidget*>{
             p.EdPrefix, p.EDSuffix, p.CBInspect, p.EdNumber, p.CBReset, p.CBDigits, p.CBDate,
             p.CBFormatDate, p.DatePicker, p.CBTime, p.CBFormatTime, p.TimePicker, p.CBSepDateTime,
             p.SGElementOrder, p.CBSepEl})
        control->installEventFilter(this);
}

bool Stage3Controller::eventFilter(QObject* watched, QEvent* event) {
    // Opening a combo box's list or a context menu takes the focus with PopupFocusReason; the user
    // is still at the control, so nothing is saved. The cast relies on the type test before it.
    if (event->type() != QEvent::FocusOut ||
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
        return false;
    if (watched == m_panel.EdNumber)
        leaveCounterStart();
    else if (watched == m_panel.CBReset)
        saveCounter();
    else
        UpdateFSession_Local();
    return false;
}

void Stage3Controller::changed() {
    if (m_filling)
        return;
    // The record comes first, because both calls after it work from the record and not from the
    // controls.
    readControls();
    applyEnables();
    showPickerFormats();
}

void Stage3Controller::EnableStage3() {
    m_enabled = true;
    for (PicturePanel* panel : {m_panel.PanelPrefixSuffix, m_panel.PanelNumber,
                                m_panel.PanelDateTime, m_panel.PanelFinal})
        panel->bodyWidget()->setEnabled(true);
    applyEnables();
}

void Stage3Controller::DisableStage3() {
    // This goes first, so that the applyEnables() below finds every rule overruled. The fold
    // button must be clicked before that call, because click() does nothing on a disabled button.
    m_enabled = false;
    // A date/time panel slid open on a low screen goes back to its place.
    if (m_panel.SBDateTimeFold->isVisibleTo(&m_panel) && m_panel.dateTimeExpanded())
        m_panel.SBDateTimeFold->click();
    applyEnables();
    for (PicturePanel* panel : {m_panel.PanelPrefixSuffix, m_panel.PanelNumber,
                                m_panel.PanelDateTime, m_panel.PanelFinal})
        panel->bodyWidget()->setEnabled(false);
}

// The digits choice is usable while a number is made (extracted or counted) and Stage 3 is.
void Stage3Controller::SetDigits() {
    const bool on = m_enabled && EnabledStage3Controls(m_settings.session(), false).digits;
    setUsable(m_panel.CBDigits, on);
    setUsable(m_panel.LblDigits, on);
}

void Stage3Controller::applyEnables() {
    Stage3Panel& p = m_panel;
    const Stage3Enables on = EnabledStage3Controls(m_settings.session(), m_picturesSelected);
    const std::pair<QWidget*, bool> rules[] = {{p.BtnTestPreview, on.testPreview},
                                               {p.SBSaveLocalSession, true},
                                               {p.SBDateTimeFold, true},
                                               {p.CBPrefix, true},
                                               {p.CBSuffix, true},
                                               {p.CBExtractNumber, true},
                                               {p.CBUseCounter, true},
                                               {p.CBUseDate, true},
                                               {p.CBUseTime, true},
                                               {p.SGElementOrder, true},
                                               {p.CBSepEl, true},
                                               {p.CBUsePSM, true},
                                               {p.CBOnlySubject, true},
                                               {p.CBForceUnique, true},
                                               {p.CBVoiceFilesInSync, true},
                                               {p.CBLeaveDuplicates, true},
                                               {p.EdPrefix, on.prefix},
                                               {p.EDSuffix, on.suffix},
                                               {p.CBInspect, on.inspect},
                                               {p.LblInspect, on.inspect},
                                               {p.EdNumber, on.counter},
                                               {p.CBReset, on.counter},
                                               {p.LblStartWith, on.counter},
                                               {p.CBDate, on.dateChoices},
                                               {p.CBFormatDate, on.dateChoices},
                                               {p.BtnDayName, on.dateChoices},
                                               {p.BtnCameraClock, bool(m_clockPictures.keep)},
                                               {p.LblDateFormat, on.dateChoices},
                                               {p.DatePicker, on.datePicker},
                                               {p.LblPickDate, on.datePicker},
                                               {p.CBTime, on.timeChoices},
                                               {p.CBFormatTime, on.timeChoices},
                                               {p.LblTimeFormat, on.timeChoices},
                                               {p.TimePicker, on.timePicker},
                                               {p.LblPickTime, on.timePicker},
                                               {p.CBSepDateTime, on.dateTimeSeparator},
                                               {p.LblSepDateTime, on.dateTimeSeparator}};
    for (const auto& [control, rule] : rules)
        setUsable(control, m_enabled && rule);
    SetDigits();
}

// The pickers show their value in the chosen formats.
void Stage3Controller::showPickerFormats() {
    const SessionSettingsRec& s = m_settings.session();
    m_panel.DatePicker->setDisplayFormat(DateFormatPattern(DateFormatIndex(s)));
    // The C locale keeps the am and pm texts in English whatever the system language.
    m_panel.TimePicker->setLocale(QLocale::c());
    m_panel.TimePicker->setDisplayFormat(TimeFormatPattern(TimeFormatIndex(s)));
}

// A name field loses every character a file name cannot hold, at once.
void Stage3Controller::guardName(QLineEdit* field) {
    const IllegalCharGuardResult guarded = IllegalCharGuard(field->text(), field->cursorPosition());
    if (!guarded.removed)
        return;
    // setText() puts the caret at the end, so the position worked out by the guard is set after
    // it.
    field->setText(guarded.text);
    field->setCursorPosition(guarded.caret);
    ShowIllegalChar(m_prompts);
}

// "Start with:" takes digits only: a refused character is taken out again.
void Stage3Controller::guardCounterStart(const QString& typed) {
    if (IsCounterStartInput(typed)) {
        m_counterText = typed;
        return;
    }
    QLineEdit* field = m_panel.EdNumber;
    // The caret moves back by as many characters as the edit added. Typing x between the digits of
    // 12 gives 1x2 with the caret at 2; the length grew by 1, so the caret returns to 1. Replacing
    // a selection with something shorter makes the difference negative and moves the caret right,
    // hence the upper limit below.
    const int caret =
        std::max(0, field->cursorPosition() - int(typed.size() - m_counterText.size()));
    field->setText(m_counterText);
    field->setCursorPosition(std::min(caret, int(m_counterText.size())));
    m_prompts.status(text(312, "Use only numeric characters"), 0, kMessageSeconds,
                     StatusColour::Red);
    m_prompts.errorSound();
}

// Leaving "Start with:" keeps a counter start that fits the digits as the per-user default.
void Stage3Controller::leaveCounterStart() {
    QLineEdit* field = m_panel.EdNumber;
    if (field->text().isEmpty()) {
        field->setText(QStringLiteral("1"));
        // setText() does not emit textEdited, so guardCounterStart() has not seen the new text.
        m_counterText = field->text();
    }
    readControls();
    // A start that does not fit is not saved: the stored one stays in force, the typed text stays
    // in the field and the focus goes to the digits, where the user can make room.
    if (!NumberWillFit(m_settings.session(), field->text())) {
        m_prompts.status(NumberWillNotFitMessage(Digits(m_settings.session())), 0, kMessageSeconds,
                         StatusColour::Red);
        if (m_window.isVisible())
            m_prompts.errorSound();
        focusDigits();
        return;
    }
    if (!m_settings.UpdateFSession_Counter_Attr(ParseCounterStart(field->text()).value_or(1),
                                                m_panel.CBReset->isChecked()))
        reportFailure();
}

void Stage3Controller::setPicturesSelected(bool selected) {
    m_picturesSelected = selected;
    applyEnables();
}

QString Stage3Controller::counterStartText() const {
    return m_panel.EdNumber->text();
}

void Stage3Controller::focusDigits() {
    m_panel.CBDigits->setFocus();
}

void Stage3Controller::showCounterStart() {
    // The accepted text is set along with the field; otherwise the next refused character would
    // bring back the number shown before.
    m_counterText = QString::number(m_settings.counterStart());
    m_panel.EdNumber->setText(m_counterText);
}

void Stage3Controller::saveCounter() {
    if (m_filling)
        return;
    // The stored start is written back and not the text of EdNumber, so toggling Reset does not
    // save a start that is half typed or does not fit.
    if (!m_settings.UpdateFSession_Counter_Attr(m_settings.counterStart(),
                                                m_panel.CBReset->isChecked()))
        reportFailure();
}

void Stage3Controller::SBSaveLocalSessionClick() {
    readControls();
    if (!m_settings.UpdateFSession()) {
        reportFailure();
        return;
    }
    m_prompts.status(text(319, "Settings of stage 3 and the final stage saved as default settings"),
                     0, kMessageSeconds, StatusColour::Black);
}

void Stage3Controller::chooseDayName() {
    SessionSettingsRec& s = m_settings.session();
    DayNameDialog dialog(
        s, {.add = s.addDayName, .abbreviate = s.abbreviateDayName, .placement = Placement(s)},
        &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const DayNameChoice choice = dialog.choice();
    // Stage 3 has no controls for these three fields, so they go straight into the record; the
    // readControls() in the save below does not overwrite them.
    s.addDayName = choice.add;
    s.abbreviateDayName = choice.abbreviate;
    s.dayNamePlacement = int(choice.placement);
    UpdateFSession_Local();
}

void Stage3Controller::attachExif(const QString& exifElPath, ExifPictures pictures) {
    m_exifStore = std::make_unique<ExifElStore>(exifElPath);
    m_exifPictures = std::move(pictures);
    // A failure here is reported and the menu entry is connected all the same, with the store
    // kept.
    if (!m_exifStore->InitFExifEl())
        m_prompts.ask(PromptKind::Error, m_exifStore->errorString(), PromptButton::Ok);
    MainMenu& menu = *m_window.mainMenu;
    menu.onTriggered(menu.AddExif, this, [this] { openExifTags(); });
}

void Stage3Controller::openExifTags() {
    if (!m_exifStore || !m_enabled)
        return;
    const SessionSettingsRec& s = m_settings.session();
    ExifPictures pictures = m_exifPictures;
    pictures.naming = {.places = KnownPlaces(), .maxKm = double(s.placeDistance())};
    ExifTagsDialog dialog(*m_exifStore, pictures, m_prompts, s.useExifTags, s.listMissingExifTags,
                          &m_window);
    connect(&dialog, &ExifTagsDialog::helpRequested, this,
            &Stage3Controller::exifTagsHelpRequested);
    dialog.show();
    dialog.load();
    if (dialog.exec() != QDialog::Accepted)
        return;
    readControls();
    if (!m_settings.UpdateFSession_Local(true, dialog.useExifTags(), dialog.listMissingTags()))
        reportFailure();
}

void Stage3Controller::attachClock(ClockPictures pictures) {
    m_clockPictures = std::move(pictures);
    applyEnables();
}

// The corrections are kept with the session's other work files at once; the two place choices
// go into its settings.
void Stage3Controller::openCameraClock() {
    if (!m_clockPictures.keep || !m_enabled)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<CameraPictures> cameras = SurveyCameras(
        m_clockPictures.folder, m_clockPictures.fileNames(), [this] { m_prompts.yieldToUi(); });
    QApplication::restoreOverrideCursor();
    SessionSettingsRec& s = m_settings.session();
    CameraClockDialog dialog(std::move(cameras),
                             {.offsets = m_clockPictures.offsets(),
                              .localTimeAtPosition = s.localTimeAtPosition,
                              .placeDistanceKm = s.placeDistance()},
                             &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CameraClockChoice chosen = dialog.choice();
    m_clockPictures.keep(chosen.offsets);
    readControls();
    s.localTimeAtPosition = chosen.localTimeAtPosition;
    s.placeDistanceKm = chosen.placeDistanceKm;
    if (!m_settings.UpdateFSession_Local())
        reportFailure();
}

void Stage3Controller::reportFailure() {
    m_prompts.ask(PromptKind::Error, m_settings.errorString(), PromptButton::Ok);
}

} // namespace tessaro
