/*
 * Holds both ends of the --next exchange between a console run and a window. The run sends its
 * JSON flag and launch service address, and unpacks the reply into a NextReport. The window checks
 * the prefix and the address, then makes the report from its own scope with the same
 * reportNextLaunches. An empty byte array from the window carries no line, so the run ends up with
 * no report.
 */
#include "app/console/window_next_query.h"

#include "app/console/window_query.h"
#include "core/network/api_client.h"
#include "core/network/network_providers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {
// The space belongs to the prefix: the JSON starts right after it.
const QByteArray queryPrefix = QByteArrayLiteral("next ");
} // namespace

std::optional<NextReport> askWindowForNextLaunches(const QString &storePath, bool json,
                                                   const QString &launchApiBase, int waitMs)
{
    const std::optional<QJsonObject> answer = askWindow(
        storePath, queryPrefix, QJsonObject{{QStringLiteral("json"), json}, {QStringLiteral("launchApi"), launchApiBase}}, waitMs);
    if (!answer)
        return std::nullopt;
    // Missing fields do not fail: no "notices" gives an empty list, and no "ok" counts as false.
    QStringList notices;
    for (const QJsonValue &notice : answer->value(u"notices").toArray())
        notices << notice.toString();
    return NextReport{answer->value(u"ok").toBool(), answer->value(u"text").toString(), notices};
}

QFuture<QByteArray> answerNextQuery(ProviderScope &scope, const QByteArray &line, QObject *context)
{
    if (!line.startsWith(queryPrefix))
        return QtFuture::makeReadyFuture(QByteArray());
    const QJsonObject query = QJsonDocument::fromJson(line.mid(queryPrefix.size())).object();
    // The addresses are compared as exact text, so even a trailing slash on one side makes the
    // window decline.
    if (query.value(u"launchApi").toString() != scope.read(serviceConfigProvider)->launchApiBase())
        return QtFuture::makeReadyFuture(QByteArray());
    // What the window's client says meanwhile of an older copy from the launch service goes back
    // to the run, which says it where a run answering by itself would.
    auto notices = std::make_shared<QStringList>();
    // Connected before the request starts, so a notice given during the call below is caught too.
    // The list is shared because both this slot and the final continuation use it.
    const QMetaObject::Connection collecting = QObject::connect(
        scope.read(apiClientProvider), &ApiClient::servedOlderCopy, context,
        [notices, launchApi = query.value(u"launchApi").toString()](const QString &address, const QString &notice) {
            if (address.startsWith(launchApi))
                notices->append(notice);
        });
    return reportNextLaunches(scope, query.value(u"json").toBool(), context).then([notices, collecting](NextReport report) {
        // Without this, each query would leave its slot on the client for as long as `context`
        // lives.
        QObject::disconnect(collecting);
        return jsonLine(QJsonObject{{QStringLiteral("ok"), report.ok},
                                    {QStringLiteral("text"), report.text},
                                    {QStringLiteral("notices"), QJsonArray::fromStringList(*notices)}});
    });
}
