#pragma once

#include "core/state/watch_tracker.h"

// Watches a provider value the way a view does, for as long as it lives.
using ScopedWatch = Watch;
