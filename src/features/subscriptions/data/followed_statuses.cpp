#include "features/subscriptions/data/followed_statuses.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

namespace FollowedStatuses {

Map decode(const QString &text)
{
    const QMetaEnum kinds = QMetaEnum::fromType<LaunchStatusKind>();
    Map statuses;
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool known = false;
        const int kind = kinds.keyToValue(it.value().toString().toLatin1().constData(), &known);
        if (known && !it.key().isEmpty())
            statuses.insert(it.key(), LaunchStatusKind(kind));
    }
    return statuses;
}

QString encode(const Map &statuses)
{
    const QMetaEnum kinds = QMetaEnum::fromType<LaunchStatusKind>();
    QJsonObject json;
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
        json.insert(it.key(), QString::fromLatin1(kinds.valueToKey(int(it.value()))));
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

} // namespace FollowedStatuses
