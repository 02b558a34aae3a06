/*
 * Fills in the two Qt variables where they are unset or empty, which must happen before the
 * application object is created.
 */
#include "app/headless_rendering.h"

#include <QByteArray>

void preferHeadlessRendering()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}
