#include "core/theme/app_theme.h"

#include "core/theme/app_colors.h"
#include "core/theme/color_lerp.h"

namespace {

const QString kFontFamily = QStringLiteral("Manrope");

// One entry of the type scale: size, line height (px), letter spacing, weight.
AppTextStyle scaleStyle(int size, int lineHeight, double letterSpacing, int weight, const QColor &color)
{
    AppTextStyle style;
    style.font.setFamily(kFontFamily);
    style.font.setPixelSize(size);
    style.font.setWeight(QFont::Weight(weight));
    style.font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    style.color = color;
    style.height = double(lineHeight) / size;
    return style;
}

void adjust(AppTextStyle &style, std::optional<int> weight, std::optional<double> letterSpacing,
            std::optional<double> height)
{
    if (weight)
        style.font.setWeight(QFont::Weight(*weight));
    if (letterSpacing)
        style.font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    if (height)
        style.height = *height;
}

AppTextTheme buildTextTheme(const QColor &ink, const QColor &muted)
{
    AppTextTheme t;
    t.displayLarge = scaleStyle(57, 64, -0.25, 400, ink);
    t.displayMedium = scaleStyle(45, 52, 0, 400, ink);
    t.displaySmall = scaleStyle(36, 44, 0, 400, ink);
    t.headlineLarge = scaleStyle(32, 40, 0, 400, ink);
    t.headlineMedium = scaleStyle(28, 36, 0, 400, ink);
    t.headlineSmall = scaleStyle(24, 32, 0, 400, ink);
    t.titleLarge = scaleStyle(22, 28, 0, 400, ink);
    t.titleMedium = scaleStyle(16, 24, 0.15, 500, ink);
    t.titleSmall = scaleStyle(14, 20, 0.1, 500, ink);
    t.labelLarge = scaleStyle(14, 20, 0.1, 500, ink);
    t.labelMedium = scaleStyle(12, 16, 0.5, 500, ink);
    t.labelSmall = scaleStyle(11, 16, 0.5, 500, ink);
    t.bodyLarge = scaleStyle(16, 24, 0.5, 400, ink);
    t.bodyMedium = scaleStyle(14, 20, 0.25, 400, ink);
    t.bodySmall = scaleStyle(12, 16, 0.4, 400, ink);

    adjust(t.headlineLarge, 800, -0.8, 1.1);
    adjust(t.headlineMedium, 800, -0.6, 1.15);
    adjust(t.headlineSmall, 800, -0.4, {});
    adjust(t.titleLarge, 800, -0.3, {});
    adjust(t.titleMedium, 700, {}, {});
    adjust(t.titleSmall, 700, {}, {});
    adjust(t.bodyLarge, {}, {}, 1.45);
    adjust(t.bodyMedium, {}, {}, 1.45);
    adjust(t.bodySmall, {}, {}, 1.4);
    t.bodySmall.color = muted;
    adjust(t.labelLarge, 700, {}, {});
    adjust(t.labelMedium, 700, {}, {});
    adjust(t.labelSmall, 700, 0.2, {});
    return t;
}

} // namespace

AppTheme AppTheme::light()
{
    return build(false);
}

AppTheme AppTheme::dark()
{
    return build(true);
}

AppTheme AppTheme::build(bool dark)
{
    const AppPalette palette = dark ? AppPalette::dark() : AppPalette::light();
    const QColor surface = QColor::fromRgba(dark ? 0xFF121C2B : AppColors::white);
    const QColor ink = QColor::fromRgba(dark ? 0xFFEAF1F8 : 0xFF0F1C2E);

    AppTheme theme;
    theme.isDark = dark;
    theme.scheme = {QColor::fromRgba(AppColors::skyBlue),
                    QColor::fromRgba(AppColors::white),
                    QColor::fromRgba(dark ? 0xFFEAF1F8 : 0xFF0F1C2E),
                    QColor::fromRgba(dark ? 0xFF0A111D : AppColors::white),
                    QColor::fromRgba(AppColors::red),
                    QColor::fromRgba(AppColors::white),
                    surface,
                    ink,
                    QColor::fromRgba(dark ? 0xFF12405A : 0xFFE3F4FC),
                    QColor::fromRgba(dark ? 0xFFBFE6FA : 0xFF0E8CC7),
                    QColor::fromRgba(dark ? 0xFF0A111D : 0xFFF4F7FB),
                    QColor::fromRgba(dark ? 0xFF1A2637 : 0xFFEDF2F7),
                    palette.textMuted,
                    palette.border,
                    palette.border,
                    palette.shadow};
    theme.pageBackground = QColor::fromRgba(dark ? 0xFF0A111D : 0xFFF4F7FB);
    theme.snackBarBackground = QColor::fromRgba(dark ? 0xFF1A2637 : 0xFF0F1C2E);
    theme.text = buildTextTheme(ink, palette.textMuted);
    theme.extension = palette;
    return theme;
}

AppPalette AppTheme::palette() const
{
    return extension.value_or(AppPalette::light());
}

AppTheme AppTheme::lerp(const AppTheme &other, double t) const
{
    AppTheme result = t < 0.5 ? *this : other;
    result.scheme = scheme.lerp(other.scheme, t);
    result.pageBackground = lerpColor(pageBackground, other.pageBackground, t);
    result.snackBarBackground = lerpColor(snackBarBackground, other.snackBarBackground, t);
    result.text = text.lerp(other.text, t);
    result.extension = palette().lerp(other.extension, t);
    return result;
}
