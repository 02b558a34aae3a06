#pragma once

#include "core/theme/app_color_scheme.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_text_theme.h"

#include <optional>

// A complete theme of one brightness: colour scheme, page background, text
// styles, the palette extension and the colours of the component styles.
class AppTheme
{
public:
    static AppTheme light();
    static AppTheme dark();

    bool isDark = false;
    AppColorScheme scheme;
    QColor pageBackground;
    QColor snackBarBackground;
    AppTextTheme text;
    std::optional<AppPalette> extension;

    // The theme's palette; the light palette when the theme carries none.
    AppPalette palette() const;

    // Colours interpolated from this (t = 0) to other (t = 1); fonts are shared.
    AppTheme lerp(const AppTheme &other, double t) const;

private:
    static AppTheme build(bool dark);
};
