/*
 * Builds a session on its work files, settings and rows; Busy guards may nest, so a depth counter
 * lets only the first one in and the last one out emit busyChanged.
 */
#include "core/startup/session.h"

namespace tessaro {

Session::Session(const WorkFiles& files, SessionSettings& settings, SubjectStore& subjects,
                 UserPrompts& prompts, QObject* parent)
    : QObject(parent)
    , m_files(files)
    , m_settings(settings)
    , m_rows(files.folder, subjects, prompts) {}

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
