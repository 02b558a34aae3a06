list(APPEND LUMAVERE_CORE_SOURCES
  features/settings/settings_provider.cpp
  features/settings/settings_provider.h
  features/settings/settings_state.cpp
  features/settings/settings_state.h
)
