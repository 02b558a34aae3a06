#include "core/qml/clock.h"

#include "core/clock/now_provider.h"
#include "core/qml/engine_scope.h"
#include "core/state/provider_scope.h"

Clock::Clock(QObject *parent) : QObject(parent) {}

QDateTime Clock::now() const
{
    return m_source ? m_source->value() : QDateTime::currentDateTimeUtc();
}

void Clock::componentComplete()
{
    m_source = engineScope(this).read(nowProvider);
    connect(m_source, &WatchTracker::changed, this, &Clock::nowChanged);
    m_watch = Watch(m_source);
    emit nowChanged();
}
