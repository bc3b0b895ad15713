#include "core/startup/sessionsettings.h"

#include "core/io/daycount.h"
#include "core/io/recordfile.h"
#include "core/shell/filemessages.h"

#include <QFileInfo>

namespace tessaro {

// An empty old order means there is nothing to convert, so a second call changes nothing. For
// example, PDNFS becomes PDNFSE.
bool ConvertSession32(SessionSettingsRec& rec) {
    if (rec.oldElementOrder.isEmpty())
        return false;
    rec.elementOrder = rec.oldElementOrder + QLatin1Char('E');
    rec.oldElementOrder.clear();
    return true;
}

SessionSettings::SessionSettings(QString defaultsPath, Clock clock)
    : m_defaultsPath(std::move(defaultsPath))
    , m_clock(std::move(clock)) {}

bool SessionSettings::write(const QString& path, const SessionSettingsRec& rec) {
    OneRecordFile file(path, SessionSettingsRec::kSize);
    if (!file.write(rec.encode())) {
        m_error = FileNotWrittenMessage(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<SessionSettingsRec> SessionSettings::read(const QString& path) {
    OneRecordFile file(path, SessionSettingsRec::kSize);
    const auto bytes = file.read();
    if (!bytes) {
        m_error = file.errorString();
        return std::nullopt;
    }
    return SessionSettingsRec::decode(*bytes);
}

// Works on the record in the file, not on the copy in memory, so fields that apply leaves alone
// keep their stored values.
bool SessionSettings::change(const QString& path,
                             const std::function<void(SessionSettingsRec&)>& apply) {
    auto rec = read(path);
    if (!rec)
        return false;
    apply(*rec);
    return write(path, *rec);
}

bool SessionSettings::readConverted(const QString& path, SessionSettingsRec& into) {
    const auto rec = read(path);
    if (!rec)
        return false;
    into = *rec;
    return !ConvertSession32(into) || write(path, into);
}

bool SessionSettings::InitFSession(const SessionFacts& facts) {
    if (!QFileInfo::exists(m_defaultsPath) &&
        !write(m_defaultsPath,
               SessionSettingsRec::defaults(facts.storageReady, facts.guideForNewSessions)))
        return false;
    return readConverted(m_defaultsPath, m_defaults);
}

bool SessionSettings::createLocal(const SessionFacts& facts) {
    SessionSettingsRec rec = m_defaults;
    rec.prefix.clear();
    rec.suffix.clear();
    // One clock reading serves both fields, so date and time cannot fall on different sides of
    // midnight.
    const double now = daycount::fromDateTime(m_clock());
    rec.pickedDate = now;
    rec.pickedTime = now;
    rec.staticDicBuildChoice = 1;
    rec.guideTopic = facts.guideForNewSessions ? 1 : -1;
    return write(m_sessionPath, rec);
}

bool SessionSettings::InitFSession_Local(const QString& sessionPath, const SessionFacts& facts) {
    // Saving stays off until every step has succeeded, so a session that failed to open cannot
    // write an earlier record into the new path.
    m_savingAllowed = false;
    m_sessionPath = sessionPath;
    if (!QFileInfo::exists(m_sessionPath)) {
        if (!createLocal(facts))
            return false;
    } else if (facts.olderTitleFileExists) {
        // A session of an older version takes the storage choice of the per-user defaults.
        const bool usePSM = m_defaults.usePSM;
        if (!change(m_sessionPath, [usePSM](SessionSettingsRec& rec) { rec.usePSM = usePSM; }))
            return false;
    }
    if (!readConverted(m_sessionPath, m_session))
        return false;

    m_onlySubjectVisible = facts.storageSetUp && facts.subjectPosition > 0;
    // These overrides change only memory here, but the next save writes them to the session file.
    if (!facts.storageSetUp)
        m_session.usePSM = false;
    if (!m_onlySubjectVisible)
        m_session.onlySubject = false;
    m_savingAllowed = true;
    return true;
}

bool SessionSettings::UpdateFSession_Local(bool fromExifWindow, bool useExifTags,
                                           bool listMissingExifTags) {
    // Having nothing to save counts as success: a nested call, a session that did not open, or a
    // session file that is gone, which is not created again.
    if (m_saving || !m_savingAllowed || !QFileInfo::exists(m_sessionPath))
        return true;
    m_saving = true;
    if (fromExifWindow) {
        m_session.useExifTags = useExifTags;
        m_session.listMissingExifTags = listMissingExifTags;
    }
    const bool ok = write(m_sessionPath, m_session);
    m_saving = false;
    return ok;
}

bool SessionSettings::UpdateFSession() {
    if (!UpdateFSession_Local())
        return false;
    // Taking the counter from the defaults before the write keeps the session's own, perhaps
    // outdated, counter from replacing the shared one.
    m_session.counterStart = m_defaults.counterStart;
    m_session.resetCounter = m_defaults.resetCounter;
    if (!write(m_defaultsPath, m_session))
        return false;
    m_defaults = m_session;
    return true;
}

bool SessionSettings::UpdateFSession_Counter_Attr(qint32 counterStart, bool resetCounter) {
    const bool ok = change(m_defaultsPath, [&](SessionSettingsRec& rec) {
        rec.counterStart = counterStart;
        rec.resetCounter = resetCounter;
    });
    if (!ok)
        return false;
    // Memory follows only after the file was written, so a failed change leaves the old counter in
    // use.
    m_defaults.counterStart = counterStart;
    m_defaults.resetCounter = resetCounter;
    return true;
}

} // namespace tessaro
