#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

// A session bus of the test's own (dbus-daemon) with a stand-in for the desktop's notification
// service on it, which records the summary and body of every Notify call. Programs started with
// DBUS_SESSION_BUS_ADDRESS set to address() talk to it.
class PrivateSessionBus
{
public:
    struct Shown
    {
        QString summary;
        QString body;
    };

    // Whether the machine has what it takes (dbus-daemon and busctl).
    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("busctl")).isEmpty();
    }

    PrivateSessionBus()
    {
        // With --nofork the daemon stays the process that kill() ends. --print-address=1 writes
        // the address to standard output, where it is read below.
        m_daemon.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted() || !QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, 10000))
            qFatal("dbus-daemon did not start");
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, connectionName());
        if (!bus.registerService(QStringLiteral("org.freedesktop.Notifications"))
            || !bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server))
            qFatal("the notification service stand-in could not register");
    }

    // The connection is closed before its bus goes away, and waiting for the exit keeps QProcess
    // from being destroyed while the daemon runs.
    ~PrivateSessionBus()
    {
        QDBusConnection::disconnectFromBus(connectionName());
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    QString address() const { return m_address; }
    const QList<Shown> &shown() const { return m_server.shown; }

private:
    class Server : public QDBusVirtualObject
    {
    public:
        QList<Shown> shown;

        QString introspect(const QString &) const override { return QString(); }
        bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
        {
            // Notify takes eight arguments, with the summary at index 3 and the body at index 4.
            // Returning false leaves other calls unhandled, so Qt answers them with an error.
            if (message.member() != QLatin1String("Notify") || message.arguments().size() != 8)
                return false;
            shown.append({message.arguments().at(3).toString(), message.arguments().at(4).toString()});
            // The reply is the notification id. It is the count after appending, so ids start at 1
            // and 0 is not given out.
            connection.send(message.createReply(QVariant::fromValue(uint(shown.size()))));
            return true;
        }
    };

    // Qt returns the existing connection when a name is reused, so the object's address keeps
    // buses that live at the same time apart.
    QString connectionName() const { return QStringLiteral("private-session-bus-%1").arg(quintptr(this)); }

    QProcess m_daemon;
    QString m_address;
    Server m_server;
};
