# The search screen: the query with its debounce, the suggestions and the two result sections.
list(APPEND LUMAVERE_UI_SOURCES
  features/search/search_query.h features/search/search_query.cpp
)
list(APPEND LUMAVERE_QML_FILES
  features/search/SearchPage.qml
  features/search/SearchSuggestions.qml
  features/search/SearchResults.qml
  features/search/SearchResultSection.qml
  features/search/SearchResultEntry.qml
)
