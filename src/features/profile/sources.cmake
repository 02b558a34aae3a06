# The profile screen: its texts, clearing the response cache, and the page.
list(APPEND LUMAVERE_CORE_SOURCES
  features/profile/data/profile_texts.h features/profile/data/profile_texts.cpp
  features/profile/providers/clear_response_cache.h features/profile/providers/clear_response_cache.cpp
)
list(APPEND LUMAVERE_UI_SOURCES
  features/profile/presentation/profile_screen.h features/profile/presentation/profile_screen.cpp
  features/profile/presentation/response_cache.h features/profile/presentation/response_cache.cpp
)
list(APPEND LUMAVERE_QML_FILES
  features/profile/presentation/ProfilePage.qml
  features/profile/presentation/ProfileHeader.qml
  features/profile/presentation/ProfileCounter.qml
  features/profile/presentation/SettingsSwitchRow.qml
  features/profile/presentation/SourceRow.qml
  features/profile/presentation/ProfileEntrance.qml
)
