#pragma once

class ProviderScope;
class QObject;
class QQmlEngine;

// Each QML engine reads the providers of one scope: start-up gives the window's engine the
// scope it injected its services into, and a test gives each engine a scope of its own.
void setEngineScope(QQmlEngine &engine, ProviderScope *scope);
ProviderScope &engineScope(QQmlEngine *engine);
// The scope of the engine that created `qmlObject`.
ProviderScope &engineScope(const QObject *qmlObject);
