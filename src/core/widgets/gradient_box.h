#pragma once

#include "core/widgets/rounded_painted_item.h"

#include <QtQml/qqmlregistration.h>

// A box filled with a linear gradient from its top-left corner (startColor)
// to its bottom-right corner (endColor), with rounded corners.
class GradientBox : public RoundedPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY colorsChanged)

public:
    explicit GradientBox(QQuickItem *parent = nullptr);

    QColor startColor() const { return m_start; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void colorsChanged();

private:
    QColor m_start;
    QColor m_end;
};
