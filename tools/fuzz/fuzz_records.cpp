// Feeds arbitrary bytes through JSON decoding into the launch records and the date, duration and
// JSON-member readers. Nothing may crash, hang or trip a sanitizer.
#include "core/utils/dates.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_reader.h"
#include "features/launches/data/launch_labels.h"
#include "features/launches/data/launch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>

#include <cstddef>
#include <cstdint>

namespace {

const QDateTime fixedNow(QDate(2025, 7, 5), QTime(12, 0), Qt::UTC);

template <typename Gadget> void readEveryProperty(const Gadget &gadget)
{
    const QMetaObject &meta = Gadget::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        meta.property(i).readOnGadget(&gadget);
}

void exerciseInstant(const QDateTime &instant)
{
    Dates::countdown(instant, fixedNow);
    Dates::relative(instant, fixedNow);
    Dates::dateTimeLine(instant, false);
    Dates::full(instant, true);
}

void exerciseLaunch(const QJsonObject &json)
{
    const Launch launch = Launch::fromJson(json);
    readEveryProperty(launch);
    launch.canSubscribe(fixedNow);
    exerciseInstant(launch.net());
    for (const TimelineEvent &event : launch.effectiveTimeline())
        readEveryProperty(event);
    for (const VidUrl &video : launch.vidUrls())
        readEveryProperty(video);
    if (const auto provider = launch.provider())
        readEveryProperty(*provider);
    if (const auto pad = launch.pad())
        readEveryProperty(*pad);
    if (const auto mission = launch.mission()) {
        readEveryProperty(*mission);
        orbitLabel(mission->orbitAbbrev(), mission->orbitName());
    }
    for (const LauncherStage &stage : launch.rocket().launcherStages())
        readEveryProperty(stage);
    for (const PayloadFlight &payload : launch.rocket().payloads())
        readEveryProperty(payload);
}

void exerciseMembers(const QJsonObject &json)
{
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString key = it.key();
        JsonReader::obj(json, key);
        JsonReader::objList(json, key);
        JsonReader::str(json, key);
        JsonReader::strOrNull(json, key);
        JsonReader::intOf(json, key);
        JsonReader::intOrNull(json, key);
        JsonReader::doubleOrNull(json, key);
        JsonReader::boolOf(json, key);
        if (const auto instant = JsonReader::dateOrNull(json, key))
            exerciseInstant(*instant);
        if (it.value().isString())
            Dates::parseIsoDuration(it.value().toString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString text = QString::fromUtf8(bytes);
    if (const auto duration = Dates::parseIsoDuration(text))
        Dates::tOffset(*duration);
    if (const auto instant = parseIsoDateTime(text))
        exerciseInstant(*instant);

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        const QJsonObject json = document.object();
        exerciseLaunch(json);
        exerciseMembers(json);
        for (const QJsonObject &entry : JsonReader::objList(json, u"results"))
            exerciseLaunch(entry);
    } else if (document.isArray()) {
        for (const QJsonValue &entry : document.array()) {
            exerciseLaunch(entry.toObject());
            exerciseMembers(entry.toObject());
        }
    }
    return 0;
}
