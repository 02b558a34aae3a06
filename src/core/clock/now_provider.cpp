#include "core/clock/now_provider.h"

NowProvider::NowProvider(QObject *parent) : WatchTracker(parent)
{
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &NowProvider::tick);
    connect(this, &WatchTracker::watchStarted, this, [this] {
        if (!m_fixed) {
            tick();
            m_timer.start();
        }
    });
    connect(this, &WatchTracker::unwatched, &m_timer, &QTimer::stop);
}

QDateTime NowProvider::value() const
{
    return m_fixed ? m_now : QDateTime::currentDateTimeUtc();
}

void NowProvider::setFixed(const QDateTime &instant)
{
    m_fixed = true;
    m_timer.stop();
    m_now = instant.toUTC();
    emit changed();
}

void NowProvider::tick()
{
    emit changed();
}
