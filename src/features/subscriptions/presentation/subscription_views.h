#pragma once

#include "features/launches/data/launch_models.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The texts and entry timings of the subscriptions screen, its agency and pad rows and the agency sheet, for QML.
class SubscriptionViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // «4 подписки».
    Q_INVOKABLE QString countTag(int total) const;
    // «12 запусков».
    Q_INVOKABLE QString launchCount(qint64 count) const;
    // The type, then on a second line the launch count (0 when unknown).
    Q_INVOKABLE QString agencySubtitle(const Agency &agency) const;
    // The type and every country's name, joined with " • ".
    Q_INVOKABLE QString agencyOrigin(const Agency &agency) const;
    // The figures of the agency sheet as {label, value}, each only when known.
    Q_INVOKABLE QVariantList agencySpecs(const Agency &agency) const;
    // The location's name, else the country's, else empty.
    Q_INVOKABLE QString padPlace(const Pad &pad) const;
    // The pad's photo thumbnail, else its map picture, else empty.
    Q_INVOKABLE QString padPicture(const Pad &pad) const;
    Q_INVOKABLE QString toggleLabel(bool followed, const QString &name) const;

    // Entry delays of list items: the missions tab staggers followed tiles by 40 ms without
    // a cap and recommendations by 40 ms up to eight steps; the agency and pad lists by 35 ms
    // up to ten steps, the heading counting as position 0.
    Q_INVOKABLE int followedEntryDelay(int index) const { return 40 * index; }
    Q_INVOKABLE int recommendationEntryDelay(int index) const { return 40 * qMin(index, 8); }
    Q_INVOKABLE int listEntryDelay(int position) const { return 35 * qMin(position, 10); }
};
