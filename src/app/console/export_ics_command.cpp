#include "app/console/export_ics_command.h"

#include "app/console/calendar_export.h"
#include "app/console/console_output.h"
#include "app/console/console_store.h"
#include "core/utils/ics_writer.h"
#include "features/settings/providers/settings_store.h"
#include "features/subscriptions/providers/subscriptions_store.h"

#include <QSaveFile>

int exportFollowedLaunches(const QString &storePath, const QString &file)
{
    QString error;
    const ConsoleStore opened = openConsoleStoreReadOnly(storePath, &error);
    if (!opened.store)
        return failWith(error);
    const SubscriptionsState followed = SubscriptionsState::decode(
        opened.store->getString(SubscriptionsStore::storageKey).value_or(QString()));
    const SettingsStore settings(opened.store.get());
    const QList<IcsEvent> events = followedLaunchEvents(followed.sortedLaunches(), settings.leadMinutes());

    // Written whole or not at all: a calendar never reads half a file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(IcsWriter::calendar(events, QDateTime::currentDateTimeUtc())) < 0 || !out.commit())
        return failWith(QStringLiteral("не удалось записать %1: %2").arg(file, out.errorString()));
    printLine(exportedMessage(events.size(), file));
    return 0;
}
