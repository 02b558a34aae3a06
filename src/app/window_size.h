#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The window's size between runs: stored as "WxH" in logical pixels.
inline constexpr QSize defaultWindowSize{460, 700}; // a narrow column that fits 1366×768 with a panel
inline constexpr QSize smallestWindowSize{320, 480}; // the least the screens are laid out for

// The size the window opens at: the stored size when it is one, else the default; fitted into
// the screen's free area `available` (when known), but never below the smallest size.
QSize windowSizeToOpen(const std::optional<QString> &stored, const QSize &available);

QString windowSizeText(const QSize &size);
