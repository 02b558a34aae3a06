#pragma once

#include <QFuture>
#include <QJSValue>
#include <QObject>

// Calls the QML function `onSettled` (if it is one) when `run` settles, while `context` lives;
// how pull-to-refresh learns that its run is over.
inline void callWhenSettled(QFuture<void> run, QObject *context, const QJSValue &onSettled)
{
    if (!onSettled.isCallable())
        return;
    run.then(context, [onSettled] {
        QJSValue callback = onSettled;
        callback.call();
    });
}
