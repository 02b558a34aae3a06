#pragma once

#include "core/network/network_providers.h"
#include "core/state/provider_scope.h"
#include "core/state/watch_tracker.h"
#include "features/launches/data/launch.h"
#include "features/notifications/providers/notification_service.h"
#include "features/settings/providers/settings_store.h"
#include "features/subscriptions/data/followed_statuses.h"
#include "features/subscriptions/data/launch_change_notices.h"
#include "features/subscriptions/data/subscriptions_state.h"

#include <QFuture>
#include <QPromise>
#include <QVariantList>

// The subscriptions store: what the user follows, stored as one JSON document under
// "subscriptions.v1". Every method replaces the value first (watchers see it at once), then
// writes the document, then schedules or cancels reminders. A change of the lead time or of
// the reminders switch reschedules every followed launch. A newer record of a followed launch
// refreshes its snapshot and moves its reminder, and the user hears of a new time or a hold.
//
// QML binds to the list properties (`launchIds.includes(id)` follows changes); the has…()
// functions are for one-off reads.
class SubscriptionsStore : public WatchTracker
{
    Q_OBJECT
    Q_PROPERTY(QStringList launchIds READ launchIds NOTIFY launchesChanged)
    Q_PROPERTY(QVariantList agencyIds READ agencyIdsForQml NOTIFY agenciesChanged)
    Q_PROPERTY(QVariantList padIds READ padIdsForQml NOTIFY padsChanged)
    Q_PROPERTY(QVariantList sortedLaunches READ sortedLaunchesForQml NOTIFY launchesChanged)
    Q_PROPERTY(int launchCount READ launchCount NOTIFY launchesChanged)
    Q_PROPERTY(int agencyCount READ agencyCount NOTIFY agenciesChanged)
    Q_PROPERTY(int padCount READ padCount NOTIFY padsChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
public:
    static inline const QString storageKey = QStringLiteral("subscriptions.v1");

    SubscriptionsStore(PrefsStore *prefs, SettingsStore *settings, NotificationService *notifications,
                          QObject *parent = nullptr);

    const SubscriptionsState &value() const { return m_value; }

    // Completes with true when the launch is now followed, false when it no longer is.
    Q_INVOKABLE QFuture<bool> toggleLaunch(const Launch &launch);
    Q_INVOKABLE QFuture<void> removeLaunch(const QString &id);
    // Complete with true when the id was added, false when it was removed.
    Q_INVOKABLE QFuture<bool> toggleAgency(qint64 id);
    Q_INVOKABLE QFuture<bool> togglePad(qint64 id);

    Q_INVOKABLE bool hasLaunch(const QString &id) const { return m_value.hasLaunch(id); }
    Q_INVOKABLE bool hasAgency(qint64 id) const { return m_value.hasAgency(id); }
    Q_INVOKABLE bool hasPad(qint64 id) const { return m_value.hasPad(id); }

    QStringList launchIds() const;
    QVariantList agencyIdsForQml() const;
    QVariantList padIdsForQml() const;
    QVariantList sortedLaunchesForQml() const;
    int launchCount() const { return int(m_value.launches.size()); }
    int agencyCount() const { return int(m_value.agencyIds.size()); }
    int padCount() const { return int(m_value.padIds.size()); }
    int total() const { return m_value.total(); }

    // Takes the newer values of the followed launches among `records` (a list, a detail or a
    // search answer of the launch service): the snapshot changes at once; then the document is
    // written, moved reminders are cancelled and scheduled again, notices are shown and the
    // schedule of checks is brought up to date (refreshesSettled() tells when). Records of
    // launches not followed change nothing.
    void refreshLaunches(const QList<Launch> &records);
    // Brings the timer that checks the followed launches while no window runs in line with them.
    QFuture<void> planRefresh();

    // Settles when every reschedule started so far has finished.
    QFuture<void> reschedulesSettled() const { return m_rescheduleTail; }
    // Settles when every refresh started so far, and any started meanwhile, has carried out
    // its effects.
    QFuture<void> refreshesSettled();

signals:
    // The followed launches (their ids, snapshots or count) changed.
    void launchesChanged();
    void agenciesChanged();
    void padsChanged();
    void totalChanged();
    // A toggleLaunch finished: saved, and the reminder scheduled or cancelled.
    void launchToggled(const QString &launchId, bool subscribed);

private:
    void replace(const SubscriptionsState &next);
    QFuture<void> persist();
    // Keeps `statuses` as the last seen ones and writes them when they changed.
    QFuture<void> rememberStatuses(const FollowedStatuses::Map &statuses);
    QFuture<void> moveReminders(const QList<LaunchReminderRequest> &moved);
    QFuture<void> showNotices(const QList<LaunchChangeNotice> &notices);
    void settleWhenRefreshed(const std::shared_ptr<QPromise<void>> &settled);
    QFuture<void> schedule(const SubscribedLaunch &snapshot);
    void onSettingsReplaced(const SettingsState &previous, const SettingsState &next);
    void rescheduleAll(const SettingsState &settings);
    QFuture<void> runReschedule(const SettingsState &settings, quint64 generation);

    PrefsStore *const m_prefs;
    SettingsStore *const m_settings;
    NotificationService *const m_notifications;
    SubscriptionsState m_value;
    FollowedStatuses::Map m_statuses;
    // Refreshes carry out their effects one after another, in the order the records came.
    QFuture<void> m_refreshTail;
    quint64 m_refreshGeneration = 0;
    // Reschedules run one after another; a run that a newer one has overtaken stops early.
    QFuture<void> m_rescheduleTail;
    quint64 m_rescheduleGeneration = 0;
};

inline const Provider<SubscriptionsStore> subscriptionsProvider{"subscriptionsProvider", [](ProviderScope &scope) {
    return new SubscriptionsStore(scope.read(prefsProvider), scope.read(settingsProvider),
                                     scope.read(notificationServiceProvider));
}};
