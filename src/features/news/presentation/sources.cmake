# The Library section: the news feed and the previous launches.
list(APPEND LUMAVERE_QML_FILES
  features/news/presentation/LibraryPage.qml
  features/news/presentation/LibraryFeed.qml
)
