/*
 * Builds a working HTTP, cache and API client stack in its constructor, ready for requests to the
 * local double through url().
 */
#pragma once

#include "await_future.h"
#include "fake_services.h"

#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/json_cache.h"
#include "core/storage/prefs_store.h"

#include <QTemporaryDir>

#include <memory>

// A client stack over a fresh preferences store and the local service double,
// with a clock the test sets by hand.
struct NetworkHarness
{
    // Members are destroyed in reverse order, so api goes before the http and cache it points to,
    // cache before prefs, and the folder last.
    QTemporaryDir dir;
    std::unique_ptr<PrefsStore> prefs;
    FakeServices services{QStringLiteral(LUMAVERE_FIXTURES_DIR)};
    QDateTime now = QDateTime(QDate(2025, 7, 5), QTime(12, 0), Qt::UTC);
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<JsonCache> cache;
    std::unique_ptr<ApiClient> api;

    explicit NetworkHarness(HttpTimeouts timeouts = {})
    {
        QString error;
        prefs = PrefsStore::open(dir.filePath(QStringLiteral("prefs.sqlite3")), &error);
        Q_ASSERT_X(prefs, "NetworkHarness", qPrintable(error));
        const bool listening = services.start();
        Q_ASSERT(listening);
        Q_UNUSED(listening);
        http = std::make_unique<HttpClient>(timeouts);
        // The clock reads now at each call, so assigning now takes effect at once. It captures
        // this, so the harness must stay where it was built.
        cache = std::make_unique<JsonCache>(prefs.get(), [this] { return now; });
        api = std::make_unique<ApiClient>(http.get(), cache.get());
    }

    QString url(const QString &path) const { return services.baseUrl() + path; }
};
