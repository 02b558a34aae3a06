#pragma once

#include "core/state/watch_tracker.h"

#include <QDateTime>
#include <QTimer>

#include "core/state/provider.h"

// The current instant, ticking once a second while anything watches it.
// A fixed instant (gallery, tests) stops the ticking.
class NowProvider : public WatchTracker {
    Q_OBJECT
    Q_PROPERTY(QDateTime value READ value NOTIFY changed)
public:
    explicit NowProvider(QObject *parent = nullptr);

    QDateTime value() const;
    void setFixed(const QDateTime &instant);
    bool isTicking() const { return m_timer.isActive(); }

private:
    void tick();

    QTimer m_timer;
    QDateTime m_now; // only while fixed
    bool m_fixed = false;
};

inline const Provider<NowProvider> nowProvider{"nowProvider", [](ProviderScope &) { return new NowProvider; }};
