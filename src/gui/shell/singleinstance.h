#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace tessaro {

// Lets one copy of the program run per user and executable. A later copy asks the running one to
// come to the front and then ends. The lock is a local socket: it goes away with the running copy,
// and a socket left behind by a crashed copy is recognised as stale and replaced.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The key names the lock; by default it is made from the executable's path.
    explicit SingleInstance(QString key = defaultKey(), QObject* parent = nullptr);

    // True when another copy runs (it has been asked to come to the front): this copy must end.
    bool CheckPreviousInstance();

    static QString defaultKey();
    // The name of the local socket that holds the lock.
    const QString& serverName() const { return m_name; }

signals:
    // Another copy was started and this copy's window should come to the front.
    void raiseRequested();

private:
    bool askRunningCopy();
    void onConnection();

    QString m_name;
    QLocalServer m_server;
};

} // namespace tessaro
