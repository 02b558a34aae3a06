#pragma once

#include <QDeadlineTimer>

#include <functional>

class QObject;

// How long a run without a window may take, asking a window included: a status bar or a timer
// starting runs again must not pile them up behind a service that never answers.
inline constexpr int consoleRunTimeLimitMs = 40000;

// Turns the event loop until the work that `start` begins gives its exit status to `finish`, or
// until `giveUp` has passed, which ends the run with «Превышено время ожидания ответа» and
// status 1. `start` gets the context its continuations run on. Gives the exit status.
int exitStatusWithin(const QDeadlineTimer &giveUp,
                     const std::function<void(QObject *context, const std::function<void(int)> &finish)> &start);
