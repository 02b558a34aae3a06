#include "features/profile/presentation/response_cache.h"

#include "core/network/network_providers.h"
#include "core/qml/engine_scope.h"
#include "core/qml/settle_callback.h"
#include "features/profile/providers/clear_response_cache.h"
#include "features/profile/data/profile_texts.h"

#include <QQmlEngine>

ResponseCache::ResponseCache(ProviderScope &scope, QObject *parent)
    : QObject(parent),
      m_scope(scope),
      m_cache(scope.read(jsonCacheProvider)),
      m_launchApiBase(scope.read(serviceConfigProvider)->launchApiBase())
{
    connect(m_cache, &JsonCache::entryCountChanged, this, &ResponseCache::entryCountChanged);
}

ResponseCache *ResponseCache::create(QQmlEngine *engine, QJSEngine *)
{
    return new ResponseCache(engineScope(engine)); // the engine owns it
}

int ResponseCache::entryCount() const
{
    return m_cache->entryCount();
}

QString ResponseCache::line() const
{
    return cacheLine(m_cache->entryCount(), m_launchApiBase);
}

void ResponseCache::clear(const QJSValue &onCleared)
{
    callWhenSettled(clearResponseCache(m_scope), this, onCleared);
}
