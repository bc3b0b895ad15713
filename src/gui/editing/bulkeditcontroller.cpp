#include "gui/editing/bulkeditcontroller.h"

#include "core/startup/sessionrows.h"
#include "gui/editing/cutwindow.h"
#include "gui/editing/findreplacewindow.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/shell/mainwindow.h"

namespace tessaro {

BulkEditController::BulkEditController(MainWindow& window, Stage1Controller& stage1,
                                       UserSettings& settings, UserPrompts& prompts)
    : QObject(&window.controllers())
    , m_window(window)
    , m_stage1(stage1)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_bulk(stage1.selection()) {
    const Stage1Column& column = *window.stage1;
    connect(column.BtnCopyOld, &QAbstractButton::clicked, this,
            &BulkEditController::BtnCopyOldClick);
    connect(column.SBUndo, &QAbstractButton::clicked, this, &BulkEditController::SBUndoClick);
    connect(column.BtnStrip, &QAbstractButton::clicked, this, &BulkEditController::BtnStripClick);
    connect(column.SBFindReplace, &QAbstractButton::clicked, this,
            &BulkEditController::SBFindReplaceClick);
    window.SetFreeTextButtons(stage1.selection().selectedCount() > 0);
}

void BulkEditController::BtnCopyOldClick() {
    m_bulk.CopyCurrentTitles();
}

void BulkEditController::SBUndoClick() {
    m_bulk.EraseFreeTexts();
}

void BulkEditController::BtnStripClick() {
    const std::optional<int> row = m_bulk.FirstRowToCut();
    if (!row)
        return;
    // The row becomes current before the window opens, so the current picture is the one whose
    // text serves as the sample.
    m_stage1.setCurrentPictureRow(*row);
    CutWindow cut(m_stage1.selection().rows().row(*row).freeText, &m_window);
    if (cut.exec() == QDialog::Accepted)
        m_bulk.CutFreeTexts(cut.leading(), cut.trailing());
}

void BulkEditController::SBFindReplaceClick() {
    std::optional<QList<RFreeText>> lines = m_bulk.StartFindReplace(m_stage1.subjectsShown());
    if (!lines)
        return;
    // The window owns the moved list and edits it there, so a cancelled window leaves nothing to
    // undo here.
    FindReplaceWindow window(std::move(*lines), m_settings, m_prompts, &m_window);
    connect(&window, &FindReplaceWindow::helpRequested, this,
            &BulkEditController::findReplaceHelpRequested);
    if (window.exec() == QDialog::Accepted)
        m_bulk.ApplyReplaceString(window.lines());
}

} // namespace tessaro
