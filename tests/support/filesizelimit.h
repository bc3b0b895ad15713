#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace tessaro::test {

// While it lives, a write that would make a file of this process larger than bytes fails with
// EFBIG, the way a full disk refuses it (the SIGXFSZ signal that would end the process is
// ignored). No root needed. The limit and the signal's handling come back when it goes, so the
// rest of the test writes freely.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    struct sigaction m_savedAction {};
};

} // namespace tessaro::test
