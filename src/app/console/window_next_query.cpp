#include "app/console/window_next_query.h"

#include "app/single_instance.h"
#include "core/network/network_providers.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QByteArray queryPrefix = QByteArrayLiteral("next ");

QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
} // namespace

std::optional<NextReport> askWindowForNextLaunches(const QString &storePath, bool json,
                                                   const QString &launchApiBase, int waitMs)
{
    const QByteArray query = queryPrefix + jsonLine(QJsonObject{{QStringLiteral("json"), json}, {QStringLiteral("launchApi"), launchApiBase}});
    const std::optional<QByteArray> reply = SingleInstance::ask(storePath, query, waitMs);
    if (!reply)
        return std::nullopt;
    const QJsonObject answer = QJsonDocument::fromJson(*reply).object();
    const QJsonValue text = answer.value(u"text");
    if (!text.isString())
        return std::nullopt;
    return NextReport{answer.value(u"ok").toBool(), text.toString()};
}

QFuture<QByteArray> answerNextQuery(ProviderScope &scope, const QByteArray &line, QObject *context)
{
    if (!line.startsWith(queryPrefix))
        return QtFuture::makeReadyFuture(QByteArray());
    const QJsonObject query = QJsonDocument::fromJson(line.mid(queryPrefix.size())).object();
    if (query.value(u"launchApi").toString() != scope.read(serviceConfigProvider)->launchApiBase())
        return QtFuture::makeReadyFuture(QByteArray());
    return reportNextLaunches(scope, query.value(u"json").toBool(), context).then([](NextReport report) {
        return jsonLine(QJsonObject{{QStringLiteral("ok"), report.ok}, {QStringLiteral("text"), report.text}});
    });
}
