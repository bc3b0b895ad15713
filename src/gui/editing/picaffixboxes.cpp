#include "gui/editing/picaffixboxes.h"

#include "core/shell/language.h"

#include "core/editing/illegalchars.h"
#include "core/editing/pictureaffixes.h"
#include "core/io/fieldtext.h"
#include "core/shell/userprompts.h"
#include "core/startup/sgtitlerec.h"
#include "gui/editing/clickablelabel.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/fieldbytes.h"
#include "gui/shell/shellcontrols.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>

namespace tessaro {
namespace {

// The index of the item the box's text chooses; a typed text that equals an item chooses the
// first such item. -1 for none.
int chosenItem(QComboBox* box) {
    const QString text = box->currentText();
    // Typing in an editable box can leave the current index on an older item, so the index counts
    // only if its text still matches. With items A, B, A and the last one chosen, this returns 2,
    // where a search would give 0.
    if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == text)
        return box->currentIndex();
    if (text.isEmpty())
        return -1;
    const int first = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (first >= 0)
        box->setCurrentIndex(first);
    return first;
}

// The box offers the remembered texts that begin with what is typed, in any case, in a list
// under it, and never changes what is typed: leaving the box or Tab keeps the typed text, and
// Enter adds nothing to the drop-down (a confirmed picture does).
void keepTypedText(QComboBox& box) {
    box.setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(box.model(), &box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    box.setCompleter(completer);
    // Left alone, the box would take the item of another case when the typing ends.
    QObject::disconnect(box.lineEdit(), &QLineEdit::editingFinished, &box, nullptr);
}

} // namespace

// The menu must be created before its two actions, which holds because the members are declared in
// that order. Both boxes must already be editable, since their line edits are used here.
PicAffixBoxes::PicAffixBoxes(Stage2Column& column, PictureAffixes& affixes, UserPrompts& prompts,
                             QObject* parent)
    : QObject(parent)
    , PopPicPS(named(new QMenu(&column), "PopPicPS"))
    , DeleteItem(PopPicPS->addAction(text(937, "Delete item")))
    , ClearAll(PopPicPS->addAction(text(939, "Clear all items")))
    , m_column(column)
    , m_affixes(affixes)
    , m_prompts(prompts) {
    DeleteItem->setObjectName(QStringLiteral("DeleteItem"));
    DeleteItem->setStatusTip(QStringLiteral("QQ") + text(938, "Delete item from drop down list"));
    ClearAll->setObjectName(QStringLiteral("ClearAll"));
    ClearAll->setStatusTip(QStringLiteral("QQ") + text(988, "Clear all items from drop down list"));
    connect(DeleteItem, &QAction::triggered, this, [this] {
        QComboBox* box = boxOf(m_active);
        const int item = chosenItem(box);
        if (item >= 0)
            m_affixes.deleteItem(m_active, box->itemText(item));
    });
    connect(ClearAll, &QAction::triggered, this, [this] { m_affixes.clearAll(m_active); });
    connectBox({AffixKind::Prefix, column.CBPicPrefix, column.LblPicPrefix});
    connectBox({AffixKind::Suffix, column.CBPicSuffix, column.LblPicSuffix});
}

QComboBox* PicAffixBoxes::boxOf(AffixKind kind) const {
    return kind == AffixKind::Prefix ? m_column.CBPicPrefix : m_column.CBPicSuffix;
}

void PicAffixBoxes::connectBox(const Box& box) {
    keepTypedText(*box.box);
    limitToFieldBytes(*box.box->lineEdit(), SGTitleRec::kAffixCapacity,
                      [this] { m_prompts.errorSound(); });
    box.label->setToolTip(text(989, "Import from edit area"));
    connect(box.label, &ClickableLabel::clicked, this, [this, box] { importFromField(box.box); });
    connect(box.box, &QComboBox::editTextChanged, this, [this, box] { guardTyping(box.box); });
    // The box and its field open the shared menu instead of the field's own.
    for (QWidget* widget :
         {static_cast<QWidget*>(box.box), static_cast<QWidget*>(box.box->lineEdit())}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, box, widget](const QPoint& at) {
                    PopPicPSPopup(box.kind);
                    PopPicPS->popup(widget->mapToGlobal(at));
                });
    }
    connect(&m_affixes.list(box.kind), &PicAffixList::dropDownChanged, this,
            [this, box](bool clearText) { FillCB(box, clearText); });
    FillCB(box, false);
}

// The drop-down takes the list's texts in list order; the box keeps its text unless told.
void PicAffixBoxes::FillCB(const Box& box, bool clearText) {
    // The text is read before clear() wipes it and put back last, because filling an empty box and
    // resetting its index both change the text.
    const QString text = clearText ? QString() : box.box->currentText();
    const QSignalBlocker quiet(box.box);
    box.box->clear();
    box.box->addItems(m_affixes.list(box.kind).dropDownItems());
    box.box->setCurrentIndex(-1);
    box.box->setEditText(text);
}

void PicAffixBoxes::guardTyping(QComboBox* box) {
    QLineEdit* field = box->lineEdit();
    const IllegalCharGuardResult guarded = IllegalCharGuard(field->text(), field->cursorPosition());
    if (!guarded.removed)
        return;
    {
        const QSignalBlocker quiet(box);
        field->setText(guarded.text);
    }
    // Replacing the text moved the caret to the end, so it is set again afterwards.
    field->setCursorPosition(guarded.caret);
    ShowIllegalChar(m_prompts);
}

void PicAffixBoxes::importFromField(QComboBox* box) {
    if (!box->isEnabled())
        return;
    if (const auto text = ImportFromField(m_column.TitleEd->text()))
        box->setEditText(fieldtext::fitted(*text, SGTitleRec::kAffixCapacity));
}

void PicAffixBoxes::PopPicPSPopup(AffixKind kind) {
    m_active = kind;
    for (QComboBox* box : {m_column.CBPicPrefix, m_column.CBPicSuffix})
        chosenItem(box);
    QComboBox* active = boxOf(kind);
    DeleteItem->setEnabled(chosenItem(active) >= 0);
    ClearAll->setEnabled(active->count() > 0);
}

} // namespace tessaro
