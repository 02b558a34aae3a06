# The state container: provider declarations, the scope, watchable and asynchronous values.
list(APPEND LUMAVERE_CORE_SOURCES
  core/state/provider.h
  core/state/provider_scope.h core/state/provider_scope.cpp
  core/state/watch_tracker.h core/state/watch_tracker.cpp
  core/state/async_provider.h core/state/async_provider.cpp
  core/state/user_facing_error.h
)
