#include "core/theme/app_text_theme.h"

#include "core/theme/color_lerp.h"

AppTextTheme AppTextTheme::lerp(const AppTextTheme &other, double t) const
{
    AppTextTheme result = *this;
    const auto mix = [&](AppTextStyle AppTextTheme::*style) {
        (result.*style).color = lerpColor((this->*style).color, (other.*style).color, t);
    };
    for (auto style : {&AppTextTheme::displayLarge, &AppTextTheme::displayMedium, &AppTextTheme::displaySmall,
                       &AppTextTheme::headlineLarge, &AppTextTheme::headlineMedium, &AppTextTheme::headlineSmall,
                       &AppTextTheme::titleLarge, &AppTextTheme::titleMedium, &AppTextTheme::titleSmall,
                       &AppTextTheme::bodyLarge, &AppTextTheme::bodyMedium, &AppTextTheme::bodySmall,
                       &AppTextTheme::labelLarge, &AppTextTheme::labelMedium, &AppTextTheme::labelSmall})
        mix(style);
    return result;
}
