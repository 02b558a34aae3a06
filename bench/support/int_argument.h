#pragma once

#include <QStringList>

#include <algorithm>

// The whole number after `name` on the command line (at least 1), or `fallback` without one.
inline int intArgument(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? std::max(1, arguments.at(at + 1).toInt()) : fallback;
}
