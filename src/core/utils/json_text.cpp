#include "core/utils/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace JsonText {

QByteArray of(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray ofNullable(const std::optional<QString> &text)
{
    return text ? of(QJsonValue(*text)) : QByteArrayLiteral("null");
}

} // namespace JsonText
