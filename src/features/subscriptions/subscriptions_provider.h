#pragma once

#include "core/network/network_providers.h"
#include "core/state/provider_scope.h"
#include "core/state/watch_tracker.h"
#include "features/launches/data/launch_models.h"
#include "features/notifications/notification_service.h"
#include "features/settings/settings_provider.h"
#include "features/subscriptions/subscriptions_state.h"

#include <QFuture>
#include <QVariantList>

// The subscriptions store: what the user follows, stored as one JSON document under
// "subscriptions.v1". Every method replaces the value first (watchers see it at once), then
// writes the document, then schedules or cancels reminders. A change of the lead time or of
// the reminders switch reschedules every followed launch.
//
// QML binds to the list properties (`launchIds.includes(id)` follows changes); the has…()
// functions are for one-off reads.
class SubscriptionsNotifier : public WatchTracker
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

    SubscriptionsNotifier(PrefsStore *prefs, SettingsNotifier *settings, NotificationService *notifications,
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

    // Settles when every reschedule started so far has finished.
    QFuture<void> reschedulesSettled() const { return m_rescheduleTail; }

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
    QFuture<void> schedule(const SubscribedLaunch &snapshot);
    void onSettingsReplaced(const SettingsState &previous, const SettingsState &next);
    void rescheduleAll(const SettingsState &settings);
    QFuture<void> runReschedule(const SettingsState &settings, quint64 generation);

    PrefsStore *const m_prefs;
    SettingsNotifier *const m_settings;
    NotificationService *const m_notifications;
    SubscriptionsState m_value;
    // Reschedules run one after another; a run that a newer one has overtaken stops early.
    QFuture<void> m_rescheduleTail;
    quint64 m_rescheduleGeneration = 0;
};

inline const Provider<SubscriptionsNotifier> subscriptionsProvider{"subscriptionsProvider", [](ProviderScope &scope) {
    return new SubscriptionsNotifier(scope.read(prefsProvider), scope.read(settingsProvider),
                                     scope.read(notificationServiceProvider));
}};
