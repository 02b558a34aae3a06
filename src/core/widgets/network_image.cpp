#include "core/widgets/network_image.h"

#include "core/widgets/image_url_policy.h"
#include "core/widgets/network_image_cache.h"

#include <QPainter>

NetworkImage::NetworkImage(QQuickItem *parent)
    : RoundedPaintedItem(parent)
{
    NetworkImageCache &cache = NetworkImageCache::instance();
    connect(&cache, &NetworkImageCache::ready, this, [this](const QString &address, const QImage &image) {
        if (address == m_source && m_status == Status::Loading)
            take(image);
    });
    connect(&cache, &NetworkImageCache::failed, this, [this](const QString &address) {
        if (address == m_source && m_status == Status::Loading)
            setStatus(Status::Error);
    });
}

void NetworkImage::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_image = QImage();
    emit sourceChanged();
    update();
    if (source.isEmpty()) {
        setStatus(Status::Null);
        return;
    }
    if (!isLoadableImageUrl(source)) {
        setStatus(Status::Error);
        return;
    }
    NetworkImageCache &cache = NetworkImageCache::instance();
    const QImage cached = cache.cached(source);
    if (!cached.isNull()) {
        take(cached);
        return;
    }
    setStatus(Status::Loading);
    cache.request(source);
}

void NetworkImage::setFit(Fit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    emit fitChanged();
    update();
}

void NetworkImage::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void NetworkImage::take(const QImage &image)
{
    m_image = image;
    setStatus(Status::Ready);
    update();
}

void NetworkImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    clipToCorners(painter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF box(width(), height());
    QSizeF drawn = QSizeF(m_image.size())
                       .scaled(box, m_fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    painter->drawImage(target, m_image);
}
