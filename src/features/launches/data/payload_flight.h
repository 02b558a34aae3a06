#pragma once

#include "features/launches/data/image_ref.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class PayloadFlight
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant manufacturer READ manufacturerForQml CONSTANT)
    Q_PROPERTY(QVariant destination READ destinationForQml CONSTANT)
    Q_PROPERTY(QVariant mass READ massForQml CONSTANT)
    Q_PROPERTY(QVariant amount READ amountForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)

public:
    bool operator==(const PayloadFlight &) const = default;
    PayloadFlight() = default;
    static PayloadFlight fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    QString type() const { return m_type; }
    std::optional<QString> description() const { return m_description; }
    std::optional<QString> manufacturer() const { return m_manufacturer; }
    std::optional<QString> destination() const { return m_destination; }
    // Kilograms.
    std::optional<double> mass() const { return m_mass; }
    std::optional<qint64> amount() const { return m_amount; }
    std::optional<ImageRef> image() const { return m_image; }

    QVariant descriptionForQml() const;
    QVariant manufacturerForQml() const;
    QVariant destinationForQml() const;
    QVariant massForQml() const;
    QVariant amountForQml() const;
    QVariant imageForQml() const;

private:
    QString m_name;
    QString m_type;
    std::optional<QString> m_description;
    std::optional<QString> m_manufacturer;
    std::optional<QString> m_destination;
    std::optional<double> m_mass;
    std::optional<qint64> m_amount;
    std::optional<ImageRef> m_image;
};
