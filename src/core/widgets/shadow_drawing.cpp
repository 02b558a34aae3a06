#include "core/widgets/shadow_drawing.h"

#include "core/widgets/box_blur.h"

#include <QCache>
#include <QMutex>
#include <QPainter>

#include <algorithm>

namespace {
// Enough for every card and row shape of a few screens at once.
constexpr qsizetype keptKilobytes = 16 * 1024;
} // namespace

QString ShadowShape::key() const
{
    return QStringLiteral("%1x%2 m%3 r%4 b%5 %6 @%7")
        .arg(size.width())
        .arg(size.height())
        .arg(margin)
        .arg(radius)
        .arg(blurRadius)
        .arg(color.name(QColor::HexArgb))
        .arg(pixelRatio);
}

QImage drawShadow(const ShadowShape &shape)
{
    const QSize pixels = (QSizeF(shape.size) * shape.pixelRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(shape.pixelRatio, shape.pixelRatio);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        const QRectF box(shape.margin, shape.margin, shape.size.width() - 2 * shape.margin,
                         shape.size.height() - 2 * shape.margin);
        const qreal r = std::min(shape.radius, std::min(box.width(), box.height()) / 2);
        painter.drawRoundedRect(box, r, r);
    }
    // A blur radius b corresponds to a deviation of about b / sqrt(3) + 0.5.
    gaussianBlur(image, (shape.blurRadius * 0.57735 + 0.5) * shape.pixelRatio);
    QPainter tint(&image);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(image.rect(), shape.color);
    tint.end();
    image.setDevicePixelRatio(shape.pixelRatio);
    return image;
}

QImage sharedShadowDrawing(const ShadowShape &shape)
{
    // Windows may render on threads of their own.
    static QMutex mutex;
    static QCache<QString, QImage> drawings(keptKilobytes);
    const QString key = shape.key();
    const QMutexLocker lock(&mutex);
    if (const QImage *kept = drawings.object(key))
        return *kept;
    const QImage drawing = drawShadow(shape);
    drawings.insert(key, new QImage(drawing), std::max<qsizetype>(1, drawing.sizeInBytes() / 1024));
    return drawing;
}
