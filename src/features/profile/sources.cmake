# The profile screen: its texts, clearing the response cache, and the page.
list(APPEND LUMAVERE_CORE_SOURCES
  features/profile/profile_texts.h features/profile/profile_texts.cpp
  features/profile/clear_response_cache.h features/profile/clear_response_cache.cpp
)
list(APPEND LUMAVERE_UI_SOURCES
  features/profile/profile_screen.h features/profile/profile_screen.cpp
  features/profile/response_cache.h features/profile/response_cache.cpp
)
list(APPEND LUMAVERE_QML_FILES
  features/profile/ProfilePage.qml
  features/profile/ProfileHeader.qml
  features/profile/ProfileCounter.qml
  features/profile/SettingsSwitchRow.qml
  features/profile/SourceRow.qml
  features/profile/ProfileEntrance.qml
)
