#pragma once

#include "core/utils/dates.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// The immutable records of a launch as the launch service describes it. Each record is built
// only by its fromJson, which never rejects odd data: missing or mistyped members give empty
// values. A list entry fills few of them, a single-launch response most.
//
// Every record is a gadget with read-only properties for the views; a member that may be
// absent is a std::optional in C++ and an undefined value in QML (its property reader ends in
// "ForQml"). Labels and derived values are implemented in launch_labels.cpp.

class LaunchStatus
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    bool operator==(const LaunchStatus &) const = default;
    enum class Kind { Go, Tbd, Tbc, Success, Failure, PartialFailure, InFlight, Hold, Unknown };
    Q_ENUM(Kind)

    LaunchStatus();
    static LaunchStatus fromJson(const std::optional<QJsonObject> &json);

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }

private:
    Kind m_kind;
    QString m_name;
    QString m_description;
};

using LaunchStatusKind = LaunchStatus::Kind;

class ImageRef
{
    Q_GADGET
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl CONSTANT)

public:
    bool operator==(const ImageRef &) const = default;
    ImageRef() = default;
    static std::optional<ImageRef> fromJson(const std::optional<QJsonObject> &json);

    QString imageUrl() const { return m_imageUrl; }
    QString thumbnailUrl() const { return m_thumbnailUrl; }

private:
    QString m_imageUrl;
    QString m_thumbnailUrl;
};

class Country
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString alpha2Code READ alpha2Code CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    bool operator==(const Country &) const = default;
    Country() = default;
    static std::optional<Country> fromJson(const std::optional<QJsonObject> &json);

    QString name() const { return m_name; }
    QString alpha2Code() const { return m_alpha2Code; }
    // The Russian country name, or the service's name for a country without one.
    QString label() const;

private:
    QString m_name;
    QString m_alpha2Code;
};

class Agency
{
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString abbrev READ abbrev CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariantList countries READ countriesForQml CONSTANT)
    Q_PROPERTY(QVariant logo READ logoForQml CONSTANT)
    Q_PROPERTY(QVariant totalLaunchCount READ totalLaunchCountForQml CONSTANT)
    Q_PROPERTY(QVariant successfulLaunches READ successfulLaunchesForQml CONSTANT)
    Q_PROPERTY(QVariant pendingLaunches READ pendingLaunchesForQml CONSTANT)
    Q_PROPERTY(QVariant foundingYear READ foundingYearForQml CONSTANT)
    Q_PROPERTY(QVariant infoUrl READ infoUrlForQml CONSTANT)
    Q_PROPERTY(QVariant wikiUrl READ wikiUrlForQml CONSTANT)
    Q_PROPERTY(QVariant launchers READ launchersForQml CONSTANT)
    Q_PROPERTY(QVariant spacecraft READ spacecraftForQml CONSTANT)
    Q_PROPERTY(QString shortName READ shortName CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)

public:
    bool operator==(const Agency &) const = default;
    Agency() = default;
    static Agency fromJson(const QJsonObject &json);

    qint64 id() const { return m_id; }
    QString name() const { return m_name; }
    QString abbrev() const { return m_abbrev; }
    QString type() const { return m_type; }
    std::optional<QString> description() const { return m_description; }
    QList<Country> countries() const { return m_countries; }
    std::optional<ImageRef> logo() const { return m_logo; }
    std::optional<qint64> totalLaunchCount() const { return m_totalLaunchCount; }
    std::optional<qint64> successfulLaunches() const { return m_successfulLaunches; }
    std::optional<qint64> pendingLaunches() const { return m_pendingLaunches; }
    std::optional<qint64> foundingYear() const { return m_foundingYear; }
    std::optional<QString> infoUrl() const { return m_infoUrl; }
    std::optional<QString> wikiUrl() const { return m_wikiUrl; }
    std::optional<QString> launchers() const { return m_launchers; }
    std::optional<QString> spacecraft() const { return m_spacecraft; }

    // For filter chips, tags and launch titles.
    QString shortName() const;
    // For agency tiles.
    QString displayName() const;
    // The Russian agency type, or the service's type text.
    QString typeLabel() const;

    QVariant descriptionForQml() const;
    QVariantList countriesForQml() const;
    QVariant logoForQml() const;
    QVariant totalLaunchCountForQml() const;
    QVariant successfulLaunchesForQml() const;
    QVariant pendingLaunchesForQml() const;
    QVariant foundingYearForQml() const;
    QVariant infoUrlForQml() const;
    QVariant wikiUrlForQml() const;
    QVariant launchersForQml() const;
    QVariant spacecraftForQml() const;

