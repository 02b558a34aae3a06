/*
 * Serves each property of Providers by reading its provider from the root scope. The root is
 * looked up again at every call, so it must be set before QML reads any of them.
 */
#include "app/qml_providers.h"

#include "core/state/provider_scope.h"

namespace {
ProviderScope &scope()
{
    ProviderScope *root = ProviderScope::root();
    Q_ASSERT_X(root, "Providers", "start-up sets the provider scope before any view exists");
    return *root;
}
} // namespace

NowProvider *QmlProviders::now() const
{
    return scope().read(nowProvider);
}

SettingsNotifier *QmlProviders::settings() const
{
    return scope().read(settingsProvider);
}

SubscriptionsNotifier *QmlProviders::subscriptions() const
{
    return scope().read(subscriptionsProvider);
}

NotificationService *QmlProviders::notifications() const
{
    return scope().read(notificationServiceProvider);
}
