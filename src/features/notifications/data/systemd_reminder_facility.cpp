#include "features/notifications/data/systemd_reminder_facility.h"

#include "features/notifications/data/desktop_notify_command.h"
#include "features/notifications/data/refresh_units.h"
#include "features/notifications/data/reminder_units.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>

namespace {
const QString _notificationsService = QStringLiteral("org.freedesktop.Notifications");
// systemctl answers in well under a second; a hung user manager must not hold reminders forever.
constexpr std::chrono::milliseconds _commandTimeout{30000};

QString _readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void _writeFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
}
} // namespace

SystemdReminderFacility::SystemdReminderFacility(QString unitDirectory, std::unique_ptr<CommandRunner> runner,
                                                 std::function<bool(std::chrono::milliseconds)> hasNotificationService,
                                                 std::function<QDateTime()> now, std::chrono::milliseconds probeTimeout,
                                                 QStringList refreshCommand)
    : m_unitDirectory(std::move(unitDirectory))
    , m_runner(std::move(runner))
    , m_hasNotificationService(std::move(hasNotificationService))
    , m_now(std::move(now))
    , m_probeTimeout(probeTimeout)
    , m_refreshCommand(std::move(refreshCommand))
{
    m_queue.setMaxThreadCount(1);
}

SystemdReminderFacility::~SystemdReminderFacility()
{
    m_queue.waitForDone();
}

QString SystemdReminderFacility::defaultUnitDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
}

bool SystemdReminderFacility::sessionBusHasNotificationService(std::chrono::milliseconds timeout)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDeadlineTimer deadline(timeout);
    const auto ask = [&](const QString &method, const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("/org/freedesktop/DBus"),
                                                           QStringLiteral("org.freedesktop.DBus"), method);
        call.setArguments(arguments);
        const QDBusMessage reply = bus.call(call, QDBus::Block, int(std::max<qint64>(deadline.remainingTime(), 1)));
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
    };
    return ask(QStringLiteral("NameHasOwner"), {_notificationsService}).toBool()
        || ask(QStringLiteral("ListActivatableNames"), {}).toStringList().contains(_notificationsService);
}

template<typename T, typename Job> QFuture<T> SystemdReminderFacility::enqueue(Job job)
{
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
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

QFuture<ReminderAvailability> SystemdReminderFacility::initialize(const ReminderIdentity &identity)
{
    QFuture<ReminderAvailability> availability = enqueue<ReminderAvailability>([this, identity] {
        m_identity = identity;
        return probe();
    });
    // Housekeeping runs after the answer, so start-up does not wait for it; later requests
    // queue behind it. Only pairs whose launch has flown go: pending reminders stay as they are.
    enqueue<void>([this] {
        if (m_available && removeFlownUnits())
            systemctl({QStringLiteral("daemon-reload")});
    });
    return availability;
}

ReminderAvailability SystemdReminderFacility::probe()
{
    m_available = false;
    const QDeadlineTimer deadline(m_probeTimeout);
    const auto remaining = [&deadline] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
    };
    m_systemctlPath = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (m_systemctlPath.isEmpty())
        return {false, QStringLiteral("systemctl не найден")};
    const CommandResult manager =
        m_runner->run(m_systemctlPath, {QStringLiteral("--user"), QStringLiteral("show-environment")}, remaining());
    if (manager.timedOut)
        return {false, QStringLiteral("пользовательский экземпляр systemd не отвечает")};
    if (!manager.succeeded())
        return {false, QStringLiteral("нет пользовательского экземпляра systemd (%1)").arg(manager.errorOutput)};
    m_busctlPath = QStandardPaths::findExecutable(QStringLiteral("busctl"));
    if (m_busctlPath.isEmpty())
        return {false, QStringLiteral("busctl не найден")};
    m_shellPath = QStandardPaths::findExecutable(QStringLiteral("sh"));
    if (m_shellPath.isEmpty())
        return {false, QStringLiteral("sh не найден")};
    if (!m_hasNotificationService(remaining()))
        return {false, QStringLiteral("на сеансовой шине D-Bus нет службы уведомлений")};
    if (!QDir().mkpath(m_unitDirectory))
        return {false, QStringLiteral("нельзя создать папку %1").arg(m_unitDirectory)};
    m_available = true;
    return {true, QString()};
}

QFuture<void> SystemdReminderFacility::schedule(const QList<Reminder> &reminders, ReminderDelivery delivery)
{
    return enqueue<void>([this, reminders, delivery] {
        QStringList timers;
        for (const Reminder &reminder : reminders) {
            writeUnits(reminder, delivery);
            const QString timer = ReminderUnits::timerFileName(reminder.id);
            if (!timers.contains(timer))
                timers << timer;
        }
        if (timers.isEmpty())
            return;
        removeFlownUnits();
        // One reload, and one call for all the run's timers, however many reminders it holds.
        systemctl({QStringLiteral("daemon-reload")});
        systemctl(QStringList{QStringLiteral("enable")} + timers);
        // A timer already running for an id picks up its new instant only when restarted.
        systemctl(QStringList{QStringLiteral("restart")} + timers);
    });
}

