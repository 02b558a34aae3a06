#pragma once

#include "core/network/network_providers.h"
#include "features/launches/data/launch.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include <QJsonObject>
#include <QList>
#include <QObject>

// Hands every launch record the launch service sends (a list, a detail page, a search) to the
// subscriptions store, which takes the newer values of the launches followed; this costs no
// request. Copies kept from earlier answers are never newer and are left alone.
class FollowedRecords : public QObject
{
    Q_OBJECT
public:
    FollowedRecords(ApiClient *api, SubscriptionsStore *subscriptions, QObject *parent = nullptr);

    // The launch records in an answer of the launch service for `address`: the "results" of a
    // list, or the launch itself; none for any other answer.
    static QList<Launch> launchesIn(const QString &address, const QJsonObject &body);
};

// Created at start, beside the subscriptions store, so that no answer goes unseen.
inline const Provider<FollowedRecords> followedRecordsProvider{"followedRecordsProvider", [](ProviderScope &scope) {
    return new FollowedRecords(scope.read(apiClientProvider), scope.read(subscriptionsProvider));
}};
