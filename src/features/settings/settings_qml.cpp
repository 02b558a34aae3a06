#include "features/settings/settings_qml.h"

#include "core/qml/engine_scope.h"
#include "core/state/provider_scope.h"

#include <QQmlEngine>

SettingsNotifier *SettingsNotifierForeign::create(QQmlEngine *engine, QJSEngine *)
{
    SettingsNotifier *store = engineScope(engine).read(settingsProvider);
    // The scope owns it; the engine only borrows it.
    QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
    return store;
}
