#pragma once

#include "features/launches/presentation/launch_timeline_rows.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The texts and rules of the launch detail views, for QML.
class DetailViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Note {
        NoNote = int(TimelineNote::None),
        SyntheticNote = int(TimelineNote::Synthetic),
        ServiceNote = int(TimelineNote::Service),
    };
    Q_ENUM(Note)

    using QObject::QObject;

    Q_INVOKABLE QString linkChipText(const QString &url, const QString &label) const;
    // «12 мая 2025, 09:41».
    Q_INVOKABLE QString fullDate(const QDateTime &instant, bool utc) const;
    // `events` holds TimelineEvent records (a launch's effectiveTimeline); gives TimelineEntry records.
    Q_INVOKABLE QVariantList timelineRows(const QVariantList &events) const;
    Q_INVOKABLE Note timelineNote(int eventCount, bool synthetic) const;
    Q_INVOKABLE int timelineNoteEnterDelay(int eventCount) const;
};
