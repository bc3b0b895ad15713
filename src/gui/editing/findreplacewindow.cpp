#include "gui/editing/findreplacewindow.h"

#include "core/editing/illegalchars.h"
#include "core/editing/wordkeys.h"
#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"
#include "core/shell/userprompts.h"
#include "core/startup/usersettings.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/alertlook.h"
#include "gui/shell/contrast.h"
#include "gui/shell/shellcontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr int kMessageSeconds = 5;

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* result = named(new QPushButton(caption, parent), name);
    // Without auto-default, Enter in the find, replace or line field is left to that field's own
    // handling and presses no button.
    result->setAutoDefault(false);
    return result;
}

// Pending leaves the switch for the red at the end, as would a state the switch does not name.
QColor colourOf(OccurrenceState state) {
    switch (state) {
    case OccurrenceState::Replaced:
        return Qt::blue;
    case OccurrenceState::Passed:
        return QColor(128, 0, 128); // purple
    case OccurrenceState::Pending:
        break;
    }
    return Qt::red;
}

// This window's own wording of the illegal-character message.
QString illegalCharMessage() {
    return text(320, "A filename cannot contain any of the following characters:") +
           IllegalNameCharList();
}

// Masking drops other flags, such as the keypad one that some platforms set on arrow keys. The
// rest must match exactly: Ctrl+U gives a word key, Ctrl+Shift+U does not. An empty result lets
// editorKey try its other keys.
std::optional<WordKey> wordKeyOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (modifiers == Qt::ControlModifier) {
        switch (key.key()) {
        case Qt::Key_U:
            return WordKey::UpperInitial;
        case Qt::Key_L:
            return WordKey::LowerInitial;
        case Qt::Key_Backspace:
            return WordKey::RemoveWord;
        }
    }
    if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Left)
        return WordKey::MoveBackward;
    if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Right)
        return WordKey::MoveForward;
    return std::nullopt;
}

} // namespace

FindReplaceWindow::FindReplaceWindow(QList<RFreeText> lines, UserSettings& settings,
                                     UserPrompts& prompts, QWidget* parent)
    : QDialog(parent)
    , MemoFreeText(named(new QTextEdit(this), "MemoFreeText"))
    , EdFind(named(new QLineEdit(this), "EdFind"))
    , EdReplace(named(new QLineEdit(this), "EdReplace"))
    , BtnFind(button(text(457, "&Find"), "BtnFind", this))
    , BtnReplaceAll(button(text(458, "Replace a&ll"), "BtnReplaceAll", this))
    , BtnReplaceOne(button(text(459, "&Replace one by one"), "BtnReplaceOne", this))
    , BtnEditMode(button(text(930, "&Edit mode"), "BtnEditMode", this))
    , BtnApply(button(text(931, "&Apply"), "BtnApply", this))
    , BtnCancel(button(text(8, "&Cancel"), "BtnCancel", this))
    , BtnHelp(button(QStringLiteral("&Help"), "BtnHelp", this))
    , CBIgnoreCase(named(new QCheckBox(text(932, "&Ignore case"), this), "CBIgnoreCase"))
    , StatusPanel0(named(new QLabel(this), "StatusPanel0"))
    , StatusPanel1(named(new QLabel(this), "StatusPanel1"))
    , EdLine(named(new QLineEdit(MemoFreeText->viewport()), "EdLine"))
    , PanelReplace(named(new QFrame(this), "PanelReplace"))
    , BtnYes(button(messageBoxTexts().yes, "BtnYes", PanelReplace))
    , BtnNo(button(messageBoxTexts().no, "BtnNo", PanelReplace))
    , BtnStop(button(messageBoxTexts().cancel, "BtnStop", PanelReplace))
    , BtnAll(button(messageBoxTexts().all, "BtnAll", PanelReplace))
    , m_model(std::move(lines))
    , m_settings(settings)
    , m_prompts(prompts) {
    setObjectName(QStringLiteral("TForm11"));
    setWindowTitle(QApplication::applicationName() +
                   text(453, " - Find and Replace string of characters"));
    setModal(true);
    MemoFreeText->setReadOnly(true);
    MemoFreeText->setLineWrapMode(QTextEdit::NoWrap);
    MemoFreeText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    EdLine->hide();
    nameAfter(*EdLine, BtnEditMode->text());
    CBIgnoreCase->setChecked(settings.record().findIgnoresCase);

    auto* fields = new QGridLayout;
    fields->addWidget(captionOf(EdFind, text(455, "Find string"), this), 0, 0);
    fields->addWidget(EdFind, 0, 1);
    fields->addWidget(BtnFind, 0, 2);
    fields->addWidget(CBIgnoreCase, 0, 3);
    fields->addWidget(captionOf(EdReplace, text(456, "Replace by"), this), 1, 0);
    fields->addWidget(EdReplace, 1, 1);
    fields->addWidget(BtnReplaceOne, 1, 2);
    fields->addWidget(BtnReplaceAll, 1, 3);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnEditMode);
    buttons->addStretch(1);
    buttons->addWidget(BtnApply);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    auto* status = new QHBoxLayout;
    StatusPanel0->setFrameShape(QFrame::Panel);
    StatusPanel0->setFrameShadow(QFrame::Sunken);
    StatusPanel1->setFrameShape(QFrame::Panel);
    StatusPanel1->setFrameShadow(QFrame::Sunken);
    status->addWidget(StatusPanel0, 3);
    status->addWidget(StatusPanel1, 2);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(
        captionOf(MemoFreeText,
                  text(454, "Find/Replace in Free text element of the selected pictures"), this));
    rows->addWidget(MemoFreeText, 1);
    rows->addLayout(fields);
    rows->addLayout(buttons);
    rows->addLayout(status);
    buildQuestion();
    resize(720, 520);

    connectControls();
    setReplaceControls(false);
    BtnFind->setEnabled(false);
    BtnApply->setEnabled(false);
    render();
    EdFind->setFocus();
    nameControls(*this);
}

