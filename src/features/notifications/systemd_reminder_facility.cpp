/*
 * Each request becomes a job on m_queue and answers through a future, which carries the job's
 * exception if it throws. initialize() has to run first: it stores the identity and finds the
 * program paths that later jobs use. Scheduling writes a service and a timer file and then has
 * systemctl load them; cancelling stops the timers before deleting the files. The unit folder is
 * the record of what is scheduled, so reminders from earlier runs can be cancelled too.
 */
#include "features/notifications/systemd_reminder_facility.h"

#include "features/notifications/desktop_notify_command.h"
#include "features/notifications/reminder_units.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace {
const QString _notificationsService = QStringLiteral("org.freedesktop.Notifications");

void _writeFile(const QString &path, const QString &text)
{
    // QSaveFile replaces the target only on commit(), so a failed write leaves the earlier unit
    // intact. The error thrown is not a ReminderPlatformError, so NotificationService does not
    // retry with inexact delivery.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
}
} // namespace

SystemdReminderFacility::SystemdReminderFacility(QString unitDirectory, std::unique_ptr<CommandRunner> runner,
                                                 std::function<bool()> hasNotificationService)
    : m_unitDirectory(std::move(unitDirectory))
    , m_runner(std::move(runner))
    , m_hasNotificationService(std::move(hasNotificationService))
{
    // With a single thread, the members that jobs share need no lock.
    m_queue.setMaxThreadCount(1);
}

SystemdReminderFacility::~SystemdReminderFacility()
{
    // Queued jobs hold a bare this, so they must end while the other members still exist.
    m_queue.waitForDone();
}

QString SystemdReminderFacility::defaultUnitDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
}

bool SystemdReminderFacility::sessionBusHasNotificationService()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusConnectionInterface *names = bus.interface();
    // A service that is not running still counts when the bus can start it on demand.
    return names->isServiceRegistered(_notificationsService).value()
        || names->activatableServiceNames().value().contains(_notificationsService);
}

template<typename T, typename Job> QFuture<T> SystemdReminderFacility::enqueue(Job job)
{
    // QPromise can be moved but not copied; the shared pointer lets the job be copied and still
    // keep it alive.
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    m_queue.start([promise, job]() {
        try {
            if constexpr (std::is_void_v<T>)
                job();
            else
                promise->addResult(job());
        } catch (...) {
            // An exception must not leave a pool thread; the caller meets it through the future.
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

QFuture<ReminderAvailability> SystemdReminderFacility::initialize(const ReminderIdentity &identity)
{
    return enqueue<ReminderAvailability>([this, identity] {
        m_identity = identity;
        return probe();
    });
}

ReminderAvailability SystemdReminderFacility::probe()
{
    m_systemctlPath = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (m_systemctlPath.isEmpty())
        return {false, QStringLiteral("systemctl не найден")};
    // Finding the program does not prove that a user manager is running; this call has to reach
    // one to succeed.
    const CommandResult manager = m_runner->run(m_systemctlPath, {QStringLiteral("--user"), QStringLiteral("show-environment")});
    if (!manager.succeeded())
        return {false, QStringLiteral("нет пользовательского экземпляра systemd (%1)").arg(manager.errorOutput)};
    m_busctlPath = QStandardPaths::findExecutable(QStringLiteral("busctl"));
    if (m_busctlPath.isEmpty())
        return {false, QStringLiteral("busctl не найден")};
    if (!m_hasNotificationService())
        return {false, QStringLiteral("на сеансовой шине D-Bus нет службы уведомлений")};
    // Last, so that no folder is created where an earlier check fails; mkpath() also succeeds when
    // the folder exists.
    if (!QDir().mkpath(m_unitDirectory))
        return {false, QStringLiteral("нельзя создать папку %1").arg(m_unitDirectory)};
    return {true, QString()};
}

QFuture<void> SystemdReminderFacility::schedule(const Reminder &reminder, ReminderDelivery delivery)
{
    return enqueue<void>([this, reminder, delivery] {
        writeUnits(reminder, delivery);
        const QString timer = ReminderUnits::timerFileName(reminder.id);
        // The manager must reload before it sees new or changed unit files. A failing step throws,
        // so the later ones are skipped.
        systemctl({QStringLiteral("daemon-reload")});
        systemctl({QStringLiteral("enable"), timer});
        // A timer already running for this id picks up its new instant only when restarted.
        systemctl({QStringLiteral("restart"), timer});
    });
}

QFuture<void> SystemdReminderFacility::cancel(int id)
{
    return enqueue<void>([this, id] {
        const QDir dir(m_unitDirectory);
        // Either file is enough: writeUnits() can fail after the service file and leave it without
        // a timer.
        if (!dir.exists(ReminderUnits::timerFileName(id)) && !dir.exists(ReminderUnits::serviceFileName(id)))
            return;
        removeUnits({id});
    });
}

QFuture<void> SystemdReminderFacility::cancelAll()
{
    return enqueue<void>([this] {
        QList<int> ids;
        const QStringList files = QDir(m_unitDirectory).entryList(QDir::Files | QDir::System);
        for (const QString &file : files) {
            const std::optional<int> id = ReminderUnits::reminderIdOf(file);
            // A pair gives the same id twice, once per file; files without a reminder id are left
            // alone.
            if (id && !ids.contains(*id))
                ids << *id;
        }
        if (!ids.isEmpty())
            removeUnits(ids);
    });
}

void SystemdReminderFacility::writeUnits(const Reminder &reminder, ReminderDelivery delivery) const
{
    const QDir dir(m_unitDirectory);
    const QStringList command = desktopNotifyCommand(m_busctlPath, m_identity, reminder);
    // Service first, so a new timer file does not appear without the service it starts.
    _writeFile(dir.filePath(ReminderUnits::serviceFileName(reminder.id)), ReminderUnits::serviceUnit(reminder, command));
    _writeFile(dir.filePath(ReminderUnits::timerFileName(reminder.id)), ReminderUnits::timerUnit(reminder, delivery));
}

void SystemdReminderFacility::removeUnits(const QList<int> &ids) const
{
    const QDir dir(m_unitDirectory);
    QStringList timers;
    for (int id : ids) {
        if (dir.exists(ReminderUnits::timerFileName(id)))
            timers << ReminderUnits::timerFileName(id);
    }
    // Done before deletion, because disabling needs the unit file; a failure throws and keeps the
    // files, so cancelling can be repeated. For ids 5 and 9 with a timer only for 5, just that
    // timer is named here, while the loop below tries all four files.
    if (!timers.isEmpty())
        systemctl(QStringList{QStringLiteral("disable"), QStringLiteral("--now")} + timers);
    for (int id : ids) {
        QFile::remove(dir.filePath(ReminderUnits::timerFileName(id)));
        QFile::remove(dir.filePath(ReminderUnits::serviceFileName(id)));
    }
    systemctl({QStringLiteral("daemon-reload")});
}

void SystemdReminderFacility::systemctl(const QStringList &arguments) const
{
    const CommandResult result = m_runner->run(m_systemctlPath, QStringList{QStringLiteral("--user")} + arguments);
    if (!result.succeeded()) {
        // The error output is inserted last, so a percent sign in it is not taken for a
        // placeholder. This exception type is what makes scheduleWithFallback() try inexact
        // delivery.
        throw ReminderPlatformError(QStringLiteral("systemctl %1: %2 %3")
                                        .arg(arguments.first())
                                        .arg(result.started ? QString::number(result.exitCode) : QStringLiteral("not started"))
                                        .arg(result.errorOutput)
                                        .trimmed());
    }
}
