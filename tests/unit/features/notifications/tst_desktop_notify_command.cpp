#include "features/notifications/desktop_notify_command.h"


#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Stands in for the desktop's notification service on a private session bus.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList received;
    QVariantMap hints;
    int timeout = 0;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hintMap, int expireTimeout)
    {
        received = {appName, QString::number(replacesId), icon, summary, body, actions.join(QLatin1Char(','))};
        hints = hintMap;
        timeout = expireTimeout;
        return 1;
    }
};

class TestDesktopNotifyCommand : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    FakeNotificationServer m_server;

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("busctl")).isEmpty())
            QSKIP("dbus-daemon or busctl is not installed");
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(m_daemon.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("notifications"));
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                                   QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void titleArrivesVerbatim_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << QStringLiteral("Falcon 9 Block 5 | Starlink Group 10-3");
        QTest::newRow("hostile") << QStringLiteral("\"Q\" 'S' \\n %n $HOME ; `id` $(id)\nновая строка");
        QTest::newRow("looks like an option") << QStringLiteral("--help");
        QTest::newRow("looks like a number") << QStringLiteral("-1");
        QTest::newRow("empty") << QString();
        QTest::newRow("very long") << QString(30000, QChar(0x0416));
    }

    void titleArrivesVerbatim()
    {
        QFETCH(QString, title);
        const Reminder reminder{7, title, QStringLiteral("Старт через 1 ч. Откройте трансляцию в Lumavere."),
                                QStringLiteral("launch-7"), QDateTime::currentDateTimeUtc(),
                                QDateTime::currentDateTimeUtc().addSecs(3600)};
        const QStringList command = desktopNotifyCommand(QStandardPaths::findExecutable(QStringLiteral("busctl")),
                                                         {QStringLiteral("Lumavere"), QStringLiteral("com.lumavere.lumavere"),
                                                          QStringLiteral("guid")},
                                                         reminder);
        m_server.received.clear();
        QProcess notify;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        notify.setProcessEnvironment(environment);
        notify.start(command.first(), command.mid(1));
        QTRY_VERIFY_WITH_TIMEOUT(notify.state() == QProcess::NotRunning, 20000);
        QVERIFY2(notify.exitCode() == 0, notify.readAllStandardError().constData());
        QCOMPARE(m_server.received, QStringList({QStringLiteral("Lumavere"), QStringLiteral("0"), QString(), title,
                                                 reminder.body, QString()}));
        QCOMPARE(m_server.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("com.lumavere.lumavere"));
        QCOMPARE(m_server.hints.value(QStringLiteral("x-lumavere-launch-id")).toString(), QStringLiteral("launch-7"));
        QCOMPARE(m_server.timeout, -1);
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifyCommand)
#include "tst_desktop_notify_command.moc"
