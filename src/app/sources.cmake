# Root application, router, shell and theme.
list(APPEND LUMAVERE_QML_FILES
  app/Main.qml
)
