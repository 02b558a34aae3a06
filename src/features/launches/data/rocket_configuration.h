#pragma once

#include "features/launches/data/image_ref.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class RocketConfiguration
{
    Q_GADGET
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
    Q_PROPERTY(QVariant family READ familyForQml CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)
    Q_PROPERTY(bool reusable READ reusable CONSTANT)
    Q_PROPERTY(QVariant length READ lengthForQml CONSTANT)
    Q_PROPERTY(QVariant diameter READ diameterForQml CONSTANT)
    Q_PROPERTY(QVariant launchMass READ launchMassForQml CONSTANT)
    Q_PROPERTY(QVariant leoCapacity READ leoCapacityForQml CONSTANT)
    Q_PROPERTY(QVariant gtoCapacity READ gtoCapacityForQml CONSTANT)
    Q_PROPERTY(QVariant toThrust READ toThrustForQml CONSTANT)
    Q_PROPERTY(QVariant launchCost READ launchCostForQml CONSTANT)
    Q_PROPERTY(QVariant maidenFlight READ maidenFlightForQml CONSTANT)
    Q_PROPERTY(QVariant totalLaunchCount READ totalLaunchCountForQml CONSTANT)
    Q_PROPERTY(QVariant successfulLaunches READ successfulLaunchesForQml CONSTANT)

public:
    bool operator==(const RocketConfiguration &) const = default;
    RocketConfiguration() = default;
    static RocketConfiguration fromJson(const QJsonObject &json);

    QString fullName() const { return m_fullName; }
    std::optional<QString> family() const { return m_family; }
    std::optional<QString> description() const { return m_description; }
    std::optional<ImageRef> image() const { return m_image; }
    bool reusable() const { return m_reusable; }
    // Metres.
    std::optional<double> length() const { return m_length; }
    std::optional<double> diameter() const { return m_diameter; }
    // Tonnes.
    std::optional<double> launchMass() const { return m_launchMass; }
    // Kilograms.
    std::optional<double> leoCapacity() const { return m_leoCapacity; }
    std::optional<double> gtoCapacity() const { return m_gtoCapacity; }
    // Kilonewtons.
    std::optional<double> toThrust() const { return m_toThrust; }
    // US dollars.
    std::optional<qint64> launchCost() const { return m_launchCost; }
    // A date text as the service writes it.
    std::optional<QString> maidenFlight() const { return m_maidenFlight; }
    std::optional<qint64> totalLaunchCount() const { return m_totalLaunchCount; }
    std::optional<qint64> successfulLaunches() const { return m_successfulLaunches; }

    QVariant familyForQml() const;
    QVariant descriptionForQml() const;
    QVariant imageForQml() const;
    QVariant lengthForQml() const;
    QVariant diameterForQml() const;
    QVariant launchMassForQml() const;
    QVariant leoCapacityForQml() const;
    QVariant gtoCapacityForQml() const;
    QVariant toThrustForQml() const;
    QVariant launchCostForQml() const;
    QVariant maidenFlightForQml() const;
    QVariant totalLaunchCountForQml() const;
    QVariant successfulLaunchesForQml() const;

private:
    QString m_fullName;
    std::optional<QString> m_family;
    std::optional<QString> m_description;
    std::optional<ImageRef> m_image;
    bool m_reusable = false;
    std::optional<double> m_length;
    std::optional<double> m_diameter;
    std::optional<double> m_launchMass;
    std::optional<double> m_leoCapacity;
    std::optional<double> m_gtoCapacity;
    std::optional<double> m_toThrust;
    std::optional<qint64> m_launchCost;
    std::optional<QString> m_maidenFlight;
    std::optional<qint64> m_totalLaunchCount;
    std::optional<qint64> m_successfulLaunches;
};
