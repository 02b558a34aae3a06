#pragma once

#include "features/subscriptions/subscriptions_provider.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// The subscriptions store of the engine's scope, for QML: `SubscriptionsStore.launchIds`, `SubscriptionsStore.toggleLaunch(launch)`.
struct SubscriptionsNotifierForeign {
    Q_GADGET
    QML_FOREIGN(SubscriptionsNotifier)
    QML_NAMED_ELEMENT(SubscriptionsStore)
    QML_SINGLETON
public:
    static SubscriptionsNotifier *create(QQmlEngine *engine, QJSEngine *);
};
