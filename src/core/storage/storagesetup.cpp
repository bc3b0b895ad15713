/*
 * Runs the three setup steps for picture storage: main folder, folder scheme, details. The stored
 * settings stay untouched in m_stored, while the edits collect in m_folder, m_scheme, one panel
 * per scheme and m_details. next() moves on only when canGoNext() accepts the current step, and
 * the last step can be finished only when changed() finds a difference from the stored settings.
 * Nothing is saved here; result() assembles the settings from the edits.
 */
#include "core/storage/storagesetup.h"

#include "core/io/fieldtext.h"
#include "core/shell/language.h"
#include "core/storage/driveusable.h"
#include "core/storage/psmscheme.h"

#include <QFileInfo>

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kFolderCapacity = 255;
constexpr int kMaxShift = 24;

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString lineBreak() {
    return QStringLiteral("\r\n");
}

} // namespace

StorageSetup::StorageSetup(const StorageSettings& stored, DriveCheck driveUsable)
    : m_stored(stored)
    , m_driveUsable(driveUsable ? std::move(driveUsable) : DriveCheck([](const QString& path) {
        // Stands in when the caller passes no check, so canGoNext() can call m_driveUsable without
        // testing it first.
        return DriveIsUsable(path);
    }))
    , m_shownFolder(stored.mainFolder) {
    // A stored folder that is gone stays in m_shownFolder for display but is not taken over as the
    // chosen one.
    if (isFolder(stored.mainFolder))
        m_folder = stored.mainFolder;
    if (stored.dateLevels >= 1 && stored.dateLevels <= kSchemes) {
        m_scheme = stored.dateLevels;
        panelOf(m_scheme) = {stored.subjectPosition, stored.subjectOptional, stored.subjectWarning};
    }
    m_details = stored;
    // result() stores the prompt as off when the setup is cleared. Without this line a later setup
    // would start with it off.
    m_details.promptDescription = stored.promptDescription || stored.dateLevels == 0;
}

bool StorageSetup::canGoNext() const {
    switch (m_step) {
    case 1:
        return isFolder(m_folder) && m_driveUsable(m_folder);
    case 2:
        // Going on without a scheme is allowed only when one was stored before, because finishing
        // then clears the existing setup.
        return m_scheme > 0 || m_stored.dateLevels > 0;
    default:
        return false;
    }
}

bool StorageSetup::canFinish() const {
    return m_step == 3 && changed();
}

void StorageSetup::next() {
    if (canGoNext())
        ++m_step;
}

void StorageSetup::previous() {
    if (m_step > 1)
        --m_step;
}

bool StorageSetup::folderMissing() const {
    // True when the stored folder was not found at the start, until selectFolder() accepts
    // another.
    return m_folder.isEmpty() && !m_stored.mainFolder.isEmpty();
}

bool StorageSetup::selectFolder(const QString& folder) {
    // A refused folder leaves the earlier choice and the shown path as they were.
    if (!isFolder(folder))
        return false;
    m_folder = folder;
    m_shownFolder = folder;
    return true;
}

void StorageSetup::clickHeader(int scheme) {
    // A second click on the chosen header takes the choice back: 2 followed by 2 gives 0. The
    // options in the panel are kept.
    m_scheme = scheme == m_scheme ? 0 : scheme;
}

void StorageSetup::setSubjectChoice(int scheme, int choice) {
    panelOf(scheme).subjectChoice = choice;
    // Without a subject level nothing can be optional, and setSubjectOptional() in turn switches
    // the warning off. This keeps each option dependent on the one before it.
    if (choice == 0)
        setSubjectOptional(scheme, false);
}

void StorageSetup::setSubjectOptional(int scheme, bool on) {
    panelOf(scheme).subjectOptional = on;
    if (!on)
        panelOf(scheme).subjectWarning = false;
}

void StorageSetup::setSubjectWarning(int scheme, bool on) {
    panelOf(scheme).subjectWarning = on;
}

bool StorageSetup::subjectOptionalEnabled(int scheme) const {
    return scheme == m_scheme && panel(scheme).subjectChoice > 0;
}

bool StorageSetup::subjectWarningEnabled(int scheme) const {
    return subjectOptionalEnabled(scheme) && panel(scheme).subjectOptional;
}

void StorageSetup::setMidnightShift(int hours) {
    // Hours beyond a day either way are pulled to the limit, so 30 becomes 24.
    m_details.midnightShift = std::clamp(hours, -kMaxShift, kMaxShift);
}

void StorageSetup::setAddDayName(bool on) {
    m_details.addDayName = on;
    // Abbreviating needs a day name. Turning the name on again does not bring the abbreviation
    // back.
    if (!on)
        m_details.abbreviateDayName = false;
}