private:
    qint64 m_id = 0;
    QString m_name;
    QString m_abbrev;
    QString m_type;
    std::optional<QString> m_description;
    QList<Country> m_countries;
    std::optional<ImageRef> m_logo;
    std::optional<qint64> m_totalLaunchCount;
    std::optional<qint64> m_successfulLaunches;
    std::optional<qint64> m_pendingLaunches;
    std::optional<qint64> m_foundingYear;
    std::optional<QString> m_infoUrl;
    std::optional<QString> m_wikiUrl;
    std::optional<QString> m_launchers;
    std::optional<QString> m_spacecraft;
};

class PadLocation
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant country READ countryForQml CONSTANT)
    Q_PROPERTY(QString shortName READ shortName CONSTANT)

public:
    bool operator==(const PadLocation &) const = default;
    PadLocation() = default;
    static PadLocation fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    std::optional<Country> country() const { return m_country; }
    // The name without its last comma-separated part: «Cape Canaveral SFS, FL».
    QString shortName() const;

    QVariant countryForQml() const;

private:
    QString m_name;
    std::optional<Country> m_country;
};

class Pad
{
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant location READ locationForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)
    Q_PROPERTY(QVariant mapUrl READ mapUrlForQml CONSTANT)
    Q_PROPERTY(QVariant mapImage READ mapImageForQml CONSTANT)
    Q_PROPERTY(QVariant totalLaunchCount READ totalLaunchCountForQml CONSTANT)
    Q_PROPERTY(QVariant country READ countryForQml CONSTANT)
    Q_PROPERTY(QString shortPlace READ shortPlace CONSTANT)

public:
    bool operator==(const Pad &) const = default;
    Pad() = default;
    static Pad fromJson(const QJsonObject &json);

    qint64 id() const { return m_id; }
    QString name() const { return m_name; }
    std::optional<PadLocation> location() const { return m_location; }
    std::optional<ImageRef> image() const { return m_image; }
    std::optional<QString> mapUrl() const { return m_mapUrl; }
    std::optional<QString> mapImage() const { return m_mapImage; }
    std::optional<qint64> totalLaunchCount() const { return m_totalLaunchCount; }
    std::optional<Country> country() const { return m_country; }
    // The location's short name, or the pad name when the location is unknown.
    QString shortPlace() const;

    QVariant locationForQml() const;
    QVariant imageForQml() const;
    QVariant mapUrlForQml() const;
    QVariant mapImageForQml() const;
    QVariant totalLaunchCountForQml() const;
    QVariant countryForQml() const;

private:
    qint64 m_id = 0;
    QString m_name;
    std::optional<PadLocation> m_location;
    std::optional<ImageRef> m_image;
    std::optional<QString> m_mapUrl;
    std::optional<QString> m_mapImage;
    std::optional<qint64> m_totalLaunchCount;
    std::optional<Country> m_country;
};

class Mission
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant orbitName READ orbitNameForQml CONSTANT)
    Q_PROPERTY(QVariant orbitAbbrev READ orbitAbbrevForQml CONSTANT)
    Q_PROPERTY(QVariantList agencies READ agenciesForQml CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)

