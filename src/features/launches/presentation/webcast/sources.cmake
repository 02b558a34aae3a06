# The webcast screen: its rules and texts, and the news about the launch.
list(APPEND LUMAVERE_UI_SOURCES
  features/launches/presentation/webcast/webcast_texts.h features/launches/presentation/webcast/webcast_texts.cpp
  features/launches/presentation/webcast/webcast_screen.h features/launches/presentation/webcast/webcast_screen.cpp
)
list(APPEND LUMAVERE_QML_FILES
  features/launches/presentation/webcast/WebcastPage.qml
  features/launches/presentation/webcast/WebcastBody.qml
  features/launches/presentation/webcast/WebcastPlayerArea.qml
  features/launches/presentation/webcast/ExternalVideoCard.qml
  features/launches/presentation/webcast/WebcastUpdatesTab.qml
  features/launches/presentation/webcast/WebcastAboutTab.qml
  features/launches/presentation/webcast/WebcastMaterialsTab.qml
  features/launches/presentation/webcast/WebcastStat.qml
  features/launches/presentation/webcast/WebcastSkeleton.qml
)
