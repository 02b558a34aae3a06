#include "app/console/calendar_export.h"

#include "core/utils/plural.h"

QString launchEventUid(const QString &launchId)
{
    return QStringLiteral("launch-%1@lumavere").arg(launchId);
}

QList<IcsEvent> followedLaunchEvents(const QList<SubscribedLaunch> &launches, int leadMinutes)
{
    QList<IcsEvent> events;
    events.reserve(launches.size());
    for (const SubscribedLaunch &launch : launches)
        events.append(IcsEvent{launchEventUid(launch.id), launch.net, launch.title, launch.place, leadMinutes});
    return events;
}

QString exportedMessage(qsizetype count, const QString &file)
{
    return QStringLiteral("Записано в календарь: %1 (%2)")
        .arg(countLabel(count, QStringLiteral("запуск"), QStringLiteral("запуска"), QStringLiteral("запусков")), file);
}
