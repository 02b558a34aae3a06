# News articles: the record, the endpoints and the providers.
list(APPEND LUMAVERE_CORE_SOURCES
  features/news/news_models.h features/news/news_models.cpp
  features/news/news_api.h features/news/news_api.cpp
  features/news/launch_news_key.h
  features/news/news_providers.h
)
# The article lists that screens create, the record type and texts for QML.
list(APPEND LUMAVERE_UI_SOURCES
  features/news/news_qml_types.h
  features/news/news_list_models.h features/news/news_list_models.cpp
  features/news/article_texts.h features/news/article_texts.cpp
  features/news/article_lines.h features/news/article_lines.cpp
)
