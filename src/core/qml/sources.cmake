# How QML reaches the providers: the scope of each engine, list models over provider lists,
# and the clock.
list(APPEND LUMAVERE_UI_SOURCES
  core/qml/engine_scope.h core/qml/engine_scope.cpp
  core/qml/record_list_model.h core/qml/record_list_model.cpp
  core/qml/row_range_model.h core/qml/row_range_model.cpp
  core/qml/list_feed.h
  core/qml/query_list_model.h
  core/qml/settle_callback.h
  core/qml/record_value.h
  core/qml/clock.h core/qml/clock.cpp
  core/qml/time_texts.h core/qml/time_texts.cpp
  core/qml/count_word.h core/qml/count_word.cpp
)
