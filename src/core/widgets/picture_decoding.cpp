#include "core/widgets/picture_decoding.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>

namespace {

constexpr int kBoxStep = 64;

int roundUpToStep(qreal pixels)
{
    return int(std::ceil(pixels / kBoxStep)) * kBoxStep;
}

} // namespace

bool DecodedPicture::serves(const QSize &box) const
{
    return !image.isNull() && (complete || (image.width() >= box.width() && image.height() >= box.height()));
}

QSize pictureBox(const QSizeF &size, qreal devicePixelRatio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    return {roundUpToStep(size.width() * devicePixelRatio), roundUpToStep(size.height() * devicePixelRatio)};
}

DecodedPicture decodePicture(const QByteArray &bytes, const QSize &box)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    DecodedPicture picture;
    picture.complete = true;
    if (stored.isValid() && !box.isEmpty()) {
        // The scale applies to the picture as stored, before it is turned upright.
        const QSize upright = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                                  ? stored.transposed()
                                  : stored;
        const qreal scale = std::max(qreal(box.width()) / upright.width(), qreal(box.height()) / upright.height());
        if (scale < 1) {
            reader.setScaledSize(QSize(std::max(1, int(std::ceil(stored.width() * scale))),
                                       std::max(1, int(std::ceil(stored.height() * scale)))));
            picture.complete = false;
        }
    }
    picture.image = reader.read();
    return picture;
}
