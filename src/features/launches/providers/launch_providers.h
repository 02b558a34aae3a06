#pragma once

#include "core/network/network_providers.h"
#include "core/network/ready_future.h"
#include "core/state/async_provider.h"
#include "core/state/provider.h"
#include "core/state/provider_scope.h"
#include "features/launches/data/launch_api.h"
#include "features/launches/providers/cached_launch.h"
#include "features/launches/providers/filtered_upcoming.h"
#include "features/launches/providers/paged_items.h"
#include "features/launches/providers/provider_chips.h"
#include "features/launches/providers/provider_filter.h"

using LaunchList = AsyncProvider<QList<Launch>>;

inline const Provider<LaunchApi> launchApiProvider{"launchApiProvider", [](ProviderScope &scope) {
    return new LaunchApi(scope.read(apiClientProvider), scope.read(serviceConfigProvider)->launchApiBase());
}};

inline const Provider<LaunchList> upcomingLaunchesProvider{"upcomingLaunchesProvider", [](ProviderScope &scope) {
    LaunchApi *api = scope.read(launchApiProvider);
    return pagedItemsOf<Launch>([api] { return api->upcoming(); });
}};

inline const Provider<LaunchList> previousLaunchesProvider{"previousLaunchesProvider", [](ProviderScope &scope) {
    LaunchApi *api = scope.read(launchApiProvider);
    return pagedItemsOf<Launch>([api] { return api->previous(); });
}};

inline const FamilyProvider<AsyncProvider<Launch>, QString> launchDetailProvider{
    "launchDetailProvider", [](ProviderScope &scope, const QString &id) {
        LaunchApi *api = scope.read(launchApiProvider);
        return new AsyncProvider<Launch>([api, id] { return api->byId(id); });
    }};

inline const FamilyProvider<CachedLaunch, QString> cachedLaunchProvider{
    "cachedLaunchProvider", [](ProviderScope &scope, const QString &id) {
        return new CachedLaunch(id, scope.read(upcomingLaunchesProvider), scope.read(previousLaunchesProvider));
    }};

// Launches matching a typed query; fewer than two characters after trimming give an
// empty list without a request. Members nobody watches are dropped.
inline const FamilyProvider<LaunchList, QString> searchLaunchesProvider{
    "searchLaunchesProvider",
    [](ProviderScope &scope, const QString &query) {
        LaunchApi *api = scope.read(launchApiProvider);
        const QString trimmed = query.trimmed();
        return pagedItemsOf<Launch>([api, trimmed] {
            return trimmed.size() < 2 ? readyFuture(Paged<Launch>{}) : api->search(trimmed);
        });
    },
    true};

inline const Provider<AsyncProvider<QList<Pad>>> activePadsProvider{"activePadsProvider", [](ProviderScope &scope) {
    LaunchApi *api = scope.read(launchApiProvider);
    return pagedItemsOf<Pad>([api] { return api->activePads(); });
}};

inline const Provider<AsyncProvider<QList<Agency>>> featuredAgenciesProvider{
    "featuredAgenciesProvider", [](ProviderScope &scope) {
        LaunchApi *api = scope.read(launchApiProvider);
        return pagedItemsOf<Agency>([api] { return api->featuredAgencies(); });
    }};

inline const Provider<ProviderFilter> providerFilterProvider{"providerFilterProvider",
                                                             [](ProviderScope &) { return new ProviderFilter; }};

inline const Provider<ProviderChips> providerChipsProvider{"providerChipsProvider", [](ProviderScope &scope) {
    return new ProviderChips(scope.read(upcomingLaunchesProvider));
}};

inline const Provider<FilteredUpcoming> filteredUpcomingProvider{
    "filteredUpcomingProvider", [](ProviderScope &scope) {
        return new FilteredUpcoming(scope.read(upcomingLaunchesProvider), scope.read(providerFilterProvider));
    }};
