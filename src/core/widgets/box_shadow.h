#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The blurred drop shadow of its parent, a rounded box. Declare it as a child
// of the box with z: -1 so it paints beneath it; it places and sizes itself
// around the parent. Drawn in software, so it looks the same with every scene
// graph backend; shadows of the same shape share one drawing (the rows of a
// list blur once between them), shown as a texture.
class BoxShadow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY appearanceChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY appearanceChanged)

public:
    explicit BoxShadow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal blurRadius);
    qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal offset);
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal offset);

signals:
    void appearanceChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    void setAndRepaint(qreal &field, qreal value);
    qreal margin() const;
    void followParent();

    QColor m_color = Qt::transparent;
    qreal m_radius = 0;
    qreal m_blurRadius = 0;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    QPointer<QQuickItem> m_box;
    QString m_shownKey; // the drawing the node shows now
};
