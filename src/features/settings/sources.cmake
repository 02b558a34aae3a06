list(APPEND LUMAVERE_CORE_SOURCES
  features/settings/settings_store.cpp
  features/settings/settings_store.h
  features/settings/settings_state.cpp
  features/settings/settings_state.h
)
list(APPEND LUMAVERE_UI_SOURCES
  features/settings/settings_qml.h features/settings/settings_qml.cpp
)
