/*
 * Turns one launch object from the service into a shared, immutable body and answers the questions
 * the views ask of it. fromJson parses the members into a fresh Data, sorts videos and timeline
 * events, and then hands the body over as const. The derived methods rely on that sorting: the
 * primary video is simply the first match in the list. Where data is missing they fall back, from
 * mission title to launch name, from rocket configuration to the name's first part, and from a
 * sent timeline to a synthetic one.
 */
#include "features/launches/data/launch.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/record_json.h"

#include <algorithm>

using J = JsonReader;

// Even a default launch gets a body, because the getters dereference d without a null check.
Launch::Launch() : d(std::make_shared<const Data>()) {}

Launch Launch::fromJson(const QJsonObject &json)
{
    // The body is mutable only here. Passing it to the private constructor converts it to a
    // pointer to const, after which copies may share it.
    auto data = std::make_shared<Data>();
    data->id = J::str(json, u"id");
    data->name = J::str(json, u"name");
    data->slug = J::str(json, u"slug");
    data->status = LaunchStatus::fromJson(J::obj(json, u"status"));
    // The fallback depends on the clock, so two parses of the same undated record can differ in
    // net and then compare as changed.
    data->net = J::dateOrNull(json, u"net").value_or(QDateTime::currentDateTimeUtc());
    data->windowStart = J::dateOrNull(json, u"window_start");
    data->windowEnd = J::dateOrNull(json, u"window_end");
    data->netPrecision = RecordJson::nestedStrOrNull(json, u"net_precision", u"abbrev");
    data->image = ImageRef::fromJson(J::obj(json, u"image"));
    data->provider = RecordJson::recordOf<Agency>(json, u"launch_service_provider");
    data->rocket = Rocket::fromJson(J::obj(json, u"rocket"));
    data->mission = RecordJson::recordOf<Mission>(json, u"mission");
    data->pad = RecordJson::recordOf<Pad>(json, u"pad");
    data->webcastLive = J::boolOf(json, u"webcast_live");
    data->probability = J::intOrNull(json, u"probability");
    data->weatherConcerns = J::strOrNull(json, u"weather_concerns");
    data->failReason = J::strOrNull(json, u"failreason");
    data->programs = RecordJson::recordsOf<Program>(json, u"program");

    data->vidUrls = RecordJson::recordsOf<VidUrl>(json, u"vid_urls");
    // Descending priority puts the preferred video first, where primaryYoutube and primaryVideo
    // look. The stable sort keeps the service's order among videos of equal priority.
    std::stable_sort(data->vidUrls.begin(), data->vidUrls.end(),
                     [](const VidUrl &a, const VidUrl &b) { return a.priority() > b.priority(); });

    for (const QJsonObject &info : J::objList(json, u"info_urls")) {
        const QString url = J::str(info, u"url");
        if (!url.isEmpty())
            data->infoUrls.append(url);
    }
    data->updates = RecordJson::recordsOf<LaunchUpdate>(json, u"updates");

    for (const QJsonObject &entry : J::objList(json, u"timeline")) {
        // Entries that give no event are left out. If none gives one, the timeline stays empty and
        // effectiveTimeline makes its own.
        if (const auto event = TimelineEvent::fromJson(entry))
            data->timeline.append(*event);
    }
    // Offsets are ordered from earliest to latest, and events with the same offset keep the order
    // in which they were sent.
    std::stable_sort(data->timeline.begin(), data->timeline.end(),
                     [](const TimelineEvent &a, const TimelineEvent &b) { return a.offset() < b.offset(); });

    data->orbitalLaunchAttemptCount = J::intOrNull(json, u"orbital_launch_attempt_count");
    data->detailed = J::str(json, u"response_mode") == QLatin1String("detailed");
    return Launch(std::move(data));
}

