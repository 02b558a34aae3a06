#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QTest>

// Runs the event loop until `future` finishes, so that continuations bound to objects of
// the test thread can run. Returns false when it did not finish within `timeoutMs`.
template<typename T>
bool awaitFuture(const QFuture<T> &future, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired())
        QTest::qWait(5);
    return future.isFinished();
}

// The exception a finished future failed with, or null.
template<typename T>
std::exception_ptr failureOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
        if constexpr (!std::is_void_v<T>)
            future.result();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}
