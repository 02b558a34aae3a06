// Prints the reminder id of each argument, one a line, so a test can compare ids across processes.
#include "features/notifications/providers/notification_service.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments().mid(1);
    for (const QString &launchId : arguments)
        out << NotificationService::idFor(launchId) << '\n';
    return 0;
}
