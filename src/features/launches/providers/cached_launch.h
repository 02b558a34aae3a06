#pragma once

#include "core/state/async_provider.h"
#include "core/state/watch_tracker.h"
#include "features/launches/data/launch.h"

#include <QList>

// A launch looked up by id in the lists already loaded: the upcoming one first, then the
// previous one. The detail screen shows it while the detailed record loads.
class CachedLaunch : public WatchTracker
{
    Q_OBJECT
public:
    CachedLaunch(QString id, AsyncProvider<QList<Launch>> *upcoming, AsyncProvider<QList<Launch>> *previous,
                 QObject *parent = nullptr);

    const std::optional<Launch> &value() const { return m_value; }

private:
    void recompute();

    QString m_id;
    AsyncProvider<QList<Launch>> *m_upcoming;
    AsyncProvider<QList<Launch>> *m_previous;
    std::optional<Launch> m_value;
};
