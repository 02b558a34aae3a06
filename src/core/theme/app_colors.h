#pragma once

#include <QColor>

// Colours that are the same in the light and the dark theme.
namespace AppColors {
inline constexpr QRgb skyBlue = 0xFF1AA9E8;
inline constexpr QRgb green = 0xFF1FB57A;
inline constexpr QRgb amber = 0xFFE9A23B;
inline constexpr QRgb red = 0xFFE5484D;
inline constexpr QRgb navyTop = 0xFF1B2A41;    // navy gradient, top-left corner
inline constexpr QRgb navyBottom = 0xFF0F1C2E; // navy gradient, bottom-right corner
inline constexpr QRgb white = 0xFFFFFFFF;
} // namespace AppColors
