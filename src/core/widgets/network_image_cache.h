#pragma once

#include "core/widgets/picture_decoding.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QSize>

class QNetworkAccessManager;

// Pictures from the network for the whole application: decoded pictures are
// kept in memory at the largest size a view has asked for, downloaded files on
// disk, and an address being fetched is fetched once however many views ask
// for it at the same time.
class NetworkImageCache : public QObject
{
    Q_OBJECT

public:
    static NetworkImageCache &instance();

    // The picture if it is in memory (at whatever size it was decoded), else a null image.
    DecodedPicture cached(const QString &address) const;
    // Starts fetching address, to cover a box of `box` device pixels, unless the copy in
    // memory already does or a fetch for it is under way; `ready` or `failed` follows for
    // that address.
    void request(const QString &address, const QSize &box);
    // How many network requests were started (each address once while in flight).
    int downloadsStarted() const { return m_downloadsStarted; }
    // Points the disk cache at a folder (tests); the default is the user's cache folder.
    void setDiskCacheDirectory(const QString &directory);

signals:
    void ready(const QString &address, const DecodedPicture &picture);
    void failed(const QString &address);

private:
    NetworkImageCache();
    void finishDownload(const QString &address, const QByteArray &bytes, bool ok);
    void finishDecode(const QString &address, const DecodedPicture &picture);

    QNetworkAccessManager *m_network;
    QCache<QString, DecodedPicture> m_memory;
    // Address → the largest box asked for while its fetch is under way.
    QHash<QString, QSize> m_inFlight;
    int m_downloadsStarted = 0;
};
