#pragma once

#include "features/launches/data/country.h"
#include "features/launches/data/image_ref.h"
#include "features/launches/data/pad_location.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class Pad
{
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant location READ locationForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)
    Q_PROPERTY(QVariant mapUrl READ mapUrlForQml CONSTANT)
    Q_PROPERTY(QVariant mapImage READ mapImageForQml CONSTANT)
    Q_PROPERTY(QVariant totalLaunchCount READ totalLaunchCountForQml CONSTANT)
    Q_PROPERTY(QVariant country READ countryForQml CONSTANT)
    Q_PROPERTY(QString shortPlace READ shortPlace CONSTANT)

public:
    bool operator==(const Pad &) const = default;
    Pad() = default;
    static Pad fromJson(const QJsonObject &json);

    qint64 id() const { return m_id; }
    QString name() const { return m_name; }
    std::optional<PadLocation> location() const { return m_location; }
    std::optional<ImageRef> image() const { return m_image; }
    std::optional<QString> mapUrl() const { return m_mapUrl; }
    std::optional<QString> mapImage() const { return m_mapImage; }
    std::optional<qint64> totalLaunchCount() const { return m_totalLaunchCount; }
    std::optional<Country> country() const { return m_country; }
    // The location's short name, or the pad name when the location is unknown.
    QString shortPlace() const;

    QVariant locationForQml() const;
    QVariant imageForQml() const;
    QVariant mapUrlForQml() const;
    QVariant mapImageForQml() const;
    QVariant totalLaunchCountForQml() const;
    QVariant countryForQml() const;

private:
    qint64 m_id = 0;
    QString m_name;
    std::optional<PadLocation> m_location;
    std::optional<ImageRef> m_image;
    std::optional<QString> m_mapUrl;
    std::optional<QString> m_mapImage;
    std::optional<qint64> m_totalLaunchCount;
    std::optional<Country> m_country;
};
