#pragma once

#include <QFuture>
#include <QPromise>

// A future that already holds `value`. (QtFuture::makeReadyFuture turns a QList into a
// future of its elements, not of the list.)
template<typename T>
QFuture<T> readyFuture(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}
