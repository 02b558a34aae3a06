#pragma once

#include "core/state/watch_tracker.h"

// Watches a provider value the way a view does, for as long as it lives.
class ScopedWatch
{
public:
    explicit ScopedWatch(WatchTracker *tracked)
        : m_connection(QObject::connect(tracked, &WatchTracker::changed, [] {}))
    {
    }
    ~ScopedWatch() { QObject::disconnect(m_connection); }
    ScopedWatch(const ScopedWatch &) = delete;
    ScopedWatch &operator=(const ScopedWatch &) = delete;

private:
    QMetaObject::Connection m_connection;
};
