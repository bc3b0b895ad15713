#pragma once

#include "core/titles/exiftags.h"
#include "gui/titles/exifpictures.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tessaro {

class ExifElStore;
class UserPrompts;

// "Select Exif tags": the tag database next to the current picture's values, where the user
// picks the tags of the Exif element, orders them and describes them.
class ExifTagsDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { Order, Sel, TagNbr, Tag, Description, Value, ColumnCount };

    ExifTagsDialog(ExifElStore& store, const ExifPictures& pictures, UserPrompts& prompts,
                   bool useExifTags, bool listMissing, QWidget* parent = nullptr);

    // Builds the database when it must be, else shows it merged with the current picture.
    void load();

    bool useExifTags() const;
    bool listMissingTags() const;
    const ExifTagList& tags() const { return m_tags; }

    // The input box that edits a description: gives the answer, or nothing when cancelled.
    using DescriptionPrompt = std::function<std::optional<QString>(const QString& current)>;
    void setDescriptionPrompt(DescriptionPrompt prompt) { m_prompt = std::move(prompt); }

    void accept() override;

signals:
    // "Help" or F1: the dialog's help topic.
    void helpRequested();

private:
    void build();
    void rebuild();
    void showTags(int currentRow);
    void showRow(int row);
    void cellClicked(int row, int column);
    void editDescription(int row);
    void moveCurrent(int step);
    void moveSelectedToTop();
    void updateButtons();
    void showStatus(const QString& message);
    void save();

    ExifElStore& m_store;
    ExifPictures m_pictures;
    UserPrompts& m_prompts;
    ExifTagList m_tags;
    DescriptionPrompt m_prompt;
    QTableWidget* SGExif;
    QCheckBox* CBExifInTitle;
    QCheckBox* CBListMissing;
    QPushButton* BtnRebuild;
    QPushButton* BtnMoveTop;
    QPushButton* BtnUp;
    QPushButton* BtnDown;
    QPushButton* BtnOK;
    QPushButton* BtnHelp;
    QLabel* LblStatus;
};

} // namespace tessaro
