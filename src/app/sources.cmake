# Root application and shell.
list(APPEND LUMAVERE_UI_SOURCES
  app/system_appearance.h app/system_appearance.cpp
  app/freed_memory.h app/freed_memory.cpp
  app/qml_module.h app/qml_module.cpp
  app/startup_scope.h app/startup_scope.cpp
  app/startup_trace.h app/startup_trace.cpp
  app/command_line.h app/command_line.cpp
  app/service_overrides.h app/service_overrides.cpp
  app/headless_rendering.h app/headless_rendering.cpp
  app/russian_locale.h app/russian_locale.cpp
  app/single_instance.h app/single_instance.cpp
  app/window_size.h app/window_size.cpp
  app/window_size_memory.h app/window_size_memory.cpp
  app/window_icon.h app/window_icon.cpp
)
list(APPEND LUMAVERE_QML_FILES
  app/Main.qml
  app/AppContent.qml
  app/RootPages.qml
  app/shell/AppShell.qml
  app/shell/AnimatedBranch.qml
  app/shell/LumavereNavBar.qml
  app/shell/PlaceholderPage.qml
  app/shell/NavItems.qml
)
list(APPEND LUMAVERE_QML_SINGLETONS
  app/shell/NavItems.qml
)
