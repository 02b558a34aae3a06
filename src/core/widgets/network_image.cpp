#include "core/widgets/network_image.h"

#include "core/widgets/image_url_policy.h"
#include "core/widgets/network_image_cache.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>

NetworkImage::NetworkImage(QQuickItem *parent)
    : RoundedPaintedItem(parent)
{
    NetworkImageCache &cache = NetworkImageCache::instance();
    connect(&cache, &NetworkImageCache::ready, this, [this](const QString &address, const DecodedPicture &picture) {
        if (address != m_source)
            return;
        // A sharper copy replaces the one shown; a smaller one never does.
        if (m_status == Status::Loading || picture.image.width() > m_picture.image.width())
            take(picture);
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
    m_picture = DecodedPicture();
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
    // Whatever copy is in memory shows at once; a sharper one may follow.
    const DecodedPicture cached = NetworkImageCache::instance().cached(source);
    if (cached.image.isNull())
        setStatus(Status::Loading);
    else
        take(cached);
    fetchForBox();
}

void NetworkImage::setFit(Fit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    emit fitChanged();
    update();
}

void NetworkImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    RoundedPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        fetchForBox();
}

void NetworkImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    RoundedPaintedItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        fetchForBox();
}

void NetworkImage::fetchForBox()
{
    if (m_status != Status::Loading && m_status != Status::Ready)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    const QSize box = pictureBox(size(), ratio);
    // Until the item is laid out there is no box to fetch for.
    if (box.isEmpty() || m_picture.serves(box))
        return;
    NetworkImageCache &cache = NetworkImageCache::instance();
    const DecodedPicture cached = cache.cached(m_source);
    if (cached.serves(box)) {
        take(cached);
        return;
    }
    cache.request(m_source, box);
}

void NetworkImage::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void NetworkImage::take(const DecodedPicture &picture)
{
    m_picture = picture;
    setStatus(Status::Ready);
    update();
}

void NetworkImage::paint(QPainter *painter)
{
    const QImage &image = m_picture.image;
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    clipToCorners(painter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF box(width(), height());
    QSizeF drawn = QSizeF(image.size())
                       .scaled(box, m_fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    painter->drawImage(target, image);
}
