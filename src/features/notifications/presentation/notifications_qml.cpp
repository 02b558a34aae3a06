#include "features/notifications/presentation/notifications_qml.h"

#include "core/qml/engine_scope.h"
#include "core/state/provider_scope.h"

#include <QQmlEngine>

NotificationService *NotificationServiceForeign::create(QQmlEngine *engine, QJSEngine *)
{
    NotificationService *store = engineScope(engine).read(notificationServiceProvider);
    // The scope owns it; the engine only borrows it.
    QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
    return store;
}
