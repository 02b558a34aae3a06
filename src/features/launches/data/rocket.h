#pragma once

#include "features/launches/data/launcher_stage.h"
#include "features/launches/data/payload_flight.h"
#include "features/launches/data/rocket_configuration.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVariant>

#include <optional>

class Rocket
{
    Q_GADGET
    Q_PROPERTY(QVariant configuration READ configurationForQml CONSTANT)
    Q_PROPERTY(QVariantList launcherStages READ launcherStagesForQml CONSTANT)
    Q_PROPERTY(QVariantList payloads READ payloadsForQml CONSTANT)

public:
    bool operator==(const Rocket &) const = default;
    // The empty rocket: no configuration, no stages, no payloads.
    Rocket() = default;
    static Rocket fromJson(const std::optional<QJsonObject> &json);

    std::optional<RocketConfiguration> configuration() const { return m_configuration; }
    QList<LauncherStage> launcherStages() const { return m_launcherStages; }
    QList<PayloadFlight> payloads() const { return m_payloads; }

    QVariant configurationForQml() const;
    QVariantList launcherStagesForQml() const;
    QVariantList payloadsForQml() const;

private:
    std::optional<RocketConfiguration> m_configuration;
    QList<LauncherStage> m_launcherStages;
    QList<PayloadFlight> m_payloads;
};
