/*
 * Holds both ends of the --refresh-followed exchange. The run sends its launch service address and
 * reads back a RefreshReport; the window, if it uses the same address, runs
 * refreshFollowedLaunches over its own scope and returns the outcome as one JSON line.
 */
#include "app/console/window_refresh_query.h"

#include "app/console/window_query.h"
#include "core/network/network_providers.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QByteArray queryPrefix = QByteArrayLiteral("refresh-followed ");
} // namespace

bool isRefreshQuery(const QByteArray &line)
{
    return line.startsWith(queryPrefix);
}

std::optional<RefreshReport> askWindowToRefresh(const QString &storePath, const QString &launchApiBase, int waitMs)
{
    const std::optional<QJsonObject> answer =
        askWindow(storePath, queryPrefix, QJsonObject{{QStringLiteral("launchApi"), launchApiBase}}, waitMs);
    if (!answer)
        return std::nullopt;
    return RefreshReport{answer->value(u"ok").toBool(), answer->value(u"text").toString()};
}

QFuture<QByteArray> answerRefreshQuery(ProviderScope &scope, const QByteArray &line, QObject *context)
{
    // The prefix is cut off by length alone, so `line` must have passed isRefreshQuery first.
    const QJsonObject query = QJsonDocument::fromJson(line.mid(queryPrefix.size())).object();
    if (query.value(u"launchApi").toString() != scope.read(serviceConfigProvider)->launchApiBase())
        return QtFuture::makeReadyFuture(QByteArray());
    // A check that changed nothing is answered as well, with "ok" false and the reason in "text".
    return refreshFollowedLaunches(scope, context).then([](const RefreshReport &report) {
        return jsonLine(QJsonObject{{QStringLiteral("ok"), report.ok}, {QStringLiteral("text"), report.text}});
    });
}
