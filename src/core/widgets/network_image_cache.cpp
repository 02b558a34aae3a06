#include "core/widgets/network_image_cache.h"

#include "core/widgets/image_url_policy.h"
#include "core/widgets/picture_disk_cache.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

constexpr qint64 kDiskCacheBytes = 200 * 1024 * 1024;
constexpr int kMemoryCacheKilobytes = 96 * 1024;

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

QImage NetworkImageCache::cached(const QString &address) const
{
    const QImage *image = m_memory.object(address);
    return image ? *image : QImage();
}

void NetworkImageCache::request(const QString &address)
{
    if (!isLoadableImageUrl(address) || m_memory.contains(address) || m_inFlight.contains(address))
        return;
    m_inFlight.insert(address, true);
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
    QThreadPool::globalInstance()->start([self, address, bytes] {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (self)
            QMetaObject::invokeMethod(self, [self, address, image] {
                if (self)
                    self->finishDecode(address, image);
            }, Qt::QueuedConnection);
    });
}

void NetworkImageCache::finishDecode(const QString &address, const QImage &image)
{
    m_inFlight.remove(address);
    if (image.isNull()) {
        emit failed(address);
        return;
    }
    const qsizetype kilobytes = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    m_memory.insert(address, new QImage(image), kilobytes);
    emit ready(address, image);
}
