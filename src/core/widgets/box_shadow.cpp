#include "core/widgets/box_shadow.h"

#include "core/widgets/box_blur.h"

#include <QPainter>

BoxShadow::BoxShadow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &BoxShadow::appearanceChanged, this, &BoxShadow::followParent);
    followParent();
}

void BoxShadow::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit appearanceChanged();
    update();
}

void BoxShadow::setAndRepaint(qreal &field, qreal value)
{
    if (qFuzzyCompare(field + 1, value + 1))
        return;
    field = value;
    emit appearanceChanged();
    update();
}

void BoxShadow::setRadius(qreal radius) { setAndRepaint(m_radius, radius); }
void BoxShadow::setBlurRadius(qreal blurRadius) { setAndRepaint(m_blurRadius, blurRadius); }
void BoxShadow::setOffsetX(qreal offset) { setAndRepaint(m_offsetX, offset); }
void BoxShadow::setOffsetY(qreal offset) { setAndRepaint(m_offsetY, offset); }

qreal BoxShadow::margin() const
{
    return std::ceil(m_blurRadius) + 2;
}

void BoxShadow::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemParentHasChanged) {
        if (m_box)
            disconnect(m_box, nullptr, this, nullptr);
        m_box = value.item;
        if (m_box) {
            connect(m_box, &QQuickItem::widthChanged, this, &BoxShadow::followParent);
            connect(m_box, &QQuickItem::heightChanged, this, &BoxShadow::followParent);
        }
        followParent();
    }
    QQuickPaintedItem::itemChange(change, value);
}

void BoxShadow::followParent()
{
    if (!m_box)
        return;
    const qreal m = margin();
    setPosition(QPointF(m_offsetX - m, m_offsetY - m));
    setSize(QSizeF(m_box->width() + 2 * m, m_box->height() + 2 * m));
    update();
}

void BoxShadow::paint(QPainter *painter)
{
    if (m_color.alpha() == 0 || width() <= 0 || height() <= 0)
        return;
    const qreal m = margin();
    const QRectF box(m, m, width() - 2 * m, height() - 2 * m);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const QSize size(int(std::ceil(width())), int(std::ceil(height())));
    if (m_mask.isNull() || m_maskSize != size || m_maskRadius != m_radius || m_maskBlur != m_blurRadius) {
        m_mask = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_mask.fill(Qt::transparent);
        QPainter p(&m_mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const qreal r = std::min(m_radius, std::min(box.width(), box.height()) / 2);
        p.drawRoundedRect(box, r, r);
        p.end();
        // A blur radius b corresponds to a deviation of about b / sqrt(3) + 0.5.
        gaussianBlur(m_mask, m_blurRadius * 0.57735 + 0.5);
        m_maskSize = size;
        m_maskRadius = m_radius;
        m_maskBlur = m_blurRadius;
    }
    QImage tinted = m_mask;
    QPainter p(&tinted);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), m_color);
    p.end();
    painter->drawImage(QPointF(0, 0), tinted);
}
