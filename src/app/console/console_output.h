#pragma once

#include <QString>

#include <cstdio>

// A console run's answer on standard output; its notices and its one failure line on standard
// error.
inline void printLine(const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A line said on the way to the answer, already in its final words.
inline void printNotice(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

inline int failWith(const QString &message)
{
    std::fputs(QStringLiteral("Lumavere: %1\n").arg(message).toUtf8().constData(), stderr);
    return 1;
}
