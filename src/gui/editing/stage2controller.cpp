#include "gui/editing/stage2controller.h"

#include "core/dictionary/dictionaries.h"
#include "core/editing/freetextcompletion.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/programoptions.h"
#include "core/startup/session.h"
#include "core/startup/usersettings.h"
#include "gui/dictionary/contextpanel.h"
#include "gui/dictionary/dictionarylines.h"
#include "gui/editing/clickablelabel.h"
#include "gui/editing/picaffixboxes.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/editing/subjectcontroller.h"
#include "gui/shell/guidecontroller.h"
#include "gui/shell/guidewindow.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/titles/stage3controller.h"
#include "gui/viewing/picturewindow.h"
#include "gui/viewing/viewercontroller.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace tessaro {
namespace {

// Guide topics of free-text editing.
constexpr int kEditAllTopic = 4;
// Shown when one picture is edited, during a correction run, and when the editing help is offered.
constexpr int kEditingTopic = 8;
// Shown when a confirmation has ended the run.
constexpr int kEditedTopic = 9;
constexpr int kStatusSeconds = 5;

} // namespace

Stage2Controller::Stage2Controller(const Parts& parts)
    : QObject(&parts.window.controllers())
    , m_window(parts.window)
    , m_column(*parts.window.stage2)
    , m_session(parts.session)
    , m_stage1(parts.stage1)
    , m_stage3(parts.stage3)
    , m_viewers(parts.viewers)
    , m_dictionaries(parts.dictionaries)
    , m_settings(parts.settings)
    , m_prompts(parts.prompts)
    , m_affixes(parts.session.rows(), parts.picPrefixes, parts.picSuffixes, parts.prompts)
    , m_editor(parts.stage1.selection(), parts.prompts,
               {.learn = [this](const QString& text) { m_dictionaries.LearnConfirmedText(text); },
                .affixesChanging =
                    [this](int row, const QString& prefix, const QString& suffix) {
                        m_affixes.changing(row, prefix, suffix);
                    },
                .affixesConfirmed =
                    [this](const QString& prefix, const QString& suffix) {
                        m_affixes.remember(prefix, suffix);
                    }}) {
    connectWindow();
    connectField();
    connectLists();
    new PicAffixBoxes(m_column, m_affixes, m_prompts, this);
}

void Stage2Controller::connectWindow() {
    MainMenu& menu = *m_window.mainMenu;
    // Button and menu entry share one lambda each, so both ways take the same path.
    const auto editAll = [this] {
        BtnEditAllClick();
    };
    const auto editOne = [this] {
        BtnEditOneClick();
    };
    const auto jump = [this] {
        BtnJumpEmptyClick();
    };
    // These two buttons belong to Stage 1 and are found by the object names that Stage1Column
    // gives them; the names must stay the same in both places.
    connect(m_window.findChild<QAbstractButton*>(QStringLiteral("BtnEditAll")),
            &QAbstractButton::clicked, this, editAll);
    connect(m_window.findChild<QAbstractButton*>(QStringLiteral("BtnEditOne")),
            &QAbstractButton::clicked, this, editOne);
    connect(m_column.BtnJumpEmpty, &QAbstractButton::clicked, this, jump);
    menu.onTriggered(menu.EditAll, this, editAll);
    menu.onTriggered(menu.EditOne, this, editOne);
    menu.onTriggered(menu.JumpEmpty, this, jump);
    connect(m_column.BtnEnter, &QAbstractButton::clicked, this, [this] { BtnEnterClick(); });
    connect(m_column.BtnDelete, &QAbstractButton::clicked, this, [this] { BtnDeleteClick(); });
    connect(&m_window, &MainWindow::stopEditRequested, this, [this] { ImStopEditClick(); });
    // Without an area from the editor the screen stays as it is.
    connect(&m_stage1, &Stage1Controller::editRowRequested, this, [this](int row) {
        if (const auto area = m_editor.moveTo(row))
            show(*area);
    });
    connect(&m_stage1, &Stage1Controller::pictureWindowRequested, this,
            [this](int row) { m_viewers.openPictureWindow(row, QCursor::pos()); });
}

void Stage2Controller::connectField() {
    QLineEdit* field = m_column.TitleEd;
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, [this] { TitleEdChange(); });
}

