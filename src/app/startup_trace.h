#pragma once

class QQuickWindow;

// Start-up milestones for whoever measures it. With LUMAVERE_STARTUP_TRACE set in the
// environment, each step writes one line «startup <step> <ms>» on the error stream, the time
// being the system's monotonic clock (the clock another process reads too), so the process
// that started this one can tell where the time goes. Without it nothing is written or watched.
namespace StartupTrace {

bool enabled();
void mark(const char *step);
// Marks the window's first frame ("first-frame") and the first frame that shows the upcoming
// list ("list-frame"), then, when the variable says "exit", ends the process.
void markFirstFrames(QQuickWindow *window);

} // namespace StartupTrace
