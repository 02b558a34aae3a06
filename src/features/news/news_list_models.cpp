#include "features/news/news_list_models.h"

#include "features/news/news_providers.h"

namespace {
// Articles carry no id of their own here; the address names one.
QString articleKey(const Article &article)
{
    return article.url();
}
} // namespace

ListFeed LatestNewsModel::feedIn(ProviderScope &scope)
{
    return listFeedOf(scope.read(latestNewsProvider), articleKey);
}

ListFeed NewsSearchModel::feedIn(ProviderScope &scope)
{
    return listFeedOf(scope.read(searchNewsProvider, query()), articleKey);
}
