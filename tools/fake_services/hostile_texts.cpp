#include "hostile_texts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

// The fields whose values the application shows as text; addresses, ids, dates and the
// codes it reads as values are left alone.
bool isReadableField(const QString &key)
{
    static const QSet<QString> readable{
        QStringLiteral("name"),        QStringLiteral("full_name"),   QStringLiteral("description"),
        QStringLiteral("title"),       QStringLiteral("summary"),     QStringLiteral("comment"),
        QStringLiteral("news_site"),   QStringLiteral("type"),        QStringLiteral("variant"),
        QStringLiteral("family"),      QStringLiteral("publisher"),   QStringLiteral("created_by"),
        QStringLiteral("weather_concerns"), QStringLiteral("failreason"), QStringLiteral("holdreason"),
        QStringLiteral("hashtag"),
    };
    return readable.contains(key);
}

QJsonValue hostile(const QJsonValue &value, const QString &key, const QString &hiddenUrl)
{
    if (value.isString())
        return isReadableField(key) && !value.toString().isEmpty() ? QJsonValue(hostileText(value.toString(), key, hiddenUrl))
                                                                   : value;
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(hostile(item, key, hiddenUrl));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = hostile(it.value(), it.key(), hiddenUrl);
        return object;
    }
    return value;
}

} // namespace

QString hostileText(const QString &text, const QString &key, const QString &hiddenUrl)
{
    return QStringLiteral(R"(<img src="%1%2.png" width=40 height=40><b>%3</b> <a href="file:///etc/passwd">x</a> &lt;&amp;)")
        .arg(hiddenUrl, key, text);
}

QJsonDocument withHostileTexts(const QJsonDocument &document, const QString &hiddenUrl)
{
    const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const QJsonValue changed = hostile(root, QString(), hiddenUrl);
    return changed.isArray() ? QJsonDocument(changed.toArray()) : QJsonDocument(changed.toObject());
}
