#include "features/launches/presentation/launch_detail_screen.h"

#include "build_settings.h"
#include "core/qml/record_value.h"
#include "core/utils/dates.h"
#include "features/launches/presentation/launch_card_texts.h"
#include "features/launches/presentation/launch_detail_texts.h"
#include "features/launches/presentation/launch_status_color.h"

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

void LaunchDetailScreen::setLaunch(const QVariant &launch)
{
    m_launchValue = launch;
    m_launch = recordFrom<Launch>(launch);
    emit launchChanged();
    emit stateChanged();
    emit textsChanged();
    // The header and the bar read the record's live state too, so a new record always reaches them.
    m_canSubscribe = m_launch && m_launch->canSubscribe(m_now);
    emit subscribableChanged();
}

void LaunchDetailScreen::setDetailed(bool detailed)
{
    if (m_detailed == detailed)
        return;
    m_detailed = detailed;
    emit stateChanged();
}

void LaunchDetailScreen::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit stateChanged();
}

void LaunchDetailScreen::setUseUtc(bool useUtc)
{
    if (m_useUtc == useUtc)
        return;
    m_useUtc = useUtc;
    emit textsChanged();
}

void LaunchDetailScreen::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit nowChanged();
    updateSubscribable();
}

void LaunchDetailScreen::setScheme(const AppColorScheme &scheme)
{
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    emit textsChanged();
}

void LaunchDetailScreen::setHeaderHeight(double height)
{
    if (m_headerHeight == height)
        return;
    m_headerHeight = height;
    emit geometryChanged();
}

void LaunchDetailScreen::setToolbarHeight(double height)
{
    if (m_toolbarHeight == height)
        return;
    m_toolbarHeight = height;
    emit geometryChanged();
}

void LaunchDetailScreen::setExpandedHeight(double height)
{
    if (m_expandedHeight == height)
        return;
    m_expandedHeight = height;
    emit geometryChanged();
}

// Only a change of the answer reaches the views, not every tick of the clock.
void LaunchDetailScreen::updateSubscribable()
{
    const bool can = m_launch && m_launch->canSubscribe(m_now);
    if (can == m_canSubscribe)
        return;
    m_canSubscribe = can;
    emit subscribableChanged();
}

LaunchDetailScreen::Phase LaunchDetailScreen::phase() const
{
    return Phase(LaunchDetailTexts::phase(m_launch.has_value(), m_loading));
}

bool LaunchDetailScreen::detailsLoading() const
{
    return LaunchDetailTexts::detailsLoading(m_detailed, m_loading);
}

LaunchDetailScreen::HeaderBadge LaunchDetailScreen::headerBadge() const
{
    if (!m_launch)
        return StatusBadge;
    return HeaderBadge(LaunchDetailTexts::headerBadge(m_launch->webcastLive(), m_canSubscribe));
}

LaunchDetailScreen::BottomBar LaunchDetailScreen::bottomBar() const
{
    if (!m_launch)
        return FinishedBar;
    return BottomBar(LaunchDetailTexts::bottomBar(m_canSubscribe, m_launch->hasVideo(), m_launch->webcastLive()));
}

double LaunchDetailScreen::expansion() const
{
    return LaunchDetailTexts::expansion(std::min(m_headerHeight, m_expandedHeight), m_toolbarHeight, m_expandedHeight);
}

bool LaunchDetailScreen::collapsed() const
{
    return LaunchDetailTexts::isCollapsed(expansion());
}

double LaunchDetailScreen::toolbarTitleOpacity() const
{
    return LaunchDetailTexts::toolbarTitleOpacity(expansion());
}

QString LaunchDetailScreen::heroTag() const
{
    return m_launch ? LaunchCardTexts::launchHeroTag(m_launch->id()) : QString();
}

QColor LaunchDetailScreen::statusColor() const
{
    return m_launch ? launchStatusColor(m_launch->status().kind(), m_scheme) : QColor(Qt::transparent);
}

QString LaunchDetailScreen::shareText() const
{
    return m_launch ? LaunchDetailTexts::shareText(*m_launch, m_useUtc, QString::fromUtf8(BuildSettings::launchPageBase))
                    : QString();
}

