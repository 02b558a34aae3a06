#include "core/widgets/screen_column.h"

#include <algorithm>

qreal ScreenColumn::widthFor(qreal windowWidth)
{
    constexpr qreal narrowestWide = 720;
    constexpr qreal widestColumn = 560;
    return windowWidth > narrowestWide ? std::min(windowWidth, widestColumn) : windowWidth;
}

void ScreenColumn::setWindowWidth(qreal width)
{
    if (m_windowWidth == width)
        return;
    m_windowWidth = width;
    emit widthChanged();
}
