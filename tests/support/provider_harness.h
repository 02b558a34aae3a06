#pragma once

#include "await_future.h"
#include "fake_services.h"

#include "core/network/network_providers.h"
#include "core/state/provider_scope.h"

#include <QTemporaryDir>

// The real provider graph over a fresh preferences store, with both services pointed
// at the local double.
struct ProviderHarness
{
    QTemporaryDir dir;
    FakeServices services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    ProviderScope scope;

    ProviderHarness()
    {
        QString error;
        auto prefs = PrefsStore::open(dir.filePath(QStringLiteral("prefs.sqlite3")), &error);
        Q_ASSERT_X(prefs, "ProviderHarness", qPrintable(error));
        const bool listening = services.start();
        Q_ASSERT(listening);
        Q_UNUSED(listening);
        scope.overrideWith(prefsProvider, prefs.release());
        scope.overrideWith(serviceConfigProvider, new ServiceConfig(services.baseUrl(), services.baseUrl()));
    }
};