void Stage2Controller::connectLists() {
    DictionaryLines* completions = m_column.StringsRE;
    DictionaryLines* context = m_column.PnlHist->REHist;
    // Only the first line can count as complete, and only if it equals the last word regardless of
    // case: with "lake" in the field a first line "Lake" is complete, while "Lakeside" is not. The
    // caption of the button depends on this flag, so it is renewed afterwards.
    connect(completions, &DictionaryLines::lineSelected, this, [this, completions](int line) {
        m_editor.setComplete(line == 0 && completions->lineText(0).toLower() ==
                                              LastWord(m_column.TitleEd->text()).toLower());
        recaption();
    });
    // A line of the context panel is never taken as the finished word.
    connect(context, &DictionaryLines::lineSelected, this, [this] {
        m_editor.setComplete(false);
        recaption();
    });
    // Enter on a line of either list does the same as Enter in the field. The focus then goes back
    // to the field, unless this Enter ended the run.
    for (DictionaryLines* list : {completions, context}) {
        connect(list, &DictionaryLines::enterPressed, this, [this](Qt::KeyboardModifiers keys) {
            enter(keys);
            focusField();
        });
    }
    connect(completions, &DictionaryLines::contextRequested, this, [this] { FillPnlHist(true); });
    connect(completions, &DictionaryLines::leftAtTop, this, [this] { focusField(); });
    connect(m_column.PnlHist, &ContextPanel::closed, this, [this] { focusField(); });
}

void Stage2Controller::attachGuide(GuideController& guide) {
    // Until this is called, showGuideTopic and offerEditingHelp do nothing. Only the address is
    // kept, so the guide must live as long as it is used here.
    m_guide = &guide;
}

// Stage 2 on, Stages 1 and 3 off.
void Stage2Controller::enterStage2(bool editAll) {
    m_window.DisableStage1();
    m_stage3.DisableStage3();
    m_window.EnableStage2(editAll);
}

void Stage2Controller::leaveStage2() {
    // The mode is switched off before the signal goes out, so a receiver that asks the editor
    // already finds the correction ended.
    if (m_editor.correctionMode()) {
        m_editor.setCorrectionMode(false);
        emit correctionEnded();
    }
    m_window.DisableStage2();
    m_window.EnableStage1();
    // Comes after Stage 1 is enabled, so that the number of selected pictures decides about these
    // buttons.
    m_window.SetFreeTextButtons(m_session.rows().selectedCount() > 0);
    m_stage3.EnableStage3();
}

void Stage2Controller::BtnEditAllClick() {
    // A click during a run or while the window is busy is ignored, which keeps a second run from
    // starting over the first.
    if (m_editor.editing() || m_window.busy())
        return;
    // The editor is asked before anything is switched; if it gives no area, the window simply
    // stays in Stage 1.
    const auto area = m_editor.startAll();
    if (!area)
        return;
    enterStage2(true);
    show(*area);
    showGuideTopic(m_editor.correctionMode() ? kEditingTopic : kEditAllTopic);
}

void Stage2Controller::BtnEditOneClick() {
    if (m_editor.editing() || m_window.busy())
        return;
    // The row is -1 when the grid has no current picture; it is left to the editor whether editing
    // can start.
    const auto area = m_editor.startOne(m_stage1.currentPictureRow());
    if (!area)
        return;
    enterStage2(false);
    show(*area);
    showGuideTopic(kEditingTopic);
}

void Stage2Controller::startCorrection() {
    // The mode must be set first, because BtnEditAllClick starts the run under it and chooses the
    // guide topic by it.
    m_editor.setCorrectionMode(true);
    BtnEditAllClick();
    // If no run came about, leaveStage2 takes the correction mode back and emits correctionEnded,
    // so the caller is not left waiting for an end.
    if (!m_editor.editing())
        leaveStage2();
}

bool Stage2Controller::resumeEditing() {
    switch (m_editor.resumeMode()) {
    case EditMode::All:
        BtnEditAllClick();
        break;
    case EditMode::Single:
        BtnEditOneClick();
        break;
    case EditMode::None:
        return false;
    }
    // A start can fail, so the answer comes from the editor and not from the mode that was to be
    // resumed.
    return m_editor.editing();
}

