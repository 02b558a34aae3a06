#include "core/widgets/box_shadow.h"

#include "core/widgets/shadow_drawing.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

BoxShadow::BoxShadow(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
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
    QQuickItem::itemChange(change, value);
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

QSGNode *BoxShadow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    const qreal m = margin();
    const QSizeF box(width() - 2 * m, height() - 2 * m);
    if (m_color.alpha() == 0 || box.width() <= 0 || box.height() <= 0) {
        delete node;
        m_shownKey.clear();
        return nullptr;
    }
    const ShadowShape shape{QSize(int(std::ceil(width())), int(std::ceil(height()))), m, m_radius, m_blurRadius,
                            m_color, window()->effectiveDevicePixelRatio()};
    const QString key = shape.key();
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_shownKey.clear();
    }
    if (key != m_shownKey) {
        const QImage drawing = sharedShadowDrawing(shape);
        node->setTexture(window()->createTextureFromImage(drawing));
        node->setRect(QRectF(QPointF(0, 0), QSizeF(shape.size)));
        m_shownKey = key;
    }
    return node;
}