public:
    bool operator==(const Mission &) const = default;
    Mission() = default;
    static Mission fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    QString type() const { return m_type; }
    std::optional<QString> description() const { return m_description; }
    std::optional<QString> orbitName() const { return m_orbitName; }
    std::optional<QString> orbitAbbrev() const { return m_orbitAbbrev; }
    QList<Agency> agencies() const { return m_agencies; }
    QString typeLabel() const;

    QVariant descriptionForQml() const;
    QVariant orbitNameForQml() const;
    QVariant orbitAbbrevForQml() const;
    QVariantList agenciesForQml() const;

private:
    QString m_name;
    QString m_type;
    std::optional<QString> m_description;
    std::optional<QString> m_orbitName;
    std::optional<QString> m_orbitAbbrev;
    QList<Agency> m_agencies;
};

class RocketConfiguration
{
    Q_GADGET
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
    Q_PROPERTY(QVariant family READ familyForQml CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)
    Q_PROPERTY(bool reusable READ reusable CONSTANT)
    Q_PROPERTY(QVariant length READ lengthForQml CONSTANT)
    Q_PROPERTY(QVariant diameter READ diameterForQml CONSTANT)
    Q_PROPERTY(QVariant launchMass READ launchMassForQml CONSTANT)
    Q_PROPERTY(QVariant leoCapacity READ leoCapacityForQml CONSTANT)
    Q_PROPERTY(QVariant gtoCapacity READ gtoCapacityForQml CONSTANT)
    Q_PROPERTY(QVariant toThrust READ toThrustForQml CONSTANT)
    Q_PROPERTY(QVariant launchCost READ launchCostForQml CONSTANT)
    Q_PROPERTY(QVariant maidenFlight READ maidenFlightForQml CONSTANT)
    Q_PROPERTY(QVariant totalLaunchCount READ totalLaunchCountForQml CONSTANT)
    Q_PROPERTY(QVariant successfulLaunches READ successfulLaunchesForQml CONSTANT)

public:
    bool operator==(const RocketConfiguration &) const = default;
    RocketConfiguration() = default;
    static RocketConfiguration fromJson(const QJsonObject &json);

    QString fullName() const { return m_fullName; }
    std::optional<QString> family() const { return m_family; }
    std::optional<QString> description() const { return m_description; }
    std::optional<ImageRef> image() const { return m_image; }
    bool reusable() const { return m_reusable; }
    // Metres.
    std::optional<double> length() const { return m_length; }
    std::optional<double> diameter() const { return m_diameter; }
    // Tonnes.
    std::optional<double> launchMass() const { return m_launchMass; }
    // Kilograms.
    std::optional<double> leoCapacity() const { return m_leoCapacity; }
    std::optional<double> gtoCapacity() const { return m_gtoCapacity; }
    // Kilonewtons.
    std::optional<double> toThrust() const { return m_toThrust; }
    // US dollars.
    std::optional<qint64> launchCost() const { return m_launchCost; }
    // A date text as the service writes it.
    std::optional<QString> maidenFlight() const { return m_maidenFlight; }
    std::optional<qint64> totalLaunchCount() const { return m_totalLaunchCount; }
    std::optional<qint64> successfulLaunches() const { return m_successfulLaunches; }

    QVariant familyForQml() const;
    QVariant descriptionForQml() const;
    QVariant imageForQml() const;
    QVariant lengthForQml() const;
    QVariant diameterForQml() const;
    QVariant launchMassForQml() const;
    QVariant leoCapacityForQml() const;
    QVariant gtoCapacityForQml() const;
    QVariant toThrustForQml() const;
    QVariant launchCostForQml() const;
    QVariant maidenFlightForQml() const;
    QVariant totalLaunchCountForQml() const;
    QVariant successfulLaunchesForQml() const;

private:
    QString m_fullName;
    std::optional<QString> m_family;
    std::optional<QString> m_description;
    std::optional<ImageRef> m_image;
    bool m_reusable = false;
    std::optional<double> m_length;
    std::optional<double> m_diameter;
    std::optional<double> m_launchMass;
    std::optional<double> m_leoCapacity;
    std::optional<double> m_gtoCapacity;
    std::optional<double> m_toThrust;
    std::optional<qint64> m_launchCost;
    std::optional<QString> m_maidenFlight;
    std::optional<qint64> m_totalLaunchCount;
    std::optional<qint64> m_successfulLaunches;
};

