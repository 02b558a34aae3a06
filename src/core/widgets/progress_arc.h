#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// An arc of a circle with round ends, as a circular progress indicator draws it: `sweep` is the
// share of the full turn it covers (0 to 1), starting at the top and running clockwise. Turning
// it is left to the item's rotation, so a spinning arc is never painted again.
class ProgressArc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(qreal sweep READ sweep WRITE setSweep NOTIFY sweepChanged)

public:
    explicit ProgressArc(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    qreal sweep() const { return m_sweep; }
    void setSweep(qreal sweep);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void strokeWidthChanged();
    void sweepChanged();

private:
    QColor m_color;
    qreal m_strokeWidth = 2.5;
    qreal m_sweep = 0.75;
};
