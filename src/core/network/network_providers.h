#pragma once

#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/json_cache.h"
#include "core/network/service_config.h"
#include "core/state/provider.h"
#include "core/state/provider_scope.h"
#include "core/storage/prefs_store.h"

// The opened preferences store; start-up injects it with ProviderScope::overrideWith.
inline const Provider<PrefsStore> prefsProvider{"prefsProvider", [](ProviderScope &) -> PrefsStore * {
    throw ProviderNotOverridden("prefsProvider must be overridden");
}};

// The services' root addresses; tests override them with a local double's.
inline const Provider<ServiceConfig> serviceConfigProvider{
    "serviceConfigProvider", [](ProviderScope &) { return ServiceConfig::fromBuildSettings(); }};

inline const Provider<HttpClient> httpClientProvider{"httpClientProvider",
                                                     [](ProviderScope &) { return new HttpClient; }};

inline const Provider<JsonCache> jsonCacheProvider{
    "jsonCacheProvider", [](ProviderScope &scope) { return new JsonCache(scope.read(prefsProvider)); }};

inline const Provider<ApiClient> apiClientProvider{"apiClientProvider", [](ProviderScope &scope) {
    return new ApiClient(scope.read(httpClientProvider), scope.read(jsonCacheProvider));
}};
