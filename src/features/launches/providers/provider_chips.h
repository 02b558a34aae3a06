#pragma once

#include "core/state/async_provider.h"
#include "core/state/watch_tracker.h"
#include "features/launches/data/launch.h"

#include <QList>

// The agencies offered as filter chips: providers of the upcoming launches, grouped by
// abbreviation, most launches first (ties keep their first appearance), at most six.
// A group shows the provider record of its last launch.
QList<Agency> providerChips(const QList<Launch> &upcoming);

// The chips of the upcoming list as it is now, recomputed whenever the list changes.
class ProviderChips : public WatchTracker
{
    Q_OBJECT
public:
    explicit ProviderChips(AsyncProvider<QList<Launch>> *upcoming, QObject *parent = nullptr);

    const QList<Agency> &value() const { return m_value; }

private:
    void recompute();

    AsyncProvider<QList<Launch>> *m_upcoming;
    QList<Agency> m_value;
};
