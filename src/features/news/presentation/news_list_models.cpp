#include "features/news/presentation/news_list_models.h"

#include "features/news/providers/news_providers.h"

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

void LaunchNewsModel::setLaunchId(const QString &id)
{
    if (id == m_launchId)
        return;
    m_launchId = id;
    emit launchIdChanged();
    reattach();
}

ListFeed LaunchNewsModel::feedIn(ProviderScope &scope)
{
    return listFeedOf(scope.read(launchNewsProvider, LaunchNewsKey{m_launchId, query()}), articleKey);
}
