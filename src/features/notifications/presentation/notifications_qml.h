#pragma once

#include "features/notifications/providers/notification_service.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// The reminder service start-up initialised, for QML (whether reminders can be delivered here).
struct NotificationServiceForeign {
    Q_GADGET
    QML_FOREIGN(NotificationService)
    QML_NAMED_ELEMENT(ReminderService)
    QML_SINGLETON
public:
    static NotificationService *create(QQmlEngine *engine, QJSEngine *);
};
