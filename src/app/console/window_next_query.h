#pragma once

#include "app/console/next_report.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <optional>

class ProviderScope;
class QObject;

// --next beside a running window: the window holds the store and its fresh response cache, so
// the run asks the window over its local socket instead of the service, and a status bar
// polling every minute costs no more requests than the window alone.

// The window's report for a run that would ask `launchApiBase`; none when no window answers or
// it talks to another launch service, and the run then answers by itself.
std::optional<NextReport> askWindowForNextLaunches(const QString &storePath, bool json,
                                                   const QString &launchApiBase, int waitMs);

// The window's answer to one request line from its socket: empty for a line that is not a
// --next query, or one for another launch service.
QFuture<QByteArray> answerNextQuery(ProviderScope &scope, const QByteArray &line, QObject *context);
