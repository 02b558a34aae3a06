/*
 * Checks reminders kept as pairs of systemd user units, from the text in the unit files to the
 * commands sent to the service manager. Before a test row init() builds a facility over its own
 * directory, with a recording command runner, a settable clock and a settable notification check;
 * cleanup() drops both. A test calls the facility, waits for the future, then compares unitFiles()
 * and takeCommands() with exact lists. Some tests go past the fakes: they run the lift-off
 * condition in a real shell, pass files to systemd-analyze, or put a hanging systemctl on PATH.
 */
#include "features/notifications/data/desktop_notify_command.h"
#include "features/notifications/providers/notification_service.h"
#include "features/notifications/data/reminder_units.h"
#include "features/notifications/data/systemd_reminder_facility.h"

#include "future_results.h"
#include "fake_command_runner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Gathers what a unit file could misread: quotes, a backslash before n, % specifiers, $ variables,
// a semicolon, and a backslash right before a real line break, which would continue the line.
const QString _hostileTitle = QStringLiteral("\"Q\" 'S' \\n %n %% $HOME ${PATH} $$ ; `id` \\\nновая строка\tтаб");

// A file that cannot be opened reads as empty text, so a missing unit shows up as a failed
// comparison.
QString _readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A fixed moment, because the expected unit texts spell it out: 12:30:05 UTC in the calendar lines
// and 1940675405 as seconds since the epoch.
const QDateTime _liftOff = QDateTime(QDate(2031, 7, 1), QTime(12, 30, 5), Qt::UTC);
// Where the program lives, as odd as a path may be.
const QString _program = QStringLiteral("/opt/Lumavere 100%/bin/$lumavere \"x\"");

// The reminder is due 600 seconds before lift-off, in step with the 10 minutes in its text. The
// payload carries the id, so reminder 42 belongs to "launch-42".
Reminder _reminder(int id, const QString &title, const QDateTime &liftOff = _liftOff)
{
    return Reminder{id, title, QStringLiteral("Старт через 10 мин. Откройте трансляцию в Lumavere."),
                    QStringLiteral("launch-%1").arg(id), liftOff.addSecs(-600), liftOff};
}