void FindReplaceWindow::buildQuestion() {
    // The panel is put in no layout: it floats over the window where showOccurrence moves it, and
    // its filled background hides the list below.
    PanelReplace->setFrameShape(QFrame::Box);
    PanelReplace->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(PanelReplace);
    layout->addWidget(new QLabel(text(460, "Replace ?"), PanelReplace));
    for (QPushButton* choice : {BtnYes, BtnNo, BtnStop, BtnAll})
        layout->addWidget(choice);
    PanelReplace->adjustSize();
    PanelReplace->hide();
}

void FindReplaceWindow::connectControls() {
    // textChanged also reports changes made by code, so clearing the field in finishReplace
    // disables the button too.
    connect(EdFind, &QLineEdit::textChanged, this,
            [this](const QString& find) { BtnFind->setEnabled(!find.isEmpty()); });
    connect(EdFind, &QLineEdit::returnPressed, this, [this] {
        if (BtnFind->isEnabled())
            BtnFindClick();
    });
    // Enter only moves on to the button, so a replace does not start from the field itself.
    connect(EdReplace, &QLineEdit::returnPressed, BtnReplaceOne,
            [this] { BtnReplaceOne->setFocus(); });
    // textEdited reports typing but not setText, so the correction made inside guardField does not
    // call it again.
    for (QLineEdit* field : {EdFind, EdReplace, EdLine})
        connect(field, &QLineEdit::textEdited, this, [this, field] { guardField(*field); });
    connect(BtnFind, &QPushButton::clicked, this, &FindReplaceWindow::BtnFindClick);
    connect(BtnReplaceOne, &QPushButton::clicked, this, [this] { startReplace(true); });
    connect(BtnReplaceAll, &QPushButton::clicked, this, [this] { startReplace(false); });
    connect(BtnYes, &QPushButton::clicked, this, [this] { answer(Answer::Yes); });
    connect(BtnNo, &QPushButton::clicked, this, [this] { answer(Answer::No); });
    connect(BtnStop, &QPushButton::clicked, this, [this] { answer(Answer::Cancel); });
    connect(BtnAll, &QPushButton::clicked, this, [this] { answer(Answer::All); });
    connect(BtnEditMode, &QPushButton::clicked, this, [this] { openEditor(currentLine()); });
    connect(BtnApply, &QPushButton::clicked, this, &FindReplaceWindow::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &FindReplaceWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &FindReplaceWindow::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &FindReplaceWindow::helpRequested);
    // The choice goes into the settings at once rather than on Apply, so cancelling the window
    // does not take it back. A failed update is reported, and the box keeps its new state.
    connect(CBIgnoreCase, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.record().findIgnoresCase = on;
        if (!m_settings.UpdateFPSM())
            m_prompts.ask(PromptKind::Error, m_settings.errorString(), PromptButton::Ok);
    });
    m_messageTimer.setSingleShot(true);
    connect(&m_messageTimer, &QTimer::timeout, StatusPanel0, &QLabel::clear);
    EdFind->installEventFilter(this);
    EdLine->installEventFilter(this);
    // A text edit gets its keys itself but its mouse events through the viewport, so both need the
    // filter.
    MemoFreeText->installEventFilter(this);
    MemoFreeText->viewport()->installEventFilter(this);
}

