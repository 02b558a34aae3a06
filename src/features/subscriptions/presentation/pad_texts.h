#pragma once

#include "features/launches/data/launch.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What a pad row writes and shows, as properties: the row sets the pad and whether it is
// followed.
class PadTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // A pad record, or undefined.
    Q_PROPERTY(QVariant pad READ pad WRITE setPad NOTIFY textsChanged)
    Q_PROPERTY(bool followed READ followed WRITE setFollowed NOTIFY textsChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY textsChanged)
    Q_PROPERTY(QString place READ place NOTIFY textsChanged)
    // «57 запусков»; empty when the count is unknown.
    Q_PROPERTY(QString launchCount READ launchCount NOTIFY textsChanged)
    // The follow toggle's name for a screen reader.
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY textsChanged)

public:
    using QObject::QObject;

    QVariant pad() const { return m_padValue; }
    void setPad(const QVariant &pad);
    bool followed() const { return m_followed; }
    void setFollowed(bool followed);
    QString picture() const;
    QString place() const;
    QString launchCount() const;
    QString toggleLabel() const;

signals:
    void textsChanged();

private:
    QVariant m_padValue;
    std::optional<Pad> m_pad;
    bool m_followed = false;
};
