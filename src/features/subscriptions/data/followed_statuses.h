#pragma once

#include "features/launches/data/launch.h"

#include <QMap>
#include <QString>

// The status last seen of each followed launch, so that a change to Hold or TBD is told once
// whichever process sees it. Stored beside the subscriptions document, whose form stays as it
// is, as compact JSON {"<launch id>":"<status kind>",…}.
namespace FollowedStatuses {

using Map = QMap<QString, LaunchStatusKind>;

inline const QString storageKey = QStringLiteral("subscriptions.statuses");

// Forgiving: unreadable text gives no statuses, unknown kinds are left out.
Map decode(const QString &text);
QString encode(const Map &statuses);

} // namespace FollowedStatuses
