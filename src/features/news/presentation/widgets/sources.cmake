# The article views.
list(APPEND LUMAVERE_QML_FILES
  features/news/presentation/widgets/ArticleCard.qml
  features/news/presentation/widgets/ArticleTile.qml
)
