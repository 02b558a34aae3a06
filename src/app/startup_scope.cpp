#include "app/startup_scope.h"

#include "app/startup_trace.h"
#include "core/network/network_providers.h"
#include "core/state/provider_scope.h"
#include "features/launches/providers/launch_providers.h"
#include "features/news/providers/news_providers.h"
#include "features/notifications/providers/notification_service.h"
#include "features/subscriptions/providers/followed_records.h"
#include "features/subscriptions/providers/subscriptions_store.h"

void injectStartupServices(ProviderScope &scope, PrefsStore *store, NotificationService *reminders)
{
    scope.overrideWith(prefsProvider, store);
    scope.overrideWith(notificationServiceProvider, reminders);
    // The subscriptions store reschedules reminders when their settings change; created now
    // rather than by the first screen that shows it, so no such change goes unheard.
    scope.read(subscriptionsProvider);
}

void keepFollowedLaunchesTrue(ProviderScope &scope)
{
    scope.read(followedRecordsProvider);
    // Launches followed before this version, or whose timer went missing, get their checks.
    scope.read(subscriptionsProvider)->planRefresh();
}

void trimResponseCache(ProviderScope &scope)
{
    const LaunchApi *launches = scope.read(launchApiProvider);
    const NewsApi *news = scope.read(newsApiProvider);
    scope.read(jsonCacheProvider)
        ->trim({launches->upcomingAddress(), launches->previousAddress(), news->latestAddress()})
        .then([] { StartupTrace::mark("cache-trimmed"); });
}
