#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

class Country
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString alpha2Code READ alpha2Code CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    bool operator==(const Country &) const = default;
    Country() = default;
    static std::optional<Country> fromJson(const std::optional<QJsonObject> &json);

    QString name() const { return m_name; }
    QString alpha2Code() const { return m_alpha2Code; }
    // The Russian country name, or the service's name for a country without one.
    QString label() const;

private:
    QString m_name;
    QString m_alpha2Code;
};