void FindReplaceWindow::BtnFindClick() {
    // Text still in the line editor enters the model first, so the search covers what the user
    // sees.
    closeEditor(true);
    const int found = m_model.find(EdFind->text(), CBIgnoreCase->isChecked());
    m_coloured = true;
    render();
    setReplaceControls(found > 0);
    if (found == 0) {
        StatusPanel1->setText(text(322, "No occurrences found"));
        m_prompts.errorSound();
        EdFind->setFocus();
        return;
    }
    StatusPanel1->setText(text(321, "Occurrences found : ") + QString::number(found));
    // Selecting has to follow render, whose setPlainText drops the caret and selection. At least
    // one hit is certain here, so index 0 exists.
    selectOccurrence(0);
    EdReplace->setFocus();
}

void FindReplaceWindow::startReplace(bool askEach) {
    m_model.beginReplace(EdReplace->text());
    // A visit to the find field may have taken the colours away since the find; the replace needs
    // them to show each state.
    m_coloured = true;
    if (!askEach)
        m_model.replaceRemaining();
    // A negative index means nothing is left to ask about, so the question panel is not opened.
    if (m_model.current() < 0) {
        finishReplace();
        return;
    }
    setWalking(true);
    showOccurrence();
}

void FindReplaceWindow::answer(Answer given) {
    switch (given) {
    case Answer::Yes:
        m_model.replaceCurrent();
        break;
    case Answer::No:
        m_model.passCurrent();
        break;
    case Answer::All:
        m_model.replaceRemaining();
        break;
    case Answer::Cancel:
        m_model.stopReplace();
        break;
    }
    // The model's current index alone decides whether the next question is shown or the replace
    // ends, whichever answer was given.
    if (m_model.current() < 0)
        finishReplace();
    else
        showOccurrence();
}

// RStart counts from the start of the whole list, so it serves directly as a document position.
// With RStart 12 and a find length of 3, the anchor is at 12 and the caret at 15. The index must
// be valid, and the document must already show the model's text.
QTextCursor FindReplaceWindow::selectOccurrence(int index) {
    const RFind& occurrence = m_model.finds().at(index);
    QTextCursor cursor = MemoFreeText->textCursor();
    cursor.setPosition(occurrence.RStart);
    cursor.setPosition(occurrence.RStart + m_model.findLength(), QTextCursor::KeepAnchor);
    MemoFreeText->setTextCursor(cursor);
    MemoFreeText->ensureCursorVisible();
    return cursor;
}

