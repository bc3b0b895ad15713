/*
 * Uses the name of a local socket as the lock. CheckPreviousInstance first tries to reach a server
 * under that name and claims the name by listening only when nobody answers. From then on
 * connections arrive in onConnection, which turns a raise line into the raiseRequested signal.
 */
#include "gui/shell/singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocalSocket>

#include <unistd.h>

namespace tessaro {
namespace {

constexpr int kWaitMs = 1000;
const QByteArray kRaise = "raise\n";

} // namespace

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent) {
    // Sixteen hex digits keep the socket name short however long the key is; the user id in the
    // name separates users.
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    m_name = QStringLiteral("tessaro-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

QString SingleInstance::defaultKey() {
    return QCoreApplication::applicationFilePath();
}

bool SingleInstance::askRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kRaise);
    // write() only queues the bytes, and this copy is about to end, so they are pushed out here.
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::CheckPreviousInstance() {
    if (askRunningCopy())
        return true;
    // Nobody answers: whatever is left under the name is stale.
    QLocalServer::removeServer(m_name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return false;
    // Another copy started at the same moment and took the name.
    return askRunningCopy();
}

void SingleInstance::onConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        const auto read = [this, socket] {
            if (socket->canReadLine() && socket->readLine() == kRaise)
                emit raiseRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The line may have arrived before readyRead was connected, so it is looked for once
        // directly.
        read();
    }
}

} // namespace tessaro
