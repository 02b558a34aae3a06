#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of a launch's timeline and the note under them, as properties: the view sets the
// events and binds to the rows.
class TimelineRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // TimelineEvent records in the order to show (a launch's effectiveTimeline).
    Q_PROPERTY(QVariantList events READ events WRITE setEvents NOTIFY rowsChanged)
    // The events were made up from the launch window, not sent by the service.
    Q_PROPERTY(bool synthetic READ synthetic WRITE setSynthetic NOTIFY rowsChanged)
    // TimelineEntry records.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(Note note READ note NOTIFY rowsChanged)
    // The note enters after the last row.
    Q_PROPERTY(int noteEnterDelay READ noteEnterDelay NOTIFY rowsChanged)

public:
    enum Note { NoNote, SyntheticNote, ServiceNote };
    Q_ENUM(Note)

    using QObject::QObject;

    QVariantList events() const { return m_events; }
    void setEvents(const QVariantList &events);
    bool synthetic() const { return m_synthetic; }
    void setSynthetic(bool synthetic);

    QVariantList rows() const { return m_rows; }
    Note note() const;
    int noteEnterDelay() const;

signals:
    void rowsChanged();

private:
    QVariantList m_events;
    bool m_synthetic = false;
    QVariantList m_rows;
};