class PayloadFlight
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant manufacturer READ manufacturerForQml CONSTANT)
    Q_PROPERTY(QVariant destination READ destinationForQml CONSTANT)
    Q_PROPERTY(QVariant mass READ massForQml CONSTANT)
    Q_PROPERTY(QVariant amount READ amountForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)

public:
    bool operator==(const PayloadFlight &) const = default;
    PayloadFlight() = default;
    static PayloadFlight fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    QString type() const { return m_type; }
    std::optional<QString> description() const { return m_description; }
    std::optional<QString> manufacturer() const { return m_manufacturer; }
    std::optional<QString> destination() const { return m_destination; }
    // Kilograms.
    std::optional<double> mass() const { return m_mass; }
    std::optional<qint64> amount() const { return m_amount; }
    std::optional<ImageRef> image() const { return m_image; }

    QVariant descriptionForQml() const;
    QVariant manufacturerForQml() const;
    QVariant destinationForQml() const;
    QVariant massForQml() const;
    QVariant amountForQml() const;
    QVariant imageForQml() const;

private:
    QString m_name;
    QString m_type;
    std::optional<QString> m_description;
    std::optional<QString> m_manufacturer;
    std::optional<QString> m_destination;
    std::optional<double> m_mass;
    std::optional<qint64> m_amount;
    std::optional<ImageRef> m_image;
};

class LauncherStage
{
    Q_GADGET
    Q_PROPERTY(QString serialNumber READ serialNumber CONSTANT)
    Q_PROPERTY(bool reused READ reused CONSTANT)
    Q_PROPERTY(QVariant flightNumber READ flightNumberForQml CONSTANT)
    Q_PROPERTY(QVariant landingLocation READ landingLocationForQml CONSTANT)
    Q_PROPERTY(QVariant landingType READ landingTypeForQml CONSTANT)
    Q_PROPERTY(QVariant landingSuccess READ landingSuccessForQml CONSTANT)

public:
    bool operator==(const LauncherStage &) const = default;
    LauncherStage() = default;
    static LauncherStage fromJson(const QJsonObject &json);

    QString serialNumber() const { return m_serialNumber; }
    bool reused() const { return m_reused; }
    std::optional<qint64> flightNumber() const { return m_flightNumber; }
    std::optional<QString> landingLocation() const { return m_landingLocation; }
    std::optional<QString> landingType() const { return m_landingType; }
    std::optional<bool> landingSuccess() const { return m_landingSuccess; }

    QVariant flightNumberForQml() const;
    QVariant landingLocationForQml() const;
    QVariant landingTypeForQml() const;
    QVariant landingSuccessForQml() const;

private:
    QString m_serialNumber;
    bool m_reused = false;
    std::optional<qint64> m_flightNumber;
    std::optional<QString> m_landingLocation;
    std::optional<QString> m_landingType;
    std::optional<bool> m_landingSuccess;
};

class Rocket
{
    Q_GADGET
    Q_PROPERTY(QVariant configuration READ configurationForQml CONSTANT)
    Q_PROPERTY(QVariantList launcherStages READ launcherStagesForQml CONSTANT)
    Q_PROPERTY(QVariantList payloads READ payloadsForQml CONSTANT)

public:
    bool operator==(const Rocket &) const = default;
    // The empty rocket: no configuration, no stages, no payloads.
    Rocket() = default;
    static Rocket fromJson(const std::optional<QJsonObject> &json);

    std::optional<RocketConfiguration> configuration() const { return m_configuration; }
    QList<LauncherStage> launcherStages() const { return m_launcherStages; }
    QList<PayloadFlight> payloads() const { return m_payloads; }

