#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The drawing of one drop shadow: a rounded box `margin` inside an image of `size` (logical
// pixels), blurred and tinted, at the screen's pixel ratio.
struct ShadowShape
{
    QSize size;
    qreal margin = 0;
    qreal radius = 0;
    qreal blurRadius = 0;
    QColor color;
    qreal pixelRatio = 1;

    QString key() const;
};

QImage drawShadow(const ShadowShape &shape);
// The same drawing, made once for every shadow of that shape and kept while it is among the
// recently used (at most a few megabytes of them).
QImage sharedShadowDrawing(const ShadowShape &shape);
