#include "core/state/watch_tracker.h"

#include <QTimer>

#include <memory>

WatchTracker::WatchTracker(QObject *parent) : QObject(parent) {}

void WatchTracker::addWatcher()
{
    if (m_watchers++ > 0)
        return;
    // Started on the next turn, once whoever watches has finished wiring itself up.
    QMetaObject::invokeMethod(this, [this] {
        if (m_watchers > 0 && !m_live) {
            m_live = true;
            emit watchStarted();
        }
    }, Qt::QueuedConnection);
}

void WatchTracker::removeWatcher()
{
    Q_ASSERT(m_watchers > 0);
    if (--m_watchers > 0 || m_leaveCheckQueued)
        return;
    m_leaveCheckQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_leaveCheckQueued = false;
        if (m_watchers == 0) {
            m_live = false;
            emit unwatched();
        }
    });
}

Watch::Watch(WatchTracker *tracked) : m_tracked(tracked)
{
    if (m_tracked)
        m_tracked->addWatcher();
}

Watch::~Watch()
{
    reset();
}

Watch::Watch(Watch &&other) noexcept : m_tracked(std::exchange(other.m_tracked, nullptr)) {}

Watch &Watch::operator=(Watch &&other) noexcept
{
    if (this != &other) {
        reset();
        m_tracked = std::exchange(other.m_tracked, nullptr);
    }
    return *this;
}

void Watch::reset()
{
    if (WatchTracker *tracked = m_tracked.data())
        tracked->removeWatcher();
    m_tracked = nullptr;
}

void WatchTracker::watchInputsWhileWatched(const QList<WatchTracker *> &inputs)
{
    auto held = std::make_shared<std::vector<Watch>>();
    connect(this, &WatchTracker::watchStarted, this, [held, inputs] {
        held->clear();
        for (WatchTracker *input : inputs)
            held->emplace_back(input);
    });
    connect(this, &WatchTracker::unwatched, this, [held] { held->clear(); });
}
