#include "core/state/provider_scope.h"

namespace {
ProviderScope *g_root = nullptr;
}

ProviderScope::ProviderScope(QObject *parent) : QObject(parent) {}

ProviderScope::~ProviderScope()
{
    if (g_root == this)
        g_root = nullptr;
    while (!m_owned.isEmpty()) {
        if (QObject *value = m_owned.takeLast())
            delete value;
    }
}

ProviderScope *ProviderScope::root()
{
    return g_root;
}

void ProviderScope::setRoot(ProviderScope *scope)
{
    g_root = scope;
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
