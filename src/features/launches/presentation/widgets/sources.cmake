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
# Detail views and the launch timeline.
list(APPEND LUMAVERE_QML_FILES
  features/launches/presentation/widgets/CircleIconButton.qml
  features/launches/presentation/widgets/InfoCell.qml
  features/launches/presentation/widgets/SubTitle.qml
  features/launches/presentation/widgets/SpecTile.qml
  features/launches/presentation/widgets/SpecGrid.qml
  features/launches/presentation/widgets/LinkChip.qml
  features/launches/presentation/widgets/AgencyTile.qml
  features/launches/presentation/widgets/UpdateTile.qml
  features/launches/presentation/widgets/LaunchTimeline.qml
)
