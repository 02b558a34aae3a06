list(APPEND LUMAVERE_CORE_SOURCES
  features/notifications/command_runner.cpp
  features/notifications/command_runner.h
  features/notifications/desktop_notify_command.cpp
  features/notifications/desktop_notify_command.h
  features/notifications/notification_markup.cpp
  features/notifications/notification_markup.h
  features/notifications/notification_service.cpp
  features/notifications/notification_service.h
  features/notifications/refresh_units.cpp
  features/notifications/refresh_units.h
  features/notifications/reminder_facility.h
  features/notifications/reminder_units.cpp
  features/notifications/reminder_units.h
  features/notifications/systemd_reminder_facility.cpp
  features/notifications/systemd_reminder_facility.h
)
list(APPEND LUMAVERE_UI_SOURCES
  features/notifications/notifications_qml.h features/notifications/notifications_qml.cpp
)
