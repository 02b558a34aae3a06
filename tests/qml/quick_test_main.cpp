/*
 * Supplies main() for the QML tests, with LumavereQuickTestSetup preparing each engine.
 */
#include "quick_test_setup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(lumavere_qml, LumavereQuickTestSetup)
