#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

class Launch;

// What the application remembers of a followed launch: taken when the user subscribes and
// never refreshed, so the subscriptions screen and the reminder work without the network.
class SubscribedLaunch
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QDateTime net MEMBER net CONSTANT)
    Q_PROPERTY(QVariant imageUrl READ imageUrlForQml CONSTANT)
    Q_PROPERTY(QVariant place READ placeForQml CONSTANT)
public:
    QString id;
    QString title;
    QDateTime net; // UTC
    std::optional<QString> imageUrl;
    std::optional<QString> place;

    static SubscribedLaunch fromLaunch(const Launch &launch);
    // None when the object has no usable "id" or "net".
    static std::optional<SubscribedLaunch> fromJson(const QJsonObject &json);
    // The stored form: members id, title, net, imageUrl, place in this order, compact.
    QByteArray toJson() const;

    QVariant imageUrlForQml() const;
    QVariant placeForQml() const;

    bool operator==(const SubscribedLaunch &) const = default;
};

Q_DECLARE_METATYPE(SubscribedLaunch)
