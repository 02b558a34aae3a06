/*
 * Sends a verb with a JSON object to the window as one line and accepts only a JSON object with a
 * string "text" in reply.
 */
#include "app/console/window_query.h"

#include "app/single_instance.h"

#include <QJsonDocument>

QByteArray jsonLine(const QJsonObject &object)
{
    // Compact JSON escapes line breaks inside strings, so the one added here is the only one and
    // ends the message.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QJsonObject> askWindow(const QString &storePath, const QByteArray &verb, const QJsonObject &query, int waitMs)
{
    const std::optional<QByteArray> reply = SingleInstance::ask(storePath, verb + jsonLine(query), waitMs);
    if (!reply)
        return std::nullopt;
    // A reply that is not valid JSON becomes an empty object, which the check below turns down.
    const QJsonObject answer = QJsonDocument::fromJson(*reply).object();
    if (!answer.value(u"text").isString())
        return std::nullopt;
    return answer;
}
