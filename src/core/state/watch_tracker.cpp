#include "core/state/watch_tracker.h"

#include <QMetaMethod>
#include <QTimer>

WatchTracker::WatchTracker(QObject *parent) : QObject(parent) {}

bool WatchTracker::isWatched() const
{
    // receivers() counts QML bindings one by one; isSignalConnected() keeps answering yes
    // for a signal a binding once used, even after it let go.
    return receivers(SIGNAL(changed())) > 0;
}

void WatchTracker::connectNotify(const QMetaMethod &signal)
{
    if (signal != QMetaMethod::fromSignal(&WatchTracker::changed) || m_watched)
        return;
    m_watched = true;
    // Never emit from inside connect(): the watcher is not wired up yet.
    QMetaObject::invokeMethod(this, &WatchTracker::watchStarted, Qt::QueuedConnection);
}

void WatchTracker::disconnectNotify(const QMetaMethod &signal)
{
    if (signal.isValid() && signal != QMetaMethod::fromSignal(&WatchTracker::changed))
        return;
    if (m_leaveCheckQueued)
        return;
    m_leaveCheckQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_leaveCheckQueued = false;
        if (m_watched && !isWatched()) {
            m_watched = false;
            emit unwatched();
        }
    });
}
