#pragma once

#include "core/theme/app_color_scheme.h"
#include "features/launches/data/launch.h"

#include <QColor>

// The colour of a launch status, shared by the status badge, the detail and
// the webcast screens: green for go and success, primary in flight, amber for
// dates not confirmed and holds, red for failures, muted otherwise.
QColor launchStatusColor(LaunchStatusKind kind, const AppColorScheme &scheme);
