#include "core/widgets/progress_arc.h"

#include <QPainter>

#include <algorithm>

ProgressArc::ProgressArc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ProgressArc::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void ProgressArc::setStrokeWidth(qreal width)
{
    if (qFuzzyCompare(width, m_strokeWidth))
        return;
    m_strokeWidth = width;
    update();
    emit strokeWidthChanged();
}

void ProgressArc::setSweep(qreal sweep)
{
    sweep = std::clamp(sweep, 0.0, 1.0);
    if (qFuzzyCompare(sweep, m_sweep))
        return;
    m_sweep = sweep;
    update();
    emit sweepChanged();
}

void ProgressArc::paint(QPainter *painter)
{
    if (m_sweep <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    const qreal inset = m_strokeWidth / 2;
    const QRectF circle = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(circle, 90 * 16, -qRound(m_sweep * 360 * 16));
}
