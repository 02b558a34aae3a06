#include "core/utils/json_reader.h"

#include "core/utils/iso_date_time.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace {

// The longest text a record keeps. The services' longest texts (mission and agency
// descriptions) run to a few thousand characters; a longer one is cut with an ellipsis, so a
// broken or hostile answer can neither stall the views that lay it out nor fill memory.
constexpr qsizetype longestText = 20000;

QString bounded(QString text)
{
    if (text.size() <= longestText)
        return text;
    qsizetype cut = longestText - 1;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    text.truncate(cut);
    text += QChar(0x2026);
    return text;
}

bool isInteger(const QJsonValue &value)
{
    return QCborValue::fromJsonValue(value).isInteger();
}

// Truncates toward zero; reals beyond the 64-bit range stop at its ends.
qint64 truncated(double value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

qint64 integerOf(const QJsonValue &value)
{
    return isInteger(value) ? value.toInteger() : truncated(value.toDouble());
}

// A whole number with an optional sign, in decimal or with the prefix 0x in hexadecimal,
// surrounded by optional white space.
std::optional<qint64> parseWholeNumber(const QString &text)
{
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.mid(2);
    }
    if (rest.isEmpty())
        return std::nullopt;

    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (const QChar c : rest) {
        const char16_t ch = c.unicode();
        int value = -1;
        if (ch >= u'0' && ch <= u'9')
            value = ch - u'0';
        else if (ch >= u'a' && ch <= u'f')
            value = 10 + (ch - u'a');
        else if (ch >= u'A' && ch <= u'F')
            value = 10 + (ch - u'A');
        if (value < 0 || value >= base)
            return std::nullopt;
        if (magnitude > (limit - quint64(value)) / quint64(base))
            return std::nullopt;
        magnitude = magnitude * quint64(base) + quint64(value);
    }
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

// The textual form of a non-text value: «7», «2.5», «true», or compact JSON. A whole real such
// as 4.0 decodes as an integer and reads «4».
QString textualForm(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        if (isInteger(value))
            return QString::number(value.toInteger());
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

} // namespace

std::optional<QJsonObject> JsonReader::obj(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

QList<QJsonObject> JsonReader::objList(const QJsonObject &json, QStringView key)
{
    QList<QJsonObject> objects;
    const QJsonValue value = json.value(key);
    if (!value.isArray())
        return objects;
    const QJsonArray array = value.toArray();
    objects.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

QString JsonReader::str(const QJsonObject &json, QStringView key, const QString &fallback)
{
    const QJsonValue value = json.value(key);
    if (value.isString())
        return bounded(value.toString());
    if (value.isNull() || value.isUndefined())
        return fallback;
    return textualForm(value);
}

std::optional<QString> JsonReader::strOrNull(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    return bounded(std::move(text));
}

qint64 JsonReader::intOf(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (value.isDouble())
        return integerOf(value);
    if (value.isString())
        return parseWholeNumber(value.toString()).value_or(0);
    return 0;
}

std::optional<qint64> JsonReader::intOrNull(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return integerOf(value);
}

std::optional<double> JsonReader::doubleOrNull(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double parsed = value.toString().trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return parsed;
}

bool JsonReader::boolOf(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    return value.isBool() && value.toBool();
}

std::optional<QDateTime> JsonReader::dateOrNull(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return std::nullopt;
    return parseIsoDateTime(value.toString());
}