QVariant Launch::windowStartForQml() const { return variantOf(d->windowStart); }
QVariant Launch::windowEndForQml() const { return variantOf(d->windowEnd); }
QVariant Launch::netPrecisionForQml() const { return variantOf(d->netPrecision); }
QVariant Launch::imageForQml() const { return variantOf(d->image); }
QVariant Launch::providerForQml() const { return variantOf(d->provider); }
QVariant Launch::missionForQml() const { return variantOf(d->mission); }
QVariant Launch::padForQml() const { return variantOf(d->pad); }
QVariant Launch::probabilityForQml() const { return variantOf(d->probability); }
QVariant Launch::weatherConcernsForQml() const { return variantOf(d->weatherConcerns); }
QVariant Launch::failReasonForQml() const { return variantOf(d->failReason); }
QVariantList Launch::programsForQml() const { return variantListOf(d->programs); }
QVariantList Launch::vidUrlsForQml() const { return variantListOf(d->vidUrls); }
QVariantList Launch::updatesForQml() const { return variantListOf(d->updates); }
QVariantList Launch::timelineForQml() const { return variantListOf(d->timeline); }
QVariant Launch::orbitalLaunchAttemptCountForQml() const { return variantOf(d->orbitalLaunchAttemptCount); }
QVariant Launch::primaryYoutubeForQml() const { return variantOf(primaryYoutube()); }
QVariant Launch::primaryVideoForQml() const { return variantOf(primaryVideo()); }
QVariantList Launch::effectiveTimelineForQml() const { return variantListOf(effectiveTimeline()); }

QString Launch::displayTitle() const
{
    // Both a provider and a named mission are needed, otherwise the title would have an empty side
    // next to the dash.
    if (d->provider && d->mission && !d->mission->name().isEmpty())
        return d->provider->shortName() + QStringLiteral(" — ") + d->mission->name();
    return d->name;
}

QString Launch::rocketName() const
{
    if (const auto configuration = d->rocket.configuration())
        return configuration->fullName();
    // The part before the first bar is taken as the rocket: "Rocket A | Payload B" gives "Rocket
    // A", with the space before the bar trimmed. A name without a bar is used whole.
    const qsizetype bar = d->name.indexOf(QLatin1Char('|'));
    return (bar < 0 ? d->name : d->name.left(bar)).trimmed();
}

bool Launch::canSubscribe(const QDateTime &now) const
{
    switch (d->status.kind()) {
    case LaunchStatusKind::Go:
    case LaunchStatusKind::Tbd:
    case LaunchStatusKind::Tbc:
    case LaunchStatusKind::Hold:
        // The comparison is strict, so a launch whose net equals now can no longer be subscribed
        // to, even with a pending status.
        return d->net > now;
    default:
        return false;
    }
}

std::optional<VidUrl> Launch::primaryYoutube() const
{
    for (const VidUrl &video : d->vidUrls) {
        if (video.youtubeId())
            return video;
    }
    return std::nullopt;
}

std::optional<VidUrl> Launch::primaryVideo() const
{
    // A video with a YouTube id wins even over one of higher priority; the top of the list is used
    // only when there is none.
    if (auto youtube = primaryYoutube())
        return youtube;
    if (d->vidUrls.isEmpty())
        return std::nullopt;
    return d->vidUrls.first();
}

QList<TimelineEvent> Launch::effectiveTimeline() const
{
    if (!d->timeline.isEmpty())
        return d->timeline;
    using namespace std::chrono_literals;
    // The result is signed relative to net: with net at 12:00, a window start at 11:30 gives minus
    // 30 minutes and a window end at 13:00 gives plus 60.
    const auto sinceNet = [this](const QDateTime &moment) {
        return std::chrono::duration_cast<Dates::Duration>(std::chrono::milliseconds(d->net.msecsTo(moment)));
    };
    QList<TimelineEvent> events;
    // A window that opens exactly at net adds no event, since Liftoff already marks that moment.
    // The same holds for the closing below.
    if (d->windowStart && *d->windowStart < d->net)
        events.append(TimelineEvent(sinceNet(*d->windowStart), QStringLiteral("Window"),
                                    QStringLiteral("Открытие пускового окна")));
    events.append(TimelineEvent(-10min, QStringLiteral("Poll"), QStringLiteral("Финальная проверка систем")));
    events.append(TimelineEvent(0s, QStringLiteral("Liftoff"), QStringLiteral("Старт")));
    if (d->windowEnd && *d->windowEnd > d->net)
        events.append(TimelineEvent(sinceNet(*d->windowEnd), QStringLiteral("Window"),
                                    QStringLiteral("Закрытие пускового окна")));
    return events;
}
