# The providers the launch screens watch.
list(APPEND LUMAVERE_CORE_SOURCES
  features/launches/providers/list_data.h
  features/launches/providers/paged_items.h
  features/launches/providers/provider_filter.h features/launches/providers/provider_filter.cpp
  features/launches/providers/provider_chips.h features/launches/providers/provider_chips.cpp
  features/launches/providers/filtered_upcoming.h features/launches/providers/filtered_upcoming.cpp
  features/launches/providers/cached_launch.h features/launches/providers/cached_launch.cpp
  features/launches/providers/launch_providers.h
)
