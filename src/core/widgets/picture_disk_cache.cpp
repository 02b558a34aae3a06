#include "core/widgets/picture_disk_cache.h"

PictureDiskCache::PictureDiskCache(const QString &directory, qint64 maximumBytes, QObject *parent)
    : QNetworkDiskCache(parent)
{
    setCacheDirectory(directory);
    setMaximumCacheSize(maximumBytes);
}

QIODevice *PictureDiskCache::data(const QUrl &url)
{
    QIODevice *device = QNetworkDiskCache::data(url);
    // Rewriting reads the entry once more through here; that read must not rewrite again.
    if (device && !m_refreshing) {
        m_refreshing = true;
        updateMetaData(metaData(url));
        m_refreshing = false;
    }
    return device;
}
