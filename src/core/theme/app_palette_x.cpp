#include "core/theme/app_palette_x.h"

#include "core/theme/app_colors.h"
#include "core/theme/color_lerp.h"

#include <algorithm>

namespace {
constexpr int kThemeChangeMs = 350;
}

AppPaletteX::AppPaletteX(QObject *parent)
    : QObject(parent)
{
    m_animation.setDuration(kThemeChangeMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyFraction(value.toDouble()); });
}

void AppPaletteX::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
    const double target = dark ? 1.0 : 0.0;
    m_animation.stop();
    if (!m_animated) {
        applyFraction(target);
        return;
    }
    // Starting from the current fraction lets a quick second switch turn back smoothly.
    m_animation.setStartValue(m_fraction);
    m_animation.setEndValue(target);
    m_animation.start();
}

void AppPaletteX::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    emit animatedChanged();
}

void AppPaletteX::applyFraction(double fraction)
{
    if (fraction == m_fraction)
        return;
    m_fraction = fraction;
    if (fraction <= 0.0)
        m_current = m_light;
    else if (fraction >= 1.0)
        m_current = m_darkTheme;
    else
        m_current = m_light.lerp(m_darkTheme, fraction);
    emit themeChanged();
}

QColor AppPaletteX::skyBlue() const { return QColor::fromRgba(AppColors::skyBlue); }
QColor AppPaletteX::green() const { return QColor::fromRgba(AppColors::green); }
QColor AppPaletteX::amber() const { return QColor::fromRgba(AppColors::amber); }
QColor AppPaletteX::red() const { return QColor::fromRgba(AppColors::red); }
QColor AppPaletteX::navyTop() const { return QColor::fromRgba(AppColors::navyTop); }
QColor AppPaletteX::navyBottom() const { return QColor::fromRgba(AppColors::navyBottom); }

QColor AppPaletteX::mix(const QColor &a, const QColor &b, double t) const
{
    return lerpColor(a, b, t);
}

QColor AppPaletteX::withAlpha(const QColor &color, double alpha) const
{
    QColor result = color;
    result.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return result;
}
