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
