#pragma once

#include "app/console/followed_refresh.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <optional>

class ProviderScope;
class QObject;

// --refresh-followed beside a running window: the window holds the store, so it checks the
// followed launches itself when a run asks over its local socket, and only one process ever
// writes the store.

// Whether `line` from the window's socket asks for a check.
bool isRefreshQuery(const QByteArray &line);

// The window's report for a run that would ask `launchApiBase`; none when no window answers or
// it talks to another launch service.
std::optional<RefreshReport> askWindowToRefresh(const QString &storePath, const QString &launchApiBase, int waitMs);

// The window's answer to a check request line: empty for one about another launch service.
QFuture<QByteArray> answerRefreshQuery(ProviderScope &scope, const QByteArray &line, QObject *context);
