#include "features/subscriptions/data/subscriptions_state.h"

#include "core/utils/json_reader.h"
#include "core/utils/json_text.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
QByteArray _idArray(const QList<qint64> &ids)
{
    QByteArray text = "[";
    for (qsizetype i = 0; i < ids.size(); ++i)
        text += (i ? "," : "") + QByteArray::number(ids[i]);
    return text + ']';
}

// The JSON integers of an array member in order, each once; a member that is not an array,
// and every element that is not a whole number, count as nothing.
QList<qint64> _idsOf(const QJsonObject &json, QStringView key)
{
    QList<qint64> ids;
    const QJsonValue member = json.value(key);
    if (!member.isArray())
        return ids;
    for (const QJsonValue &element : member.toArray()) {
        if (!QCborValue::fromJsonValue(element).isInteger())
            continue;
        const qint64 id = element.toInteger();
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}
} // namespace

bool SubscriptionsState::hasLaunch(const QString &id) const
{
    return std::any_of(launches.cbegin(), launches.cend(), [&](const SubscribedLaunch &l) { return l.id == id; });
}

QList<SubscribedLaunch> SubscriptionsState::sortedLaunches() const
{
    QList<SubscribedLaunch> sorted = launches;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SubscribedLaunch &a, const SubscribedLaunch &b) { return a.net < b.net; });
    return sorted;
}

SubscriptionsState SubscriptionsState::copyWith(const Changes &changes) const
{
    return SubscriptionsState{changes.launches.value_or(launches), changes.agencyIds.value_or(agencyIds),
                              changes.padIds.value_or(padIds)};
}

QString SubscriptionsState::encode() const
{
    QByteArray text = "{\"launches\":[";
    for (qsizetype i = 0; i < launches.size(); ++i)
        text += (i ? "," : "") + launches[i].toJson();
    text += "],\"agencies\":" + _idArray(agencyIds) + ",\"pads\":" + _idArray(padIds) + '}';
    return QString::fromUtf8(text);
}

SubscriptionsState SubscriptionsState::decode(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return {};
    const QJsonObject json = document.object();
    SubscriptionsState state;
    for (const QJsonObject &object : JsonReader::objList(json, u"launches")) {
        const std::optional<SubscribedLaunch> snapshot = SubscribedLaunch::fromJson(object);
        if (!snapshot)
            continue;
        // A repeated id takes the later data and keeps the first place.
        auto same = std::find_if(state.launches.begin(), state.launches.end(),
                                 [&](const SubscribedLaunch &l) { return l.id == snapshot->id; });
        if (same != state.launches.end())
            *same = *snapshot;
        else
            state.launches << *snapshot;
    }
    state.agencyIds = _idsOf(json, u"agencies");
    state.padIds = _idsOf(json, u"pads");
    return state;
}
