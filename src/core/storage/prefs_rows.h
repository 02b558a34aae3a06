#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class QSqlDatabase;
class QSqlError;

// How the preferences table keeps its rows: each value is stored with its kind, so that it
// reads back with the type it was written with. Shared by the writer and by read-only opens.
enum class PrefsValueKind { Text = 0, Bool = 1, Int = 2 };

QString describeSqlError(const QSqlError &error);
// Reads every row of the table into `entries`; false with `error` set when it cannot.
bool loadPrefsRows(QSqlDatabase &db, QHash<QString, QVariant> *entries, QString *error);
