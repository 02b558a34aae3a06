#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The measures of the logo's orbit mark on a canvas of width w and height h.
struct OrbitGeometry
{
    QPointF centre;
    qreal ringRadius;
    qreal ringStroke;
    qreal orbitStroke;
    qreal orbitWidth;  // bounding box of the orbit ellipse, before turning
    qreal orbitHeight;
    QPointF craftApex;
    QPointF craftLeft;
    QPointF craftRight;

    static OrbitGeometry forCanvas(qreal w, qreal h);
};

// The logo's mark: an open ring in the ink colour, a tilted orbit and a small
// craft in the accent colour. Repainted only when a colour or the size changes.
class OrbitMark : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor inkColor READ inkColor WRITE setInkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY colorsChanged)

public:
    explicit OrbitMark(QQuickItem *parent = nullptr);

    QColor inkColor() const { return m_ink; }
    void setInkColor(const QColor &color);
    QColor accentColor() const { return m_accent; }
    void setAccentColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void colorsChanged();

private:
    QColor m_ink;
    QColor m_accent;
};
