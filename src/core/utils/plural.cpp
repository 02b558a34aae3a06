#include "core/utils/plural.h"

namespace {

QString compactWithSuffix(double value, const QString &suffix)
{
    QString digits = QString::number(value, 'f', value < 10 ? 1 : 0);
    digits.replace(QLatin1Char('.'), QLatin1Char(','));
    return digits + suffix;
}

} // namespace

QString plural(qint64 n, const QString &one, const QString &few, const QString &many)
{
    // Unsigned magnitude so that the most negative value has one too.
    const quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
    const quint64 last = magnitude % 10;
    const quint64 lastTwo = magnitude % 100;
    if (last == 1 && lastTwo != 11)
        return one;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return few;
    return many;
}

QString countLabel(qint64 n, const QString &one, const QString &few, const QString &many)
{
    return QString::number(n) + QLatin1Char(' ') + plural(n, one, few, many);
}

QString compactNumber(qint64 n)
{
    if (n < 1000)
        return QString::number(n);
    if (n < 1000000)
        return compactWithSuffix(double(n) / 1000, QStringLiteral(" тыс."));
    return compactWithSuffix(double(n) / 1000000, QStringLiteral(" млн"));
}
