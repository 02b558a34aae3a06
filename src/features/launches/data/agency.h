/*
 * Holds one agency from the launch service as a value that C++ and QML read through parallel
 * getters. The fields are private and have no setters, so fromJson is the only way to fill them,
 * and the result can then be replaced only as a whole. A field that may be absent is a
 * std::optional for C++ callers, while the QML property reads the same field through a ForQml
 * method that returns a QVariant. The three label methods have no field behind them, so their text
 * is derived when asked for.
 */
#pragma once

#include "features/launches/data/country.h"
#include "features/launches/data/image_ref.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class Agency
{
    // A gadget gives QML readable properties without making the class a QObject, so it stays
    // copyable and can sit in a std::optional or a QList. Gadgets have no change signals, which is
    // why the properties are declared CONSTANT.
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString abbrev READ abbrev CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariantList countries READ countriesForQml CONSTANT)
    Q_PROPERTY(QVariant logo READ logoForQml CONSTANT)
    Q_PROPERTY(QVariant totalLaunchCount READ totalLaunchCountForQml CONSTANT)
    Q_PROPERTY(QVariant successfulLaunches READ successfulLaunchesForQml CONSTANT)
    Q_PROPERTY(QVariant pendingLaunches READ pendingLaunchesForQml CONSTANT)
    Q_PROPERTY(QVariant foundingYear READ foundingYearForQml CONSTANT)
    Q_PROPERTY(QVariant infoUrl READ infoUrlForQml CONSTANT)
    Q_PROPERTY(QVariant wikiUrl READ wikiUrlForQml CONSTANT)
    Q_PROPERTY(QVariant launchers READ launchersForQml CONSTANT)
    Q_PROPERTY(QVariant spacecraft READ spacecraftForQml CONSTANT)
    Q_PROPERTY(QString shortName READ shortName CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)

public:
    // The comparison covers every field, and Launch's content comparison relies on it. A new field
    // joins in by itself, but its type must have operator== too, as Country and ImageRef do.
    bool operator==(const Agency &) const = default;
    Agency() = default;
    static Agency fromJson(const QJsonObject &json);

    qint64 id() const { return m_id; }
    QString name() const { return m_name; }
    QString abbrev() const { return m_abbrev; }
    QString type() const { return m_type; }
    std::optional<QString> description() const { return m_description; }
    QList<Country> countries() const { return m_countries; }
    std::optional<ImageRef> logo() const { return m_logo; }
    std::optional<qint64> totalLaunchCount() const { return m_totalLaunchCount; }
    std::optional<qint64> successfulLaunches() const { return m_successfulLaunches; }
    std::optional<qint64> pendingLaunches() const { return m_pendingLaunches; }
    std::optional<qint64> foundingYear() const { return m_foundingYear; }
    std::optional<QString> infoUrl() const { return m_infoUrl; }
    std::optional<QString> wikiUrl() const { return m_wikiUrl; }
    std::optional<QString> launchers() const { return m_launchers; }
    std::optional<QString> spacecraft() const { return m_spacecraft; }

    // For filter chips, tags and launch titles.
    QString shortName() const;
    // For agency tiles.
    QString displayName() const;
    // The Russian agency type, or the service's type text.
    QString typeLabel() const;

    QVariant descriptionForQml() const;
    QVariantList countriesForQml() const;
    QVariant logoForQml() const;
    QVariant totalLaunchCountForQml() const;
    QVariant successfulLaunchesForQml() const;
    QVariant pendingLaunchesForQml() const;
    QVariant foundingYearForQml() const;
    QVariant infoUrlForQml() const;
    QVariant wikiUrlForQml() const;
    QVariant launchersForQml() const;
    QVariant spacecraftForQml() const;

private:
    // The initialiser matters: without it a default-constructed agency would hold an indeterminate
    // id.
    qint64 m_id = 0;
    QString m_name;
    QString m_abbrev;
    QString m_type;
    std::optional<QString> m_description;
    QList<Country> m_countries;
    std::optional<ImageRef> m_logo;
    // An empty optional means that no count is known, which is different from a known count of
    // zero.
    std::optional<qint64> m_totalLaunchCount;
    std::optional<qint64> m_successfulLaunches;
    std::optional<qint64> m_pendingLaunches;
    std::optional<qint64> m_foundingYear;
    std::optional<QString> m_infoUrl;
    std::optional<QString> m_wikiUrl;
    std::optional<QString> m_launchers;
    std::optional<QString> m_spacecraft;
};
