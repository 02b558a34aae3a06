#pragma once

#include <QString>

// The texts of the profile screen that are built from numbers.

// The label of a reminder lead-time choice: «5 мин» under an hour, whole hours from one hour on («1 ч»).
QString leadTimeLabel(int minutes);

// «Кэш: 21 ответ • host»: how many responses are cached, and the launch service's host.
QString cacheLine(int entryCount, const QString &launchApiBase);

// «Lumavere 0.1.0 • Космос ближе каждый день».
QString versionLine(const QString &version);
