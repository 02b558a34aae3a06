#pragma once

class NotificationService;
class PrefsStore;
class ProviderScope;

// Hands the opened preferences store and the initialised reminder service to
// the scope (it owns them from here) and creates the stores that must listen from the first moment.
void injectStartupServices(ProviderScope &scope, PrefsStore *store, NotificationService *reminders);
