#include "app/console/followed_refresh.h"

#include "core/network/api_exception.h"
#include "core/network/network_providers.h"
#include "core/state/async_provider.h"
#include "core/state/user_facing_error.h"
#include "core/utils/plural.h"
#include "features/launches/providers/launch_providers.h"
#include "features/subscriptions/data/refresh_cadence.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include <algorithm>
#include <memory>

namespace {
// Set once the launch service answered the id filter with launches not asked for: it does not
// take several ids, and later checks read the upcoming list instead.
const QString _upcomingInsteadKey = QStringLiteral("refresh.upcomingInsteadOfIds");

// Whether the answer to the id filter shows that the service does not take it: it refused the
// request as malformed, or it listed launches not asked for.
bool _idFilterNotTaken(const QFuture<Paged<Launch>> &answer, const QStringList &ids)
{
    try {
        const QList<Launch> &listed = answer.result().items;
        return std::any_of(listed.cbegin(), listed.cend(), [&ids](const Launch &launch) { return !ids.contains(launch.id()); });
    } catch (const ApiException &failure) {
        return failure.statusCode() == 400;
    } catch (...) {
        return false;
    }
}

QFuture<RefreshReport> _afterPlanning(SubscriptionsStore *subscriptions, QObject *context, RefreshReport report)
{
    // A timer that cannot be written leaves the report as it is: the next window start tries again.
    return subscriptions->planRefresh().onFailed([] {}).then(context, [report] { return report; });
}

// The failure an answer carries; none when it holds data.
std::optional<RefreshReport> _failureOf(const QFuture<Paged<Launch>> &answer)
{
    try {
        answer.result();
    } catch (const UserFacingError &error) {
        return RefreshReport{false, error.userMessage()};
    } catch (...) {
        return RefreshReport{false, QString::fromUtf8(AsyncProviderBase::genericErrorMessage)};
    }
    return std::nullopt;
}
} // namespace

QFuture<RefreshReport> refreshFollowedLaunches(ProviderScope &scope, QObject *context)
{
    SubscriptionsStore *subscriptions = scope.read(subscriptionsProvider);
    LaunchApi *api = scope.read(launchApiProvider);
    ApiClient *client = scope.read(apiClientProvider);
    const JsonCache *cache = scope.read(jsonCacheProvider);
    const QList<SubscribedLaunch> followed = subscriptions->value().launches;
    const QDateTime now = cache->now();

    const QStringList ids = RefreshCadence::idsAhead(followed, now);
    if (ids.isEmpty())
        return _afterPlanning(subscriptions, context, {true, QStringLiteral("Впереди нет отслеживаемых запусков")});
    PrefsStore *prefs = scope.read(prefsProvider);
    const bool upcomingInstead = prefs->getBool(_upcomingInsteadKey).value_or(false);
    const QString address = upcomingInstead ? api->upcomingAddress() : api->withIdsAddress(ids);
    const std::optional<CacheEntry> last = cache->read(address);
    if (!RefreshCadence::mayAsk(followed, last ? std::optional(last->savedAt) : std::nullopt, now))
        return _afterPlanning(subscriptions, context, {true, QStringLiteral("Отслеживаемые запуски уже проверены недавно")});

    // An older copy answering for a failing service is no newer record: it is noted, and the
    // answer then changes nothing.
    auto olderCopy = std::make_shared<bool>(false);
    const QMetaObject::Connection noting = QObject::connect(
        client, &ApiClient::servedOlderCopy, context,
        [olderCopy, address](const QString &answered, const QString &) { *olderCopy = *olderCopy || answered == address; });
    return (upcomingInstead ? api->upcoming() : api->withIds(ids))
        .then(context,
              [subscriptions, prefs, context, olderCopy, noting, ids, upcomingInstead](QFuture<Paged<Launch>> answer) {
                  QObject::disconnect(noting);
                  if (!upcomingInstead && _idFilterNotTaken(answer, ids))
                      prefs->setBool(_upcomingInsteadKey, true);
                  if (const std::optional<RefreshReport> failure = _failureOf(answer))
                      return _afterPlanning(subscriptions, context, *failure);
                  if (*olderCopy)
                      return _afterPlanning(subscriptions, context,
                                            {false, QStringLiteral("Сервис запусков не ответил, ничего не изменилось")});
                  // The records went to the store as they came; wait for what that started.
                  return subscriptions->refreshesSettled()
                      .then(context,
                            [subscriptions, context, asked = ids.size()] {
                                return _afterPlanning(
                                    subscriptions, context,
                                    {true, QStringLiteral("Проверено: %1")
                                               .arg(countLabel(asked, QStringLiteral("запуск"), QStringLiteral("запуска"),
                                                               QStringLiteral("запусков")))});
                            })
                      .unwrap();
              })
        .unwrap();
}