QFuture<void> SystemdReminderFacility::cancel(int id)
{
    return enqueue<void>([this, id] {
        const QDir dir(m_unitDirectory);
        if (!dir.exists(ReminderUnits::timerFileName(id)) && !dir.exists(ReminderUnits::serviceFileName(id)))
            return;
        disableAndRemove({id});
        systemctl({QStringLiteral("daemon-reload")});
    });
}

QFuture<void> SystemdReminderFacility::cancelAll()
{
    return enqueue<void>([this] {
        const QList<int> ids = reminderIds();
        if (ids.isEmpty())
            return;
        disableAndRemove(ids);
        systemctl({QStringLiteral("daemon-reload")});
    });
}

QFuture<void> SystemdReminderFacility::showNow(const DesktopNotice &notice)
{
    return enqueue<void>([this, notice] {
        if (!m_available)
            return;
        const QStringList command = desktopNotifyCommand(m_busctlPath, m_identity, notice);
        const CommandResult result = m_runner->run(command.first(), command.mid(1), _commandTimeout);
        if (!result.succeeded())
            throw ReminderPlatformError(QStringLiteral("busctl: %1").arg(result.errorOutput));
    });
}

QFuture<void> SystemdReminderFacility::setRefreshSchedule(const RefreshSchedule &schedule)
{
    return enqueue<void>([this, schedule] {
        if (!m_available || m_refreshCommand.isEmpty())
            return;
        const QDir dir(m_unitDirectory);
        const QString timerPath = dir.filePath(RefreshUnits::timerFileName());
        const QString servicePath = dir.filePath(RefreshUnits::serviceFileName());
        if (!schedule.active) {
            if (!QFile::exists(timerPath) && !QFile::exists(servicePath))
                return;
            if (QFile::exists(timerPath))
                systemctl({QStringLiteral("disable"), QStringLiteral("--now"), RefreshUnits::timerFileName()});
            QFile::remove(timerPath);
            QFile::remove(servicePath);
            systemctl({QStringLiteral("daemon-reload")});
            return;
        }
        const QString timer = RefreshUnits::timerUnit(schedule);
        const QString service = RefreshUnits::serviceUnit(m_refreshCommand);
        if (_readFile(timerPath) == timer && _readFile(servicePath) == service)
            return;
        _writeFile(servicePath, service);
        _writeFile(timerPath, timer);
        systemctl({QStringLiteral("daemon-reload")});
        systemctl({QStringLiteral("enable"), RefreshUnits::timerFileName()});
        systemctl({QStringLiteral("restart"), RefreshUnits::timerFileName()});
    });
}

void SystemdReminderFacility::writeUnits(const Reminder &reminder, ReminderDelivery delivery) const
{
    const QDir dir(m_unitDirectory);
    const QStringList command = desktopNotifyCommand(m_busctlPath, m_identity, reminder.notice());
    _writeFile(dir.filePath(ReminderUnits::serviceFileName(reminder.id)),
               ReminderUnits::serviceUnit(reminder, command, m_shellPath));
    _writeFile(dir.filePath(ReminderUnits::timerFileName(reminder.id)), ReminderUnits::timerUnit(reminder, delivery));
}

QList<int> SystemdReminderFacility::reminderIds() const
{
    QList<int> ids;
    const QStringList files = QDir(m_unitDirectory).entryList(QDir::Files | QDir::System);
    for (const QString &file : files) {
        const std::optional<int> id = ReminderUnits::reminderIdOf(file);
        if (id && !ids.contains(*id))
            ids << *id;
    }
    return ids;
}

bool SystemdReminderFacility::removeFlownUnits() const
{
    const QDir dir(m_unitDirectory);
    const QDateTime now = m_now();
    QList<int> flown;
    for (int id : reminderIds()) {
        QFile service(dir.filePath(ReminderUnits::serviceFileName(id)));
        if (!service.open(QIODevice::ReadOnly))
            continue;
        const std::optional<QDateTime> liftOff = ReminderUnits::liftOffOf(QString::fromUtf8(service.readAll()));
        if (liftOff && *liftOff <= now)
            flown << id;
    }
    if (flown.isEmpty())
        return false;
    try {
        disableAndRemove(flown);
    } catch (const ReminderPlatformError &) {
        return false; // the files stay, and the next run tries again
    }
    return true;
}

void SystemdReminderFacility::disableAndRemove(const QList<int> &ids) const
{
    const QDir dir(m_unitDirectory);
    QStringList timers;
    for (int id : ids) {
        if (dir.exists(ReminderUnits::timerFileName(id)))
            timers << ReminderUnits::timerFileName(id);
    }
    if (!timers.isEmpty())
        systemctl(QStringList{QStringLiteral("disable"), QStringLiteral("--now")} + timers);
    for (int id : ids) {
        QFile::remove(dir.filePath(ReminderUnits::timerFileName(id)));
        QFile::remove(dir.filePath(ReminderUnits::serviceFileName(id)));
    }
}

void SystemdReminderFacility::systemctl(const QStringList &arguments) const
{
    const CommandResult result = m_runner->run(m_systemctlPath, QStringList{QStringLiteral("--user")} + arguments,
                                               _commandTimeout);
    if (!result.succeeded()) {
        throw ReminderPlatformError(QStringLiteral("systemctl %1: %2 %3")
                                        .arg(arguments.first())
                                        .arg(result.started ? QString::number(result.exitCode) : QStringLiteral("not started"))
                                        .arg(result.errorOutput)
                                        .trimmed());
    }
}
