#pragma once

#include <QIcon>

// The application's icon for its window (the same pictures the install puts in the icon theme),
// so that a window started from the build folder or a terminal shows it too.
QIcon applicationIcon();
