#include "features/launches/data/launch_models.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"
#include "features/launches/data/launch_labels.h"

#include <algorithm>

using J = JsonReader;

namespace {

template <typename Record> QList<Record> recordsOf(const QJsonObject &json, QStringView key)
{
    QList<Record> records;
    const QList<QJsonObject> objects = J::objList(json, key);
    records.reserve(objects.size());
    for (const QJsonObject &object : objects)
        records.append(Record::fromJson(object));
    return records;
}

template <typename Record> std::optional<Record> recordOf(const QJsonObject &json, QStringView key)
{
    const auto object = J::obj(json, key);
    if (!object)
        return std::nullopt;
    return Record::fromJson(*object);
}

// The text member `key` of the object member `outer`; none when either is missing.
std::optional<QString> nestedStrOrNull(const QJsonObject &json, QStringView outer, QStringView key)
{
    const auto object = J::obj(json, outer);
    return object ? J::strOrNull(*object, key) : std::nullopt;
}

// A JSON boolean, none for anything else.
std::optional<bool> boolOrNull(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

} // namespace

// ---- LaunchStatus

LaunchStatus::LaunchStatus() : m_kind(Kind::Unknown), m_name(QStringLiteral("Неизвестно")) {}

LaunchStatus LaunchStatus::fromJson(const std::optional<QJsonObject> &json)
{
    LaunchStatus status;
    if (!json)
        return status;
    status.m_kind = launchStatusKindOf(J::str(*json, u"abbrev"));
    status.m_name = status.m_kind == Kind::Unknown ? J::str(*json, u"name", QStringLiteral("Неизвестно"))
                                                   : launchStatusName(status.m_kind);
    status.m_description = J::str(*json, u"description");
    return status;
}

// ---- ImageRef

std::optional<ImageRef> ImageRef::fromJson(const std::optional<QJsonObject> &json)
{
    if (!json)
        return std::nullopt;
    const auto imageUrl = J::strOrNull(*json, u"image_url");
    if (!imageUrl)
        return std::nullopt;
    ImageRef image;
    image.m_imageUrl = *imageUrl;
    image.m_thumbnailUrl = J::strOrNull(*json, u"thumbnail_url").value_or(*imageUrl);
    return image;
}

// ---- Country

std::optional<Country> Country::fromJson(const std::optional<QJsonObject> &json)
{
    if (!json)
        return std::nullopt;
    Country country;
    country.m_name = J::str(*json, u"name");
    country.m_alpha2Code = J::str(*json, u"alpha_2_code");
    return country;
}

// ---- Agency

Agency Agency::fromJson(const QJsonObject &json)
{
    Agency agency;
    agency.m_id = J::intOf(json, u"id");
    agency.m_name = J::str(json, u"name");
    agency.m_abbrev = J::str(json, u"abbrev");
    const auto type = J::obj(json, u"type");
    agency.m_type = type ? J::str(*type, u"name") : QString();
    agency.m_description = J::strOrNull(json, u"description");
    for (const QJsonObject &country : J::objList(json, u"country")) {
        if (const auto read = Country::fromJson(country))
            agency.m_countries.append(*read);
    }
    agency.m_logo = ImageRef::fromJson(J::obj(json, u"logo"));
    if (!agency.m_logo)
        agency.m_logo = ImageRef::fromJson(J::obj(json, u"social_logo"));
    agency.m_totalLaunchCount = J::intOrNull(json, u"total_launch_count");
    agency.m_successfulLaunches = J::intOrNull(json, u"successful_launches");
    agency.m_pendingLaunches = J::intOrNull(json, u"pending_launches");
    agency.m_foundingYear = J::intOrNull(json, u"founding_year");
    agency.m_infoUrl = J::strOrNull(json, u"info_url");
    agency.m_wikiUrl = J::strOrNull(json, u"wiki_url");
    agency.m_launchers = J::strOrNull(json, u"launchers");
    agency.m_spacecraft = J::strOrNull(json, u"spacecraft");
    return agency;
}

QVariant Agency::descriptionForQml() const { return variantOf(m_description); }
QVariantList Agency::countriesForQml() const { return variantListOf(m_countries); }
QVariant Agency::logoForQml() const { return variantOf(m_logo); }
QVariant Agency::totalLaunchCountForQml() const { return variantOf(m_totalLaunchCount); }
QVariant Agency::successfulLaunchesForQml() const { return variantOf(m_successfulLaunches); }
QVariant Agency::pendingLaunchesForQml() const { return variantOf(m_pendingLaunches); }
QVariant Agency::foundingYearForQml() const { return variantOf(m_foundingYear); }
QVariant Agency::infoUrlForQml() const { return variantOf(m_infoUrl); }
QVariant Agency::wikiUrlForQml() const { return variantOf(m_wikiUrl); }
QVariant Agency::launchersForQml() const { return variantOf(m_launchers); }
QVariant Agency::spacecraftForQml() const { return variantOf(m_spacecraft); }

// ---- PadLocation

PadLocation PadLocation::fromJson(const QJsonObject &json)
{
    PadLocation location;
    location.m_name = J::str(json, u"name");
    location.m_country = Country::fromJson(J::obj(json, u"country"));
    return location;
}

QVariant PadLocation::countryForQml() const { return variantOf(m_country); }

// ---- Pad

Pad Pad::fromJson(const QJsonObject &json)
{
    Pad pad;
    pad.m_id = J::intOf(json, u"id");
    pad.m_name = J::str(json, u"name");
    pad.m_location = recordOf<PadLocation>(json, u"location");
    pad.m_image = ImageRef::fromJson(J::obj(json, u"image"));
    pad.m_mapUrl = J::strOrNull(json, u"map_url");
    pad.m_mapImage = J::strOrNull(json, u"map_image");
    pad.m_totalLaunchCount = J::intOrNull(json, u"total_launch_count");
    pad.m_country = Country::fromJson(J::obj(json, u"country"));
    return pad;
}

QVariant Pad::locationForQml() const { return variantOf(m_location); }
QVariant Pad::imageForQml() const { return variantOf(m_image); }
QVariant Pad::mapUrlForQml() const { return variantOf(m_mapUrl); }
QVariant Pad::mapImageForQml() const { return variantOf(m_mapImage); }
QVariant Pad::totalLaunchCountForQml() const { return variantOf(m_totalLaunchCount); }
QVariant Pad::countryForQml() const { return variantOf(m_country); }

// ---- Mission

Mission Mission::fromJson(const QJsonObject &json)
{
    Mission mission;
    mission.m_name = J::str(json, u"name");
    mission.m_type = J::str(json, u"type");
    mission.m_description = J::strOrNull(json, u"description");
    mission.m_orbitName = nestedStrOrNull(json, u"orbit", u"name");
    mission.m_orbitAbbrev = nestedStrOrNull(json, u"orbit", u"abbrev");
    mission.m_agencies = recordsOf<Agency>(json, u"agencies");
    return mission;
}

QVariant Mission::descriptionForQml() const { return variantOf(m_description); }
QVariant Mission::orbitNameForQml() const { return variantOf(m_orbitName); }
QVariant Mission::orbitAbbrevForQml() const { return variantOf(m_orbitAbbrev); }
QVariantList Mission::agenciesForQml() const { return variantListOf(m_agencies); }

// ---- RocketConfiguration

RocketConfiguration RocketConfiguration::fromJson(const QJsonObject &json)
{
    RocketConfiguration configuration;
    configuration.m_fullName = J::strOrNull(json, u"full_name").value_or(J::str(json, u"name"));
    const QList<QJsonObject> families = J::objList(json, u"families");
    if (!families.isEmpty())
        configuration.m_family = J::strOrNull(families.first(), u"name");
    configuration.m_description = J::strOrNull(json, u"description");
    configuration.m_image = ImageRef::fromJson(J::obj(json, u"image"));
    configuration.m_reusable = J::boolOf(json, u"reusable");
    configuration.m_length = J::doubleOrNull(json, u"length");
    configuration.m_diameter = J::doubleOrNull(json, u"diameter");
    configuration.m_launchMass = J::doubleOrNull(json, u"launch_mass");
    configuration.m_leoCapacity = J::doubleOrNull(json, u"leo_capacity");
    configuration.m_gtoCapacity = J::doubleOrNull(json, u"gto_capacity");
    configuration.m_toThrust = J::doubleOrNull(json, u"to_thrust");
    configuration.m_launchCost = J::intOrNull(json, u"launch_cost");
    configuration.m_maidenFlight = J::strOrNull(json, u"maiden_flight");
    configuration.m_totalLaunchCount = J::intOrNull(json, u"total_launch_count");
    configuration.m_successfulLaunches = J::intOrNull(json, u"successful_launches");
    return configuration;
}

QVariant RocketConfiguration::familyForQml() const { return variantOf(m_family); }
QVariant RocketConfiguration::descriptionForQml() const { return variantOf(m_description); }
QVariant RocketConfiguration::imageForQml() const { return variantOf(m_image); }
QVariant RocketConfiguration::lengthForQml() const { return variantOf(m_length); }
QVariant RocketConfiguration::diameterForQml() const { return variantOf(m_diameter); }
QVariant RocketConfiguration::launchMassForQml() const { return variantOf(m_launchMass); }
QVariant RocketConfiguration::leoCapacityForQml() const { return variantOf(m_leoCapacity); }
QVariant RocketConfiguration::gtoCapacityForQml() const { return variantOf(m_gtoCapacity); }
QVariant RocketConfiguration::toThrustForQml() const { return variantOf(m_toThrust); }
QVariant RocketConfiguration::launchCostForQml() const { return variantOf(m_launchCost); }
QVariant RocketConfiguration::maidenFlightForQml() const { return variantOf(m_maidenFlight); }
QVariant RocketConfiguration::totalLaunchCountForQml() const { return variantOf(m_totalLaunchCount); }
QVariant RocketConfiguration::successfulLaunchesForQml() const { return variantOf(m_successfulLaunches); }

// ---- PayloadFlight

PayloadFlight PayloadFlight::fromJson(const QJsonObject &json)
{
    PayloadFlight flight;
    const QJsonObject payload = J::obj(json, u"payload").value_or(QJsonObject());
    flight.m_name = J::str(payload, u"name");
    const auto type = J::obj(payload, u"type");
    flight.m_type = type ? J::str(*type, u"name") : J::str(payload, u"type");
    flight.m_description = J::strOrNull(payload, u"description");
    flight.m_manufacturer = nestedStrOrNull(payload, u"manufacturer", u"name");
    flight.m_destination = J::strOrNull(json, u"destination");
    flight.m_mass = J::doubleOrNull(payload, u"mass");
    flight.m_amount = J::intOrNull(json, u"amount");
    flight.m_image = ImageRef::fromJson(J::obj(payload, u"image"));
    return flight;
}

QVariant PayloadFlight::descriptionForQml() const { return variantOf(m_description); }
QVariant PayloadFlight::manufacturerForQml() const { return variantOf(m_manufacturer); }
QVariant PayloadFlight::destinationForQml() const { return variantOf(m_destination); }
QVariant PayloadFlight::massForQml() const { return variantOf(m_mass); }
QVariant PayloadFlight::amountForQml() const { return variantOf(m_amount); }
QVariant PayloadFlight::imageForQml() const { return variantOf(m_image); }

// ---- LauncherStage

LauncherStage LauncherStage::fromJson(const QJsonObject &json)
{
    LauncherStage stage;
    const auto launcher = J::obj(json, u"launcher");
    stage.m_serialNumber = launcher ? J::str(*launcher, u"serial_number") : QString();
    stage.m_reused = J::boolOf(json, u"reused");
    stage.m_flightNumber = J::intOrNull(json, u"launcher_flight_number");
    if (const auto landing = J::obj(json, u"landing")) {
        // The service has sent the landing place both as "landing_location" and as "location".
        stage.m_landingLocation = nestedStrOrNull(*landing, u"landing_location", u"name");
        if (!stage.m_landingLocation)
            stage.m_landingLocation = nestedStrOrNull(*landing, u"location", u"name");
        stage.m_landingType = nestedStrOrNull(*landing, u"type", u"name");
        stage.m_landingSuccess = boolOrNull(*landing, u"success");
    }
    return stage;
}

QVariant LauncherStage::flightNumberForQml() const { return variantOf(m_flightNumber); }
QVariant LauncherStage::landingLocationForQml() const { return variantOf(m_landingLocation); }
QVariant LauncherStage::landingTypeForQml() const { return variantOf(m_landingType); }
QVariant LauncherStage::landingSuccessForQml() const { return variantOf(m_landingSuccess); }

// ---- Rocket

Rocket Rocket::fromJson(const std::optional<QJsonObject> &json)
{
    Rocket rocket;
    if (!json)
        return rocket;
    rocket.m_configuration = recordOf<RocketConfiguration>(*json, u"configuration");
    rocket.m_launcherStages = recordsOf<LauncherStage>(*json, u"launcher_stage");
    rocket.m_payloads = recordsOf<PayloadFlight>(*json, u"payloads");
    return rocket;
}

QVariant Rocket::configurationForQml() const { return variantOf(m_configuration); }
QVariantList Rocket::launcherStagesForQml() const { return variantListOf(m_launcherStages); }
QVariantList Rocket::payloadsForQml() const { return variantListOf(m_payloads); }

// ---- TimelineEvent

TimelineEvent::TimelineEvent(Dates::Duration offset, const QString &abbrev, const QString &label)
    : m_offset(offset), m_abbrev(abbrev), m_label(label)
{
}

std::optional<TimelineEvent> TimelineEvent::fromJson(const QJsonObject &json)
{
    const auto offset = Dates::parseIsoDuration(J::strOrNull(json, u"relative_time"));
    if (!offset)
        return std::nullopt;
    const QJsonObject type = J::obj(json, u"type").value_or(QJsonObject());
    TimelineEvent event(*offset, J::str(type, u"abbrev"), QString());
    event.m_label = timelineLabel(event.m_abbrev, J::str(type, u"description"));
    event.m_description = J::strOrNull(type, u"description");
    return event;
}

QVariant TimelineEvent::descriptionForQml() const { return variantOf(m_description); }

// ---- LaunchUpdate

LaunchUpdate LaunchUpdate::fromJson(const QJsonObject &json)
{
    LaunchUpdate update;
    update.m_comment = J::str(json, u"comment");
    update.m_createdBy = J::str(json, u"created_by");
    update.m_createdOn = J::dateOrNull(json, u"created_on");
    update.m_infoUrl = J::strOrNull(json, u"info_url");
    update.m_profileImage = J::strOrNull(json, u"profile_image");
    return update;
}

QVariant LaunchUpdate::createdOnForQml() const { return variantOf(m_createdOn); }
QVariant LaunchUpdate::infoUrlForQml() const { return variantOf(m_infoUrl); }
QVariant LaunchUpdate::profileImageForQml() const { return variantOf(m_profileImage); }

// ---- VidUrl

VidUrl VidUrl::fromJson(const QJsonObject &json)
{
    VidUrl video;
    video.m_url = J::str(json, u"url");
    video.m_priority = J::intOf(json, u"priority");
    video.m_title = J::strOrNull(json, u"title");
    video.m_description = J::strOrNull(json, u"description");
    video.m_publisher = J::strOrNull(json, u"publisher");
    video.m_source = J::strOrNull(json, u"source");
    video.m_featureImage = J::strOrNull(json, u"feature_image");
    video.m_startTime = J::dateOrNull(json, u"start_time");
    return video;
}

QVariant VidUrl::titleForQml() const { return variantOf(m_title); }
QVariant VidUrl::descriptionForQml() const { return variantOf(m_description); }
QVariant VidUrl::publisherForQml() const { return variantOf(m_publisher); }
QVariant VidUrl::sourceForQml() const { return variantOf(m_source); }
QVariant VidUrl::featureImageForQml() const { return variantOf(m_featureImage); }
QVariant VidUrl::startTimeForQml() const { return variantOf(m_startTime); }
QVariant VidUrl::youtubeIdForQml() const { return variantOf(youtubeId()); }

// ---- Program

Program Program::fromJson(const QJsonObject &json)
{
    Program program;
    program.m_name = J::str(json, u"name");
    program.m_description = J::strOrNull(json, u"description");
    program.m_image = ImageRef::fromJson(J::obj(json, u"image"));
    return program;
}

QVariant Program::descriptionForQml() const { return variantOf(m_description); }
QVariant Program::imageForQml() const { return variantOf(m_image); }

// ---- Launch

Launch::Launch() : d(std::make_shared<const Data>()) {}

Launch Launch::fromJson(const QJsonObject &json)
{
    auto data = std::make_shared<Data>();
    data->id = J::str(json, u"id");
    data->name = J::str(json, u"name");
    data->slug = J::str(json, u"slug");
    data->status = LaunchStatus::fromJson(J::obj(json, u"status"));
    data->net = J::dateOrNull(json, u"net").value_or(QDateTime::currentDateTimeUtc());
    data->windowStart = J::dateOrNull(json, u"window_start");
    data->windowEnd = J::dateOrNull(json, u"window_end");
    data->netPrecision = nestedStrOrNull(json, u"net_precision", u"abbrev");
    data->image = ImageRef::fromJson(J::obj(json, u"image"));
    data->provider = recordOf<Agency>(json, u"launch_service_provider");
    data->rocket = Rocket::fromJson(J::obj(json, u"rocket"));
    data->mission = recordOf<Mission>(json, u"mission");
    data->pad = recordOf<Pad>(json, u"pad");
    data->webcastLive = J::boolOf(json, u"webcast_live");
    data->probability = J::intOrNull(json, u"probability");
    data->weatherConcerns = J::strOrNull(json, u"weather_concerns");
    data->failReason = J::strOrNull(json, u"failreason");
    data->programs = recordsOf<Program>(json, u"program");

    data->vidUrls = recordsOf<VidUrl>(json, u"vid_urls");
    std::stable_sort(data->vidUrls.begin(), data->vidUrls.end(),
                     [](const VidUrl &a, const VidUrl &b) { return a.priority() > b.priority(); });

    for (const QJsonObject &info : J::objList(json, u"info_urls")) {
        const QString url = J::str(info, u"url");
        if (!url.isEmpty())
            data->infoUrls.append(url);
    }
    data->updates = recordsOf<LaunchUpdate>(json, u"updates");

    for (const QJsonObject &entry : J::objList(json, u"timeline")) {
        if (const auto event = TimelineEvent::fromJson(entry))
            data->timeline.append(*event);
    }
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
