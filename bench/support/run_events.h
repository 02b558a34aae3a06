#pragma once

#include <QEventLoop>
#include <QTimer>

// Lets the window run (frames, timers, network) for `ms` milliseconds.
inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
