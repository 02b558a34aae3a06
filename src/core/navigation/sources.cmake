# The route table and the window's router, which every screen navigates through.
list(APPEND LUMAVERE_UI_SOURCES
  core/navigation/routes.h core/navigation/routes.cpp
  core/navigation/app_router.h core/navigation/app_router.cpp
)
