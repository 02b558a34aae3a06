#pragma once

#include "core/network/api_client.h"
#include "features/launches/data/launch_models.h"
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
    QFuture<Paged<Launch>> previous();
    QFuture<Paged<Launch>> search(const QString &query);
    QFuture<Launch> byId(const QString &id);
    QFuture<Paged<Pad>> activePads();
    QFuture<Paged<Agency>> featuredAgencies();

private:
    template<typename T>
    QFuture<Paged<T>> list(const QString &path, const QueryParams &query, std::chrono::milliseconds ttl);

    ApiClient *m_api;
    QString m_base;
};
