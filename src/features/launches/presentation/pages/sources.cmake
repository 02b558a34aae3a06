# The launches screen and the launch detail screen.
list(APPEND LUMAVERE_QML_FILES
  features/launches/presentation/pages/LaunchesPage.qml
  features/launches/presentation/pages/LaunchesPageView.qml
  features/launches/presentation/pages/LaunchDetailPage.qml
  features/launches/presentation/pages/LaunchDetailView.qml
  features/launches/presentation/pages/DetailSummary.qml
  features/launches/presentation/pages/DetailHeroHeader.qml
  features/launches/presentation/pages/DetailBottomBar.qml
  features/launches/presentation/pages/OverviewTab.qml
  features/launches/presentation/pages/PayloadTab.qml
  features/launches/presentation/pages/MissionTab.qml
  features/launches/presentation/pages/HeroFlight.qml
)
