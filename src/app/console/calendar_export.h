#pragma once

#include "core/utils/ics_writer.h"
#include "features/subscriptions/data/subscribed_launch.h"

#include <QList>
#include <QString>

// Followed launches as calendar events.

// «launch-<id>@lumavere»: the same launch keeps its event across exports.
QString launchEventUid(const QString &launchId);
// One event per snapshot, in the given order, with an alarm `leadMinutes` before the NET.
QList<IcsEvent> followedLaunchEvents(const QList<SubscribedLaunch> &launches, int leadMinutes);
// «Записано в календарь: 3 запуска (launches.ics)».
QString exportedMessage(qsizetype count, const QString &file);
