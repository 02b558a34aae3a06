#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

class NowProvider;
class QQmlEngine;
class AppPaletteX;

// Renders one page in one theme and size to a PNG file.
class GalleryRenderer
{
public:
    GalleryRenderer(QQmlEngine &engine, AppPaletteX &theme, NowProvider &now, QDateTime defaultNow);

    // Returns an empty string on success, else what went wrong.
    QString render(const QString &page, bool dark, QSize size, const QString &pngPath);

private:
    QQmlEngine &m_engine;
    AppPaletteX &m_theme;
    NowProvider &m_now;
    QDateTime m_defaultNow;
};
