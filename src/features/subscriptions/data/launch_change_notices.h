#pragma once

#include "features/launches/data/launch.h"
#include "features/subscriptions/data/subscribed_launch.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the user is told when a newer record of a followed launch arrives.
struct LaunchChangeNotice
{
    QString launchId;
    QString title;
    QString body;

    bool operator==(const LaunchChangeNotice &) const = default;
};

// «Старт перенесён» when the NET moved by a minute or more, «Старт отложен» when the status
// became Hold or TBD (from a known other one); nothing for a launch that has flown. Times are
// worded in UTC when `utc`.
QList<LaunchChangeNotice> launchChangeNotices(const SubscribedLaunch &before,
                                              const std::optional<LaunchStatusKind> &statusBefore,
                                              const Launch &record, const QDateTime &now, bool utc);
