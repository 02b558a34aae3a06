#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

// Lets the window run (frames, timers, network) for `ms` milliseconds.
inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the window run until `done()` holds, at most `timeoutMs`; whether it came to hold.
template<typename Condition>
bool runEventsUntil(Condition done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() >= timeoutMs)
            return false;
        runEventsFor(10);
    }
    return true;
}
