# The search screen: the query with its debounce, the suggestions and the two result sections.
list(APPEND LUMAVERE_UI_SOURCES
  features/search/presentation/search_query.h features/search/presentation/search_query.cpp
)
list(APPEND LUMAVERE_QML_FILES
  features/search/presentation/SearchPage.qml
  features/search/presentation/SearchSuggestions.qml
  features/search/presentation/SearchResults.qml
  features/search/presentation/SearchResultSection.qml
  features/search/presentation/SearchResultEntry.qml
)
