#pragma once

#include "features/subscriptions/providers/subscriptions_store.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// The subscriptions store of the engine's scope, for QML: `SubscriptionsStore.launchIds`, `SubscriptionsStore.toggleLaunch(launch)`.
struct SubscriptionsStoreForeign {
    Q_GADGET
    QML_FOREIGN(SubscriptionsStore)
    QML_NAMED_ELEMENT(SubscriptionsStore)
    QML_SINGLETON
public:
    static SubscriptionsStore *create(QQmlEngine *engine, QJSEngine *);
};
