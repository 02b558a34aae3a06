#include "core/theme/curves.h"

#include <QPointF>

namespace {
QEasingCurve cubicBezier(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}
} // namespace

qreal Curves::easeOut(qreal t)
{
    static const QEasingCurve curve = cubicBezier(0.0, 0.0, 0.58, 1.0);
    return curve.valueForProgress(t);
}

qreal Curves::easeOutCubic(qreal t)
{
    static const QEasingCurve curve = cubicBezier(0.215, 0.61, 0.355, 1.0);
    return curve.valueForProgress(t);
}

qreal Curves::easeInCubic(qreal t)
{
    static const QEasingCurve curve = cubicBezier(0.55, 0.055, 0.675, 0.19);
    return curve.valueForProgress(t);
}
