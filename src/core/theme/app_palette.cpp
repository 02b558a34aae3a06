#include "core/theme/app_palette.h"

#include "core/theme/color_lerp.h"

AppPalette AppPalette::light()
{
    return {QColor::fromRgba(0xFFE2E9F1), QColor::fromRgba(0xFF6B7A8F), QColor::fromRgba(0xFFEDF2F7),
            QColor::fromRgba(0xFFE6ECF3), QColor::fromRgba(0xFFF7FAFD), QColor::fromRgba(0x140F1C2E)};
}

AppPalette AppPalette::dark()
{
    return {QColor::fromRgba(0xFF243247), QColor::fromRgba(0xFF8B9BB1), QColor::fromRgba(0xFF1A2637),
            QColor::fromRgba(0xFF1A2637), QColor::fromRgba(0xFF243247), QColor::fromRgba(0x66000000)};
}

AppPalette AppPalette::lerp(const std::optional<AppPalette> &other, double t) const
{
    if (!other)
        return *this;
    return {lerpColor(border, other->border, t),
            lerpColor(textMuted, other->textMuted, t),
            lerpColor(surfaceMuted, other->surfaceMuted, t),
            lerpColor(skeletonBase, other->skeletonBase, t),
            lerpColor(skeletonHighlight, other->skeletonHighlight, t),
            lerpColor(shadow, other->shadow, t)};
}
