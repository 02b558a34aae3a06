#pragma once

#include "features/launches/data/launch.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What an agency tile or the agency sheet writes, as properties: the view sets the agency and
// whether it is followed.
class AgencyTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // An agency record, or undefined.
    Q_PROPERTY(QVariant agency READ agency WRITE setAgency NOTIFY textsChanged)
    Q_PROPERTY(bool followed READ followed WRITE setFollowed NOTIFY textsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY textsChanged)
    Q_PROPERTY(QString origin READ origin NOTIFY textsChanged)
    // [{label, value}], each only when known.
    Q_PROPERTY(QVariantList specs READ specs NOTIFY textsChanged)
    // The follow toggle's name for a screen reader.
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY textsChanged)

public:
    using QObject::QObject;

    QVariant agency() const { return m_agencyValue; }
    void setAgency(const QVariant &agency);
    bool followed() const { return m_followed; }
    void setFollowed(bool followed);
    QString subtitle() const;
    QString origin() const;
    QVariantList specs() const;
    QString toggleLabel() const;

signals:
    void textsChanged();

private:
    QVariant m_agencyValue;
    std::optional<Agency> m_agency;
    bool m_followed = false;
};
