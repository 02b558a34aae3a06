# News articles: the record, the endpoints and the providers.
list(APPEND LUMAVERE_CORE_SOURCES
  features/news/data/news_models.h features/news/data/news_models.cpp
  features/news/data/news_api.h features/news/data/news_api.cpp
  features/news/data/launch_news_key.h
  features/news/providers/news_providers.h
)
# The article lists that screens create, the record type and texts for QML.
list(APPEND LUMAVERE_UI_SOURCES
  features/news/presentation/news_qml_types.h
  features/news/presentation/news_list_models.h features/news/presentation/news_list_models.cpp
  features/news/data/article_texts.h features/news/data/article_texts.cpp
  features/news/presentation/article_lines.h features/news/presentation/article_lines.cpp
)