// FillEditArea on the screen: the row becomes current and its picture follows.
void Stage2Controller::show(const EditArea& area) {
    m_stage1.setCurrentPictureRow(area.row);
    m_viewers.refreshSoon();
    m_column.PnlHist->hidePanel();
    m_column.BtnDelete->setText(area.deleteCaption);
    m_column.BtnDelete->setToolTip(area.deleteHint);
    showAffixes(area);
    if (m_subjects)
        m_subjects->showPictureSubject(area);
    m_column.showFieldLook(area.marked);
    m_savedSelection = {-1, 0};
    setField(area.text, area.caret);
    showProgress();
    focusField();
}

// A picture marked for deletion has no prefix or suffix to choose.
void Stage2Controller::showAffixes(const EditArea& area) {
    m_column.CBPicPrefix->setEditText(area.prefix);
    m_column.CBPicSuffix->setEditText(area.suffix);
    // The boxes are enabled again as well, since the picture before may have been a marked one.
    for (QComboBox* box : {m_column.CBPicPrefix, m_column.CBPicSuffix})
        box->setEnabled(!area.marked);
}

void Stage2Controller::showProgress() {
    // A range of 0 to 0 would turn the bar into a busy indicator, so its maximum is at least 1.
    // The value is kept within the range: progress 7 with a maximum of 5 is shown as 5.
    m_column.PBEdit->setRange(0, std::max(1, m_editor.progressMaximum()));
    m_column.PBEdit->setValue(std::clamp(m_editor.progress(), 0, m_column.PBEdit->maximum()));
}

void Stage2Controller::setField(const QString& text, int caret) {
    QLineEdit* field = m_column.TitleEd;
    // Setting an equal text emits no textChanged. When two pictures in a row both have "Lake", the
    // completions and captions would remain those of the first, so the change is reported by hand.
    if (field->text() == text)
        TitleEdChange();
    else
        field->setText(text);
    // Setting the text moves the cursor to the end, so the caret is placed last.
    field->setCursorPosition(caret);
}

void Stage2Controller::focusField() {
    if (m_editor.editing())
        m_column.TitleEd->setFocus();
}

// TitleEdChange: every change of the field, typed, pasted or set.
void Stage2Controller::TitleEdChange() {
    // The flag stops the method from calling itself, because the setText below emits textChanged
    // again.
    if (m_changing || !m_editor.editing())
        return;
    m_changing = true;
    QLineEdit* field = m_column.TitleEd;
    // Without a selection the line edit reports start -1, which is turned into start 0 and length
    // 0 here.
    const TextSelection selection{field->hasSelectedText() ? field->selectionStart() : 0,
                                  int(field->selectedText().size())};
    const FieldChange change =
        m_editor.TitleEdChange(field->text(), field->cursorPosition(), selection);
    if (change.textChanged) {
        field->setText(change.text);
        field->setCursorPosition(change.caret);
    }
    // Clearing comes before the lookup, which would otherwise lose the lines it has just filled
    // in.
    if (change.clearCompletions)
        m_column.StringsRE->clearLines();
    if (change.lookup)
        lookUp(*change.lookup);
    for (QLabel* label : {m_column.LblPicPrefix, m_column.LblPicSuffix}) {
        QFont font = label->font();
        font.setUnderline(change.underline);
        label->setFont(font);
    }
    // Reads the field once more, so it has to follow a replacement of the text above.
    recaption();
    m_changing = false;
}

// Vulmemo: the completions of the word under the field.
void Stage2Controller::lookUp(const QString& word) {
    // Read at each lookup, so a changed option takes effect with the next letter typed.
    const int maximum = ProgramOptions::of(m_settings.record()).maximumHits;
    const CompletionList found = m_dictionaries.Vulmemo(word, maximum);
    m_column.StringsRE->setLines(completionLines(found));
    // Set after the list is filled, so the answer of the lookup stands even if filling it reports
    // a selected line.
    m_editor.setComplete(found.complete);
}

void Stage2Controller::recaption() {
    const AdvanceButton button = m_editor.advanceButton(m_column.TitleEd->text());
    m_column.BtnEnter->setText(button.caption);
    m_column.BtnEnter->setToolTip(button.hint);
}

