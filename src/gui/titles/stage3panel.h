#pragma once

#include "gui/shell/commandcontrol.h"
#include "gui/shell/theme.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimeEdit;

namespace tessaro {

class PicturePanel;

// The right column: "Stage 3 - Add title elements" with its three element panels and the
// "Final stage" panel with the element order, the separators, the storage, uniqueness and
// voice-file choices and the Test and Preview button. The stage starts locked; its own
// operations unlock it.
class Stage3Panel : public QWidget {
    Q_OBJECT
public:
    explicit Stage3Panel(QWidget* parent = nullptr);

    void setTheme(const Theme& theme);
    // On low screens the date/time panel folds away under an expand/collapse button; opened, it
    // takes the place of the numbering panel, so that the column keeps its height.
    void setCompact(bool compact);
    bool dateTimeExpanded() const;
    // The panel that holds an element's check box, brought into sight: an opened date/time panel
    // folds again for the numbering panel it covers.
    PicturePanel* shownPanelOf(const QAbstractButton* elementBox);

    PicturePanel* header;
    CommandToolButton* SBSaveLocalSession;

    PicturePanel* PanelPrefixSuffix;
    CommandCheckBox* CBPrefix;
    QLineEdit* EdPrefix;
    CommandCheckBox* CBSuffix;
    QLineEdit* EDSuffix;

    PicturePanel* PanelNumber;
    CommandCheckBox* CBExtractNumber;
    QLabel* LblInspect;
    QComboBox* CBInspect;
    CommandCheckBox* CBUseCounter;
    QLabel* LblStartWith;
    QLineEdit* EdNumber;
    CommandCheckBox* CBReset;
    QLabel* LblDigits;
    QComboBox* CBDigits;

    PicturePanel* PanelDateTime;
    QToolButton* SBDateTimeFold;
    CommandCheckBox* CBUseDate;
    QComboBox* CBDate;
    QLabel* LblDateFormat;
    QComboBox* CBFormatDate;
    CommandButton* BtnDayName;
    CommandButton* BtnCameraClock;
    QLabel* LblPickDate;
    QDateEdit* DatePicker;
    CommandCheckBox* CBUseTime;
    QComboBox* CBTime;
    QLabel* LblTimeFormat;
    QComboBox* CBFormatTime;
    QLabel* LblPickTime;
    QTimeEdit* TimePicker;
    QLabel* LblSepDateTime;
    QComboBox* CBSepDateTime;

    PicturePanel* PanelFinal;
    QLabel* LblElementOrder;
    QTableWidget* SGElementOrder;
    QComboBox* CBSepEl;
    CommandCheckBox* CBUsePSM;
    CommandCheckBox* CBOnlySubject;
    CommandCheckBox* CBForceUnique;
    CommandCheckBox* CBVoiceFilesInSync;
    CommandCheckBox* CBLeaveDuplicates;
    CommandButton* BtnTestPreview;

private:
    void buildPrefixSuffix();
    void buildNumber();
    void buildDateTime();
    void buildFinal();
    void setDateTimeExpanded(bool expanded);
    void showFolding(bool expanded);
    void shareHeight();

    QWidget* m_dateTimeDetails = nullptr;
    QGridLayout* m_dateTimeGrid = nullptr;
    bool m_compact = false;
};

} // namespace tessaro
