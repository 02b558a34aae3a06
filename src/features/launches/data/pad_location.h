#pragma once

#include "features/launches/data/country.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class PadLocation
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant country READ countryForQml CONSTANT)
    Q_PROPERTY(QString shortName READ shortName CONSTANT)

public:
    bool operator==(const PadLocation &) const = default;
    PadLocation() = default;
    static PadLocation fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    std::optional<Country> country() const { return m_country; }
    // The name without its last comma-separated part: «Cape Canaveral SFS, FL».
    QString shortName() const;

    QVariant countryForQml() const;

private:
    QString m_name;
    std::optional<Country> m_country;
};
