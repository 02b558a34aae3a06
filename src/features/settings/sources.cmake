list(APPEND LUMAVERE_CORE_SOURCES
  features/settings/providers/settings_store.cpp
  features/settings/providers/settings_store.h
  features/settings/data/settings_state.cpp
  features/settings/data/settings_state.h
)
list(APPEND LUMAVERE_UI_SOURCES
  features/settings/presentation/settings_qml.h features/settings/presentation/settings_qml.cpp
)
