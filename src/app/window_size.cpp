#include "app/window_size.h"

#include <QRegularExpression>

namespace {
// Larger than any screen: a stored value beyond it was not written by a window.
constexpr int largestSide = 16384;

std::optional<QSize> parseWindowSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.isEmpty() || size.width() > largestSide || size.height() > largestSide)
        return std::nullopt;
    return size;
}
} // namespace

QSize windowSizeToOpen(const std::optional<QString> &stored, const QSize &available)
{
    QSize size = (stored ? parseWindowSize(*stored) : std::nullopt).value_or(defaultWindowSize);
    if (!available.isEmpty())
        size = size.boundedTo(available);
    return size.expandedTo(smallestWindowSize);
}

QString windowSizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
