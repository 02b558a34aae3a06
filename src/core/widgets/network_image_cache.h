#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

// Pictures from the network for the whole application: decoded pictures are
// kept in memory, downloaded files on disk, and an address being fetched is
// fetched once however many views ask for it at the same time.
class NetworkImageCache : public QObject
{
    Q_OBJECT

public:
    static NetworkImageCache &instance();

    // The picture if it is in memory, else a null image.
    QImage cached(const QString &address) const;
    // Starts fetching address unless it is in memory or already under way;
    // `ready` or `failed` follows for that address.
    void request(const QString &address);
    // How many network requests were started (each address once while in flight).
    int downloadsStarted() const { return m_downloadsStarted; }
    // Points the disk cache at a folder (tests); the default is the user's cache folder.
    void setDiskCacheDirectory(const QString &directory);

signals:
    void ready(const QString &address, const QImage &image);
    void failed(const QString &address);

private:
    NetworkImageCache();
    void finishDownload(const QString &address, const QByteArray &bytes, bool ok);
    void finishDecode(const QString &address, const QImage &image);

    QNetworkAccessManager *m_network;
    QCache<QString, QImage> m_memory;
    QHash<QString, bool> m_inFlight;
    int m_downloadsStarted = 0;
};
