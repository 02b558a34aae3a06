#include "features/launches/presentation/launch_status_tone.h"

#include "core/qml/record_value.h"
#include "features/launches/data/launch.h"
#include "features/launches/presentation/launch_status_color.h"

void LaunchStatusTone::setStatus(const QVariant &status)
{
    m_status = status;
    emit colorChanged();
}

void LaunchStatusTone::setScheme(const AppColorScheme &scheme)
{
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    emit colorChanged();
}

QColor LaunchStatusTone::color() const
{
    const auto status = recordFrom<LaunchStatus>(m_status);
    return status ? launchStatusColor(status->kind(), m_scheme) : QColor(Qt::transparent);
}
