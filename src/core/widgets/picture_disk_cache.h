#pragma once

#include <QNetworkDiskCache>

// The downloaded pictures on disk, bounded in size, the least recently used leaving first.
// The platform's disk cache, when over its bound, drops the files created first; here every
// read writes its entry anew, so a picture still being shown is never the one that goes.
class PictureDiskCache : public QNetworkDiskCache
{
public:
    PictureDiskCache(const QString &directory, qint64 maximumBytes, QObject *parent = nullptr);

    QIODevice *data(const QUrl &url) override;

private:
    bool m_refreshing = false;
};
