# The article views.
list(APPEND LUMAVERE_QML_FILES
  features/news/widgets/ArticleCard.qml
  features/news/widgets/ArticleTile.qml
)
