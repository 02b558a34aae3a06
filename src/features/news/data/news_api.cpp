#include "features/news/data/news_api.h"

#include "core/network/ready_future.h"
#include "core/utils/json_reader.h"

using namespace std::chrono_literals;

NewsApi::NewsApi(ApiClient *api, QString base, QObject *parent)
    : QObject(parent), m_api(api), m_address(base + QStringLiteral("/v4/articles/"))
{
}

QFuture<QList<Article>> NewsApi::articles(const QueryParams &query, std::chrono::milliseconds ttl)
{
    return m_api->getJson(m_address, query, ttl).then(this, [](const QJsonObject &body) {
        QList<Article> list;
        for (const QJsonObject &record : JsonReader::objList(body, u"results"))
            list.append(Article::fromJson(record));
        return list;
    });
}

QueryParams NewsApi::latestQuery()
{
    return {{"limit", 30}, {"ordering", "-published_at"}};
}

QFuture<QList<Article>> NewsApi::latest()
{
    return articles(latestQuery(), 15min);
}

QString NewsApi::latestAddress() const
{
    return ApiClient::requestAddress(m_address, latestQuery());
}

QFuture<QList<Article>> NewsApi::search(const QString &query)
{
    return articles({{"search", query}, {"limit", 20}}, 30min);
}

QFuture<QList<Article>> NewsApi::forLaunch(const QString &launchId, const QString &fallbackQuery)
{
    return articles({{"launch", launchId}, {"limit", 10}}, 15min)
        .then(this,
              [this, fallbackQuery](const QList<Article> &linked) {
                  if (!linked.isEmpty() || fallbackQuery.isEmpty())
                      return readyFuture(linked);
                  return articles({{"search", fallbackQuery}, {"limit", 10}}, 15min);
              })
        .unwrap();
}
