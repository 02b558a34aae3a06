#pragma once

#include "features/launches/data/agency.h"
#include "features/launches/data/image_ref.h"
#include "features/launches/data/launch_status.h"
#include "features/launches/data/launch_update.h"
#include "features/launches/data/mission.h"
#include "features/launches/data/pad.h"
#include "features/launches/data/program.h"
#include "features/launches/data/rocket.h"
#include "features/launches/data/timeline_event.h"
#include "features/launches/data/vid_url.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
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
// "ForQml"). Each record is declared in a header of its own and implemented, labels and
// derived values included, in the .cpp beside it; the Russian vocabulary is in launch_labels.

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