    QVariant configurationForQml() const;
    QVariantList launcherStagesForQml() const;
    QVariantList payloadsForQml() const;

private:
    std::optional<RocketConfiguration> m_configuration;
    QList<LauncherStage> m_launcherStages;
    QList<PayloadFlight> m_payloads;
};

class TimelineEvent
{
    Q_GADGET
    Q_PROPERTY(qint64 offsetMicroseconds READ offsetMicroseconds CONSTANT)
    Q_PROPERTY(QString abbrev READ abbrev CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QString tLabel READ tLabel CONSTANT)

public:
    bool operator==(const TimelineEvent &) const = default;
    TimelineEvent() = default;
    // None when "relative_time" is not a duration.
    static std::optional<TimelineEvent> fromJson(const QJsonObject &json);

    // Relative to lift-off; negative before it.
    Dates::Duration offset() const { return m_offset; }
    qint64 offsetMicroseconds() const { return m_offset.count(); }
    QString abbrev() const { return m_abbrev; }
    QString label() const { return m_label; }
    std::optional<QString> description() const { return m_description; }
    // «T-00:10:00».
    QString tLabel() const;

    QVariant descriptionForQml() const;

private:
    friend class Launch; // builds the synthetic timeline
    TimelineEvent(Dates::Duration offset, const QString &abbrev, const QString &label);

    Dates::Duration m_offset{0};
    QString m_abbrev;
    QString m_label;
    std::optional<QString> m_description;
};

class LaunchUpdate
{
    Q_GADGET
    Q_PROPERTY(QString comment READ comment CONSTANT)
    Q_PROPERTY(QString createdBy READ createdBy CONSTANT)
    Q_PROPERTY(QVariant createdOn READ createdOnForQml CONSTANT)
    Q_PROPERTY(QVariant infoUrl READ infoUrlForQml CONSTANT)
    Q_PROPERTY(QVariant profileImage READ profileImageForQml CONSTANT)

public:
    bool operator==(const LaunchUpdate &) const = default;
    LaunchUpdate() = default;
    static LaunchUpdate fromJson(const QJsonObject &json);

    QString comment() const { return m_comment; }
    QString createdBy() const { return m_createdBy; }
    std::optional<QDateTime> createdOn() const { return m_createdOn; }
    std::optional<QString> infoUrl() const { return m_infoUrl; }
    std::optional<QString> profileImage() const { return m_profileImage; }

    QVariant createdOnForQml() const;
    QVariant infoUrlForQml() const;
    QVariant profileImageForQml() const;

private:
    QString m_comment;
    QString m_createdBy;
    std::optional<QDateTime> m_createdOn;
    std::optional<QString> m_infoUrl;
    std::optional<QString> m_profileImage;
};

class VidUrl
{
    Q_GADGET
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(qint64 priority READ priority CONSTANT)
    Q_PROPERTY(QVariant title READ titleForQml CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant publisher READ publisherForQml CONSTANT)
    Q_PROPERTY(QVariant source READ sourceForQml CONSTANT)
    Q_PROPERTY(QVariant featureImage READ featureImageForQml CONSTANT)
    Q_PROPERTY(QVariant startTime READ startTimeForQml CONSTANT)
    Q_PROPERTY(QVariant youtubeId READ youtubeIdForQml CONSTANT)

public:
    bool operator==(const VidUrl &) const = default;
    VidUrl() = default;
    static VidUrl fromJson(const QJsonObject &json);

    QString url() const { return m_url; }
    qint64 priority() const { return m_priority; }
    std::optional<QString> title() const { return m_title; }
    std::optional<QString> description() const { return m_description; }
    std::optional<QString> publisher() const { return m_publisher; }
    std::optional<QString> source() const { return m_source; }
    std::optional<QString> featureImage() const { return m_featureImage; }
    std::optional<QDateTime> startTime() const { return m_startTime; }
    // The video identifier when the link points at a YouTube video.
    std::optional<QString> youtubeId() const;

