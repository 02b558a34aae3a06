#pragma once

class NotificationService;
class PrefsStore;
class ProviderScope;

// Hands the opened preferences store and the initialised reminder service to
// the scope (it owns them from here) and creates the stores that must listen from the first moment.
void injectStartupServices(ProviderScope &scope, PrefsStore *store, NotificationService *reminders);

// Newer records of followed launches that the service sends refresh their snapshots from now on,
// and the timer that checks them while no window runs is brought in line. Called once the
// scope's network providers are final: it holds the API client.
void keepFollowedLaunchesTrue(ProviderScope &scope);

// The response cache keeps what later starts may serve and drops the rest (answers two weeks
// past any freshness, then the oldest beyond its size), never the three lists the sections
// show first. Called once the scope's network providers are final; the start-up trace marks
// "cache-trimmed" once the store has removed them.
void trimResponseCache(ProviderScope &scope);
