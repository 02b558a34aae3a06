#include "features/subscriptions/providers/subscriptions_store.h"

#include "core/utils/variants.h"
#include "features/subscriptions/data/refresh_cadence.h"

#include <QFutureWatcher>

#include <algorithm>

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

SubscriptionsStore::SubscriptionsStore(PrefsStore *prefs, SettingsStore *settings,
                                             NotificationService *notifications, QObject *parent)
    : WatchTracker(parent)
    , m_prefs(prefs)
    , m_settings(settings)
    , m_notifications(notifications)
    , m_value(SubscriptionsState::decode(prefs->getString(storageKey).value_or(QString())))
    , m_statuses(FollowedStatuses::decode(prefs->getString(FollowedStatuses::storageKey).value_or(QString())))
    , m_refreshTail(_done())
    , m_rescheduleTail(_done())
{
    connect(settings, &SettingsStore::valueReplaced, this, &SubscriptionsStore::onSettingsReplaced);
}

void SubscriptionsStore::replace(const SubscriptionsState &next)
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

QFuture<void> SubscriptionsStore::persist()
{
    return m_prefs->setString(storageKey, m_value.encode());
}

QFuture<bool> SubscriptionsStore::toggleLaunch(const Launch &launch)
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
    FollowedStatuses::Map statuses = m_statuses;
    if (subscribe)
        statuses.insert(id, launch.status().kind());
    else
        statuses.remove(id);
    const QFuture<void> statusesWritten = rememberStatuses(statuses);
    return persist()
        .then(this, [statusesWritten]() { return statusesWritten; })
        .unwrap()
        .then(this, [this, id, snapshot]() {
            planRefresh();
            return snapshot ? schedule(*snapshot) : m_notifications->cancelLaunch(id);
        })
        .unwrap()
        .then(this, [this, id, subscribe]() {
            emit launchToggled(id, subscribe);
            return subscribe;
        });
}

QFuture<void> SubscriptionsStore::schedule(const SubscribedLaunch &snapshot)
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

QFuture<void> SubscriptionsStore::removeLaunch(const QString &id)
{
    QList<SubscribedLaunch> launches = m_value.launches;
    launches.removeIf([&](const SubscribedLaunch &l) { return l.id == id; });
    replace(m_value.copyWith({.launches = launches}));
    FollowedStatuses::Map statuses = m_statuses;
    statuses.remove(id);
    const QFuture<void> statusesWritten = rememberStatuses(statuses);
    return persist()
        .then(this, [statusesWritten]() { return statusesWritten; })
        .unwrap()
        .then(this, [this, id]() {
            planRefresh();
            return m_notifications->cancelLaunch(id);
        })
        .unwrap();
}

QFuture<void> SubscriptionsStore::rememberStatuses(const FollowedStatuses::Map &statuses)
{
    if (statuses == m_statuses)
        return _done();
    m_statuses = statuses;
    return m_prefs->setString(FollowedStatuses::storageKey, FollowedStatuses::encode(statuses));
}

void SubscriptionsStore::refreshLaunches(const QList<Launch> &records)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const SettingsState settings = m_settings->value();
    QList<SubscribedLaunch> launches = m_value.launches;
    FollowedStatuses::Map statuses = m_statuses;
    QList<LaunchReminderRequest> moved;
    QList<LaunchChangeNotice> notices;
    for (const Launch &record : records) {
        const auto followed = std::find_if(launches.begin(), launches.end(),
                                           [&](const SubscribedLaunch &l) { return l.id == record.id(); });
        if (followed == launches.end())
            continue;
        const std::optional<LaunchStatusKind> statusBefore =
            statuses.contains(record.id()) ? std::optional(statuses.value(record.id())) : std::nullopt;
        statuses.insert(record.id(), record.status().kind());
        if (settings.notificationsEnabled)
            notices << launchChangeNotices(*followed, statusBefore, record, now, settings.useUtc);
        const SubscribedLaunch fresh = SubscribedLaunch::fromLaunch(record);
        if (fresh.net != followed->net || fresh.title != followed->title)
            moved << LaunchReminderRequest{fresh.id, fresh.net, fresh.title};
        *followed = fresh;
    }
    const bool snapshotsChanged = launches != m_value.launches;
    if (!snapshotsChanged && statuses == m_statuses)
        return;
    // The value and the statuses change now, so the next records are compared with them; the
    // effects wait for those of earlier refreshes.
    if (snapshotsChanged)
        replace(m_value.copyWith({.launches = launches}));
    const QFuture<void> statusesWritten = rememberStatuses(statuses);
    ++m_refreshGeneration;
    m_refreshTail = m_refreshTail.onFailed([] {})
                        .then(this, [this, snapshotsChanged]() { return snapshotsChanged ? persist() : _done(); })
                        .unwrap()
                        .then(this, [statusesWritten]() { return statusesWritten; })
                        .unwrap()
                        .then(this, [this, moved]() { return moveReminders(moved); })
                        .unwrap()
                        .then(this, [this, notices]() { return showNotices(notices); })
                        .unwrap()
                        .then(this, [this, nets = !moved.isEmpty()]() { return nets ? planRefresh() : _done(); })
                        .unwrap();
}

