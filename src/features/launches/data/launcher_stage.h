/*
 * Describes one launcher stage and its landing as a value object, filled by fromJson and then read
 * through getters. C++ callers get std::optional for values that may be missing, while QML
 * properties go through the QVariant getters.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class LauncherStage
{
    Q_GADGET
    Q_PROPERTY(QString serialNumber READ serialNumber CONSTANT)
    Q_PROPERTY(bool reused READ reused CONSTANT)
    Q_PROPERTY(QVariant flightNumber READ flightNumberForQml CONSTANT)
    Q_PROPERTY(QVariant landingLocation READ landingLocationForQml CONSTANT)
    Q_PROPERTY(QVariant landingType READ landingTypeForQml CONSTANT)
    Q_PROPERTY(QVariant landingSuccess READ landingSuccessForQml CONSTANT)

public:
    bool operator==(const LauncherStage &) const = default;
    LauncherStage() = default;
    static LauncherStage fromJson(const QJsonObject &json);

    QString serialNumber() const { return m_serialNumber; }
    bool reused() const { return m_reused; }
    std::optional<qint64> flightNumber() const { return m_flightNumber; }
    std::optional<QString> landingLocation() const { return m_landingLocation; }
    std::optional<QString> landingType() const { return m_landingType; }
    std::optional<bool> landingSuccess() const { return m_landingSuccess; }

    QVariant flightNumberForQml() const;
    QVariant landingLocationForQml() const;
    QVariant landingTypeForQml() const;
    QVariant landingSuccessForQml() const;

private:
    QString m_serialNumber;
    /* The defaulted constructor would leave a plain bool indeterminate, so the initializer is
       needed. */
    bool m_reused = false;
    std::optional<qint64> m_flightNumber;
    std::optional<QString> m_landingLocation;
    std::optional<QString> m_landingType;
    /* Has three states: empty, true and false. Testing the optional itself only checks for
       presence: one holding false still converts to true, so read the contained value for the
       outcome. */
    std::optional<bool> m_landingSuccess;
};
