#include "app/console/window_refresh_query.h"

#include "app/single_instance.h"
#include "core/network/network_providers.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QByteArray queryPrefix = QByteArrayLiteral("refresh-followed ");

QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
} // namespace

bool isRefreshQuery(const QByteArray &line)
{
    return line.startsWith(queryPrefix);
}

std::optional<RefreshReport> askWindowToRefresh(const QString &storePath, const QString &launchApiBase, int waitMs)
{
    const QByteArray query = queryPrefix + jsonLine(QJsonObject{{QStringLiteral("launchApi"), launchApiBase}});
    const std::optional<QByteArray> reply = SingleInstance::ask(storePath, query, waitMs);
    if (!reply)
        return std::nullopt;
    const QJsonObject answer = QJsonDocument::fromJson(*reply).object();
    const QJsonValue text = answer.value(u"text");
    if (!text.isString())
        return std::nullopt;
    return RefreshReport{answer.value(u"ok").toBool(), text.toString()};
}

QFuture<QByteArray> answerRefreshQuery(ProviderScope &scope, const QByteArray &line, QObject *context)
{
    const QJsonObject query = QJsonDocument::fromJson(line.mid(queryPrefix.size())).object();
    if (query.value(u"launchApi").toString() != scope.read(serviceConfigProvider)->launchApiBase())
        return QtFuture::makeReadyFuture(QByteArray());
    return refreshFollowedLaunches(scope, context).then([](const RefreshReport &report) {
        return jsonLine(QJsonObject{{QStringLiteral("ok"), report.ok}, {QStringLiteral("text"), report.text}});
    });
}
