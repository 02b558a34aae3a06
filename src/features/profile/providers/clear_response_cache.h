#pragma once

#include <QFuture>

class ProviderScope;

// Removes every cached service response (settings and subscriptions stay), then drops the
// lists built from them so that whatever shows them loads again from the network. A failed
// removal ends it there: the lists keep what they have.
QFuture<void> clearResponseCache(ProviderScope &scope);
