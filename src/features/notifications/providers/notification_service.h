#pragma once

#include "core/state/provider.h"
#include "features/notifications/data/reminder_facility.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>

#include <exception>
#include <utility>
#include <memory>
#include <vector>

// A followed launch to be reminded of.
struct LaunchReminderRequest
{
    QString launchId;
    QDateTime net;
    QString title;
};

// Turns a followed launch into one reminder that the system shows a set number of minutes
// before lift-off, even when the application is closed. It keeps no state beyond whether the
// facility has been initialised and whether reminders work on this machine at all; where they
// do not, scheduling and cancelling do nothing.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool remindersAvailable READ remindersAvailable NOTIFY remindersAvailableChanged)
public:
    explicit NotificationService(std::shared_ptr<ReminderFacility> facility, QObject *parent = nullptr);

    // The reminder id of a launch: the same in every run and on every machine, never negative.
    static int idFor(const QString &launchId);
    static QString bodyFor(int leadMinutes);

    QFuture<void> init();
    QFuture<void> scheduleLaunch(const QString &launchId, int leadMinutes, const QDateTime &net, const QString &title);
    // The reminders of many launches in one request to the facility; those whose time has
    // passed are left out.
    QFuture<void> scheduleLaunches(const QList<LaunchReminderRequest> &launches, int leadMinutes);
    QFuture<void> cancelLaunch(const QString &launchId);
    QFuture<void> cancelAll();
    QFuture<bool> requestPermission();
    // Shows a notice about a launch at once; nothing where reminders do not work.
    QFuture<void> showNotice(const QString &launchId, const QString &title, const QString &body);
    // When the followed launches are checked while no window runs.
    QFuture<void> setRefreshSchedule(const RefreshSchedule &schedule);

    bool remindersAvailable() const { return m_available; }

signals:
    void remindersAvailableChanged();

private:
    QFuture<void> scheduleWithFallback(const QList<Reminder> &reminders);
    void askFacility();
    void finishInitWaiters(const std::exception_ptr &failure, bool cancelled = false);

    std::shared_ptr<ReminderFacility> m_facility;
    bool m_initialised = false;
    bool m_available = false;
    // One promise per caller of init() while the facility's first answer is outstanding: a
    // future keeps a single continuation, so one shared future would let a later caller's
    // .then() replace an earlier one's, and the earlier caller would end cancelled.
    std::vector<QPromise<void>> m_initWaiters;
};

// The facility every service of this process works with: user systemd timers, the check of
// followed launches running this program by its absolute path.
std::shared_ptr<ReminderFacility> sharedReminderFacility();

// Start-up injects the service it initialised; this body would make a second, uninitialised one.
inline const Provider<NotificationService> notificationServiceProvider{
    "notificationServiceProvider", [](ProviderScope &) { return new NotificationService(sharedReminderFacility()); }};