QString LaunchDetailScreen::shareCopiedText() const
{
    return LaunchDetailTexts::shareCopiedText();
}

QStringList LaunchDetailScreen::summaryTags() const
{
    return m_launch ? LaunchDetailTexts::summaryTags(*m_launch) : QStringList();
}

QString LaunchDetailScreen::dateCaption() const
{
    return m_launch ? Dates::date(m_launch->net(), m_useUtc) : QString();
}

QString LaunchDetailScreen::timeCellValue() const
{
    return m_launch ? LaunchDetailTexts::timeCellValue(m_launch->net(), m_useUtc) : QString();
}

QString LaunchDetailScreen::placeCellValue() const
{
    return m_launch ? LaunchDetailTexts::placeCellValue(*m_launch) : QString();
}

QString LaunchDetailScreen::windowText() const
{
    return m_launch ? LaunchDetailTexts::windowText(*m_launch, m_useUtc) : QString();
}

QString LaunchDetailScreen::precisionLine() const
{
    return m_launch ? LaunchDetailTexts::precisionLine(*m_launch) : QString();
}

bool LaunchDetailScreen::hasWeather() const
{
    return m_launch && m_launch->probability() && *m_launch->probability() >= 0;
}

QColor LaunchDetailScreen::weatherColor() const
{
    return hasWeather() ? LaunchDetailTexts::weatherColor(*m_launch->probability()) : QColor(Qt::transparent);
}

QString LaunchDetailScreen::weatherText() const
{
    return hasWeather() ? LaunchDetailTexts::weatherText(*m_launch->probability()) : QString();
}

QString LaunchDetailScreen::rocketLine() const
{
    if (!m_launch || !m_launch->rocket().configuration())
        return {};
    return LaunchDetailTexts::rocketLine(*m_launch->rocket().configuration());
}

QString LaunchDetailScreen::updatesCountLabel() const
{
    return LaunchDetailTexts::updatesCountLabel(m_launch ? m_launch->updates().size() : 0);
}

QVariantList LaunchDetailScreen::rocketSpecs() const
{
    return m_launch ? specsForQml(LaunchDetailTexts::rocketSpecs(m_launch->rocket().configuration())) : QVariantList();
}

QString LaunchDetailScreen::rocketSpecsTitle() const
{
    return m_launch ? LaunchDetailTexts::rocketSpecsTitle(m_launch->rocket().configuration()) : QString();
}

QVariantList LaunchDetailScreen::missionSpecs() const
{
    return m_launch ? specsForQml(LaunchDetailTexts::missionSpecs(*m_launch)) : QVariantList();
}

QVariantList LaunchDetailScreen::stageRows() const
{
    QVariantList rows;
    if (!m_launch)
        return rows;
    for (const auto &stage : m_launch->rocket().launcherStages())
        rows.append(QVariantMap{{QStringLiteral("stage"), QVariant::fromValue(stage)},
                                {QStringLiteral("title"), LaunchDetailTexts::stageTitle(stage)},
                                {QStringLiteral("line"), LaunchDetailTexts::stageLine(stage)}});
    return rows;
}

QVariantList LaunchDetailScreen::payloadRows() const
{
    QVariantList rows;
    if (!m_launch)
        return rows;
    for (const auto &payload : m_launch->rocket().payloads())
        rows.append(QVariantMap{{QStringLiteral("payload"), QVariant::fromValue(payload)},
                                {QStringLiteral("title"), LaunchDetailTexts::payloadTitle(payload)},
                                {QStringLiteral("line"), LaunchDetailTexts::payloadLine(payload)}});
    return rows;
}

QString LaunchDetailScreen::providerLine() const
{
    return m_launch && m_launch->provider() ? LaunchDetailTexts::providerLine(*m_launch->provider()) : QString();
}

QString LaunchDetailScreen::padLaunchesLabel() const
{
    return m_launch && m_launch->pad() ? LaunchDetailTexts::padLaunchesLabel(*m_launch->pad()) : QString();
}

QString LaunchDetailScreen::subscribeSnackText(bool nowSubscribed) const
{
    return LaunchDetailTexts::subscribeSnackText(nowSubscribed);
}
