#pragma once

#include <QColor>

// Channel-wise linear interpolation of two ARGB colours: t = 0 gives a, t = 1 gives b.
QColor lerpColor(const QColor &a, const QColor &b, double t);
