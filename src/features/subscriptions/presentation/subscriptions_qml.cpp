#include "features/subscriptions/presentation/subscriptions_qml.h"

#include "core/qml/engine_scope.h"
#include "core/state/provider_scope.h"

#include <QQmlEngine>

SubscriptionsStore *SubscriptionsStoreForeign::create(QQmlEngine *engine, QJSEngine *)
{
    SubscriptionsStore *store = engineScope(engine).read(subscriptionsProvider);
    // The scope owns it; the engine only borrows it.
    QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
    return store;
}
