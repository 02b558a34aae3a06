#pragma once

#include "core/utils/dates.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class TimelineEvent
{
    Q_GADGET
    Q_PROPERTY(qint64 offsetMicroseconds READ offsetMicroseconds CONSTANT)
    Q_PROPERTY(QString abbrev READ abbrev CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QString tLabel READ tLabel CONSTANT)

public:
    bool operator==(const TimelineEvent &) const = default;
    TimelineEvent() = default;
    // None when "relative_time" is not a duration.
    static std::optional<TimelineEvent> fromJson(const QJsonObject &json);

    // Relative to lift-off; negative before it.
    Dates::Duration offset() const { return m_offset; }
    qint64 offsetMicroseconds() const { return m_offset.count(); }
    QString abbrev() const { return m_abbrev; }
    QString label() const { return m_label; }
    std::optional<QString> description() const { return m_description; }
    // «T-00:10:00».
    QString tLabel() const;

    QVariant descriptionForQml() const;

private:
    friend class Launch; // builds the synthetic timeline
    TimelineEvent(Dates::Duration offset, const QString &abbrev, const QString &label);

    Dates::Duration m_offset{0};
    QString m_abbrev;
    QString m_label;
    std::optional<QString> m_description;
};
