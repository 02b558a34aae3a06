#pragma once

#include "features/launches/data/launch_models.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rules and texts of the webcast screen, for QML.
class Webcast : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Marker { LiveMarker, CountdownMarker, RecordingMarker };
    Q_ENUM(Marker)

    using QObject::QObject;

    Q_INVOKABLE Marker headerMarker(const Launch &launch, const QDateTime &now) const;
    Q_INVOKABLE QString relatedNewsQuery(const Launch &launch) const;
    Q_INVOKABLE QString sourcesCaption(int count) const;
    // The rows under "Другие трансляции": [{url, label}].
    Q_INVOKABLE QVariantList otherVideoRows(const Launch &launch) const;
    // `video` is a video record of a launch.
    Q_INVOKABLE QString openVideoLabel(const QVariant &video) const;
    Q_INVOKABLE QString broadcasterLine(const Launch &launch) const;
    Q_INVOKABLE QString broadcastDescription(const Launch &launch) const;
    Q_INVOKABLE QString startStatValue(const Launch &launch, bool useUtc) const;
    Q_INVOKABLE QString startStatCaption(const Launch &launch, bool useUtc) const;
};
