#include "features/launches/presentation/launch_detail.h"

#include "core/qml/engine_scope.h"
#include "core/qml/settle_callback.h"
#include "features/launches/presentation/launch_card_texts.h"
#include "features/launches/providers/launch_providers.h"

LaunchDetail::LaunchDetail(QObject *parent) : QObject(parent) {}

LaunchDetail::~LaunchDetail() = default;

void LaunchDetail::setLaunchId(const QString &id)
{
    if (id == m_launchId)
        return;
    m_launchId = id;
    emit launchIdChanged();
    attach();
}

QVariant LaunchDetail::launch() const
{
    return m_launch;
}

bool LaunchDetail::detailed() const
{
    return m_detail && m_detail->peek().has_value();
}

bool LaunchDetail::loading() const
{
    return m_loading;
}

QString LaunchDetail::error() const
{
    return m_error;
}

void LaunchDetail::refresh(const QJSValue &onSettled)
{
    if (!m_detail)
        return;
    callWhenSettled(m_detail->refresh(), this, onSettled);
}

void LaunchDetail::retry()
{
    if (m_detail)
        m_detail->invalidate();
}

void LaunchDetail::componentComplete()
{
    m_complete = true;
    attach();
}

void LaunchDetail::attach()
{
    if (!m_complete)
        return;
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_detailWatch.reset();
    m_cachedWatch.reset();
    m_detail = nullptr;
    m_cached = nullptr;
    if (!m_launchId.isEmpty()) {
        ProviderScope &scope = engineScope(this);
        m_detail = scope.read(launchDetailProvider, m_launchId);
        m_cached = scope.read(cachedLaunchProvider, m_launchId);
        m_connections.append(connect(m_detail, &WatchTracker::changed, this, &LaunchDetail::announce));
        m_connections.append(connect(m_cached, &WatchTracker::changed, this, &LaunchDetail::announce));
        m_detailWatch = Watch(m_detail);
        m_cachedWatch = Watch(m_cached);
    }
    announce();
}

void LaunchDetail::announce()
{
    QVariant launch;
    if (m_detail && m_detail->peek())
        launch = QVariant::fromValue(*m_detail->peek());
    else if (m_cached && m_cached->value())
        launch = QVariant::fromValue(*m_cached->value());
    const bool loading = m_detail && m_detail->isLoading();
    const QString error = m_detail && m_detail->hasError() ? m_detail->errorMessage() : QString();
    if (launch != m_launch) {
        m_launch = launch;
        emit launchChanged();
    }
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    }
    if (error != m_error) {
        m_error = error;
        emit errorChanged();
    }
}

QString LaunchDetail::heroTag() const
{
    return LaunchCardTexts::launchHeroTag(m_launchId);
}
