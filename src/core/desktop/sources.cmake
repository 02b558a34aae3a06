# Opening outside addresses with the desktop's handler.
list(APPEND LUMAVERE_UI_SOURCES
  core/desktop/open_external.h core/desktop/open_external.cpp
  core/desktop/desktop.h core/desktop/desktop.cpp
)
list(APPEND LUMAVERE_QML_FILES
  core/desktop/Links.qml
)
list(APPEND LUMAVERE_QML_SINGLETONS
  core/desktop/Links.qml
)
