# Launch cards and the live times.
list(APPEND LUMAVERE_QML_FILES
  features/launches/presentation/widgets/CountdownText.qml
  features/launches/presentation/widgets/RelativeTimeText.qml
  features/launches/presentation/widgets/HeroLaunchCard.qml
  features/launches/presentation/widgets/LaunchRow.qml
  features/launches/presentation/widgets/HeroLaunchCardSkeleton.qml
  features/launches/presentation/widgets/LaunchRowSkeleton.qml
  features/launches/presentation/widgets/StatusBadge.qml
)
