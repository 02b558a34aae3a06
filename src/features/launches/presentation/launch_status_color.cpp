#include "features/launches/presentation/launch_status_color.h"

#include "core/theme/app_colors.h"

QColor launchStatusColor(LaunchStatusKind kind, const AppColorScheme &scheme)
{
    switch (kind) {
    case LaunchStatusKind::Go:
    case LaunchStatusKind::Success:
        return QColor::fromRgba(AppColors::green);
    case LaunchStatusKind::InFlight:
        return scheme.primary;
    case LaunchStatusKind::Tbd:
    case LaunchStatusKind::Tbc:
    case LaunchStatusKind::Hold:
        return QColor::fromRgba(AppColors::amber);
    case LaunchStatusKind::Failure:
    case LaunchStatusKind::PartialFailure:
        return QColor::fromRgba(AppColors::red);
    case LaunchStatusKind::Unknown:
        break;
    }
    return scheme.onSurfaceVariant;
}
