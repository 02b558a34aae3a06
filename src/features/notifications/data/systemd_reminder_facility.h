#pragma once

#include "features/notifications/data/command_runner.h"
#include "features/notifications/data/reminder_facility.h"

#include <QThreadPool>

#include <chrono>
#include <functional>
#include <memory>

// Reminders as user systemd timers: one timer/service unit pair per reminder in the user's
// unit folder, enabled so that it survives logout and reboot, the service asking the desktop's
// notification service to show the reminder while its launch is still ahead. Pairs whose launch
// has flown are removed when the facility starts and after each scheduling run. Requests run
// one at a time, in order, on a worker thread of their own, so the caller never waits for
// systemctl.
class SystemdReminderFacility : public ReminderFacility
{
public:
    // How long start-up may wait for the user's service manager to answer.
    static constexpr std::chrono::milliseconds defaultProbeTimeout{5000};

    // `hasNotificationService` tells, within the time given, whether the session bus has someone
    // to show notifications; `now` is the current instant in UTC; `refreshCommand` is the argument
    // vector (an absolute path first) that checks the followed launches.
    SystemdReminderFacility(QString unitDirectory, std::unique_ptr<CommandRunner> runner,
                            std::function<bool(std::chrono::milliseconds)> hasNotificationService,
                            std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc,
                            std::chrono::milliseconds probeTimeout = defaultProbeTimeout,
                            QStringList refreshCommand = {});
    ~SystemdReminderFacility() override;

    // ~/.config/systemd/user (or below $XDG_CONFIG_HOME).
    static QString defaultUnitDirectory();
    static bool sessionBusHasNotificationService(std::chrono::milliseconds timeout);

    QFuture<ReminderAvailability> initialize(const ReminderIdentity &identity) override;
    QFuture<void> schedule(const QList<Reminder> &reminders, ReminderDelivery delivery) override;
    QFuture<void> cancel(int id) override;
    QFuture<void> cancelAll() override;
    QFuture<void> showNow(const DesktopNotice &notice) override;
    // Writes the timer pair only when its text changes, and removes it when inactive.
    QFuture<void> setRefreshSchedule(const RefreshSchedule &schedule) override;

private:
    template<typename T, typename Job> QFuture<T> enqueue(Job job);

    ReminderAvailability probe();
    void writeUnits(const Reminder &reminder, ReminderDelivery delivery) const;
    QList<int> reminderIds() const;
    // Disables and removes the pairs whose launch has flown; true when it removed any.
    bool removeFlownUnits() const;
    void systemctl(const QStringList &arguments) const;
    // Stops and removes the pairs; the service manager sees it at its next reload.
    void disableAndRemove(const QList<int> &ids) const;

    const QString m_unitDirectory;
    const std::unique_ptr<CommandRunner> m_runner;
    const std::function<bool(std::chrono::milliseconds)> m_hasNotificationService;
    const std::function<QDateTime()> m_now;
    const std::chrono::milliseconds m_probeTimeout;
    const QStringList m_refreshCommand;
    // Touched only by jobs on m_queue.
    ReminderIdentity m_identity;
    QString m_systemctlPath;
    QString m_busctlPath;
    QString m_shellPath;
    bool m_available = false;
    QThreadPool m_queue;
};
