#pragma once

#include "core/editing/pictureselection.h"
#include "gui/editing/titlegridlook.h"

#include <QPointer>
#include <QTableView>

namespace tessaro {

class ThumbnailStore;
class TitleGridDelegate;
class TitleGridHeader;
class TitleGridModel;

// The title grid "SGTitle": one row per picture of the session. In Stage 1 a click in the "Sel"
// column (or Ctrl+S) toggles the picture's selection, with Shift up to the next selected picture.
// While free text is edited, only selected pictures can become current and a click in "Sel"
// asks for the picture window instead. Rows count from 0 (picture number - 1), -1 for none.
class TitleGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 17;
    // The grid is never narrower than at the window's normal size; the text columns share
    // whatever it has beyond.
    static constexpr int kNormalWidth = 398;
    // The largest side of a thumbnail in the list, in pixels at scale 1.
    static constexpr int kThumbnailEdge = 64;

    explicit TitleGrid(QWidget* parent = nullptr);

    // Shows the session's pictures; the grid follows every change of the selection from now on.
    void attach(PictureSelection& selection);
    TitleGridModel* gridModel() const { return m_model; }

    void setTheme(const Theme& theme);
    void setStage1Enabled(bool enabled);
    void setEditing(bool editing);
    void setCorrectionMode(bool on);
    // With the subject column hidden, the free-text column takes its place and width.
    void setSubjectColumnShown(bool shown);
    bool subjectColumnShown() const { return m_subjectShown; }
    // With a store, every row shows its picture's thumbnail before the current title and is as
    // tall as the thumbnails; the grid asks the store for the rows in sight and just beyond
    // whenever they change. Without one (null), the grid shows texts only.
    void setThumbnails(ThumbnailStore* store);

    int currentPictureRow() const;
    // Makes a row current without the checks a user's move goes through.
    void setCurrentPictureRow(int row);
    // The row the last click in "Sel" while editing was for, -1 before any.
    int pictureWindowRow() const { return m_pictureWindowRow; }

    // Toggles the selection of the current row as a click in "Sel" does.
    void ToggleCurrentSelection(bool extend);
    // The walk over the selected rows of PictureSelection; the row found becomes current.
    CheckedRowSearch FindNextCheckedRow(int current, Direction direction, bool emptyOnly,
                                        bool withTextOnly);

    // The caption and state of the button that edits the current picture's free text.
    const QString& editOneCaption() const { return m_editOneCaption; }
    bool editOneEnabled() const { return m_editOneEnabled; }

signals:
    void currentRowChanged(int row);
    // The caption of the button that edits one picture's free text, and whether it can be used.
    void editOneChanged(const QString& caption, bool enabled);
    // A click outside "Sel" in Stage 1: the picture of the row may be shown as a thumbnail.
    void pictureClicked(int row);
    // A click outside "Sel" on a selected picture while editing: edit that picture now.
    void editRowRequested(int row);
    // A click in "Sel" while editing: show the picture window for the row.
    void pictureWindowRequested(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void applyColumns();
    // The number column fits the largest picture number, every title shows whole and the text
    // columns widen with the grid.
    void applyWidths();
    // The rows were rebuilt.
    void reloaded();
    // While editing, a picture that is not selected cannot become current.
    bool refusedWhileEditing(int row);
    void updateEditOne();
    void repaintGrid();
    // The store is told which pictures the grid shows, those in sight first.
    void wantThumbnails();
    int thumbnailColumnWidth() const;

    TitleGridLook m_look;
    TitleGridHeader* m_header;
    TitleGridDelegate* m_delegate;
    TitleGridModel* m_model = nullptr;
    QPointer<ThumbnailStore> m_thumbnails; // forgotten when the store goes
    PictureSelection* m_selection = nullptr;
    bool m_subjectShown = false;
    int m_pictureWindowRow = -1;
    QString m_editOneCaption;
    bool m_editOneEnabled = false;
};

} // namespace tessaro
