#pragma once

#include "core/network/api_client.h"
#include "features/launches/data/launch.h"
#include "features/launches/data/paged.h"

#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <QString>


// The launch service's endpoints, each read through the API client with its own
// time-to-live, as records.
class LaunchApi : public QObject
{
    Q_OBJECT
public:
    // `base`: scheme and host of the launch service.
    LaunchApi(ApiClient *api, QString base, QObject *parent = nullptr);

    QFuture<Paged<Launch>> upcoming();
    // The request address (and cache key) of upcoming().
    QString upcomingAddress() const;
    QFuture<Paged<Launch>> previous();
    // The request address (and cache key) of previous().
    QString previousAddress() const;
    QFuture<Paged<Launch>> search(const QString &query);
    QFuture<Launch> byId(const QString &id);
    // The launches with these ids, all in one request of the launch list's id filter; it always
    // asks the service (whoever calls it keeps to the hourly budget).
    QFuture<Paged<Launch>> withIds(const QStringList &ids);
    // The request address (and cache key) of withIds(ids).
    QString withIdsAddress(const QStringList &ids) const;
    QFuture<Paged<Pad>> activePads();
    QFuture<Paged<Agency>> featuredAgencies();

private:
    static QueryParams upcomingQuery();
    static QueryParams previousQuery();
    static QueryParams withIdsQuery(const QStringList &ids);
    template<typename T>
    QFuture<Paged<T>> list(const QString &path, const QueryParams &query, std::chrono::milliseconds ttl);

    ApiClient *m_api;
    QString m_base;
};
