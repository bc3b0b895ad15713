#pragma once

#include "core/storage/storagesettings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tessaro {

// The working values of the storage setup wizard and its rules. Step 1 picks the main folder,
// step 2 the scheme (date levels and where the subject goes), step 3 the details of the
// "Date taken" folders, or undoes the setup when no scheme is chosen. Nothing is stored until
// Finish, which gives the settings to store.
class StorageSetup {
public:
    static constexpr int kSchemes = 3;

    // What a scheme panel holds.
    struct Panel {
        int subjectChoice = 0; // the subject position the scheme gets, 0 = no subject level
        bool subjectOptional = false;
        bool subjectWarning = false;
    };

    // Whether the drive of a folder can take pictures; DriveIsUsable unless a test says.
    using DriveCheck = std::function<bool(const QString&)>;

    // Starts from the stored settings.
    explicit StorageSetup(const StorageSettings& stored, DriveCheck driveUsable = {});

    int step() const { return m_step; }
    bool canGoNext() const;
    bool canFinish() const;
    void next();
    void previous();

    // Step 1.
    const QString& selectedFolder() const { return m_folder; }
    // What the folder label shows: the selection, else the stored folder even when it is gone.
    const QString& shownFolder() const { return m_shownFolder; }
    // The stored folder is gone and no other has been chosen yet.
    bool folderMissing() const;
    // Takes a folder from the picker; false (nothing changes) when it is not an existing folder.
    bool selectFolder(const QString& folder);

    // Step 2. Schemes are 1 to 3, 0 is none.
    int scheme() const { return m_scheme; }
    // Selects the scheme, or deselects it when it is the selected one.
    void clickHeader(int scheme);
    const Panel& panel(int scheme) const { return m_panels[scheme - 1]; }
    void setSubjectChoice(int scheme, int choice);
    void setSubjectOptional(int scheme, bool on);
    void setSubjectWarning(int scheme, bool on);
    bool subjectOptionalEnabled(int scheme) const;
    bool subjectWarningEnabled(int scheme) const;

    // Step 3.
    const StorageSettings& details() const { return m_details; }
    void setPromptDescription(bool on) { m_details.promptDescription = on; }
    void setMidnightShift(int hours);
    void setAddDayName(bool on);
    void setAbbreviateDayName(bool on) { m_details.abbreviateDayName = on; }
    bool abbreviateEnabled() const { return m_details.addDayName; }
    bool undoing() const { return m_scheme == 0; }

    // The settings Finish stores: the chosen scheme with its panel, the details and the folder,
    // or, with no scheme, everything cleared.
    StorageSettings result() const;
    // Some working value differs from the stored settings.
    bool changed() const;
    // The question asked when the wizard is closed without Finish; empty when it may just close.
    QString closeQuestion() const;

    // The texts of the wizard that follow its rules.
    static QString headerName(int scheme);
    static QStringList subjectItems(int scheme);
    QString headerCaption(int scheme) const;
    static QString optionalHint(int scheme);
    QString stepText() const;

private:
    Panel& panelOf(int scheme) { return m_panels[scheme - 1]; }
    bool storedIsValid() const;

    StorageSettings m_stored;
    DriveCheck m_driveUsable;
    QString m_folder;
    QString m_shownFolder;
    int m_scheme = 0;
    std::array<Panel, kSchemes> m_panels{};
    StorageSettings m_details; // only the four details are used
    int m_step = 1;
};

} // namespace tessaro
