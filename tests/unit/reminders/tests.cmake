# A second process that prints reminder ids, to show they do not change between runs.
qt_add_executable(reminder_id_probe unit/reminders/reminder_id_probe.cpp)
target_link_libraries(reminder_id_probe PRIVATE lumavere_core)

lumavere_add_test(test_notification_service SOURCES unit/reminders/test_notification_service.cpp
                  unit/reminders/fake_reminder_facility.h)
target_compile_definitions(test_notification_service PRIVATE
  LUMAVERE_REMINDER_ID_PROBE="$<TARGET_FILE:reminder_id_probe>")
add_dependencies(test_notification_service reminder_id_probe)

lumavere_add_test(test_systemd_reminder_facility SOURCES unit/reminders/test_systemd_reminder_facility.cpp
                  unit/reminders/fake_command_runner.h)

lumavere_add_test(test_desktop_notify_command SOURCES unit/reminders/test_desktop_notify_command.cpp LIBS Qt6::DBus)
