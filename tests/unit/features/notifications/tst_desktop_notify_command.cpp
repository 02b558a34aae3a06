#include "features/notifications/data/desktop_notify_command.h"
#include "features/notifications/data/notification_markup.h"
#include "features/notifications/providers/notification_service.h"
#include "features/notifications/data/reminder_units.h"
#include "features/notifications/data/systemd_reminder_facility.h"

#include "future_results.h"

#include <QRegularExpression>
#include <QTemporaryDir>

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

namespace {
const ReminderIdentity _identity{QStringLiteral("Lumavere"), QStringLiteral("com.lumavere.lumavere"), QStringLiteral("guid")};

// The argument vector systemd makes of an Exec…= line written with ReminderUnits::execLine:
// quoted words with C escapes, then "%%" and "$$" undone by specifier and variable expansion.
QStringList _execWords(const QString &line)
{
    QStringList words;
    qsizetype i = line.indexOf(QLatin1Char('=')) + 1;
    while (i < line.size()) {
        if (line[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        Q_ASSERT(line[i] == QLatin1Char('"'));
        QString word;
        for (++i; line[i] != QLatin1Char('"'); ++i) {
            if (line[i] != QLatin1Char('\\')) {
                word += line[i];
                continue;
            }
            const QChar escaped = line[++i];
            if (escaped == QLatin1Char('n'))
                word += QLatin1Char('\n');
            else if (escaped == QLatin1Char('t'))
                word += QLatin1Char('\t');
            else if (escaped == QLatin1Char('r'))
                word += QLatin1Char('\r');
            else if (escaped == QLatin1Char('x')) {
                word += QChar(line.mid(i + 1, 2).toUShort(nullptr, 16));
                i += 2;
            } else
                word += escaped;
        }
        ++i;
        words << word.replace(QStringLiteral("%%"), QStringLiteral("%")).replace(QStringLiteral("$$"), QStringLiteral("$"));
    }
    return words;
}

// Pretends to be the user's service manager and runs everything else for real.
class SystemctlStandIn : public CommandRunner
{
public:
    CommandResult run(const QString &program, const QStringList &arguments, std::chrono::milliseconds timeout) override
    {
        if (program.endsWith(QLatin1String("/systemctl")))
            return {true, 0, QString()};
        return ProcessCommandRunner().run(program, arguments, timeout);
    }
};

// Titles a launch service might send, markup and shell syntax included.
void _hostileTitles()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("Falcon 9 Block 5 | Starlink Group 10-3");
    QTest::newRow("quotes and shell") << QStringLiteral("\"Q\" 'S' ; $(id) `id` %n %% $HOME ${PATH} $$ \\n");
    QTest::newRow("new lines") << QStringLiteral("first\nsecond\r\nthird\tfourth");
    QTest::newRow("markup") << QStringLiteral("<b>R&D</b> <a href=\"https://example.org\">x</a> <img src=\"file:///etc/passwd\"/> &amp;");
    QTest::newRow("looks like an option") << QStringLiteral("--help");
    QTest::newRow("10,000 characters") << QString(5000, QLatin1Char('<')) + QString(5000, QChar(0x0416));
}
} // namespace

class TestDesktopNotifyCommand : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    FakeNotificationServer m_server;

    // Runs `command` on the private bus and waits for it.
    void runOnTheBus(const QStringList &command)
    {
        m_server.received.clear();
        QProcess notify;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        notify.setProcessEnvironment(environment);
        notify.start(command.first(), command.mid(1));
        QTRY_VERIFY_WITH_TIMEOUT(notify.state() == QProcess::NotRunning, 20000);
        QVERIFY2(notify.exitCode() == 0, notify.readAllStandardError().constData());
        QTRY_VERIFY(!m_server.received.isEmpty());
    }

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
                                                         reminder.notice());
        runOnTheBus(command);
        QCOMPARE(m_server.received, QStringList({QStringLiteral("Lumavere"), QStringLiteral("0"), QString(), title,
                                                 reminder.body, QString()}));
        QCOMPARE(m_server.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("com.lumavere.lumavere"));
        QCOMPARE(m_server.hints.value(QStringLiteral("x-lumavere-launch-id")).toString(), QStringLiteral("launch-7"));
        QCOMPARE(m_server.timeout, -1);
    }

    // The line a reminder's service unit runs, read back as systemd reads it: the title arrives
    // as the summary exactly, the body as markup that shows exactly the text.
    void reminderUnitDeliversItsTextAsWritten_data() { _hostileTitles(); }

    void reminderUnitDeliversItsTextAsWritten()
    {
        QFETCH(QString, title);
        const QDateTime liftOff = QDateTime::currentDateTimeUtc().addSecs(3600);
        const Reminder reminder{7, title, NotificationService::bodyFor(10) + QStringLiteral(" <i>&</i>"),
                                QStringLiteral("launch-7"), liftOff.addSecs(-600), liftOff};
        const QString unit = ReminderUnits::serviceUnit(
            reminder, desktopNotifyCommand(QStandardPaths::findExecutable(QStringLiteral("busctl")), _identity, reminder.notice()),
            QStringLiteral("/bin/sh"));
        const QRegularExpressionMatch execStart =
            QRegularExpression(QStringLiteral("^ExecStart=.*$"), QRegularExpression::MultilineOption).match(unit);
        QVERIFY(execStart.hasMatch());
        runOnTheBus(_execWords(execStart.captured()));
        QCOMPARE(m_server.received.value(3), title);
        QCOMPARE(m_server.received.value(4), NotificationService::bodyFor(10) + QStringLiteral(" &lt;i&gt;&amp;&lt;/i&gt;"));
    }

    // A notice of a moved launch, shown at once by the facility: the launch title is in the body,
    // where it must show as written.
    void noticeShowsTheTitleAsWritten_data() { _hostileTitles(); }

    void noticeShowsTheTitleAsWritten()
    {
        QFETCH(QString, title);
        QTemporaryDir units;
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        SystemdReminderFacility facility(units.path(), std::make_unique<SystemctlStandIn>(),
                                         [](std::chrono::milliseconds) { return true; });
        QVERIFY(awaitResult(facility.initialize(_identity)).available);
        const QString body = title + QStringLiteral(" — теперь 17 дек 2026 • 08:00 (UTC+3)");
        m_server.received.clear();
        awaitDone(facility.showNow({QStringLiteral("Старт перенесён"), body, QStringLiteral("launch-7")}));
        QTRY_VERIFY(!m_server.received.isEmpty());
        QCOMPARE(m_server.received.value(3), QStringLiteral("Старт перенесён"));
        QCOMPARE(m_server.received.value(4), notificationBodyText(body));
        // What the server shows once it reads its markup: the text, and nothing else.
        QString shown = m_server.received.value(4);
        shown.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        QCOMPARE(shown, body);
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifyCommand)
#include "tst_desktop_notify_command.moc"
