#include "core/storage/prefs_rows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {
std::optional<QVariant> decodeValue(int kind, const QVariant &stored)
{
    switch (PrefsValueKind(kind)) {
    case PrefsValueKind::Text:
        return QVariant(stored.toString());
    case PrefsValueKind::Bool:
        return QVariant(stored.toLongLong() != 0);
    case PrefsValueKind::Int:
        return QVariant(stored.toLongLong());
    }
    return std::nullopt;
}
} // namespace

QString describeSqlError(const QSqlError &error)
{
    return error.text().isEmpty() ? QStringLiteral("unknown database error") : error.text();
}

bool loadPrefsRows(QSqlDatabase &db, QHash<QString, QVariant> *entries, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT key, kind, value FROM prefs"))) {
        *error = describeSqlError(query.lastError());
        return false;
    }
    while (query.next()) {
        const auto value = decodeValue(query.value(1).toInt(), query.value(2));
        if (!value) {
            *error = QStringLiteral("entry \"%1\" has an unknown value kind").arg(query.value(0).toString());
            return false;
        }
        entries->insert(query.value(0).toString(), *value);
    }
    if (query.lastError().isValid()) {
        *error = describeSqlError(query.lastError());
        return false;
    }
    return true;
}
