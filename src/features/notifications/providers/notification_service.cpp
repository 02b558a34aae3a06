/*
 * Operations on reminders start with init() and then, on this object's thread, either hand the
 * request to the facility or return a finished future when m_available is false. The first init()
 * asks the facility, and callers arriving meanwhile queue in m_initWaiters. Scheduling builds
 * reminders with an id, text and UTC instant, then tries exact delivery before inexact. Cancelling
 * recomputes the id from the launch text, so no table of reminders is kept.
 */
#include "features/notifications/providers/notification_service.h"

#include "features/notifications/data/command_runner.h"
#include "features/notifications/data/systemd_reminder_facility.h"

#include "build_settings.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
const ReminderIdentity _identity{
    QStringLiteral("Lumavere"),
    QString::fromLatin1(BuildSettings::desktopEntryName),
    QString::fromLatin1(BuildSettings::notificationActivatorGuid),
};

QFuture<void> _done()
{
    return QtFuture::makeReadyFuture();
}
} // namespace

NotificationService::NotificationService(std::shared_ptr<ReminderFacility> facility, QObject *parent)
    : QObject(parent)
    , m_facility(std::move(facility))
{
}

int NotificationService::idFor(const QString &launchId)
{
    // 32-bit FNV-1a over the UTF-8 bytes: fixed by the text alone, unlike qHash, which is seeded
    // per process. A reminder scheduled in one run is cancelled by this id in a later one.
    quint32 hash = 2166136261u;
    for (const char byte : launchId.toUtf8()) {
        // The cast keeps a byte above 0x7f from being sign-extended where char is signed, which
        // would disturb the upper 24 bits and give another id.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the id non-negative: an empty text leaves 2166136261, which
    // becomes 18652613.
    return static_cast<int>(hash & 0x7fffffffu);
}

QString NotificationService::bodyFor(int leadMinutes)
{
    if (leadMinutes < 60)
        return QStringLiteral("Старт через %1 мин. Откройте трансляцию в Lumavere.").arg(leadMinutes);
    // Integer division gives whole hours: a lead of 59 still reads as minutes, 60 gives 1 and 1440
    // gives 24.
    return QStringLiteral("Старт через %1 ч. Откройте трансляцию в Lumavere.").arg(leadMinutes / 60);
}

QFuture<void> NotificationService::init()
{
    if (m_initialised)
        return _done();
    QPromise<void> &waiter = m_initWaiters.emplace_back();
    waiter.start();
    // Taken before askFacility(): an answer that is already there may run its continuation at once
    // and empty m_initWaiters, leaving this reference dangling.
    QFuture<void> future = waiter.future();
    if (m_initWaiters.size() == 1) // later callers wait for the same answer
        askFacility();
    return future;
}

void NotificationService::askFacility()
{
    // The system time-zone data is read on demand; reminder instants are plain UTC anyway.
    // A failure leaves the service uninitialised and the next operation tries again.
    m_facility->initialize(_identity)
        .then(this,
              [this](const QFuture<ReminderAvailability> &answer) {
                  ReminderAvailability availability;
                  try {
                      // Rethrows a failure of the facility; taking the whole future as argument is
                      // what lets this continuation run in that case.
                      availability = answer.result();
                  } catch (...) {
                      finishInitWaiters(std::current_exception());
                      return;
                  }
                  // Set even when reminders are unavailable, so that answer is final for this
                  // object; only a failure or cancellation leads to asking again.
                  m_initialised = true;
                  if (!availability.available)
                      qInfo().noquote() << QStringLiteral("Lumavere: напоминания недоступны: %1").arg(availability.reason);
                  if (m_available != availability.available) {
                      // Updated before the waiters finish, since their continuations read it to
                      // choose between the facility and _done().
                      m_available = availability.available;
                      emit remindersAvailableChanged();
                  }
                  finishInitWaiters(nullptr);
              })
        .onCanceled(this, [this] { finishInitWaiters(nullptr, true); });
}

void NotificationService::finishInitWaiters(const std::exception_ptr &failure, bool cancelled)
{
    // Taken first: a waiter's continuation may call init() again, which must start afresh.
    std::vector<QPromise<void>> waiters = std::exchange(m_initWaiters, {});
    // A failure or cancellation keeps the callers' plain continuations from running and passes on
    // to the futures they returned.
    for (QPromise<void> &waiter : waiters) {
        if (failure)
            waiter.setException(failure);
        else if (cancelled)
            waiter.future().cancel();
        waiter.finish();
    }
}

QFuture<void> NotificationService::scheduleLaunch(const QString &launchId, int leadMinutes, const QDateTime &net,
                                                  const QString &title)
{
    return scheduleLaunches({LaunchReminderRequest{launchId, net, title}}, leadMinutes);
}

QFuture<void> NotificationService::scheduleLaunches(const QList<LaunchReminderRequest> &launches, int leadMinutes)
{
    return init()
        .then(this,
              [this, launches, leadMinutes]() {
                  if (!m_available)
                      return _done();
                  const QDateTime now = QDateTime::currentDateTimeUtc();
                  QList<Reminder> reminders;
                  for (const LaunchReminderRequest &launch : launches) {
                      const QDateTime liftOff = launch.net.toUTC();
                      // With a lead of 60, lift-off at 12:00 UTC gives 11:00; if it is already
                      // 11:00 or later, the strict comparison below drops the launch. The LL
                      // suffix makes the multiplication 64-bit.
                      const QDateTime at = liftOff.addSecs(-60LL * leadMinutes);
                      if (at > now)
                          reminders << Reminder{idFor(launch.launchId), launch.title, bodyFor(leadMinutes),
                                                launch.launchId, at, liftOff};
                  }
                  return reminders.isEmpty() ? _done() : scheduleWithFallback(reminders);
              })
        .unwrap();
}

QFuture<void> NotificationService::scheduleWithFallback(const QList<Reminder> &reminders)
{
    // An empty optional means the exact request was accepted, a code that it was refused. Only
    // ReminderPlatformError becomes a code; other exceptions skip the fallback and reach the
    // caller.
    return m_facility->schedule(reminders, ReminderDelivery::Exact)
        .then([] { return std::optional<QString>(); })
        .onFailed([](const ReminderPlatformError &refusal) { return std::optional<QString>(refusal.code()); })
        .then(this,
              [this, reminders](const std::optional<QString> &refusal) {
                  if (!refusal)
                      return _done();
                  qDebug().noquote()
                      << QStringLiteral("Lumavere: exact alarm недоступен (%1), fallback на inexact").arg(*refusal);
                  // The whole list is sent again; a second refusal is not caught here and ends up
                  // in the returned future.
                  return m_facility->schedule(reminders, ReminderDelivery::Inexact);
              })
        .unwrap();
}

QFuture<void> NotificationService::cancelLaunch(const QString &launchId)
{
    return init()
        .then(this, [this, launchId]() { return m_available ? m_facility->cancel(idFor(launchId)) : _done(); })
        .unwrap();
}

QFuture<void> NotificationService::cancelAll()
{
    return init().then(this, [this]() { return m_available ? m_facility->cancelAll() : _done(); }).unwrap();
}

QFuture<bool> NotificationService::requestPermission()
{
    // The result is true even where reminders are unavailable; a failed or cancelled init() yields
    // no value.
    return init().then([] { return true; });
}

QFuture<void> NotificationService::showNotice(const QString &launchId, const QString &title, const QString &body)
{
    return init()
        .then(this, [this, notice = DesktopNotice{title, body, launchId}]() {
            return m_available ? m_facility->showNow(notice) : _done();
        })
        .unwrap();
}

QFuture<void> NotificationService::setRefreshSchedule(const RefreshSchedule &schedule)
{
    return init()
        .then(this, [this, schedule]() { return m_available ? m_facility->setRefreshSchedule(schedule) : _done(); })
        .unwrap();
}

// Built on first use and shared from then on, so its users' requests go through one queue. A
// QCoreApplication must exist by the first call, since applicationFilePath() needs it.
std::shared_ptr<ReminderFacility> sharedReminderFacility()
{
    // The program's own path: an installed package keeps it across upgrades.
    static const std::shared_ptr<ReminderFacility> facility = std::make_shared<SystemdReminderFacility>(
        SystemdReminderFacility::defaultUnitDirectory(), std::make_unique<ProcessCommandRunner>(),
        &SystemdReminderFacility::sessionBusHasNotificationService, &QDateTime::currentDateTimeUtc,
        SystemdReminderFacility::defaultProbeTimeout,
        QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--refresh-followed")});
    return facility;
}
