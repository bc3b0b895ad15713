#include "gui/editing/titlegrid.h"

#include "core/editing/selectiontexts.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionrows.h"
#include "gui/editing/titlegriddelegate.h"
#include "gui/editing/titlegridheader.h"
#include "gui/editing/titlegridmodel.h"
#include "gui/viewing/thumbnailstore.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace tessaro {

TitleGrid::TitleGrid(QWidget* parent)
    : QTableView(parent)
    , m_header(new TitleGridHeader(m_look, this))
    , m_delegate(new TitleGridDelegate(m_look, this)) {
    setObjectName(QStringLiteral("SGTitle"));
    // The small grid font lets a 17-pixel row and the 22-pixel "Sel" column hold their texts.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setHorizontalHeader(m_header);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_header->setFixedHeight(kRowHeight);
    setMinimumWidth(kNormalWidth);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TitleGrid::wantThumbnails);
    updateEditOne();
}

void TitleGrid::attach(PictureSelection& selection) {
    m_selection = &selection;
    delete m_model;
    m_model = new TitleGridModel(selection.rows(), this);
    setModel(m_model);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TitleGrid::updateEditOne);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TitleGrid::reloaded);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TitleGrid::wantThumbnails);
    applyColumns();
    reloaded();
}

void TitleGrid::reloaded() {
    applyWidths();
    // Like any grid, the list always has a current row: the first picture to begin with.
    setCurrentPictureRow(m_model->rowCount() > 0 ? 0 : -1);
    updateEditOne();
    wantThumbnails();
}

void TitleGrid::applyColumns() {
    if (!m_model)
        return;
    applyWidths();
    // The thumbnails stand before the current title while they are shown, else at the end.
    const int thumbnail = m_header->visualIndex(TitleGridModel::Thumbnail);
    const int title = m_header->visualIndex(TitleGridModel::CurrentTitle);
    if (m_thumbnails && thumbnail > title)
        m_header->moveSection(thumbnail, title);
    else if (!m_thumbnails && thumbnail < title)
        m_header->moveSection(thumbnail, TitleGridModel::ColumnCount - 1);
    // On screen the subject column stands before the free text only while it is shown.
    const int first = m_subjectShown ? TitleGridModel::Subject : TitleGridModel::FreeText;
    m_header->moveSection(m_header->visualIndex(first),
                          m_header->visualIndex(TitleGridModel::CurrentTitle) + 1);
}

void TitleGrid::applyWidths() {
    if (!m_model)
        return;
    TitleGridModel::Widths needed{};
    for (int column = 0; column < TitleGridModel::ColumnCount; ++column)
        needed[column] = m_header->titleWidth(column);
    const QString largestNumber = QString::number(m_model->rowCount());
    needed[TitleGridModel::Number] =
        std::max(needed[TitleGridModel::Number],
                 TitleGridDelegate::cellWidthFor(fontMetrics(), largestNumber));
    const int thumbnails = thumbnailColumnWidth();
    TitleGridModel::Widths widths =
        TitleGridModel::columnWidths(needed, width() - minimumWidth() - thumbnails, m_subjectShown);
    widths[TitleGridModel::Thumbnail] = thumbnails;
    for (int column = 0; column < TitleGridModel::ColumnCount; ++column) {
        setColumnHidden(column, widths[column] == 0);
        if (widths[column] > 0)
            setColumnWidth(column, widths[column]);
    }
}

int TitleGrid::thumbnailColumnWidth() const {
    return m_thumbnails ? kThumbnailEdge + 2 * TitleGridDelegate::kTextMargin : 0;
}

void TitleGrid::setThumbnails(ThumbnailStore* store) {
    if (m_thumbnails)
        disconnect(m_thumbnails, nullptr, viewport(), nullptr);
    m_thumbnails = store;
    m_delegate->setThumbnails(store);
    const int height = store ? kThumbnailEdge + 2 : kRowHeight;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    if (store) {
        // Painting only takes what is made; a thumbnail made later repaints what is in sight.
        connect(store, &ThumbnailStore::ready, viewport(), qOverload<>(&QWidget::update));
    }
    applyColumns();
    wantThumbnails();
    viewport()->update();
}

