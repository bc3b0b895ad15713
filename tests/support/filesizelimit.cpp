#include "support/filesizelimit.h"

#include <gtest/gtest.h>

namespace tessaro::test {

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    EXPECT_EQ(::sigaction(SIGXFSZ, &ignore, &m_savedAction), 0);
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &m_saved), 0);
    rlimit limited = m_saved;
    limited.rlim_cur = rlim_t(bytes);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
}

FileSizeLimit::~FileSizeLimit() {
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &m_saved), 0);
    EXPECT_EQ(::sigaction(SIGXFSZ, &m_savedAction, nullptr), 0);
}

} // namespace tessaro::test
