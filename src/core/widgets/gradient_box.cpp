#include "core/widgets/gradient_box.h"

#include <QLinearGradient>
#include <QPainter>

GradientBox::GradientBox(QQuickItem *parent)
    : RoundedPaintedItem(parent)
{
}

void GradientBox::setStartColor(const QColor &color)
{
    if (color == m_start)
        return;
    m_start = color;
    emit colorsChanged();
    update();
}

void GradientBox::setEndColor(const QColor &color)
{
    if (color == m_end)
        return;
    m_end = color;
    emit colorsChanged();
    update();
}

void GradientBox::paint(QPainter *painter)
{
    clipToCorners(painter);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    painter->fillRect(QRectF(0, 0, width(), height()), gradient);
}
