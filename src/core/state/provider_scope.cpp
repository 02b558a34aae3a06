#include "core/state/provider_scope.h"

ProviderScope::ProviderScope(QObject *parent) : QObject(parent) {}

ProviderScope::~ProviderScope()
{
    while (!m_owned.isEmpty()) {
        if (QObject *value = m_owned.takeLast())
            delete value;
    }
}

void ProviderScope::adopt(QObject *value)
{
    if (value && !value->parent()) {
        value->setParent(this);
        m_owned.append(value);
    }
}

void ProviderScope::disposeWhenUnwatched(QObject *value, const void *family, const QString &key)
{
    auto *tracked = qobject_cast<WatchTracker *>(value);
    if (!tracked)
        return;
    connect(tracked, &WatchTracker::unwatched, this, [this, tracked, family, key] {
        auto &members = m_families[family];
        if (members.value(key) == tracked)
            members.remove(key);
        tracked->deleteLater();
    });
}
