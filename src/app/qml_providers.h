#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include "core/network/now_provider.h"
#include "core/state/async_provider.h"
#include "features/notifications/notification_service.h"
#include "features/settings/settings_provider.h"
#include "features/subscriptions/subscriptions_provider.h"

// Provider types QML reads through Providers, registered without a QML name.
struct NowProviderForeign {
    Q_GADGET
    QML_FOREIGN(NowProvider)
    QML_ANONYMOUS
};
struct AsyncProviderForeign {
    Q_GADGET
    QML_FOREIGN(AsyncProviderBase)
    QML_ANONYMOUS
};
struct SettingsNotifierForeign {
    Q_GADGET
    QML_FOREIGN(SettingsNotifier)
    QML_ANONYMOUS
};
struct SubscriptionsNotifierForeign {
    Q_GADGET
    QML_FOREIGN(SubscriptionsNotifier)
    QML_ANONYMOUS
};
struct NotificationServiceForeign {
    Q_GADGET
    QML_FOREIGN(NotificationService)
    QML_ANONYMOUS
};

// How QML views reach the shared providers: each property reads the
// window's provider scope, so screens get the very objects start-up made.
class QmlProviders : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Providers)
    QML_SINGLETON
    Q_PROPERTY(NowProvider *now READ now CONSTANT)
    Q_PROPERTY(SettingsNotifier *settings READ settings CONSTANT)
    Q_PROPERTY(SubscriptionsNotifier *subscriptions READ subscriptions CONSTANT)
    Q_PROPERTY(NotificationService *notifications READ notifications CONSTANT)
public:
    using QObject::QObject;

    NowProvider *now() const;
    SettingsNotifier *settings() const;
    SubscriptionsNotifier *subscriptions() const;
    NotificationService *notifications() const;
};
