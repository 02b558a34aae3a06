#include "core/widgets/orbit_mark.h"

#include <QPainter>
#include <QPainterPath>

OrbitGeometry OrbitGeometry::forCanvas(qreal w, qreal h)
{
    OrbitGeometry g;
    g.centre = QPointF(0.45 * w, 0.55 * h);
    g.ringRadius = 0.36 * h;
    g.ringStroke = 0.11 * h;
    g.orbitStroke = 0.08 * h;
    g.orbitWidth = 1.15 * g.ringRadius;
    g.orbitHeight = 3.1 * g.ringRadius;
    const QPointF p = g.centre + QPointF(1.15 * g.ringRadius, -1.05 * g.ringRadius);
    g.craftApex = QPointF(p.x(), p.y() - 0.16 * h);
    g.craftRight = QPointF(p.x() + 0.1 * h, p.y() + 0.05 * h);
    g.craftLeft = QPointF(p.x() - 0.1 * h, p.y() + 0.05 * h);
    return g;
}

OrbitMark::OrbitMark(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void OrbitMark::setInkColor(const QColor &color)
{
    if (color == m_ink)
        return;
    m_ink = color;
    emit colorsChanged();
    update();
}

void OrbitMark::setAccentColor(const QColor &color)
{
    if (color == m_accent)
        return;
    m_accent = color;
    emit colorsChanged();
    update();
}

void OrbitMark::paint(QPainter *painter)
{
    const OrbitGeometry g = OrbitGeometry::forCanvas(width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);

    // Angles below run clockwise on screen; QPainter's run anticlockwise, hence the signs.
    const qreal r = g.ringRadius;
    QPainterPath ring;
    const QRectF ringBox(g.centre.x() - r, g.centre.y() - r, 2 * r, 2 * r);
    ring.arcMoveTo(ringBox, 27.0);      // from -0.15 pi
    ring.arcTo(ringBox, 27.0, -315.0);  // sweeping 1.75 pi
    painter->setPen(QPen(m_ink, g.ringStroke, Qt::SolidLine, Qt::RoundCap));
    painter->drawPath(ring);

    painter->save();
    painter->translate(g.centre);
    painter->rotate(-36.0); // -0.2 pi: anticlockwise
    QPainterPath orbit;
    const QRectF orbitBox(-g.orbitWidth / 2, -g.orbitHeight / 2, g.orbitWidth, g.orbitHeight);
    orbit.arcMoveTo(orbitBox, -9.0);    // from 0.05 pi
    orbit.arcTo(orbitBox, -9.0, -225.0); // sweeping 1.25 pi
    painter->setPen(QPen(m_accent, g.orbitStroke, Qt::SolidLine, Qt::RoundCap));
    painter->drawPath(orbit);
    painter->restore();

    painter->setPen(Qt::NoPen);
    painter->setBrush(m_accent);
    const QPointF craft[3] = {g.craftApex, g.craftRight, g.craftLeft};
    painter->drawPolygon(craft, 3);
}
