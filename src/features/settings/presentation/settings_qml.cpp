#include "features/settings/presentation/settings_qml.h"

#include "core/qml/engine_scope.h"
#include "core/state/provider_scope.h"

#include <QQmlEngine>

SettingsStore *SettingsStoreForeign::create(QQmlEngine *engine, QJSEngine *)
{
    SettingsStore *store = engineScope(engine).read(settingsProvider);
    // The scope owns it; the engine only borrows it.
    QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
    return store;
}
