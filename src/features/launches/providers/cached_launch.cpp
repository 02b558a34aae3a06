#include "features/launches/providers/cached_launch.h"

#include "features/launches/providers/list_data.h"

CachedLaunch::CachedLaunch(QString id, AsyncProvider<QList<Launch>> *upcoming,
                           AsyncProvider<QList<Launch>> *previous, QObject *parent)
    : WatchTracker(parent), m_id(std::move(id)), m_upcoming(upcoming), m_previous(previous)
{
    connect(m_upcoming, &WatchTracker::changed, this, &CachedLaunch::recompute);
    connect(m_previous, &WatchTracker::changed, this, &CachedLaunch::recompute);
    // Watching both lists starts their requests if nothing has yet.
    watchInputsWhileWatched({m_upcoming, m_previous});
    recompute();
}

void CachedLaunch::recompute()
{
    m_value.reset();
    for (const auto *list : {m_upcoming, m_previous}) {
        for (const Launch &launch : listDataOrEmpty(*list)) {
            if (launch.id() == m_id) {
                m_value = launch;
                break;
            }
        }
        if (m_value)
            break;
    }
    emit changed();
}
