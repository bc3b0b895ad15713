/*
 * Checks that a second copy under the same key finds the first, and that a key is free again once
 * its holder is gone. CheckPreviousInstance() asks and claims in one step: false means that the
 * caller now holds the key. Random keys keep the tests apart from each other and from other runs
 * on the same machine.
 */
#include "gui/shell/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tessaro;

namespace {

QString uniqueKey() {
    return QUuid::createUuid().toString();
}

// Leaves a socket file behind the way a crashed copy does: bound, never listening, not removed.
void leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // Strictly smaller, so that at least one of the zeros set by address{} stays behind the path
    // as its terminator.
    ASSERT_LT(size_t(encoded.size()), sizeof(address.sun_path));
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    // bind() creates the socket file, and closing the descriptor does not remove it, which is just
    // the leftover wanted here.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

} // namespace

TEST(SingleInstance, ALaterCopyRaisesTheFirstAndEnds) {
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_FALSE(first.CheckPreviousInstance());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance second(key);
    EXPECT_TRUE(second.CheckPreviousInstance());
    // The signal arrives through the event loop, so the test has to wait for it, for at most two
    // seconds.
    EXPECT_TRUE(raised.wait(2000));
    EXPECT_EQ(raised.count(), 1);
}

TEST(SingleInstance, TheLockGoesWithTheRunningCopy) {
    const QString key = uniqueKey();
    {
        // The inner block destroys the first holder, and that alone must release the key.
        SingleInstance first(key);
        ASSERT_FALSE(first.CheckPreviousInstance());
    }
    SingleInstance next(key);
    EXPECT_FALSE(next.CheckPreviousInstance());
}

TEST(SingleInstance, AStaleLockOfACrashedCopyDoesNotBlock) {
    SingleInstance copy(uniqueKey());
    // The leftover must lie where this copy will put its own socket, or the check would succeed
    // without ever meeting it.
    const QString path = QDir::tempPath() + QLatin1Char('/') + copy.serverName();
    leaveStaleSocket(path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(copy.CheckPreviousInstance());
}

TEST(SingleInstance, DifferentProgramsDoNotShareTheLock) {
    SingleInstance one(uniqueKey());
    SingleInstance other(uniqueKey());
    EXPECT_FALSE(one.CheckPreviousInstance());
    EXPECT_FALSE(other.CheckPreviousInstance());
}