QFuture<void> SubscriptionsStore::moveReminders(const QList<LaunchReminderRequest> &moved)
{
    // The old reminder goes first, whether or not the new time is still ahead: a reminder never
    // fires at a time known to be wrong.
    QFuture<void> cancelled = _done();
    for (const LaunchReminderRequest &launch : moved) {
        cancelled = cancelled.then(this, [this, id = launch.launchId]() { return m_notifications->cancelLaunch(id); })
                        .unwrap();
    }
    const SettingsState settings = m_settings->value();
    if (moved.isEmpty() || !settings.notificationsEnabled)
        return cancelled;
    return cancelled
        .then(this,
              [this, moved, lead = settings.leadMinutes]() {
                  // As followed now: a launch unfollowed meanwhile gets no reminder back.
                  QList<LaunchReminderRequest> current;
                  for (const SubscribedLaunch &launch : m_value.launches) {
                      const bool wasMoved = std::any_of(moved.cbegin(), moved.cend(), [&launch](const LaunchReminderRequest &m) {
                          return m.launchId == launch.id;
                      });
                      if (wasMoved)
                          current << LaunchReminderRequest{launch.id, launch.net, launch.title};
                  }
                  return m_notifications->scheduleLaunches(current, lead);
              })
        .unwrap();
}

QFuture<void> SubscriptionsStore::showNotices(const QList<LaunchChangeNotice> &notices)
{
    // A notice the desktop could not show is not shown again: the change it told of is kept.
    QFuture<void> shown = _done();
    for (const LaunchChangeNotice &notice : notices) {
        shown = shown.then(this, [this, notice]() {
                         return m_notifications->showNotice(notice.launchId, notice.title, notice.body).onFailed([] {});
                     })
                    .unwrap();
    }
    return shown;
}

QFuture<void> SubscriptionsStore::refreshesSettled()
{
    auto settled = std::make_shared<QPromise<void>>();
    settled->start();
    settleWhenRefreshed(settled);
    return settled->future();
}

void SubscriptionsStore::settleWhenRefreshed(const std::shared_ptr<QPromise<void>> &settled)
{
    // Watched, not continued: the tail's one continuation belongs to the next refresh.
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, settled, generation = m_refreshGeneration] {
        watcher->deleteLater();
        if (generation != m_refreshGeneration)
            settleWhenRefreshed(settled);
        else
            settled->finish();
    });
    watcher->setFuture(m_refreshTail);
}

QFuture<void> SubscriptionsStore::planRefresh()
{
    return m_notifications->setRefreshSchedule(RefreshCadence::schedule(m_value.launches, QDateTime::currentDateTimeUtc()));
}

QFuture<bool> SubscriptionsStore::toggleAgency(qint64 id)
{
    bool added = false;
    replace(m_value.copyWith({.agencyIds = _toggled(m_value.agencyIds, id, &added)}));
    return persist().then([added] { return added; });
}

QFuture<bool> SubscriptionsStore::togglePad(qint64 id)
{
    bool added = false;
    replace(m_value.copyWith({.padIds = _toggled(m_value.padIds, id, &added)}));
    return persist().then([added] { return added; });
}

void SubscriptionsStore::onSettingsReplaced(const SettingsState &previous, const SettingsState &next)
{
    if (previous.leadMinutes != next.leadMinutes || previous.notificationsEnabled != next.notificationsEnabled)
        rescheduleAll(next);
}

void SubscriptionsStore::rescheduleAll(const SettingsState &settings)
{
    // Detached: failures reach nobody, and the next run starts whether this one failed or not.
    const quint64 generation = ++m_rescheduleGeneration;
    m_rescheduleTail = m_rescheduleTail.onFailed([] {})
                           .then(this, [this, settings, generation]() { return runReschedule(settings, generation); })
                           .unwrap();
}

QFuture<void> SubscriptionsStore::runReschedule(const SettingsState &settings, quint64 generation)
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

QStringList SubscriptionsStore::launchIds() const
{
    QStringList ids;
    for (const SubscribedLaunch &launch : m_value.launches)
        ids << launch.id;
    return ids;
}

QVariantList SubscriptionsStore::agencyIdsForQml() const
{
    return _numbers(m_value.agencyIds);
}

QVariantList SubscriptionsStore::padIdsForQml() const
{
    return _numbers(m_value.padIds);
}

QVariantList SubscriptionsStore::sortedLaunchesForQml() const
{
    return variantListOf(m_value.sortedLaunches());
}
