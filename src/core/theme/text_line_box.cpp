#include "core/theme/text_line_box.h"

#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// How much taller the natural line is than the wanted one, never negative.
qreal excess(const QFont &font, qreal lineHeight)
{
    return std::max<qreal>(0, TextLineBox::naturalLineHeight(font) - lineHeight);
}

} // namespace

TextLineBox::TextLineBox(QObject *parent)
    : QObject(parent)
{
}

qreal TextLineBox::naturalLineHeight(const QFont &font)
{
    // Every text of the application asks this; a layout per font is enough.
    static QHash<QString, qreal> known;
    const QString key = font.key();
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QTextLayout layout(QStringLiteral("Xg"), font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    const qreal height = line.height();
    layout.endLayout();
    known.insert(key, height);
    return height;
}

qreal TextLineBox::topPadding(const QFont &font, qreal lineHeight)
{
    return -std::floor(excess(font, lineHeight) / 2);
}

qreal TextLineBox::bottomPadding(const QFont &font, qreal lineHeight)
{
    const qreal total = excess(font, lineHeight);
    return -(total - std::floor(total / 2));
}
