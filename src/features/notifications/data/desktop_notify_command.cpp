#include "features/notifications/data/desktop_notify_command.h"

#include "features/notifications/data/notification_markup.h"

QStringList desktopNotifyCommand(const QString &busctlPath, const ReminderIdentity &identity,
                                 const DesktopNotice &notice)
{
    // Everything after "--" is a positional argument, so a title starting with "-" stays a title;
    // busctl takes each "s" argument verbatim.
    return {
        busctlPath,
        QStringLiteral("--user"),
        QStringLiteral("call"),
        QStringLiteral("--"),
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"),
        QStringLiteral("susssasa{sv}i"),
        identity.appName,
        QStringLiteral("0"), // replaces no earlier notification
        QString(),           // the desktop's default icon
        notice.title,
        notificationBodyText(notice.body),
        QStringLiteral("0"), // no actions
        QStringLiteral("2"),
        QStringLiteral("desktop-entry"),
        QStringLiteral("s"),
        identity.appUserModelId,
        QStringLiteral("x-lumavere-launch-id"),
        QStringLiteral("s"),
        notice.payload,
        QStringLiteral("-1"), // the desktop's default display time
    };
}
