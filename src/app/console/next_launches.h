#pragma once

#include "features/launches/data/launch.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

// What a terminal or a status bar is told about the launches ahead.

// The launches whose NET lies after `now`, earliest first, at most `limit` of them.
QList<Launch> launchesAhead(const QList<Launch> &launches, const QDateTime &now, int limit);
// «title | date-time line | countdown», the date-time line in UTC when `utc`, the title with its
// terminal controls removed.
QString nextLaunchLine(const Launch &launch, const QDateTime &now, bool utc);
// {"launches":[{"title","net" (ISO UTC),"dateTime","countdown","place" (or null),"id"}, …]}.
QJsonObject nextLaunchesJson(const QList<Launch> &launches, const QDateTime &now, bool utc);
// What --next prints when no launch lies ahead.
QString noLaunchAheadText();