// Enter in the field or on a list line: completion when a list offers something, otherwise
// confirmation, or on an empty field the previous picture's free text.
void Stage2Controller::enter(Qt::KeyboardModifiers modifiers) {
    // For a marked picture the field holds the mark text, which must not be completed; Enter just
    // confirms.
    if (m_editor.markShown()) {
        ConfirmAndAdvance();
        return;
    }
    QLineEdit* field = m_column.TitleEd;
    ContextPanel* panel = m_column.PnlHist;
    DictionaryLines* completions = m_column.StringsRE;
    // An open context panel with lines goes before the completion list, even if both have
    // something to offer.
    const bool panelOffers = panel->isVisible() && panel->REHist->lineCount() > 0;
    if (panelOffers || completions->lineCount() > 0) {
        m_savedSelection = {-1, 0};
        DictionaryLines* list = panelOffers ? panel->REHist : completions;
        // Line and highlighted part are read from the list before the panel is hidden below.
        const CompletionChoice choice{.text = field->text(),
                                      .anchor = m_editor.anchor(),
                                      .line = list->lineText(list->currentLine()),
                                      .highlighted = list->highlightedPart(),
                                      .shift = modifiers.testFlag(Qt::ShiftModifier),
                                      .ctrl = modifiers.testFlag(Qt::ControlModifier)};
        const CompletedText done =
            panelOffers ? CompleteFromContext(choice) : CompleteFromList(choice);
        if (panelOffers)
            panel->hidePanel();
        setField(done.text, done.caret);
        // The completed text must be in the field first, since ConfirmAndAdvance reads it from
        // there.
        if (done.confirm)
            ConfirmAndAdvance();
        return;
    }
    if (!field->text().isEmpty()) {
        ConfirmAndAdvance();
        return;
    }
    // Reached only with an empty field and no list to choose from. The previous text is put in
    // with the caret at its end but not yet confirmed, so it can still be changed. If none is
    // found, nothing happens.
    const PreviousFreeText previous = m_editor.GetPreviousFreeText(true);
    if (previous.found)
        setField(previous.freeText, int(previous.freeText.size()));
}

void Stage2Controller::ConfirmAndAdvance() {
    // The subject values given here stand for a window without subjects: none shown, none
    // required, number -1. The subject controller, if there is one, fills in the real ones.
    ConfirmInput input{.text = m_column.TitleEd->text(),
                       .prefix = m_column.CBPicPrefix->currentText(),
                       .suffix = m_column.CBPicSuffix->currentText(),
                       .subjectShown = false,
                       .subjectRequired = false,
                       .subject = {},
                       .subjectNumber = -1};
    if (m_subjects)
        m_subjects->completeConfirm(input);
    const ConfirmResult result = m_editor.ConfirmAndAdvance(input);
    // The same picture stays on the screen with its text, and the focus moves to the box that
    // still needs a choice.
    if (result == ConfirmResult::SubjectMissing) {
        m_column.CBSubject2->setFocus();
        return;
    }
    m_column.StringsRE->clearLines();
    if (result == ConfirmResult::Advanced) {
        hidePictureWindow();
        show(m_editor.FillEditArea(false));
        return;
    }
    // Any other result means that the run is over.
    showGuideTopic(kEditedTopic);
    leaveStage2();
}

void Stage2Controller::GoBack() {
    // The picture window is hidden even when there is no earlier picture to go back to.
    hidePictureWindow();
    if (m_editor.GoBack())
        show(m_editor.FillEditArea(false));
}

void Stage2Controller::ImStopEditClick() {
    if (!m_editor.editing())
        return;
    // The run ends in the editor before the window is switched back. The text in the field is not
    // confirmed on this way out.
    m_editor.stop();
    leaveStage2();
}

void Stage2Controller::BtnEnterClick() {
    // The button is off while enter() works, so a second click cannot come in between. It is
    // turned on again only if the run goes on; after the last picture it stays off.
    m_column.BtnEnter->setEnabled(false);
    enter(Qt::NoModifier);
    if (!m_editor.editing()) {
        showGuideTopic(kEditedTopic);
        return;
    }
    m_column.BtnEnter->setEnabled(true);
    focusField();
}

