#include "features/launches/presentation/launch_screens_qml.h"

#include "build_settings.h"
#include "features/launches/presentation/launch_detail_texts.h"
#include "features/launches/presentation/launches_page_rules.h"

#include <QVariantMap>

namespace {

QVariantList specsForQml(const QList<LaunchDetailTexts::Spec> &specs)
{
    QVariantList list;
    for (const auto &spec : specs)
        list.append(QVariantMap{{QStringLiteral("label"), spec.label}, {QStringLiteral("value"), spec.value}});
    return list;
}

} // namespace

int LaunchesPageQml::shownRowCount(int restCount, bool showAll) const
{
    return LaunchesPageRules::shownRowCount(restCount, showAll);
}

int LaunchesPageQml::hiddenRowCount(int restCount, bool showAll) const
{
    return LaunchesPageRules::hiddenRowCount(restCount, showAll);
}

QString LaunchesPageQml::showMoreLabel(int hiddenCount) const
{
    return LaunchesPageRules::showMoreLabel(hiddenCount);
}

QString LaunchesPageQml::sectionActionLabel(bool showAll) const
{
    return LaunchesPageRules::sectionActionLabel(showAll);
}

bool LaunchesPageQml::bellHasDot(int subscribedCount) const
{
    return LaunchesPageRules::bellHasDot(subscribedCount);
}

int LaunchesPageQml::rowEnterDelay(int index) const
{
    return LaunchesPageRules::rowEnterDelay(index);
}

LaunchDetailQml::Phase LaunchDetailQml::phase(bool hasLaunch, bool detailLoading) const
{
    return Phase(LaunchDetailTexts::phase(hasLaunch, detailLoading));
}

bool LaunchDetailQml::detailsLoading(bool detailed, bool detailLoading) const
{
    return LaunchDetailTexts::detailsLoading(detailed, detailLoading);
}

LaunchDetailQml::HeaderBadge LaunchDetailQml::headerBadge(bool webcastLive, bool canSubscribe) const
{
    return HeaderBadge(LaunchDetailTexts::headerBadge(webcastLive, canSubscribe));
}

LaunchDetailQml::BottomBar LaunchDetailQml::bottomBar(bool canSubscribe, bool hasVideo, bool webcastLive) const
{
    return BottomBar(LaunchDetailTexts::bottomBar(canSubscribe, hasVideo, webcastLive));
}

double LaunchDetailQml::expansion(double height, double minHeight, double maxHeight) const
{
    return LaunchDetailTexts::expansion(height, minHeight, maxHeight);
}

bool LaunchDetailQml::isCollapsed(double expansion) const
{
    return LaunchDetailTexts::isCollapsed(expansion);
}

double LaunchDetailQml::toolbarTitleOpacity(double expansion) const
{
    return LaunchDetailTexts::toolbarTitleOpacity(expansion);
}

QString LaunchDetailQml::subscribeSnackText(bool nowSubscribed) const
{
    return LaunchDetailTexts::subscribeSnackText(nowSubscribed);
}

QString LaunchDetailQml::shareCopiedText() const
{
    return LaunchDetailTexts::shareCopiedText();
}

QString LaunchDetailQml::shareText(const Launch &launch, bool utc) const
{
    return LaunchDetailTexts::shareText(launch, utc, QString::fromUtf8(BuildSettings::launchPageBase));
}

QStringList LaunchDetailQml::summaryTags(const Launch &launch) const
{
    return LaunchDetailTexts::summaryTags(launch);
}

QString LaunchDetailQml::timeCellValue(const QDateTime &instant, bool utc) const
{
    return LaunchDetailTexts::timeCellValue(instant, utc);
}

QString LaunchDetailQml::placeCellValue(const Launch &launch) const
{
    return LaunchDetailTexts::placeCellValue(launch);
}

QString LaunchDetailQml::windowText(const Launch &launch, bool utc) const
{
    return LaunchDetailTexts::windowText(launch, utc);
}

QString LaunchDetailQml::precisionLine(const Launch &launch) const
{
    return LaunchDetailTexts::precisionLine(launch);
}

QColor LaunchDetailQml::weatherColor(qint64 probability) const
{
    return LaunchDetailTexts::weatherColor(probability);
}

QString LaunchDetailQml::weatherText(qint64 probability) const
{
    return LaunchDetailTexts::weatherText(probability);
}

QString LaunchDetailQml::rocketLine(const QVariant &configuration) const
{
    return LaunchDetailTexts::rocketLine(configuration.value<RocketConfiguration>());
}

QString LaunchDetailQml::updatesCountLabel(int count) const
{
    return LaunchDetailTexts::updatesCountLabel(count);
}

QVariantList LaunchDetailQml::rocketSpecs(const Launch &launch) const
{
    return specsForQml(LaunchDetailTexts::rocketSpecs(launch.rocket().configuration()));
}

QString LaunchDetailQml::rocketSpecsTitle(const Launch &launch) const
{
    return LaunchDetailTexts::rocketSpecsTitle(launch.rocket().configuration());
}

QString LaunchDetailQml::stageTitle(const QVariant &stage) const
{
    return LaunchDetailTexts::stageTitle(stage.value<LauncherStage>());
}

QString LaunchDetailQml::stageLine(const QVariant &stage) const
{
    return LaunchDetailTexts::stageLine(stage.value<LauncherStage>());
}

QString LaunchDetailQml::payloadTitle(const QVariant &payload) const
{
    return LaunchDetailTexts::payloadTitle(payload.value<PayloadFlight>());
}

QString LaunchDetailQml::payloadLine(const QVariant &payload) const
{
    return LaunchDetailTexts::payloadLine(payload.value<PayloadFlight>());
}

QVariantList LaunchDetailQml::missionSpecs(const Launch &launch) const
{
    return specsForQml(LaunchDetailTexts::missionSpecs(launch));
}

QString LaunchDetailQml::providerLine(const QVariant &agency) const
{
    return LaunchDetailTexts::providerLine(agency.value<Agency>());
}

QString LaunchDetailQml::padLaunchesLabel(const QVariant &pad) const
{
    return LaunchDetailTexts::padLaunchesLabel(pad.value<Pad>());
}
