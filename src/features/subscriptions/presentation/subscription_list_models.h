#pragma once

#include "core/qml/query_list_model.h"

class SubscribedListing;
class SubscriptionsStore;

// The lists of the subscriptions screen, each narrowed by `query` and kept in step with what
// the user follows:
//   FollowablePadsModel { query: search.text }   ListView { delegate: … model.pad … }

// Base: holds the listing that joins the list provider with the subscriptions.
class SubscribedListModel : public QueryListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QueryListModel::QueryListModel;

protected:
    SubscriptionsStore *subscriptionsIn(ProviderScope &scope);
    SubscribedListing *listingOver(WatchTracker *list);

private:
    SubscriptionsStore *m_subscriptions = nullptr;
    SubscribedListing *m_listing = nullptr;
};

// The followed launches (snapshots), earliest first.
class FollowedLaunchesModel : public SubscribedListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FollowedLaunchesModel(QObject *parent = nullptr) : SubscribedListModel("snapshot", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};

// Up to twelve upcoming launches not yet followed.
class RecommendedLaunchesModel : public SubscribedListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RecommendedLaunchesModel(QObject *parent = nullptr) : SubscribedListModel("launch", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};

// The featured agencies, followed first, busiest first.
class FollowableAgenciesModel : public SubscribedListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FollowableAgenciesModel(QObject *parent = nullptr) : SubscribedListModel("agency", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};

// The active pads, followed first, busiest first.
class FollowablePadsModel : public SubscribedListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FollowablePadsModel(QObject *parent = nullptr) : SubscribedListModel("pad", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};
