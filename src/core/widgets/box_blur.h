#pragma once

#include <QImage>

// Blurs an ARGB32-premultiplied image in place with three box passes, which
// approximates a Gaussian of the given standard deviation.
void gaussianBlur(QImage &image, qreal sigma);
