#pragma once

#include "await_future.h"

// Short forms for tests that wait on one operation at a time. Each fails hard when the future
// does not finish within the await timeout, so a hang never reads as a result.

template<typename T> void _requireFinished(const QFuture<T> &future)
{
    if (!awaitFuture(future))
        qFatal("future not finished in time");
}

// The result of `future`, rethrowing its failure.
template<typename T> T awaitResult(QFuture<T> future)
{
    _requireFinished(future);
    return future.result();
}

// Waits for `future`, rethrowing its failure; any result is dropped.
template<typename T> void awaitDone(QFuture<T> future)
{
    _requireFinished(future);
    future.waitForFinished();
}

// Whether `future` failed.
template<typename T> bool awaitFailure(QFuture<T> future)
{
    _requireFinished(future);
    return failureOf(future) != nullptr;
}
