#pragma once

#include "core/widgets/corner_radii.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A painted item clipped to a box with rounded corners (anti-aliased). The
// corner properties are shared by the gradient box and the network image.
class RoundedPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY cornersChanged)
    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius WRITE setTopLeftRadius NOTIFY cornersChanged)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius WRITE setTopRightRadius NOTIFY cornersChanged)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius NOTIFY cornersChanged)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY cornersChanged)

public:
    explicit RoundedPaintedItem(QQuickItem *parent = nullptr);

    qreal radius() const { return m_corners.all; }
    void setRadius(qreal r) { setCorner(m_corners.all, r); }
    qreal topLeftRadius() const { return m_corners.topLeft; }
    void setTopLeftRadius(qreal r) { setCorner(m_corners.topLeft, r); }
    qreal topRightRadius() const { return m_corners.topRight; }
    void setTopRightRadius(qreal r) { setCorner(m_corners.topRight, r); }
    qreal bottomRightRadius() const { return m_corners.bottomRight; }
    void setBottomRightRadius(qreal r) { setCorner(m_corners.bottomRight, r); }
    qreal bottomLeftRadius() const { return m_corners.bottomLeft; }
    void setBottomLeftRadius(qreal r) { setCorner(m_corners.bottomLeft, r); }

signals:
    void cornersChanged();

protected:
    // Sets the clip of painter to the rounded box of this item.
    void clipToCorners(QPainter *painter) const;

private:
    void setCorner(qreal &field, qreal value);

    CornerRadii m_corners;
};
