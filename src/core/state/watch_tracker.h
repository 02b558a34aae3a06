#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <vector>

class Watch;

// Base of every provider value that can be watched. Watchers are counted explicitly: a view,
// model or derived provider holds a Watch for as long as it needs the value. The first watcher
// raises `watchStarted()`; when the last one lets go, `unwatched()` follows one event-loop turn
// later, so a watcher handed from one holder to the next does not count as leaving.
class WatchTracker : public QObject {
    Q_OBJECT
public:
    explicit WatchTracker(QObject *parent = nullptr);

    bool isWatched() const { return m_watchers > 0; }
    // Watched, or its last watcher let go this turn and may yet be handed on.
    bool isLive() const { return m_watchers > 0 || m_leaveCheckQueued; }

protected:
    // A derived value watches the values it is computed from while it is watched itself.
    void watchInputsWhileWatched(const QList<WatchTracker *> &inputs);

signals:
    // Any change of the value, for C++ watchers; QML reads each property's own signal.
    void changed();
    void watchStarted();
    void unwatched();

private:
    friend class Watch;
    void addWatcher();
    void removeWatcher();

    int m_watchers = 0;
    bool m_live = false;
    bool m_leaveCheckQueued = false;
};

// Watches a provider value for as long as it lives (or until reset); movable, not copyable.
class Watch {
public:
    Watch() = default;
    explicit Watch(WatchTracker *tracked);
    ~Watch();
    Watch(Watch &&other) noexcept;
    Watch &operator=(Watch &&other) noexcept;
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    void reset();
    WatchTracker *get() const { return m_tracked; }

private:
    QPointer<WatchTracker> m_tracked;
};
