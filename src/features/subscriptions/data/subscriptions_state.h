#pragma once

#include "features/subscriptions/data/subscribed_launch.h"

#include <QList>

// What the user follows: launches (as snapshots, in the order subscribed, one per id),
// agencies and pads (ids in the order added, each once). A value never changes; every change
// makes a new one from copied collections.
class SubscriptionsState
{
public:
    struct Changes
    {
        std::optional<QList<SubscribedLaunch>> launches = std::nullopt;
        std::optional<QList<qint64>> agencyIds = std::nullopt;
        std::optional<QList<qint64>> padIds = std::nullopt;
    };

    QList<SubscribedLaunch> launches;
    QList<qint64> agencyIds;
    QList<qint64> padIds;

    bool hasLaunch(const QString &id) const;
    bool hasAgency(qint64 id) const { return agencyIds.contains(id); }
    bool hasPad(qint64 id) const { return padIds.contains(id); }
    // Earliest NET first; past launches stay.
    QList<SubscribedLaunch> sortedLaunches() const;
    int total() const { return int(launches.size() + agencyIds.size() + padIds.size()); }

    SubscriptionsState copyWith(const Changes &changes) const;

    // The stored form: compact JSON {"launches":[…],"agencies":[…],"pads":[…]}.
    QString encode() const;
    // Forgiving: unreadable text gives the empty value, unusable parts are left out.
    static SubscriptionsState decode(const QString &text);

    bool operator==(const SubscriptionsState &) const = default;
};