    QVariant titleForQml() const;
    QVariant descriptionForQml() const;
    QVariant publisherForQml() const;
    QVariant sourceForQml() const;
    QVariant featureImageForQml() const;
    QVariant startTimeForQml() const;
    QVariant youtubeIdForQml() const;

private:
    QString m_url;
    qint64 m_priority = 0;
    std::optional<QString> m_title;
    std::optional<QString> m_description;
    std::optional<QString> m_publisher;
    std::optional<QString> m_source;
    std::optional<QString> m_featureImage;
    std::optional<QDateTime> m_startTime;
};

class Program
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)

public:
    bool operator==(const Program &) const = default;
    Program() = default;
    static Program fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    std::optional<QString> description() const { return m_description; }
    std::optional<ImageRef> image() const { return m_image; }

    QVariant descriptionForQml() const;
    QVariant imageForQml() const;

private:
    QString m_name;
    std::optional<QString> m_description;
    std::optional<ImageRef> m_image;
};

// One launch. Copies share one immutable body, so a list of launches is cheap to pass around.
class Launch
{
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString slug READ slug CONSTANT)
    Q_PROPERTY(LaunchStatus status READ status CONSTANT)
    Q_PROPERTY(QDateTime net READ net CONSTANT)
    Q_PROPERTY(QVariant windowStart READ windowStartForQml CONSTANT)
    Q_PROPERTY(QVariant windowEnd READ windowEndForQml CONSTANT)
    Q_PROPERTY(QVariant netPrecision READ netPrecisionForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)
    Q_PROPERTY(QVariant provider READ providerForQml CONSTANT)
    Q_PROPERTY(Rocket rocket READ rocket CONSTANT)
    Q_PROPERTY(QVariant mission READ missionForQml CONSTANT)
    Q_PROPERTY(QVariant pad READ padForQml CONSTANT)
    Q_PROPERTY(bool webcastLive READ webcastLive CONSTANT)
    Q_PROPERTY(QVariant probability READ probabilityForQml CONSTANT)
    Q_PROPERTY(QVariant weatherConcerns READ weatherConcernsForQml CONSTANT)
    Q_PROPERTY(QVariant failReason READ failReasonForQml CONSTANT)
    Q_PROPERTY(QVariantList programs READ programsForQml CONSTANT)
    Q_PROPERTY(QVariantList vidUrls READ vidUrlsForQml CONSTANT)
    Q_PROPERTY(QStringList infoUrls READ infoUrls CONSTANT)
    Q_PROPERTY(QVariantList updates READ updatesForQml CONSTANT)
    Q_PROPERTY(QVariantList timeline READ timelineForQml CONSTANT)
    Q_PROPERTY(QVariant orbitalLaunchAttemptCount READ orbitalLaunchAttemptCountForQml CONSTANT)
    Q_PROPERTY(bool detailed READ detailed CONSTANT)
    Q_PROPERTY(QString displayTitle READ displayTitle CONSTANT)
    Q_PROPERTY(QString rocketName READ rocketName CONSTANT)
    Q_PROPERTY(bool hasVideo READ hasVideo CONSTANT)
    Q_PROPERTY(QVariant primaryYoutube READ primaryYoutubeForQml CONSTANT)
    Q_PROPERTY(QVariant primaryVideo READ primaryVideoForQml CONSTANT)
    Q_PROPERTY(bool timelineIsSynthetic READ timelineIsSynthetic CONSTANT)
    Q_PROPERTY(QVariantList effectiveTimeline READ effectiveTimelineForQml CONSTANT)