void FindReplaceWindow::showOccurrence() {
    const int index = m_model.current();
    // Drawing comes before selecting, as it gives the last answer its colour but resets the caret.
    render();
    StatusPanel1->setText(text(321, "Occurrences found : ") +
                          QString::number(m_model.finds().size()) + text(323, ", Current : ") +
                          QString::number(index + 1));
    const QTextCursor cursor = selectOccurrence(index);
    // The question stands just right of the occurrence, inside the window.
    const QRect at = MemoFreeText->cursorRect(cursor);
    QPoint place = MemoFreeText->viewport()->mapTo(this, at.topRight() + QPoint(12, 0));
    PanelReplace->adjustSize();
    // The panel is kept inside the window: with a width of 720 and a panel of 300, x may run from
    // 0 to 420, so 650 becomes 420. The inner max covers a panel larger than the window, since
    // std::clamp needs an upper bound not below the lower one.
    place.setX(std::clamp(place.x(), 0, std::max(0, width() - PanelReplace->width())));
    place.setY(std::clamp(place.y(), 0, std::max(0, height() - PanelReplace->height())));
    PanelReplace->move(place);
    PanelReplace->show();
    PanelReplace->raise();
    BtnYes->setFocus();
}

void FindReplaceWindow::finishReplace() {
    m_model.stopReplace();
    setWalking(false);
    render();
    EdFind->clear();
    EdReplace->clear();
    // These two steps must follow setWalking(false), which enables all the controls it handles.
    // Replacing then waits for a new find, and Apply for a changed line.
    setReplaceControls(false);
    BtnApply->setEnabled(m_model.changed());
}

