#pragma once

#include "features/notifications/data/reminder_facility.h"
#include "features/subscriptions/data/subscribed_launch.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <chrono>
#include <optional>

// How often the followed launches are checked while no window runs: often enough that a NET
// moved 90 minutes before the old reminder time is known before that reminder fires, rarely
// enough to leave the launch service's hourly budget to the window.
namespace RefreshCadence {

// The ids of the followed launches whose NET lies after `now`, in the order followed.
QStringList idsAhead(const QList<SubscribedLaunch> &launches, const QDateTime &now);
// One hour while the next followed launch is at most 24 hours away, six hours while it is
// further; none when nothing followed lies ahead.
std::optional<std::chrono::hours> interval(const QList<SubscribedLaunch> &launches, const QDateTime &now);
// The timer for `interval`: every hour, or every six hours and once more when the next launch
// comes within 24 hours; inactive when nothing followed lies ahead.
RefreshSchedule schedule(const QList<SubscribedLaunch> &launches, const QDateTime &now);
// Whether a check at `now` may ask the service, the last answer having come at `lastAnswer`:
// not within the interval (less a little for the timer's own slack) of the last one.
bool mayAsk(const QList<SubscribedLaunch> &launches, const std::optional<QDateTime> &lastAnswer,
            const QDateTime &now);

} // namespace RefreshCadence
