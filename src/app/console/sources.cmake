# Runs without a window: the next launch for terminals and status bars, the calendar export,
# the timer's check of followed launches.
list(APPEND LUMAVERE_UI_SOURCES
  app/console/console_run.h app/console/console_run.cpp
  app/console/console_output.h
  app/console/console_store.h app/console/console_store.cpp
  app/console/console_wait.h app/console/console_wait.cpp
  app/console/next_command.h app/console/next_command.cpp
  app/console/next_launches.h app/console/next_launches.cpp
  app/console/next_report.h app/console/next_report.cpp
  app/console/terminal_text.h app/console/terminal_text.cpp
  app/console/window_query.h app/console/window_query.cpp
  app/console/window_next_query.h app/console/window_next_query.cpp
  app/console/followed_refresh.h app/console/followed_refresh.cpp
  app/console/window_refresh_query.h app/console/window_refresh_query.cpp
  app/console/refresh_followed_command.h app/console/refresh_followed_command.cpp
  app/console/export_ics_command.h app/console/export_ics_command.cpp
  app/console/calendar_export.h app/console/calendar_export.cpp
)
