#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The six colours the standard colour scheme has no slot for: hairlines, muted
// text and fills, skeletons and shadows.
class AppPalette
{
    Q_GADGET
    QML_VALUE_TYPE(appPalette)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor textMuted MEMBER textMuted CONSTANT)
    Q_PROPERTY(QColor surfaceMuted MEMBER surfaceMuted CONSTANT)
    Q_PROPERTY(QColor skeletonBase MEMBER skeletonBase CONSTANT)
    Q_PROPERTY(QColor skeletonHighlight MEMBER skeletonHighlight CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)

public:
    QColor border;
    QColor textMuted;
    QColor surfaceMuted;
    QColor skeletonBase;
    QColor skeletonHighlight;
    QColor shadow;

    static AppPalette light();
    static AppPalette dark();

    // This palette when other is absent; otherwise each colour interpolated
    // channel by channel from this (t = 0) to other (t = 1).
    AppPalette lerp(const std::optional<AppPalette> &other, double t) const;

    bool operator==(const AppPalette &) const = default;
};
