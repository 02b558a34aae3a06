#pragma once

#include "core/state/provider.h"
#include "core/storage/prefs_store.h"

// The opened preferences store; start-up injects it with ProviderScope::overrideWith.
inline const Provider<PrefsStore> prefsProvider{"prefsProvider", [](ProviderScope &) -> PrefsStore * {
    throw ProviderNotOverridden("prefsProvider must be overridden");
}};
