# Root application, router, shell and theme.
list(APPEND LUMAVERE_UI_SOURCES
  app/router/routes.h app/router/routes.cpp
  app/router/app_router.h app/router/app_router.cpp
)
list(APPEND LUMAVERE_QML_FILES
  app/Main.qml
)
