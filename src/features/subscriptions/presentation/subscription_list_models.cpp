#include "features/subscriptions/presentation/subscription_list_models.h"

#include "features/launches/providers/launch_providers.h"
#include "features/subscriptions/providers/subscribed_listing.h"
#include "features/subscriptions/providers/subscription_search.h"
#include "features/subscriptions/providers/subscriptions_store.h"

namespace {
// Agencies and pads are named by their numeric service id.
template <class Record>
QString idKey(const Record &record)
{
    return QString::number(record.id());
}

// The rows of an asynchronous list once it has data, ordered for the screen by `arrange`.
template <class Record, class Arrange, class KeyOf>
ListFeed arrangedFeed(AsyncProvider<QList<Record>> *list, SubscribedListing *listing, Arrange arrange, KeyOf keyOf)
{
    return {list, listing, [list, arrange, keyOf] {
                const std::optional<QList<Record>> &items = list->peek();
                return items ? listRowsOf(arrange(*items), keyOf) : QList<ListRow>();
            }};
}
} // namespace

SubscriptionsStore *SubscribedListModel::subscriptionsIn(ProviderScope &scope)
{
    if (!m_subscriptions)
        m_subscriptions = scope.read(subscriptionsProvider);
    return m_subscriptions;
}

SubscribedListing *SubscribedListModel::listingOver(WatchTracker *list)
{
    // A new query picks the feed again; the listing stays the same object.
    if (!m_listing)
        m_listing = new SubscribedListing(list, m_subscriptions, this);
    return m_listing;
}

ListFeed FollowedLaunchesModel::feedIn(ProviderScope &scope)
{
    SubscriptionsStore *subscriptions = subscriptionsIn(scope);
    return {nullptr, listingOver(nullptr), [this, subscriptions] {
                return listRowsOf(SubscriptionSearch::followedLaunches(subscriptions->value(), query()),
                                  [](const SubscribedLaunch &snapshot) { return snapshot.id; });
            }};
}

ListFeed RecommendedLaunchesModel::feedIn(ProviderScope &scope)
{
    SubscriptionsStore *subscriptions = subscriptionsIn(scope);
    AsyncProvider<QList<Launch>> *upcoming = scope.read(upcomingLaunchesProvider);
    return arrangedFeed(
        upcoming, listingOver(upcoming),
        [this, subscriptions](const QList<Launch> &all) {
            return SubscriptionSearch::recommendations(all, subscriptions->value(), query());
        },
        [](const Launch &launch) { return launch.id(); });
}

ListFeed FollowableAgenciesModel::feedIn(ProviderScope &scope)
{
    SubscriptionsStore *subscriptions = subscriptionsIn(scope);
    AsyncProvider<QList<Agency>> *agencies = scope.read(featuredAgenciesProvider);
    return arrangedFeed(
        agencies, listingOver(agencies),
        [this, subscriptions](const QList<Agency> &all) {
            return SubscriptionSearch::agencies(all, subscriptions->value(), query());
        },
        idKey<Agency>);
}

ListFeed FollowablePadsModel::feedIn(ProviderScope &scope)
{
    SubscriptionsStore *subscriptions = subscriptionsIn(scope);
    AsyncProvider<QList<Pad>> *pads = scope.read(activePadsProvider);
    return arrangedFeed(
        pads, listingOver(pads),
        [this, subscriptions](const QList<Pad> &all) { return SubscriptionSearch::pads(all, subscriptions->value(), query()); },
        idKey<Pad>);
}
