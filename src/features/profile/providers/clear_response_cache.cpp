#include "features/profile/providers/clear_response_cache.h"

#include "core/network/network_providers.h"
#include "features/launches/providers/launch_providers.h"
#include "features/news/providers/news_providers.h"


QFuture<void> clearResponseCache(ProviderScope &scope)
{
    JsonCache *cache = scope.read(jsonCacheProvider);
    return cache->clear().then(&scope, [scope = &scope] {
        scope->read(upcomingLaunchesProvider)->invalidate();
        scope->read(previousLaunchesProvider)->invalidate();
        scope->read(featuredAgenciesProvider)->invalidate();
        scope->read(activePadsProvider)->invalidate();
        scope->read(latestNewsProvider)->invalidate();
    });
}
