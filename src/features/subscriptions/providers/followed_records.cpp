#include "features/subscriptions/providers/followed_records.h"

#include "core/utils/json_reader.h"

#include <QUrl>

FollowedRecords::FollowedRecords(ApiClient *api, SubscriptionsStore *subscriptions, QObject *parent)
    : QObject(parent)
{
    connect(api, &ApiClient::fetched, this, [subscriptions](const QString &address, const QJsonObject &body) {
        const QList<Launch> launches = launchesIn(address, body);
        if (!launches.isEmpty())
            subscriptions->refreshLaunches(launches);
    });
}

QList<Launch> FollowedRecords::launchesIn(const QString &address, const QJsonObject &body)
{
    // Both services may sit under any base address; only the launch service has this path.
    if (!QUrl(address).path().contains(QLatin1String("/2.3.0/launches/")))
        return {};
    QList<Launch> launches;
    if (body.contains(QLatin1String("results"))) {
        for (const QJsonObject &record : JsonReader::objList(body, u"results"))
            launches << Launch::fromJson(record);
    } else if (JsonReader::strOrNull(body, u"id")) {
        launches << Launch::fromJson(body);
    }
    return launches;
}
