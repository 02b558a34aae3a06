#pragma once

#include "features/launches/data/launch_models.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rules of the launches screen, for QML.
class LaunchesPageQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LaunchesRules)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE int shownRowCount(int restCount, bool showAll) const;
    Q_INVOKABLE int hiddenRowCount(int restCount, bool showAll) const;
    Q_INVOKABLE QString showMoreLabel(int hiddenCount) const;
    Q_INVOKABLE QString sectionActionLabel(bool showAll) const;
    Q_INVOKABLE bool bellHasDot(int subscribedCount) const;
    Q_INVOKABLE int rowEnterDelay(int index) const;
};

// The rules and texts of the launch detail screen and its tabs, for QML.
class LaunchDetailQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DetailRules)
    QML_SINGLETON

public:
    enum Phase { LaunchPhase, SkeletonPhase, ErrorPhase };
    Q_ENUM(Phase)
    enum HeaderBadge { LiveBadge, RelativeTimeBadge, StatusBadge };
    Q_ENUM(HeaderBadge)
    enum BottomBar { SubscribeBar, SubscribeWithPlayBar, SubscribeWithLiveBar, WatchRecordingBar, FinishedBar };
    Q_ENUM(BottomBar)

    using QObject::QObject;

    Q_INVOKABLE Phase phase(bool hasLaunch, bool detailLoading) const;
    Q_INVOKABLE bool detailsLoading(bool detailed, bool detailLoading) const;
    Q_INVOKABLE HeaderBadge headerBadge(bool webcastLive, bool canSubscribe) const;
    Q_INVOKABLE BottomBar bottomBar(bool canSubscribe, bool hasVideo, bool webcastLive) const;
    Q_INVOKABLE double expansion(double height, double minHeight, double maxHeight) const;
    Q_INVOKABLE bool isCollapsed(double expansion) const;
    Q_INVOKABLE double toolbarTitleOpacity(double expansion) const;

    Q_INVOKABLE QString subscribeSnackText(bool nowSubscribed) const;
    Q_INVOKABLE QString shareCopiedText() const;
    // The share text with the public page of the build's launch web site.
    Q_INVOKABLE QString shareText(const Launch &launch, bool utc) const;

    Q_INVOKABLE QStringList summaryTags(const Launch &launch) const;
    Q_INVOKABLE QString timeCellValue(const QDateTime &instant, bool utc) const;
    Q_INVOKABLE QString placeCellValue(const Launch &launch) const;

    Q_INVOKABLE QString windowText(const Launch &launch, bool utc) const;
    Q_INVOKABLE QString precisionLine(const Launch &launch) const;
    Q_INVOKABLE QColor weatherColor(qint64 probability) const;
    Q_INVOKABLE QString weatherText(qint64 probability) const;
    // `configuration` is a RocketConfiguration.
    Q_INVOKABLE QString rocketLine(const QVariant &configuration) const;
    Q_INVOKABLE QString updatesCountLabel(int count) const;

    // [{label, value}] for the rocket's figures grid.
    Q_INVOKABLE QVariantList rocketSpecs(const Launch &launch) const;
    Q_INVOKABLE QString rocketSpecsTitle(const Launch &launch) const;
    // `stage` is a LauncherStage, `payload` a PayloadFlight.
    Q_INVOKABLE QString stageTitle(const QVariant &stage) const;
    Q_INVOKABLE QString stageLine(const QVariant &stage) const;
    Q_INVOKABLE QString payloadTitle(const QVariant &payload) const;
    Q_INVOKABLE QString payloadLine(const QVariant &payload) const;

    Q_INVOKABLE QVariantList missionSpecs(const Launch &launch) const;
    // `agency` is an Agency, `pad` a Pad.
    Q_INVOKABLE QString providerLine(const QVariant &agency) const;
    Q_INVOKABLE QString padLaunchesLabel(const QVariant &pad) const;
};