// An executable script `name` in `dir` with the given body.
void _writeScript(const QString &dir, const QString &name, const QString &body)
{
    QFile script(QDir(dir).filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The first line lets the system start the file by name like any other program.
    script.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    // Closing writes out the buffered text and ends write access. Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// systemd-analyze finds nothing to complain of in the unit files `files` of `dir`.
void _verifyUnits(const QString &analyzer, const QString &dir, const QStringList &files)
{
    // The ./ in front makes each name a path inside the working directory, so the files under test
    // are read and not units of the same name installed on the machine.
    QStringList arguments{QStringLiteral("verify")};
    for (const QString &file : files)
        arguments << QStringLiteral("./") + file;
    QProcess verify;
    verify.setWorkingDirectory(dir);
    verify.start(analyzer, arguments);
    QVERIFY(verify.waitForFinished(60000));
    const QString complaints = QString::fromUtf8(verify.readAllStandardError());
    // Warnings can come with exit code 0, so the error output must be empty as well.
    QVERIFY2(verify.exitCode() == 0 && complaints.isEmpty(), qPrintable(complaints));
}

// PATH with `dir` in front for as long as it lives.
class PathInFront
{
public:
    // The initializer saves the old value before the body changes the variable. The destructor
    // puts it back, even when a failed check leaves the test early.
    explicit PathInFront(const QString &dir) : m_saved(qgetenv("PATH"))
    {
        // The first match on PATH wins, so a stub in this directory hides the real program, while
        // other commands are still found in the old directories.
        qputenv("PATH", dir.toUtf8() + ':' + m_saved);
    }
    ~PathInFront() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};
} // namespace

// QTest runs the test functions on one object, so these members are shared between them, and
// init() must set back whatever a test may change.
class TestSystemdReminderFacility : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_unitDir;
    // Borrowed: the facility owns the runner. The pointer is valid until the facility is reset or
    // replaced, and initializeFacility() then sets a new one.
    FakeCommandRunner *m_runner = nullptr;
    std::unique_ptr<SystemdReminderFacility> m_facility;
    // This and m_now are read through lambdas at the moment the facility asks, so a test can
    // change them under a live facility.
    bool m_hasNotifications = true;
    QDateTime m_now = _liftOff.addDays(-1);

    // Builds a facility on the same directory, which also serves to imitate a program restart. The
    // closing cancel(-1) is a pure wait: idFor() gives no negative ids, so it finds no unit and
    // runs no command that could disturb the comparisons.
    ReminderAvailability initializeFacility()
    {
        m_runner = new FakeCommandRunner;
        // The probe ignores the timeout it is given and answers at once.
        m_facility = std::make_unique<SystemdReminderFacility>(
            m_unitDir, std::unique_ptr<CommandRunner>(m_runner),
            [this](std::chrono::milliseconds) { return m_hasNotifications; }, [this] { return m_now; },
            SystemdReminderFacility::defaultProbeTimeout, QStringList{_program, QStringLiteral("--refresh-followed")});
        const ReminderAvailability availability = awaitResult(m_facility->initialize(
            {QStringLiteral("Lumavere"), QStringLiteral("com.lumavere.lumavere"), QStringLiteral("guid")}));
        // Requests complete in order: this one finishes after the start-up housekeeping.
        awaitDone(m_facility->cancel(-1));
        return availability;
    }

    // Sorted by name, so a pair is listed with .service before .timer.
    QStringList unitFiles() const { return QDir(m_unitDir).entryList(QDir::Files, QDir::Name); }

private slots:
    // Runs before each data row as well as each plain test, so rows do not see one another's
    // units.
    void init()
    {
        // The commands are faked, but the facility still needs the real tools to be present;
        // busctl, for one, is what a unit calls to show the notification.
        if (QStandardPaths::findExecutable(QStringLiteral("systemctl")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("busctl")).isEmpty())
            QSKIP("systemctl or busctl is not installed");
        m_unitDir = m_home.filePath(QStringLiteral("units-%1").arg(QTest::currentTestFunction()));
        m_hasNotifications = true;
        // A day before lift-off keeps the default reminders pending. Later the housekeeping would
        // count them as flown and delete them.
        m_now = _liftOff.addDays(-1);
        QVERIFY(initializeFacility().available);
        // Only a path was chosen above; the facility created the directory.
        QVERIFY(QDir(m_unitDir).exists());
        // In an empty directory the housekeeping has nothing to remove, so the probe is the sole
        // command. takeCommands() also empties the record, and tests start from a blank one.
        QCOMPARE(m_runner->takeCommands(), QStringList{QStringLiteral("--user show-environment")});
    }

    void cleanup()
    {
        // The facility goes before its directory, so that it has no work left there when the files
        // are removed.
        m_facility.reset();
        // Data rows of one test share a directory name, so leftovers would show up in the next
        // row.
        QDir(m_unitDir).removeRecursively();
    }

    // Two separate conditions, each with its own reason text. The service manager fails first with
    // notifications present, then notifications are missing while the manager answers.
    void unavailableWithoutUserManagerOrNotificationService()
    {
        m_facility.reset();
        m_runner = new FakeCommandRunner;
        m_runner->failing = {QStringLiteral("show-environment")};
        m_facility = std::make_unique<SystemdReminderFacility>(m_unitDir, std::unique_ptr<CommandRunner>(m_runner),
                                                               [](std::chrono::milliseconds) { return true; });
        ReminderAvailability availability = awaitResult(m_facility->initialize({}));
        QVERIFY(!availability.available);
        QVERIFY(availability.reason.contains(QStringLiteral("systemd")));

        // initializeFacility() hands out this flag through its lambda, so it has to change before
        // the call.
        m_hasNotifications = false;
        availability = initializeFacility();
        QVERIFY(!availability.available);
        QVERIFY(availability.reason.contains(QStringLiteral("уведомлений")));
    }

    void scheduleWritesAndStartsOneTimer_data()
    {
        QTest::addColumn<ReminderDelivery>("delivery");
        QTest::addColumn<QString>("accuracy");
        // Exact delivery asks for one-second accuracy. Without the line systemd uses its default
        // of one minute, which is what inexact means here.
        QTest::newRow("exact") << ReminderDelivery::Exact << QStringLiteral("AccuracySec=1s\n");
        QTest::newRow("inexact") << ReminderDelivery::Inexact << QString();
    }

    void scheduleWritesAndStartsOneTimer()
    {
        QFETCH(ReminderDelivery, delivery);
        QFETCH(QString, accuracy);
        awaitDone(m_facility->schedule({_reminder(42, QStringLiteral("Falcon 9 | Starlink"))}, delivery));
        QCOMPARE(unitFiles(), QStringList({QStringLiteral("lumavere-reminder-42.service"),
                                           QStringLiteral("lumavere-reminder-42.timer")}));
        // The whole file is compared, so the inexact row also proves that no AccuracySec line
        // appears. The time is 12:30:05 less 600 seconds. Persistent=true makes a timer missed
        // while the machine was off fire later, which is why the service needs a condition on
        // lift-off.
        QCOMPARE(_readFile(QDir(m_unitDir).filePath(QStringLiteral("lumavere-reminder-42.timer"))),
                 QStringLiteral("[Unit]\nDescription=Lumavere reminder 42\n\n"
                                "[Timer]\nOnCalendar=2031-07-01 12:20:05 UTC\nPersistent=true\n")
                     + accuracy + QStringLiteral("\n[Install]\nWantedBy=timers.target\n"));
        const QString service = _readFile(QDir(m_unitDir).filePath(QStringLiteral("lumavere-reminder-42.service")));
        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
        // The X- key is ignored by systemd and lets the facility read lift-off back later. In the
        // unit $$ and %% stand for a single $ and %, so the shell receives $(date +%s).
        // QString::arg() replaces %1 and leaves %% alone.
        QVERIFY(service.startsWith(QStringLiteral("[Unit]\nDescription=Lumavere reminder 42\nX-Lumavere-LiftOff=1940675405\n\n"
                                                  "[Service]\nType=oneshot\nExecCondition=\"%1\" \"-c\" "
                                                  "\"test \\\"$$(date +%%s)\\\" -lt 1940675405\"\nExecStart=")
                                       .arg(shell)));
        // The tail of a busctl call to the desktop's Notify method. The first "0" replaces no
        // earlier notification, the second is an empty list of actions, "2" announces two hints,
        // each as name, type and value, and "-1" leaves the display time to the server.
        QVERIFY(service.contains(QStringLiteral("\"Lumavere\" \"0\" \"\" \"Falcon 9 | Starlink\" \"Старт через 10 мин. "
                                                "Откройте трансляцию в Lumavere.\" \"0\" \"2\" \"desktop-entry\" \"s\" "
                                                "\"com.lumavere.lumavere\" \"x-lumavere-launch-id\" \"s\" \"launch-42\" \"-1\"\n")));
        // The order matters: the manager must reload before it knows the new timer. Restart also
        // starts a stopped timer, and makes a running one take over a changed time.
        QCOMPARE(m_runner->takeCommands(), QStringList({QStringLiteral("--user daemon-reload"),
                                                        QStringLiteral("--user enable lumavere-reminder-42.timer"),
                                                        QStringLiteral("--user restart lumavere-reminder-42.timer")}));
    }

    // The timer that checks the followed launches: written and started once, left alone while
    // its schedule stays, rewritten when it changes, removed when nothing lies ahead.
    void refreshTimerFollowsItsSchedule()
    {
        // An extra check one day before lift-off, on top of the regular ones.
        const QDateTime alsoAt(QDate(2031, 6, 30), QTime(12, 30, 5), Qt::UTC);
        awaitDone(m_facility->setRefreshSchedule({true, 6, alsoAt}));
        QCOMPARE(unitFiles(), QStringList({QStringLiteral("lumavere-refresh.service"), QStringLiteral("lumavere-refresh.timer")}));
        // 00/6 means from hour 0 in steps of 6: checks at 0, 6, 12 and 18 UTC. The extra moment
        // becomes a second OnCalendar line, and either one fires the timer.
        QCOMPARE(_readFile(QDir(m_unitDir).filePath(QStringLiteral("lumavere-refresh.timer"))),
                 QStringLiteral("[Unit]\nDescription=Lumavere: проверка отслеживаемых запусков\n\n"
                                "[Timer]\nOnCalendar=*-*-* 00/6:00:00 UTC\nOnCalendar=2031-06-30 12:30:05 UTC\n"
                                "Persistent=true\nAccuracySec=1min\n\n[Install]\nWantedBy=timers.target\n"));
        // The program path goes through the same escaping as reminder text: % and $ are doubled
        // and inner quotes get a backslash.
        QCOMPARE(_readFile(QDir(m_unitDir).filePath(QStringLiteral("lumavere-refresh.service"))),
                 QStringLiteral("[Unit]\nDescription=Lumavere: проверка отслеживаемых запусков\n\n[Service]\nType=oneshot\n"
                                "ExecStart=\"/opt/Lumavere 100%%/bin/$$lumavere \\\"x\\\"\" \"--refresh-followed\"\n"));
        const QStringList started{QStringLiteral("--user daemon-reload"), QStringLiteral("--user enable lumavere-refresh.timer"),
                                  QStringLiteral("--user restart lumavere-refresh.timer")};
        QCOMPARE(m_runner->takeCommands(), started);

        // The same schedule runs no command, so repeated calls do not restart the timer.
        awaitDone(m_facility->setRefreshSchedule({true, 6, alsoAt}));
        QVERIFY(m_runner->takeCommands().isEmpty());
        // An invalid date means no extra check: in the text below, Persistent follows directly
        // after the one OnCalendar line.
        awaitDone(m_facility->setRefreshSchedule({true, 1, QDateTime()}));
        QCOMPARE(m_runner->takeCommands(), started);
        QVERIFY(_readFile(QDir(m_unitDir).filePath(QStringLiteral("lumavere-refresh.timer")))
                    .contains(QStringLiteral("\nOnCalendar=*-*-* 00/1:00:00 UTC\nPersistent=true\n")));

        // Reminders are not the timer's business, nor the timer theirs.
        awaitDone(m_facility->cancelAll());
        QCOMPARE(unitFiles().size(), 2);
        // A default schedule switches the timer off. The exact list after it also shows that the
        // cancelAll() before ran no command, since there were no reminders.
        awaitDone(m_facility->setRefreshSchedule({}));
        QVERIFY(unitFiles().isEmpty());
        QCOMPARE(m_runner->takeCommands(), QStringList({QStringLiteral("--user disable --now lumavere-refresh.timer"),
                                                        QStringLiteral("--user daemon-reload")}));
        // With the units already gone, switching off again does nothing.
        awaitDone(m_facility->setRefreshSchedule({}));
        QVERIFY(m_runner->takeCommands().isEmpty());
    }

    void refreshUnitsAreValid()
    {
        const QString analyzer = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (analyzer.isEmpty())
            QSKIP("systemd-analyze is not installed");
        // A program that exists, so that the check of the command line holds too.
        m_facility.reset();
        m_runner = new FakeCommandRunner;
        // The analyzer reports a command that does not exist, which the made-up path in _program
        // would trigger.
        m_facility = std::make_unique<SystemdReminderFacility>(
            m_unitDir, std::unique_ptr<CommandRunner>(m_runner), [](std::chrono::milliseconds) { return true; },
            &QDateTime::currentDateTimeUtc, SystemdReminderFacility::defaultProbeTimeout,
            QStringList{QStandardPaths::findExecutable(QStringLiteral("true")), QStringLiteral("--refresh-followed")});
        QVERIFY(awaitResult(m_facility->initialize({})).available);
        awaitDone(m_facility->setRefreshSchedule({true, 6, _liftOff.addDays(-1)}));
        _verifyUnits(analyzer, m_unitDir, {QStringLiteral("lumavere-refresh.timer"), QStringLiteral("lumavere-refresh.service")});
    }

    void refusedCommandIsAPlatformError()
    {
        // The reload before it still succeeds; the run stops at the refused enable.
        m_runner->failing = {QStringLiteral("enable")};
        try {
            awaitDone(m_facility->schedule({_reminder(1, QString())}, ReminderDelivery::Exact));
            QFAIL("no error");
        } catch (const ReminderPlatformError &error) {
            // The code names the systemctl subcommand and its result, so a log line tells which
            // step was refused.
            QVERIFY(error.code().startsWith(QStringLiteral("systemctl enable: 1")));
        }
    }

    void cancelOfAnUnknownIdDoesNothing()
    {
        QVERIFY(!awaitFailure(m_facility->cancel(7)));
        // No matching files means no systemctl call, which the waiting trick in
        // initializeFacility() relies on.
        QVERIFY(m_runner->takeCommands().isEmpty());
    }

    void cancelRemovesOneReminder()
    {
        awaitDone(m_facility->schedule({_reminder(1, QStringLiteral("a"))}, ReminderDelivery::Exact));
        awaitDone(m_facility->schedule({_reminder(2, QStringLiteral("b"))}, ReminderDelivery::Exact));
        // Drops the commands of the two schedule calls, so that the list below holds the cancel
        // alone.
        m_runner->takeCommands();
        awaitDone(m_facility->cancel(1));
        QCOMPARE(unitFiles(), QStringList({QStringLiteral("lumavere-reminder-2.service"),
                                           QStringLiteral("lumavere-reminder-2.timer")}));
        // The name list holds just timer 1. --now also stops the timer at once, as disabling alone
        // would let it fire in this session.
        QCOMPARE(m_runner->takeCommands(), QStringList({QStringLiteral("--user disable --now lumavere-reminder-1.timer"),
                                                        QStringLiteral("--user daemon-reload")}));
    }

    void cancelAllLeavesOtherUnitsAlone()
    {
        // Near misses of the facility's own names: no number, an extra ending, an extra beginning,
        // a leading zero that the facility does not write, and a number too large for an int.
        // Empty files suffice, as the names alone decide.
        const QStringList foreign = {QStringLiteral("backup.timer"), QStringLiteral("lumavere-reminder-abc.timer"),
                                     QStringLiteral("lumavere-reminder-5.timer.bak"), QStringLiteral("xlumavere-reminder-5.timer"),
                                     QStringLiteral("lumavere-reminder-05.timer"), QStringLiteral("lumavere-reminder-99999999999.service")};
        for (const QString &name : foreign) {
            QFile file(QDir(m_unitDir).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // 2147483647 is the largest id that idFor() can give, so it must still be recognized,
        // unlike the too large name above.
        awaitDone(m_facility->schedule({_reminder(5, QStringLiteral("a")), _reminder(2147483647, QStringLiteral("b"))},
                                       ReminderDelivery::Exact));
        m_runner->takeCommands();
        awaitDone(m_facility->cancelAll());
        // unitFiles() returns names in sorted order, so the expected list has to be sorted too.
        QStringList expected = foreign;
        expected.sort();
        QCOMPARE(unitFiles(), expected);
        const QStringList commands = m_runner->takeCommands();
        QCOMPARE(commands.size(), 2);
        QVERIFY(commands[0].startsWith(QStringLiteral("--user disable --now ")));
        // "--user disable --now " is 21 characters long; the timer names follow it, separated by
        // spaces. They are sorted because their order in the command does not matter. As text,
        // 2147483647 comes before 5.
        QStringList timers = commands[0].mid(21).split(QLatin1Char(' '));
        timers.sort();
        QCOMPARE(timers, QStringList({QStringLiteral("lumavere-reminder-2147483647.timer"),
                                      QStringLiteral("lumavere-reminder-5.timer")}));
        QCOMPARE(commands[1], QStringLiteral("--user daemon-reload"));
    }

    // Three reminders make six files but still three commands, so the cost of systemctl calls does
    // not grow with the number of launches.
    void oneRunWritesEveryPairThenReloadsOnce()
    {
        awaitDone(m_facility->schedule({_reminder(1, QStringLiteral("a")), _reminder(2, QStringLiteral("b")),
                                        _reminder(3, QStringLiteral("c"))},
                                       ReminderDelivery::Exact));
        QCOMPARE(unitFiles().size(), 6);
        const QString timers = QStringLiteral("lumavere-reminder-1.timer lumavere-reminder-2.timer lumavere-reminder-3.timer");
        QCOMPARE(m_runner->takeCommands(), QStringList({QStringLiteral("--user daemon-reload"),
                                                        QStringLiteral("--user enable ") + timers,
                                                        QStringLiteral("--user restart ") + timers}));
    }

    // The condition the service runs before showing a reminder, against a stand-in clock:
    // a reminder the timer fires late still shows while its launch is ahead, never after.
    void liftOffConditionFollowsTheClock_data()
    {
        QTest::addColumn<qint64>("clockOffset"); // seconds from lift-off
        QTest::addColumn<bool>("shown");
        QTest::newRow("an hour before") << qint64(-3600) << true;
        QTest::newRow("a second before") << qint64(-1) << true;
        // The limit is strict: one second before, 1940675404 is less than 1940675405 and the
        // reminder shows; at lift-off the numbers are equal and it does not.
        QTest::newRow("at lift-off") << qint64(0) << false;
        QTest::newRow("a day after") << qint64(86400) << false;
    }

    void liftOffConditionFollowsTheClock()
    {
        QFETCH(qint64, clockOffset);
        QFETCH(bool, shown);
        QTemporaryDir bin;
        // The script prints a fixed number and ignores its arguments, so the format passed to date
        // plays no part here. liftOffConditionWithTheRealClock() covers that.
        _writeScript(bin.path(), QStringLiteral("date"),
                     QStringLiteral("echo %1").arg(_liftOff.toSecsSinceEpoch() + clockOffset));
        // A program followed by its arguments, not yet escaped for a unit file, so QProcess can
        // run it directly.
        const QStringList condition =
            ReminderUnits::liftOffCondition(QStandardPaths::findExecutable(QStringLiteral("sh")), _liftOff);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Changed for the child alone. The shell is given by its full path, so the new PATH
        // affects just its search for date.
        environment.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        process.setProcessEnvironment(environment);
        process.start(condition.first(), condition.mid(1));
        QVERIFY(process.waitForFinished(10000));
        // A crashed process has no meaningful exit code, so this comes first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // 0 lets the service run; 1 to 254 make systemd skip it without calling it a failure.
        QCOMPARE(process.exitCode() == 0, shown);
        QVERIFY(process.exitCode() < 255);
    }

    // Uses the system's own date, to prove that its output is a plain number the shell can
    // compare. The margins of a day and an hour make the running time of the test irrelevant.
    void liftOffConditionWithTheRealClock()
    {
        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QStringList ahead = ReminderUnits::liftOffCondition(shell, now.addDays(1));
        const QStringList flown = ReminderUnits::liftOffCondition(shell, now.addSecs(-3600));
        QCOMPARE(QProcess::execute(ahead.first(), ahead.mid(1)), 0);
        // test answers 1 for a false comparison; a malformed one would give a higher code.
        QCOMPARE(QProcess::execute(flown.first(), flown.mid(1)), 1);
    }

    void flownPairsGoWhenTheFacilityStarts()
    {
        m_now = _liftOff.addDays(-1);
        awaitDone(m_facility->schedule({_reminder(1, QStringLiteral("a"), _liftOff),
                                        _reminder(2, QStringLiteral("b"), _liftOff.addSecs(3600)),
                                        _reminder(3, QStringLiteral("c"), _liftOff.addSecs(-60))},
                                       ReminderDelivery::Exact));
        // A pair that carries no lift-off is not known to have flown.
        QFile unmarked(QDir(m_unitDir).filePath(QStringLiteral("lumavere-reminder-9.service")));
        QVERIFY(unmarked.open(QIODevice::WriteOnly));
        unmarked.close();

        // At this clock reminder 1 lifts off this very second and 3 did so a minute ago, and both
        // count as flown. Reminder 2 still has an hour.
        m_now = _liftOff;
        // Dropping the facility and building a new one on the same files imitates a restart, so
        // what has flown must be read from the files.
        m_facility.reset();
        QVERIFY(initializeFacility().available);
        QCOMPARE(unitFiles(), QStringList({QStringLiteral("lumavere-reminder-2.service"),
                                           QStringLiteral("lumavere-reminder-2.timer"),
                                           QStringLiteral("lumavere-reminder-9.service")}));
        // Nothing pending is touched: no schedule and no cancel of reminder 2.
        QCOMPARE(m_runner->takeCommands(),
                 QStringList({QStringLiteral("--user show-environment"),
                              QStringLiteral("--user disable --now lumavere-reminder-1.timer lumavere-reminder-3.timer"),
                              QStringLiteral("--user daemon-reload")}));
    }

    // Start-up with a pending reminder costs just the probe. An extra reload or restart here would
    // run at each start of the program.
    void nothingFlownMeansNoCommandsAtStart()
    {
        awaitDone(m_facility->schedule({_reminder(1, QStringLiteral("a"))}, ReminderDelivery::Exact));
        m_facility.reset();
        QVERIFY(initializeFacility().available);
        QCOMPARE(m_runner->takeCommands(), QStringList{QStringLiteral("--user show-environment")});
        QCOMPARE(unitFiles().size(), 2);
    }

    void flownPairsGoAfterEachSchedulingRun()
    {
        awaitDone(m_facility->schedule({_reminder(1, QStringLiteral("a"), _liftOff)}, ReminderDelivery::Exact));
        m_runner->takeCommands();
        // The same facility stays alive, so the clock must be read anew in each run, not kept from
        // start-up.
        m_now = _liftOff.addSecs(60);
        awaitDone(m_facility->schedule({_reminder(2, QStringLiteral("b"), _liftOff.addDays(1))}, ReminderDelivery::Exact));
        QCOMPARE(unitFiles(), QStringList({QStringLiteral("lumavere-reminder-2.service"),
                                           QStringLiteral("lumavere-reminder-2.timer")}));
        // One reload serves both the removal of pair 1 and the writing of pair 2. It comes before
        // the enable, which needs the new files to be known.
        QCOMPARE(m_runner->takeCommands(), QStringList({QStringLiteral("--user disable --now lumavere-reminder-1.timer"),
                                                        QStringLiteral("--user daemon-reload"),
                                                        QStringLiteral("--user enable lumavere-reminder-2.timer"),
                                                        QStringLiteral("--user restart lumavere-reminder-2.timer")}));
    }

    // A service manager that never answers: start-up waits a bounded time, then carries on with
    // reminders unavailable and says so once.
    void silentServiceManagerMakesRemindersUnavailable()
    {
        QTemporaryDir bin;
        // exec replaces the shell with sleep, so ending the process ends the sleep too and leaves
        // no child behind.
        _writeScript(bin.path(), QStringLiteral("systemctl"), QStringLiteral("exec sleep 600"));
        // Declared before the facility and the service, so it outlives both and PATH is restored
        // after they are gone.
        const PathInFront path(bin.path());
        // A real runner, since waiting on a hung process is what is tested, with a limit of 300
        // milliseconds against a sleep of 600 seconds.
        auto facility = std::make_shared<SystemdReminderFacility>(
            m_unitDir, std::make_unique<ProcessCommandRunner>(), [](std::chrono::milliseconds) { return true; },
            &QDateTime::currentDateTimeUtc, std::chrono::milliseconds(300));
        NotificationService service(facility);
        QTest::ignoreMessage(QtInfoMsg, "Lumavere: напоминания недоступны: пользовательский экземпляр systemd не отвечает");
        // init() ends normally: silence counts as unavailable, not as a failure that the next
        // operation would try again.
        awaitDone(service.init());
        QVERIFY(!service.remindersAvailable());
    }

    // Each argument becomes one double-quoted word. Inside the quotes systemd still reads
    // backslashes, % and $, so those are escaped; single quotes, semicolons and backquotes are
    // plain text there.
    void execArgumentEscaping_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << QStringLiteral("Falcon 9") << QStringLiteral("\"Falcon 9\"");
        // Without the quotes an empty argument would vanish and shift those after it.
        QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
        QTest::newRow("quotes") << QStringLiteral("a \"b\" 'c'") << QStringLiteral("\"a \\\"b\\\" 'c'\"");
        // Doubling the last backslash matters most: left single, it would escape the closing
        // quote.
        QTest::newRow("backslash") << QStringLiteral("a\\b\\") << QStringLiteral("\"a\\\\b\\\\\"");
        // Each % is doubled on its own: the four in the input become eight.
        QTest::newRow("specifier") << QStringLiteral("100% %n%%") << QStringLiteral("\"100%% %%n%%%%\"");
        QTest::newRow("environment") << QStringLiteral("$HOME ${PATH} $$") << QStringLiteral("\"$$HOME $${PATH} $$$$\"");
        QTest::newRow("separators") << QStringLiteral("a ; b `id` | c && d") << QStringLiteral("\"a ; b `id` | c && d\"");
        QTest::newRow("lone semicolon") << QStringLiteral(";") << QStringLiteral("\";\"");
        // Real line breaks would end the ExecStart line, so they are written as the two characters
        // \n.
        QTest::newRow("line breaks") << QStringLiteral("a\nb\r\tc") << QStringLiteral("\"a\\nb\\r\\tc\"");
        QTest::newRow("control") << QStringLiteral("a\x01\x7f") << QStringLiteral("\"a\\x01\\x7f\"");
        // A process argument cannot hold a NUL, so it is dropped and the rest is kept.
        QTest::newRow("nul") << QString(QStringLiteral("a%1b")).arg(QChar(0)) << QStringLiteral("\"ab\"");
        QTest::newRow("cyrillic") << QStringLiteral("Союз-2.1б «Прогресс»") << QStringLiteral("\"Союз-2.1б «Прогресс»\"");
        QTest::newRow("leading dash") << QStringLiteral("--help") << QStringLiteral("\"--help\"");
    }

    void execArgumentEscaping()
    {
        QFETCH(QString, argument);
        QFETCH(QString, word);
        QCOMPARE(ReminderUnits::execArgument(argument), word);
    }

    void hostileTitlesGiveValidUnits_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("hostile") << _hostileTitle;
        // Escaping doubles the 20000 percent signs to 40000 bytes, and the 20000 Cyrillic letters
        // take two bytes each, so the word grows to about 80000 bytes and must stay whole.
        QTest::newRow("very long") << QString(20000, QLatin1Char('%')) + QString(20000, QChar(0x0416));
        QTest::newRow("only a quote") << QStringLiteral("\"");
        QTest::newRow("trailing backslash") << QStringLiteral("title\\");
    }

    void hostileTitlesGiveValidUnits()
    {
        QFETCH(QString, title);
        const QString analyzer = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (analyzer.isEmpty())
            QSKIP("systemd-analyze is not installed");
        awaitDone(m_facility->schedule({_reminder(3, title)}, ReminderDelivery::Exact));
        const QString service = _readFile(QDir(m_unitDir).filePath(QStringLiteral("lumavere-reminder-3.service")));
        // Three lines and a blank one for [Unit], four lines for [Service], which makes eight line
        // breaks. A raw one from the title would make nine.
        QCOMPARE(service.count(QLatin1Char('\n')), 8); // the title adds no line of its own
        // The complete escaped title is there, so long ones are not cut.
        QVERIFY(service.contains(ReminderUnits::execArgument(title)));

        _verifyUnits(analyzer, m_unitDir, {QStringLiteral("lumavere-reminder-3.timer"), QStringLiteral("lumavere-reminder-3.service")});
    }
};

// The facility's futures and child processes need an application object and its event loop, but no
// display.
QTEST_GUILESS_MAIN(TestSystemdReminderFacility)
#include "tst_systemd_reminder_facility.moc"
