#pragma once

#include "core/theme/app_text_style.h"

// The fifteen text styles of the type scale, adjusted for the application.
class AppTextTheme
{
    Q_GADGET
    QML_VALUE_TYPE(appTextTheme)
    Q_PROPERTY(AppTextStyle displayLarge MEMBER displayLarge CONSTANT)
    Q_PROPERTY(AppTextStyle displayMedium MEMBER displayMedium CONSTANT)
    Q_PROPERTY(AppTextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(AppTextStyle headlineLarge MEMBER headlineLarge CONSTANT)
    Q_PROPERTY(AppTextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(AppTextStyle headlineSmall MEMBER headlineSmall CONSTANT)
    Q_PROPERTY(AppTextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(AppTextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(AppTextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(AppTextStyle bodyLarge MEMBER bodyLarge CONSTANT)
    Q_PROPERTY(AppTextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(AppTextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(AppTextStyle labelLarge MEMBER labelLarge CONSTANT)
    Q_PROPERTY(AppTextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(AppTextStyle labelSmall MEMBER labelSmall CONSTANT)

public:
    AppTextStyle displayLarge;
    AppTextStyle displayMedium;
    AppTextStyle displaySmall;
    AppTextStyle headlineLarge;
    AppTextStyle headlineMedium;
    AppTextStyle headlineSmall;
    AppTextStyle titleLarge;
    AppTextStyle titleMedium;
    AppTextStyle titleSmall;
    AppTextStyle bodyLarge;
    AppTextStyle bodyMedium;
    AppTextStyle bodySmall;
    AppTextStyle labelLarge;
    AppTextStyle labelMedium;
    AppTextStyle labelSmall;

    // Same fonts, colours interpolated from this (t = 0) to other (t = 1).
    AppTextTheme lerp(const AppTextTheme &other, double t) const;

    bool operator==(const AppTextTheme &) const = default;
};
