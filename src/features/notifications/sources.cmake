list(APPEND LUMAVERE_CORE_SOURCES
  features/notifications/data/command_runner.cpp
  features/notifications/data/command_runner.h
  features/notifications/data/desktop_notify_command.cpp
  features/notifications/data/desktop_notify_command.h
  features/notifications/data/notification_markup.cpp
  features/notifications/data/notification_markup.h
  features/notifications/providers/notification_service.cpp
  features/notifications/providers/notification_service.h
  features/notifications/data/refresh_units.cpp
  features/notifications/data/refresh_units.h
  features/notifications/data/reminder_facility.h
  features/notifications/data/reminder_units.cpp
  features/notifications/data/reminder_units.h
  features/notifications/data/systemd_reminder_facility.cpp
  features/notifications/data/systemd_reminder_facility.h
)
list(APPEND LUMAVERE_UI_SOURCES
  features/notifications/presentation/notifications_qml.h features/notifications/presentation/notifications_qml.cpp
)
