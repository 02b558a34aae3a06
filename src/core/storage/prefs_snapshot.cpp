#include "core/storage/prefs_snapshot.h"

#include "core/storage/prefs_rows.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

bool readPrefsSnapshot(const QString &path, QHash<QString, QVariant> *entries, QString *error)
{
    if (!QFileInfo::exists(path))
        return true;
    static QAtomicInteger<quint64> counter;
    const QString connection = QStringLiteral("lumavere-prefs-snapshot-%1").arg(counter.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // The writer may be in the middle of a transaction; waiting a little beats failing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        QString why;
        if (!db.open())
            why = describeSqlError(db.lastError());
        else
            ok = loadPrefsRows(db, entries, &why);
        if (!ok && error)
            *error = QStringLiteral("cannot read the preferences store %1: %2").arg(path, why);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
