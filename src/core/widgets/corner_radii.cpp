#include "core/widgets/corner_radii.h"

#include <algorithm>

namespace {
qreal pick(qreal own, qreal all)
{
    return own >= 0 ? own : all;
}
} // namespace

bool CornerRadii::isZero() const
{
    return pick(topLeft, all) <= 0 && pick(topRight, all) <= 0 && pick(bottomRight, all) <= 0
           && pick(bottomLeft, all) <= 0;
}

QPainterPath CornerRadii::path(const QRectF &rect) const
{
    const qreal cap = std::min(rect.width(), rect.height()) / 2;
    const qreal tl = std::clamp(pick(topLeft, all), 0.0, cap);
    const qreal tr = std::clamp(pick(topRight, all), 0.0, cap);
    const qreal br = std::clamp(pick(bottomRight, all), 0.0, cap);
    const qreal bl = std::clamp(pick(bottomLeft, all), 0.0, cap);

    QPainterPath path;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}
