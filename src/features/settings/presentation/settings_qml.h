#pragma once

#include "features/settings/providers/settings_store.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// The settings store of the engine's scope, for QML: `SettingsStore.useUtc`, `SettingsStore.setUseUtc(true)`.
struct SettingsStoreForeign {
    Q_GADGET
    QML_FOREIGN(SettingsStore)
    QML_NAMED_ELEMENT(SettingsStore)
    QML_SINGLETON
public:
    static SettingsStore *create(QQmlEngine *engine, QJSEngine *);
};
