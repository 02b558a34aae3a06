#include "local_pictures.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {

// The files under tests/fixtures/pictures/.
const QStringList kPhotos{QStringLiteral("launch_dusk.png"), QStringLiteral("night_pad.png"),
                          QStringLiteral("earth_orbit.png")};
const QStringList kEmblems{QStringLiteral("emblem_blue.png"), QStringLiteral("emblem_red.png")};

bool isPictureAddress(const QString &text)
{
    if (!text.startsWith(QLatin1String("http://")) && !text.startsWith(QLatin1String("https://")))
        return false;
    const QString path = QUrl(text).path().toLower();
    for (const char *suffix : {".png", ".jpg", ".jpeg", ".webp", ".gif"})
        if (path.endsWith(QLatin1String(suffix)))
            return true;
    return false;
}

QString localPicture(const QString &address, const QString &picturesUrl)
{
    const QString file = QUrl(address).fileName().toLower();
    const QStringList &pictures =
        file.contains(QLatin1String("logo")) || file.contains(QLatin1String("patch")) ? kEmblems : kPhotos;
    // A checksum rather than qHash: qHash is seeded per process, and the choice must hold across runs.
    const quint16 sum = qChecksum(address.toUtf8());
    // The original file name rides along as a query the double ignores, so two addresses
    // (a picture and its thumbnail) stay two addresses.
    return picturesUrl + pictures.at(sum % pictures.size()) + QStringLiteral("?for=")
           + QString::fromLatin1(QUrl::toPercentEncoding(QUrl(address).fileName()));
}

} // namespace

QJsonValue withLocalPictures(const QJsonValue &value, const QString &picturesUrl)
{
    if (value.isString()) {
        const QString text = value.toString();
        return isPictureAddress(text) && !text.startsWith(picturesUrl) ? QJsonValue(localPicture(text, picturesUrl))
                                                                         : value;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(withLocalPictures(item, picturesUrl));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withLocalPictures(it.value(), picturesUrl);
        return object;
    }
    return value;
}

QJsonDocument withLocalPictures(const QJsonDocument &document, const QString &picturesUrl)
{
    if (document.isArray())
        return QJsonDocument(withLocalPictures(QJsonValue(document.array()), picturesUrl).toArray());
    return QJsonDocument(withLocalPictures(QJsonValue(document.object()), picturesUrl).toObject());
}