void TitleGrid::wantThumbnails() {
    if (!m_thumbnails || !m_model || m_model->rowCount() == 0)
        return;
    const int rows = m_model->rowCount();
    const int first = std::max(0, rowAt(0));
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = rows - 1;
    const int page = last - first + 1;
    QStringList paths;
    const auto add = [&](int row) {
        paths.append(m_model->index(row, 0).data(TitleGridModel::PathRole).toString());
    };
    for (int row = first; row <= last; ++row)
        add(row);
    // Then a page beyond either side, the nearest first.
    for (int step = 1; step <= page; ++step) {
        if (last + step < rows)
            add(last + step);
        if (first - step >= 0)
            add(first - step);
    }
    m_thumbnails->want(paths);
}

void TitleGrid::setSubjectColumnShown(bool shown) {
    m_subjectShown = shown;
    applyColumns();
}

void TitleGrid::setTheme(const Theme& theme) {
    m_look.theme = theme;
    repaintGrid();
}

void TitleGrid::setStage1Enabled(bool enabled) {
    m_look.stage1Enabled = enabled;
    repaintGrid();
}

// Besides the look, this decides whether the edit-one command is available, hence the extra
// update.
void TitleGrid::setEditing(bool editing) {
    m_look.editing = editing;
    repaintGrid();
    updateEditOne();
}

void TitleGrid::setCorrectionMode(bool on) {
    m_look.correctionMode = on;
    repaintGrid();
}

void TitleGrid::repaintGrid() {
    // The header is a widget of its own, and repainting the grid's viewport does not reach it.
    m_header->viewport()->update();
    viewport()->update();
}

// Gives -1 when there is no current row.
int TitleGrid::currentPictureRow() const {
    return currentIndex().row();
}

void TitleGrid::setCurrentPictureRow(int row) {
    if (!m_model)
        return;
    // The present column is kept unless it lies before CurrentTitle; with no current index the
    // column is -1 and becomes CurrentTitle. A row of -1 yields an invalid index, which clears the
    // current row.
    const int column = std::max(currentIndex().column(), int(TitleGridModel::CurrentTitle));
    setCurrentIndex(m_model->index(row, column));
}

void TitleGrid::ToggleCurrentSelection(bool extend) {
    const int row = currentPictureRow();
    if (m_selection && row >= 0)
        m_selection->ToggleSelected(row, extend);
}

CheckedRowSearch TitleGrid::FindNextCheckedRow(int current, Direction direction, bool emptyOnly,
                                               bool withTextOnly) {
    if (!m_selection)
        return {};
    const CheckedRowSearch search =
        m_selection->FindNextCheckedRow(current, direction, emptyOnly, withTextOnly);
    // A hit also becomes the current row; without one the current row stays, and the caller reads
    // the outcome from the result.
    if (search.row >= 0)
        setCurrentPictureRow(search.row);
    return search;
}

// More than a test: a refusal also shows the red status text and sounds the error. Rows outside
// the list are not refused, and contains guards the row lookup after it.
bool TitleGrid::refusedWhileEditing(int row) {
    if (!m_look.editing || !m_selection || !m_selection->rows().contains(row) ||
        m_selection->list().row(row).isSelected())
        return false;
    UserPrompts& prompts = m_selection->prompts();
    prompts.status(text(881, "You can not edit free text for a picture that is not selected"), 0, 5,
                   StatusColour::Red);
    prompts.errorSound();
    return true;
}

void TitleGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!m_selection || !index.isValid() || event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const int row = index.row();
    const bool selectionColumn = index.column() == TitleGridModel::Selection;
    if (m_look.editing) {
        if (selectionColumn) {
            // While editing, the selection column opens the picture window instead of toggling.
            // The base class is not called, so the current row stays where it is.
            m_pictureWindowRow = row;
            emit pictureWindowRequested(row);
        } else if (!refusedWhileEditing(row)) {
            // The base class moves the current row before the signal goes out. A click on an
            // unselected picture gets neither.
            QTableView::mousePressEvent(event);
            emit editRowRequested(row);
        }
        return;
    }
    // Runs first, so the clicked row is already current when its selection is toggled or the click
    // is reported.
    QTableView::mousePressEvent(event);
    if (selectionColumn)
        m_selection->ToggleSelected(row, event->modifiers().testFlag(Qt::ShiftModifier));
    else
        emit pictureClicked(row);
}

// Every click counts, also the second of a double click.
void TitleGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press as a double click; passed on like this, two quick clicks in the
    // selection column toggle twice.
    mousePressEvent(event);
}

// Dragging never moves the current row: while editing, a move has to pass the checks of a click.
void TitleGrid::mouseMoveEvent(QMouseEvent* event) {
    // Moves without a pressed button still reach the base class.
    if (event->buttons() == Qt::NoButton)
        QTableView::mouseMoveEvent(event);
}

void TitleGrid::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+S goes to the base class. The key acts on
    // the current row as a click in its selection column would.
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
        const int row = currentPictureRow();
        if (m_look.editing && row >= 0) {
            m_pictureWindowRow = row;
            emit pictureWindowRequested(row);
        } else {
            ToggleCurrentSelection(false);
        }
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex TitleGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    // Returning the current index cancels the key's move. Only the row it would land on is
    // checked, and moves within the row are always allowed.
    if (target.isValid() && target.row() != currentPictureRow() &&
        refusedWhileEditing(target.row()))
        return currentIndex();
    return target;
}

void TitleGrid::enterEvent(QEnterEvent* event) {
    QTableView::enterEvent(event);
    // Outside editing, pointing at the list is enough for its keys to work; during editing the
    // focus must stay in the text field.
    if (!m_look.editing)
        setFocus(Qt::MouseFocusReason);
}

void TitleGrid::paintEvent(QPaintEvent* event) {
    // The cells are painted first so that the frame lies on top of them.
    QTableView::paintEvent(event);
    const int row = currentPictureRow();
    if (row < 0)
        return;
    // A one-pixel frame around the current row, from the end of the number column across.
    const int left =
        columnViewportPosition(TitleGridModel::Number) + columnWidth(TitleGridModel::Number);
    const QRect frame(left, rowViewportPosition(row), viewport()->width() - left, rowHeight(row));
    QPainter painter(viewport());
    painter.setPen(m_look.theme.frame);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so a row 17 pixels
    // high is drawn as 16 to stay inside itself.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void TitleGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The edit-one state depends on isEnabled, and the column widths on the font's measurements.
    if (event->type() == QEvent::EnabledChange)
        updateEditOne();
    else if (event->type() == QEvent::FontChange)
        applyWidths();
}

void TitleGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyWidths();
    wantThumbnails();
}

void TitleGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The frame crosses all columns of the old and the new row, so the whole viewport is
    // repainted.
    viewport()->update();
    updateEditOne();
    emit currentRowChanged(current.row());
}

void TitleGrid::updateEditOne() {
    const int row = currentPictureRow();
    const bool picture = m_selection && m_selection->rows().contains(row);
    // Captions count from 1: row 0 gives 1, and 0 stands for no picture.
    const QString caption = tessaro::editOneCaption(picture ? row + 1 : 0);
    const bool enabled =
        picture && m_selection->list().row(row).isSelected() && isEnabled() && !m_look.editing;
    // Signals only real changes, so the many callers can run this freely. The new values are
    // stored before the signal, so a call made from a listener compares with the current state.
    if (caption == m_editOneCaption && enabled == m_editOneEnabled)
        return;
    m_editOneCaption = caption;
    m_editOneEnabled = enabled;
    emit editOneChanged(caption, enabled);
}

} // namespace tessaro
