#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

class NowProvider;
class QQmlEngine;
class QQuickView;
class AppPaletteX;
class SteppedAnimationDriver;

// Renders one page in one theme and size to a PNG file. Pictures are awaited first; then
// the animation clock moves a fixed time in fixed steps, so a page gives the same PNG on
// every run.
class GalleryRenderer
{
public:
    GalleryRenderer(QQmlEngine &engine, AppPaletteX &theme, NowProvider &now, SteppedAnimationDriver &clock,
                    QDateTime defaultNow);

    // Returns an empty string on success, else what went wrong.
    QString render(const QString &page, bool dark, QSize size, const QString &pngPath);

private:
    bool waitForArrivals(QQuickView &view) const;
    void animate(int durationMs);

    QQmlEngine &m_engine;
    AppPaletteX &m_theme;
    NowProvider &m_now;
    SteppedAnimationDriver &m_clock;
    QDateTime m_defaultNow;
};
