/*
 * Carries the full-size and thumbnail addresses of one image as a comparable value for C++ and
 * QML, filled only by fromJson, which returns nothing without a main address.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

class ImageRef
{
    Q_GADGET
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl CONSTANT)

public:
    bool operator==(const ImageRef &) const = default;
    ImageRef() = default;
    static std::optional<ImageRef> fromJson(const std::optional<QJsonObject> &json);

    QString imageUrl() const { return m_imageUrl; }
    QString thumbnailUrl() const { return m_thumbnailUrl; }

private:
    QString m_imageUrl;
    QString m_thumbnailUrl;
};
