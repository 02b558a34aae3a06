#pragma once

#include <QFile>
#include <QRegularExpression>

// This process's resident memory in kilobytes (VmRSS of /proc/self/status), or -1.
inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

// Kilobytes, as read above, in megabytes.
inline double megabytes(long kilobytes)
{
    return kilobytes / 1024.0;
}
