#pragma once

#include "core/titles/exifelstore.h"
#include "gui/titles/clockpictures.h"
#include "gui/titles/exifpictures.h"

#include <QObject>
#include <QString>

#include <memory>

class QLineEdit;
class QWidget;

namespace tessaro {

class ElementOrderStrip;
class MainWindow;
class SessionSettings;
struct SessionSettingsRec;
class Stage3Panel;
class UserPrompts;

// Stage 3 and the final stage of an open session: shows the element settings of the session in
// the Stage 3 controls, keeps the controls' enabling rules, saves the settings whenever the user
// leaves a control, and opens the day-name and Exif tags dialogs.
class Stage3Controller : public QObject {
    Q_OBJECT
public:
    Stage3Controller(MainWindow& window, SessionSettings& settings, UserPrompts& prompts);

    // The tag database (ExifEl.dat) and the pictures the Exif tags dialog reads; the dialog is
    // offered from then on.
    void attachExif(const QString& exifElPath, ExifPictures pictures);
    void openExifTags();
    // The session's pictures and clock corrections; the camera clock window is offered from then
    // on.
    void attachClock(ClockPictures pictures);
    void openCameraClock();

    void EnableStage3();
    void DisableStage3();
    bool stage3Enabled() const { return m_enabled; }
    // Shows the stored counter start in "Start with:" (a retitle run moves it on).
    void showCounterStart();
    // "Start with:" as it stands, also while the user is still typing in it.
    QString counterStartText() const;
    // Puts the focus on the number of digits (the counter start does not fit them).
    void focusDigits();
    // Some picture is selected: "Test & Preview" can be used.
    void setPicturesSelected(bool selected);

signals:
    // "Test & Preview" was pressed.
    void testPreviewRequested();
    // "Help" or F1 in the Exif tags dialog.
    void exifTagsHelpRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session's settings into the controls, and back.
    void InitFSession_Local();
    void readControls();
    // Reads the controls and saves the session's own settings file.
    void UpdateFSession_Local();
    void connectControls();
    void connectChoices();
    void connectNumber();
    // Switches number extraction or the counter, which switches the other off.
    void chooseNumber(void (*apply)(SessionSettingsRec&, bool), bool on);
    void watchLeaving();
    void changed();
    void SetDigits();
    void applyEnables();
    void showPickerFormats();
    void guardName(QLineEdit* field);
    void guardCounterStart(const QString& typed);
    void leaveCounterStart();
    void saveCounter();
    void SBSaveLocalSessionClick();
    void chooseDayName();
    void reportFailure();

    MainWindow& m_window;
    Stage3Panel& m_panel;
    SessionSettings& m_settings;
    UserPrompts& m_prompts;
    ElementOrderStrip* m_order;
    std::unique_ptr<ExifElStore> m_exifStore;
    ExifPictures m_exifPictures;
    ClockPictures m_clockPictures;
    QString m_counterText;
    bool m_enabled = false;
    bool m_filling = false;
    bool m_picturesSelected = false;
};

} // namespace tessaro
