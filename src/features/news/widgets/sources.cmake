# The article views.
list(APPEND LUMAVERE_QML_FILES
  features/news/widgets/ArticleTile.qml
)
