#pragma once

#include <QObject>

// Base of every provider value that can be watched. A watcher is anything
// connected to `changed()`: a QML binding, a derived provider or a test.
// The first watcher raises `watchStarted()`; when the last one lets go,
// `unwatched()` follows one event-loop turn later, so a binding that
// reconnects while re-evaluating does not count as leaving.
class WatchTracker : public QObject {
    Q_OBJECT
public:
    explicit WatchTracker(QObject *parent = nullptr);

    bool isWatched() const;

signals:
    void changed();
    void watchStarted();
    void unwatched();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    bool m_watched = false;
    bool m_leaveCheckQueued = false;
};
