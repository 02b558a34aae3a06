#include "core/widgets/network_image_cache.h"

#include "core/widgets/image_url_policy.h"
#include "core/widgets/picture_disk_cache.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

constexpr qint64 kDiskCacheBytes = 200 * 1024 * 1024;
constexpr int kMemoryCacheKilobytes = 24 * 1024;

QString defaultDiskCacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

QNetworkAccessManager *makeCachingNetwork(QObject *parent, const QString &directory)
{
    auto *network = new QNetworkAccessManager(parent);
    network->setCache(new PictureDiskCache(directory, kDiskCacheBytes, network));
    return network;
}

} // namespace

NetworkImageCache &NetworkImageCache::instance()
{
    static NetworkImageCache *cache = new NetworkImageCache;
    return *cache;
}

NetworkImageCache::NetworkImageCache()
    : m_network(makeCachingNetwork(this, defaultDiskCacheDirectory()))
    , m_memory(kMemoryCacheKilobytes)
{
}

void NetworkImageCache::setDiskCacheDirectory(const QString &directory)
{
    m_network->deleteLater();
    m_network = makeCachingNetwork(this, directory);
}

DecodedPicture NetworkImageCache::cached(const QString &address) const
{
    const DecodedPicture *picture = m_memory.object(address);
    return picture ? *picture : DecodedPicture();
}

void NetworkImageCache::request(const QString &address, const QSize &box)
{
    if (!isLoadableImageUrl(address) || cached(address).serves(box))
        return;
    const auto inFlight = m_inFlight.find(address);
    if (inFlight != m_inFlight.end()) {
        *inFlight = inFlight->expandedTo(box);
        return;
    }
    m_inFlight.insert(address, box);
    ++m_downloadsStarted;
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        finishDownload(address, reply->readAll(), reply->error() == QNetworkReply::NoError);
    });
}

void NetworkImageCache::finishDownload(const QString &address, const QByteArray &bytes, bool ok)
{
    if (!ok || bytes.isEmpty()) {
        m_inFlight.remove(address);
        emit failed(address);
        return;
    }
    // Decoding a large picture takes a while; keep it off the interface thread.
    QPointer<NetworkImageCache> self(this);
    const QSize box = m_inFlight.value(address);
    QThreadPool::globalInstance()->start([self, address, bytes, box] {
        const DecodedPicture picture = decodePicture(bytes, box);
        if (self)
            QMetaObject::invokeMethod(self, [self, address, picture] {
                if (self)
                    self->finishDecode(address, picture);
            }, Qt::QueuedConnection);
    });
}

void NetworkImageCache::finishDecode(const QString &address, const DecodedPicture &picture)
{
    // A view may have asked for a larger copy while this one was decoded.
    const QSize wanted = m_inFlight.take(address);
    if (picture.image.isNull()) {
        emit failed(address);
        return;
    }
    if (!cached(address).serves(picture.image.size())) {
        const qsizetype kilobytes = std::max<qsizetype>(1, picture.image.sizeInBytes() / 1024);
        m_memory.insert(address, new DecodedPicture(picture), kilobytes);
    }
    emit ready(address, picture);
    if (!picture.serves(wanted))
        request(address, wanted);
}
