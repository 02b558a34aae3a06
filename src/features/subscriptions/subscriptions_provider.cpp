#include "features/subscriptions/subscriptions_provider.h"

#include "core/utils/variants.h"

namespace {
QFuture<void> _done()
{
    return QtFuture::makeReadyFuture();
}

// `ids` with `id` added at the end, or without it when it was there.
QList<qint64> _toggled(QList<qint64> ids, qint64 id, bool *added)
{
    *added = !ids.removeOne(id);
    if (*added)
        ids << id;
    return ids;
}

QVariantList _numbers(const QList<qint64> &ids)
{
    QVariantList list;
    for (qint64 id : ids)
        list << id;
    return list;
}
} // namespace

SubscriptionsNotifier::SubscriptionsNotifier(PrefsStore *prefs, SettingsNotifier *settings,
                                             NotificationService *notifications, QObject *parent)
    : WatchTracker(parent)
    , m_prefs(prefs)
    , m_settings(settings)
    , m_notifications(notifications)
    , m_value(SubscriptionsState::decode(prefs->getString(storageKey).value_or(QString())))
    , m_rescheduleTail(_done())
{
    connect(settings, &SettingsNotifier::valueReplaced, this, &SubscriptionsNotifier::onSettingsReplaced);
}

void SubscriptionsNotifier::replace(const SubscriptionsState &next)
{
    const SubscriptionsState previous = std::exchange(m_value, next);
    if (previous.launches != next.launches)
        emit launchesChanged();
    if (previous.agencyIds != next.agencyIds)
        emit agenciesChanged();
    if (previous.padIds != next.padIds)
        emit padsChanged();
    if (previous.total() != next.total())
        emit totalChanged();
    emit changed();
}

QFuture<void> SubscriptionsNotifier::persist()
{
    return m_prefs->setString(storageKey, m_value.encode());
}

QFuture<bool> SubscriptionsNotifier::toggleLaunch(const Launch &launch)
{
    const QString id = launch.id();
    const bool subscribe = !m_value.hasLaunch(id);
    QList<SubscribedLaunch> launches = m_value.launches;
    std::optional<SubscribedLaunch> snapshot;
    if (subscribe) {
        snapshot = SubscribedLaunch::fromLaunch(launch);
        launches << *snapshot;
    } else {
        launches.removeIf([&](const SubscribedLaunch &l) { return l.id == id; });
    }
    replace(m_value.copyWith({.launches = launches}));
    return persist()
        .then(this, [this, id, snapshot]() { return snapshot ? schedule(*snapshot) : m_notifications->cancelLaunch(id); })
        .unwrap()
        .then(this, [this, id, subscribe]() {
            emit launchToggled(id, subscribe);
            return subscribe;
        });
}

QFuture<void> SubscriptionsNotifier::schedule(const SubscribedLaunch &snapshot)
{
    const SettingsState settings = m_settings->value();
    if (!settings.notificationsEnabled)
        return _done();
    return m_notifications->requestPermission()
        .then(this, [this, snapshot, lead = settings.leadMinutes](bool) {
            return m_notifications->scheduleLaunch(snapshot.id, lead, snapshot.net, snapshot.title);
        })
        .unwrap();
}

QFuture<void> SubscriptionsNotifier::removeLaunch(const QString &id)
{
    QList<SubscribedLaunch> launches = m_value.launches;
    launches.removeIf([&](const SubscribedLaunch &l) { return l.id == id; });
    replace(m_value.copyWith({.launches = launches}));
    return persist().then(this, [this, id]() { return m_notifications->cancelLaunch(id); }).unwrap();
}

QFuture<bool> SubscriptionsNotifier::toggleAgency(qint64 id)
{
    bool added = false;
    replace(m_value.copyWith({.agencyIds = _toggled(m_value.agencyIds, id, &added)}));
    return persist().then([added] { return added; });
}

QFuture<bool> SubscriptionsNotifier::togglePad(qint64 id)
{
    bool added = false;
    replace(m_value.copyWith({.padIds = _toggled(m_value.padIds, id, &added)}));
    return persist().then([added] { return added; });
}

void SubscriptionsNotifier::onSettingsReplaced(const SettingsState &previous, const SettingsState &next)
{
    if (previous.leadMinutes != next.leadMinutes || previous.notificationsEnabled != next.notificationsEnabled)
        rescheduleAll(next);
}

void SubscriptionsNotifier::rescheduleAll(const SettingsState &settings)
{
    // Detached: failures reach nobody, and the next run starts whether this one failed or not.
    const quint64 generation = ++m_rescheduleGeneration;
    m_rescheduleTail = m_rescheduleTail.onFailed([] {})
                           .then(this, [this, settings, generation]() { return runReschedule(settings, generation); })
                           .unwrap();
}

QFuture<void> SubscriptionsNotifier::runReschedule(const SettingsState &settings, quint64 generation)
{
    if (generation != m_rescheduleGeneration)
        return _done();
    QFuture<void> cancelled = m_notifications->cancelAll();
    if (!settings.notificationsEnabled)
        return cancelled;
    return cancelled.then(this, [this]() { return m_notifications->requestPermission(); })
        .unwrap()
        .then(this, [this, lead = settings.leadMinutes, generation](bool) {
            if (generation != m_rescheduleGeneration)
                return _done();
            // One request for every launch followed now. A launch unfollowed or followed again
            // after it was made has its own request queued behind it, so the latest change wins.
            QList<LaunchReminderRequest> launches;
            for (const SubscribedLaunch &launch : m_value.launches)
                launches << LaunchReminderRequest{launch.id, launch.net, launch.title};
            return m_notifications->scheduleLaunches(launches, lead);
        })
        .unwrap();
}

QStringList SubscriptionsNotifier::launchIds() const
{
    QStringList ids;
    for (const SubscribedLaunch &launch : m_value.launches)
        ids << launch.id;
    return ids;
}

QVariantList SubscriptionsNotifier::agencyIdsForQml() const
{
    return _numbers(m_value.agencyIds);
}

QVariantList SubscriptionsNotifier::padIdsForQml() const
{
    return _numbers(m_value.padIds);
}

QVariantList SubscriptionsNotifier::sortedLaunchesForQml() const
{
    return variantListOf(m_value.sortedLaunches());
}
