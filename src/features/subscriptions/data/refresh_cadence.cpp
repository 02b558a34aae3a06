#include "features/subscriptions/data/refresh_cadence.h"

#include <algorithm>

namespace {
using namespace std::chrono_literals;

constexpr std::chrono::hours _near = 24h;
constexpr std::chrono::hours _nearInterval = 1h;
constexpr std::chrono::hours _farInterval = 6h;
// A timer firing on the hour may come a little early against the last answer's time stamp.
constexpr std::chrono::minutes _timerSlack = 2min;

std::optional<QDateTime> _nextLaunch(const QList<SubscribedLaunch> &launches, const QDateTime &now)
{
    std::optional<QDateTime> next;
    for (const SubscribedLaunch &launch : launches) {
        if (launch.net > now && (!next || launch.net < *next))
            next = launch.net;
    }
    return next;
}

qint64 _seconds(std::chrono::seconds span)
{
    return span.count();
}
} // namespace

namespace RefreshCadence {

QStringList idsAhead(const QList<SubscribedLaunch> &launches, const QDateTime &now)
{
    QStringList ids;
    for (const SubscribedLaunch &launch : launches) {
        if (launch.net > now)
            ids << launch.id;
    }
    return ids;
}

std::optional<std::chrono::hours> interval(const QList<SubscribedLaunch> &launches, const QDateTime &now)
{
    const std::optional<QDateTime> next = _nextLaunch(launches, now);
    if (!next)
        return std::nullopt;
    return now.secsTo(*next) <= _seconds(_near) ? _nearInterval : _farInterval;
}

RefreshSchedule schedule(const QList<SubscribedLaunch> &launches, const QDateTime &now)
{
    const std::optional<QDateTime> next = _nextLaunch(launches, now);
    if (!next)
        return {};
    if (now.secsTo(*next) <= _seconds(_near))
        return {true, int(_nearInterval.count()), QDateTime()};
    return {true, int(_farInterval.count()), next->addSecs(-_seconds(_near)).toUTC()};
}

bool mayAsk(const QList<SubscribedLaunch> &launches, const std::optional<QDateTime> &lastAnswer, const QDateTime &now)
{
    const std::optional<std::chrono::hours> every = interval(launches, now);
    if (!every)
        return false;
    // An answer stamped in the future was not written by this clock: it holds nothing back.
    if (!lastAnswer || !lastAnswer->isValid() || *lastAnswer > now)
        return true;
    return lastAnswer->secsTo(now) >= _seconds(*every - _timerSlack);
}

} // namespace RefreshCadence
