#pragma once

#include <QPainterPath>
#include <QRectF>

// Radii of the four corners of a box; a negative radius takes `all`.
struct CornerRadii
{
    qreal all = 0;
    qreal topLeft = -1;
    qreal topRight = -1;
    qreal bottomRight = -1;
    qreal bottomLeft = -1;

    bool isZero() const;
    // The outline of rect with these corners, each radius capped at half the shorter side.
    QPainterPath path(const QRectF &rect) const;
};
