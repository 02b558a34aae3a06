#pragma once

#include "core/network/network_providers.h"
#include "core/network/ready_future.h"
#include "core/state/async_provider.h"
#include "core/state/provider.h"
#include "core/state/provider_scope.h"
#include "features/news/data/launch_news_key.h"
#include "features/news/data/news_api.h"

using ArticleList = AsyncProvider<QList<Article>>;

inline const Provider<NewsApi> newsApiProvider{"newsApiProvider", [](ProviderScope &scope) {
    return new NewsApi(scope.read(apiClientProvider), scope.read(serviceConfigProvider)->newsApiBase());
}};

inline const Provider<ArticleList> latestNewsProvider{"latestNewsProvider", [](ProviderScope &scope) {
    NewsApi *api = scope.read(newsApiProvider);
    return new ArticleList([api] { return api->latest(); });
}};

// Articles matching a typed query; fewer than two characters after trimming give an
// empty list without a request. Members nobody watches are dropped.
inline const FamilyProvider<ArticleList, QString> searchNewsProvider{
    "searchNewsProvider",
    [](ProviderScope &scope, const QString &query) {
        NewsApi *api = scope.read(newsApiProvider);
        const QString trimmed = query.trimmed();
        return new ArticleList(
            [api, trimmed] {
                return trimmed.size() < 2 ? readyFuture(QList<Article>{}) : api->search(trimmed);
            });
    },
    true};

inline const FamilyProvider<ArticleList, LaunchNewsKey> launchNewsProvider{
    "launchNewsProvider",
    [](ProviderScope &scope, const LaunchNewsKey &key) {
        NewsApi *api = scope.read(newsApiProvider);
        return new ArticleList([api, key] { return api->forLaunch(key.id, key.query); });
    },
    true};