void FindReplaceWindow::render() {
    const int scrolled = MemoFreeText->verticalScrollBar()->value();
    // New text takes the format at the caret, which may be that of a coloured occurrence.
    MemoFreeText->setCurrentCharFormat(QTextCharFormat());
    MemoFreeText->setPlainText(m_model.listText());
    if (m_coloured && !m_model.finds().isEmpty()) {
        QTextCursor cursor(MemoFreeText->document());
        cursor.beginEditBlock();
        for (int i = 0; i < m_model.finds().size(); ++i) {
            const RFind& occurrence = m_model.finds().at(i);
            cursor.setPosition(occurrence.RStart);
            cursor.setPosition(occurrence.RStart + m_model.findLength(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontWeight(QFont::Bold);
            format.setForeground(readableOn(colourOf(m_model.state(i)),
                                            {MemoFreeText->palette().color(QPalette::Base)}));
            cursor.mergeCharFormat(format);
        }
        cursor.endEditBlock();
    }
    MemoFreeText->verticalScrollBar()->setValue(scrolled);
}

// Each line of plain text is one block, so the zero-based block number is also the index into the
// model's lines.
int FindReplaceWindow::currentLine() const {
    return MemoFreeText->textCursor().blockNumber();
}

void FindReplaceWindow::openEditor(int line) {
    if (line < 0 || line >= m_model.lines().size())
        return;
    // Editing can shift the text under the found positions, so replacing has to wait for another
    // find.
    setReplaceControls(false);
    m_editedLine = line;
    const QTextBlock block = MemoFreeText->document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    MemoFreeText->setTextCursor(cursor);
    MemoFreeText->ensureCursorVisible();
    // The rectangle is read after scrolling, or it would give the line's old place. The editor is
    // centred on the line: with a centre at 50 and a height of 24, its top is at 38.
    const QRect lineRect = MemoFreeText->cursorRect(cursor);
    EdLine->setText(m_model.lineText(line));
    EdLine->setGeometry(0, lineRect.center().y() - EdLine->sizeHint().height() / 2,
                        MemoFreeText->viewport()->width(), EdLine->sizeHint().height());
    EdLine->show();
    EdLine->setFocus();
}

void FindReplaceWindow::closeEditor(bool keep) {
    if (m_editedLine < 0)
        return;
    const int line = m_editedLine;
    // A negative index marks the editor as closed, so the line is copied first for the steps
    // below. A second call returns at the top.
    m_editedLine = -1;
    EdLine->hide();
    // When keep is false the model is not touched. When setLineText returns false, the list is not
    // redrawn and Apply keeps its state.
    if (keep && m_model.setLineText(line, EdLine->text())) {
        render();
        BtnApply->setEnabled(true);
    }
    // Drawing may have reset the caret, so it is put back on the edited line, where Enter opens
    // the editor again.
    MemoFreeText->setTextCursor(QTextCursor(MemoFreeText->document()->findBlockByNumber(line)));
    MemoFreeText->setFocus();
}

bool FindReplaceWindow::editorKey(const QKeyEvent& key) {
    if (const std::optional<WordKey> wordKey = wordKeyOf(key)) {
        const int caret = EdLine->cursorPosition();
        const std::optional<FieldEdit> edit = ApplyWordKey(*wordKey, EdLine->text(), caret);
        if (edit) {
            // setText moves the caret to the end, so the caret is set after it. For a removed word
            // it is limited to the new length: a caret at 10 in a text now 6 long goes to 6.
            EdLine->setText(edit->text);
            // Removing a word keeps the caret where it was.
            EdLine->setCursorPosition(*wordKey == WordKey::RemoveWord
                                          ? std::min(caret, int(edit->text.size()))
                                          : edit->caret);
        }
        // A word key is consumed even when it changes nothing; otherwise the line edit would apply
        // its own meaning, such as deleting on Ctrl+Backspace.
        return true;
    }
    const int line = m_editedLine;
    switch (key.key()) {
    case Qt::Key_Escape:
        // The typed text is dropped. Consuming the key keeps Escape from reaching the dialog,
        // which would close the whole window.
        closeEditor(false);
        return true;
    // Tab is taken here because it would otherwise move the focus away and leave the editor open.
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        closeEditor(true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        closeEditor(true);
        openEditor(line + (key.key() == Qt::Key_Up ? -1 : 1));
        return true;
    }
    return false;
}

bool FindReplaceWindow::eventFilter(QObject* watched, QEvent* event) {
    // The pointer is null for other event types, so the cast is made only on a real key press.
    const auto* key =
        event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
    if (watched == EdLine && key)
        return editorKey(*key);
    if (watched == MemoFreeText && key &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        openEditor(currentLine());
        return true;
    }
    if (watched == MemoFreeText->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<const QMouseEvent*>(event);
        // The line comes from the click position, which is already in viewport coordinates, and
        // not from the caret.
        openEditor(MemoFreeText->cursorForPosition(click->position().toPoint()).blockNumber());
        return true;
    }
    // Going back to the find field takes the colours away.
    if (watched == EdFind && event->type() == QEvent::FocusIn && m_coloured) {
        // Clearing the flag first makes render draw plain text, and later visits to the field skip
        // the redraw.
        m_coloured = false;
        render();
    }
    return QDialog::eventFilter(watched, event);
}

void FindReplaceWindow::guardField(QLineEdit& field) {
    const IllegalCharGuardResult guarded = IllegalCharGuard(field.text(), field.cursorPosition());
    if (!guarded.removed)
        return;
    field.setText(guarded.text);
    field.setCursorPosition(guarded.caret);
    setAlertLook(*StatusPanel0, true);
    StatusPanel0->setText(illegalCharMessage());
    m_messageTimer.start(kMessageSeconds * 1000);
    m_prompts.errorSound();
}

void FindReplaceWindow::setReplaceControls(bool on) {
    for (QWidget* control : QList<QWidget*>{EdReplace, BtnReplaceAll, BtnReplaceOne})
        control->setEnabled(on);
}

// While the question is asked, only its buttons answer.
void FindReplaceWindow::setWalking(bool walking) {
    // BtnCancel and BtnHelp are left out on purpose of the list: while the panel is up, Cancel
    // runs into reject, which answers the question instead of closing the window.
    for (QWidget* control : QList<QWidget*>{MemoFreeText, EdFind, EdReplace, BtnFind, BtnReplaceAll,
                                            BtnReplaceOne, BtnEditMode, BtnApply, CBIgnoreCase})
        control->setEnabled(!walking);
    // The list takes the focus before the question goes, so the find field keeps the colours.
    if (!walking)
        MemoFreeText->setFocus();
    PanelReplace->setVisible(walking);
}

void FindReplaceWindow::accept() {
    // The caller reads lines() after exec returns, so text still in the editor must enter the
    // model before the dialog closes.
    closeEditor(true);
    QDialog::accept();
}

// Escape stops the question first; otherwise the window closes without change.
void FindReplaceWindow::reject() {
    if (PanelReplace->isVisible()) {
        answer(Answer::Cancel);
        return;
    }
    QDialog::reject();
}

} // namespace tessaro
