#pragma once

#include "features/launches/data/launch.h"

#include <QString>
#include <QVariantList>

// What the subscriptions screen, its agency and pad rows and the agency sheet write, and when
// their list items enter.
namespace SubscriptionViews {

// «4 подписки».
QString countTag(int total);
// «12 запусков».
QString launchCount(qint64 count);
// The type, then on a second line the launch count (0 when unknown).
QString agencySubtitle(const Agency &agency);
// The type and every country's name, joined with " • ".
QString agencyOrigin(const Agency &agency);
// The figures of the agency sheet as {label, value}, each only when known.
QVariantList agencySpecs(const Agency &agency);
// The location's name, else the country's, else empty.
QString padPlace(const Pad &pad);
// The pad's photo thumbnail, else its map picture, else empty.
QString padPicture(const Pad &pad);
QString toggleLabel(bool followed, const QString &name);

// Entry delays of list items: the missions tab staggers followed tiles by 40 ms without
// a cap and recommendations by 40 ms up to eight steps; the agency and pad lists by 35 ms
// up to ten steps, the heading counting as position 0.
inline int followedEntryDelay(int index) { return 40 * index; }
inline int recommendationEntryDelay(int index) { return 40 * qMin(index, 8); }
inline int listEntryDelay(int position) { return 35 * qMin(position, 10); }

} // namespace SubscriptionViews