public:
    // Records compare by content, so a list refresh can tell a changed launch from an unchanged one.
    bool operator==(const Launch &other) const { return d == other.d || *d == *other.d; }
    Launch();
    static Launch fromJson(const QJsonObject &json);

    QString id() const { return d->id; }
    QString name() const { return d->name; }
    QString slug() const { return d->slug; }
    LaunchStatus status() const { return d->status; }
    // In UTC; the moment of parsing when the service gave no readable date.
    QDateTime net() const { return d->net; }
    std::optional<QDateTime> windowStart() const { return d->windowStart; }
    std::optional<QDateTime> windowEnd() const { return d->windowEnd; }
    std::optional<QString> netPrecision() const { return d->netPrecision; }
    std::optional<ImageRef> image() const { return d->image; }
    std::optional<Agency> provider() const { return d->provider; }
    Rocket rocket() const { return d->rocket; }
    std::optional<Mission> mission() const { return d->mission; }
    std::optional<Pad> pad() const { return d->pad; }
    bool webcastLive() const { return d->webcastLive; }
    // Weather probability in percent.
    std::optional<qint64> probability() const { return d->probability; }
    std::optional<QString> weatherConcerns() const { return d->weatherConcerns; }
    std::optional<QString> failReason() const { return d->failReason; }
    QList<Program> programs() const { return d->programs; }
    // Highest priority first.
    QList<VidUrl> vidUrls() const { return d->vidUrls; }
    QStringList infoUrls() const { return d->infoUrls; }
    QList<LaunchUpdate> updates() const { return d->updates; }
    // Earliest first.
    QList<TimelineEvent> timeline() const { return d->timeline; }
    std::optional<qint64> orbitalLaunchAttemptCount() const { return d->orbitalLaunchAttemptCount; }
    bool detailed() const { return d->detailed; }

    // «SpaceX — Starlink Group 6-12», or the launch name.
    QString displayTitle() const;
    QString rocketName() const;
    // Whether the launch can still be followed at the moment now.
    Q_INVOKABLE bool canSubscribe(const QDateTime &now) const;
    bool hasVideo() const { return !d->vidUrls.isEmpty(); }
    std::optional<VidUrl> primaryYoutube() const;
    std::optional<VidUrl> primaryVideo() const;
    bool timelineIsSynthetic() const { return d->timeline.isEmpty(); }
    // The service's timeline, or one made from the launch window when it sent none.
    QList<TimelineEvent> effectiveTimeline() const;

    QVariant windowStartForQml() const;
    QVariant windowEndForQml() const;
    QVariant netPrecisionForQml() const;
    QVariant imageForQml() const;
    QVariant providerForQml() const;
    QVariant missionForQml() const;
    QVariant padForQml() const;
    QVariant probabilityForQml() const;
    QVariant weatherConcernsForQml() const;
    QVariant failReasonForQml() const;
    QVariantList programsForQml() const;
    QVariantList vidUrlsForQml() const;
    QVariantList updatesForQml() const;
    QVariantList timelineForQml() const;
    QVariant orbitalLaunchAttemptCountForQml() const;
    QVariant primaryYoutubeForQml() const;
    QVariant primaryVideoForQml() const;
    QVariantList effectiveTimelineForQml() const;

private:
    struct Data
    {
        QString id;
        QString name;
        QString slug;
        LaunchStatus status;
        QDateTime net;
        std::optional<QDateTime> windowStart;
        std::optional<QDateTime> windowEnd;
        std::optional<QString> netPrecision;
        std::optional<ImageRef> image;
        std::optional<Agency> provider;
        Rocket rocket;
        std::optional<Mission> mission;
        std::optional<Pad> pad;
        bool webcastLive = false;
        std::optional<qint64> probability;
        std::optional<QString> weatherConcerns;
        std::optional<QString> failReason;
        QList<Program> programs;
        QList<VidUrl> vidUrls;
        QStringList infoUrls;
        QList<LaunchUpdate> updates;
        QList<TimelineEvent> timeline;
        std::optional<qint64> orbitalLaunchAttemptCount;
        bool detailed = false;

        bool operator==(const Data &) const = default;
    };

    explicit Launch(std::shared_ptr<const Data> data) : d(std::move(data)) {}

    std::shared_ptr<const Data> d;
};
