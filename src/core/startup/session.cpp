#include "core/startup/session.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"

#include <QDir>

namespace tessaro {

Session::Session(const WorkFiles& files, SessionSettings& settings, SubjectStore& subjects,
                 UserPrompts& prompts, QObject* parent)
    : QObject(parent)
    , m_files(files)
    , m_settings(settings)
    , m_rows(files.folder, subjects, prompts)
    , m_prompts(prompts)
    , m_clockOffsets(ReadClockOffsets(files.clockOffsets)) {}

bool Session::setClockOffsets(const ClockOffsets& offsets) {
    QString error;
    if (!WriteClockOffsets(m_files.clockOffsets, offsets, error)) {
        m_prompts.ask(PromptKind::Error,
                      text(707, "The camera clock corrections could not be saved in ") +
                          QDir::toNativeSeparators(m_files.clockOffsets) + u'\n' + error,
                      PromptButton::Ok);
        return false;
    }
    m_clockOffsets = offsets;
    return true;
}

Session::Busy::Busy(Session& session)
    : m_session(session) {
    if (m_session.m_busyDepth++ == 0)
        emit m_session.busyChanged(true);
}

Session::Busy::~Busy() {
    if (--m_session.m_busyDepth == 0)
        emit m_session.busyChanged(false);
}

} // namespace tessaro
