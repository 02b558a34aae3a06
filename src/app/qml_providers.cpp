#include "app/qml_providers.h"

#include "core/network/now_provider.h"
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