StorageSettings StorageSetup::result() const {
    // No scheme means the setup is undone: the main folder and the other fields fall back to their
    // defaults, whatever the panels and details hold.
    if (m_scheme == 0) {
        StorageSettings cleared;
        cleared.promptDescription = false;
        return cleared;
    }
    const Panel& chosen = panel(m_scheme);
    return {.mainFolder = fieldtext::fitted(m_folder, kFolderCapacity),
            .dateLevels = m_scheme,
            .subjectPosition = chosen.subjectChoice,
            .subjectOptional = chosen.subjectOptional,
            .subjectWarning = chosen.subjectWarning,
            .promptDescription = m_details.promptDescription,
            .midnightShift = m_details.midnightShift,
            .addDayName = m_details.addDayName,
            .abbreviateDayName = m_details.abbreviateDayName};
}

bool StorageSetup::changed() const {
    const StorageSettings& s = m_stored;
    const StorageSettings& d = m_details;
    // A stored folder that is gone counts as a change, since m_folder is then empty.
    if (m_scheme != s.dateLevels || m_folder != s.mainFolder)
        return true;
    if (d.promptDescription != s.promptDescription || d.midnightShift != s.midnightShift ||
        d.addDayName != s.addDayName || d.abbreviateDayName != s.abbreviateDayName)
        return true;
    // There is no panel to compare when no scheme is chosen, so this return must come before the
    // lookup below.
    if (m_scheme == 0)
        return false;
    const Panel& chosen = panel(m_scheme);
    return chosen.subjectChoice != s.subjectPosition ||
           chosen.subjectOptional != s.subjectOptional || chosen.subjectWarning != s.subjectWarning;
}

bool StorageSetup::storedIsValid() const {
    return m_stored.dateLevels > 0 && isFolder(m_stored.mainFolder);
}

QString StorageSetup::closeQuestion() const {
    const QString sure = text(520, "Are you sure to want to quit this procedure?");
    // An unusable stored setup is reported before unsaved changes, since leaving then means
    // storage is not activated. Without either case the result is empty and no question is needed.
    if (!storedIsValid())
        return text(519, "Setup is incomplete, Picture Storage Management will not be activated.") +
               lineBreak() + sure;
    if (changed())
        return text(521, "The changes you made will not be stored unless you complete Setup.") +
               lineBreak() + sure;
    return {};
}

QString StorageSetup::headerName(int scheme) {
    switch (scheme) {
    case 1:
        return text(489, "Date Taken");
    case 2:
        return text(490, "Year/Date Taken");
    default:
        return text(491, "Year/Month/Date Taken");
    }
}

QStringList StorageSetup::subjectItems(int scheme) {
    // The index of an item is the subject position it stands for, so the order matters: for scheme
    // 2, item 2 puts the subject below the year. Each scheme has one item more than it has levels.
    QStringList items{text(493, "No")};
    switch (scheme) {
    case 1:
        items << text(494, "Per Subject/Date taken");
        break;
    case 2:
        items << text(495, "Per Subject/Year/Date taken")
              << text(496, "Per Year/Subject/Date taken");
        break;
    default:
        items << text(497, "Per Subject/Year/Month/Date taken")
              << text(498, "Per Year/Subject/Month/Date taken")
              << text(499, "Per Year/Month/Subject/Date taken");
        break;
    }
    return items;
}

QString StorageSetup::headerCaption(int scheme) const {
    const int choice = panel(scheme).subjectChoice;
    const QStringList items = subjectItems(scheme);
    // Choice 0 and choices outside the list fall back to the plain scheme name.
    if (choice <= 0 || choice >= items.size())
        return headerName(scheme);
    // The item without its leading "Per ".
    const QString& item = items[choice];
    // A text without a space is shown whole, since indexOf() then gives -1 and mid(0) cuts
    // nothing.
    return item.mid(item.indexOf(u' ') + 1);
}

QString StorageSetup::optionalHint(int scheme) {
    // Position 0 leaves the subject out, so scheme 2 is described as "Year/Date taken".
    return text(503, "Pictures that have no subject assigned are organized following the "
                     "scheme: ") +
           BuildPSMScheme(true, false, scheme, 0).PSMDesc;
}

QString StorageSetup::stepText() const {
    switch (m_step) {
    case 1:
        return text(473, "First step: Select a folder as your main picture storage folder, click "
                         "'Next' when done");
    case 2:
        return text(488, "Second step: Click on the header of the picture storage scheme of your "
                         "choice");
    default:
        return undoing() ? text(517, "Undo the Setup of Picture Storage Management?")
                         : text(507, "Last step: Supply details, click 'Finish' when done");
    }
}

} // namespace tessaro
