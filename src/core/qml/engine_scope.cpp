#include "core/qml/engine_scope.h"

#include "core/state/provider_scope.h"

#include <QQmlEngine>

namespace {
constexpr const char *scopeProperty = "_lumavereProviderScope";
}

void setEngineScope(QQmlEngine &engine, ProviderScope *scope)
{
    engine.setProperty(scopeProperty, QVariant::fromValue<QObject *>(scope));
}

ProviderScope &engineScope(QQmlEngine *engine)
{
    auto *scope = engine ? qobject_cast<ProviderScope *>(engine->property(scopeProperty).value<QObject *>()) : nullptr;
    if (!scope)
        qFatal("Lumavere: a QML view asked for providers before its engine was given a scope");
    return *scope;
}

ProviderScope &engineScope(const QObject *qmlObject)
{
    return engineScope(qmlEngine(qmlObject));
}
