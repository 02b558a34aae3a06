#pragma once

#include "core/network/api_client.h"
#include "features/news/data/news_models.h"

#include <QFuture>
#include <QList>
#include <QObject>

// The news service's article reads, through the API client.
class NewsApi : public QObject
{
    Q_OBJECT
public:
    // `base`: scheme and host of the news service.
    NewsApi(ApiClient *api, QString base, QObject *parent = nullptr);

    QFuture<QList<Article>> latest();
    // The request address (and cache key) of latest().
    QString latestAddress() const;
    QFuture<QList<Article>> search(const QString &query);
    // The articles linked to a launch; when there are none and `fallbackQuery` is not
    // empty, the articles found by searching that text instead.
    QFuture<QList<Article>> forLaunch(const QString &launchId, const QString &fallbackQuery);

private:
    static QueryParams latestQuery();
    QFuture<QList<Article>> articles(const QueryParams &query, std::chrono::milliseconds ttl);

    ApiClient *m_api;
    QString m_address;
};