void Stage2Controller::BtnJumpEmptyClick() {
    // The present text of the field is passed along, since it may not be confirmed yet. Outside
    // editing the jump is not attempted.
    if (m_editor.editing() && m_editor.JumpToFirstEmpty(m_column.TitleEd->text()))
        show(m_editor.FillEditArea(false));
    focusField();
}

void Stage2Controller::BtnDeleteClick() {
    if (!m_editor.editing())
        return;
    const EditArea area = m_editor.toggleMark();
    m_column.BtnDelete->setText(area.deleteCaption);
    m_column.BtnDelete->setToolTip(area.deleteHint);
    showAffixes(area);
    if (m_subjects)
        m_subjects->showPictureSubject(area);
    m_column.showFieldLook(area.marked);
    setField(area.text, area.caret);
    focusField();
}

// F4: the titles in which the text at the caret (or the list's line) occurs.
void Stage2Controller::FillPnlHist(bool fromList) {
    if (m_editor.markShown())
        return;
    QLineEdit* field = m_column.TitleEd;
    // A start of -1 means nothing was remembered. A remembered selection is put back first,
    // because the search below reads the selection from the field, and it is used only once.
    if (m_savedSelection.start >= 0)
        field->setSelection(m_savedSelection.start, m_savedSelection.length);
    m_savedSelection = {-1, 0};
    const TextSelection selection{field->hasSelectedText() ? field->selectionStart() : 0,
                                  int(field->selectedText().size())};
    // Kept in the editor until Enter is pressed on a hit, when enter() passes the anchor on with
    // the chosen line.
    m_editor.setAnchor(selection);
    // The list's highlighted part is used if the request came from the list, then the selected
    // text, and the last word only if nothing is selected: in "Old harbour lights" with "harbour"
    // selected, "harbour" is searched.
    const QString search = fromList                   ? m_column.StringsRE->highlightedPart()
                           : field->hasSelectedText() ? field->selectedText()
                                                      : LastWord(field->text());
    // The free texts of the open session are searched along with the dictionaries, so titles
    // entered in this run can be found too.
    const ContextHits hits =
        m_dictionaries.FillPnlHist(search, m_session.rows().list().freeTexts(),
                                   ProgramOptions::of(m_settings.record()).maximumHits);
    if (hits.lines.isEmpty()) {
        m_prompts.status(NoContextHitsMessage(), 0, kStatusSeconds, StatusColour::Red);
        m_prompts.errorSound();
        return;
    }
    m_column.PnlHist->showHits(hits, int(search.size()));
}

void Stage2Controller::hidePictureWindow() {
    if (PictureWindow* window = m_viewers.pictureWindow())
        window->hide();
}

// While the guide is open it follows the editing.
void Stage2Controller::showGuideTopic(int topic) {
    if (m_guide && m_guide->guide().isVisible())
        m_guide->ShowTopic(topic);
}

// Entering the field while the editing help is on and the guide is closed opens it; once a run
// the user may switch that help off.
void Stage2Controller::offerEditingHelp() {
    if (!m_guide || !m_settings.record().showEditingHelp || m_guide->guide().isVisible())
        return;
    // The guide opens before the question is put, because the question speaks of the window on the
    // right.
    m_guide->ShowTopic(kEditingTopic);
    if (m_helpAsked)
        return;
    // Set before asking, so that a focus change caused by the question cannot bring it up a second
    // time.
    m_helpAsked = true;
    const QString question =
        text(875, "Tessaro 4.0 comes with new editing features which are explained in the "
                  "window on the right") +
        QLatin1Char('\n') + text(876, "Show help window next time?");
    // Only an explicit No switches the help off; any other answer leaves the setting as it is.
    if (m_prompts.ask(PromptKind::Confirmation, question, PromptButton::Yes | PromptButton::No) !=
        PromptButton::No)
        return;
    m_settings.record().showEditingHelp = false;
    // If saving fails, the user is told why; the help still stays off in memory.
    if (!m_settings.UpdateFPSM())
        m_prompts.ask(PromptKind::Error, m_settings.errorString(), PromptButton::Ok);
}

} // namespace tessaro
