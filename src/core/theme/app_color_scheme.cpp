#include "core/theme/app_color_scheme.h"

#include "core/theme/color_lerp.h"

AppColorScheme AppColorScheme::lerp(const AppColorScheme &other, double t) const
{
    const auto mix = [&](QColor AppColorScheme::*role) { return lerpColor(this->*role, other.*role, t); };
    return {mix(&AppColorScheme::primary),
            mix(&AppColorScheme::onPrimary),
            mix(&AppColorScheme::secondary),
            mix(&AppColorScheme::onSecondary),
            mix(&AppColorScheme::error),
            mix(&AppColorScheme::onError),
            mix(&AppColorScheme::surface),
            mix(&AppColorScheme::onSurface),
            mix(&AppColorScheme::primaryContainer),
            mix(&AppColorScheme::onPrimaryContainer),
            mix(&AppColorScheme::surfaceContainerLow),
            mix(&AppColorScheme::surfaceContainerHighest),
            mix(&AppColorScheme::onSurfaceVariant),
            mix(&AppColorScheme::outline),
            mix(&AppColorScheme::outlineVariant),
            mix(&AppColorScheme::shadow)};
}
