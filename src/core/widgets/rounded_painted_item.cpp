#include "core/widgets/rounded_painted_item.h"

#include <QPainter>

RoundedPaintedItem::RoundedPaintedItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedPaintedItem::setCorner(qreal &field, qreal value)
{
    if (field == value)
        return;
    field = value;
    emit cornersChanged();
    update();
}

void RoundedPaintedItem::clipToCorners(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (!m_corners.isZero())
        painter->setClipPath(m_corners.path(QRectF(0, 0, width(), height())));
}
