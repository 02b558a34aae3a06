# A second process that prints reminder ids, to show they do not change between runs.
qt_add_executable(reminder_id_probe unit/features/notifications/reminder_id_probe.cpp)
target_link_libraries(reminder_id_probe PRIVATE lumavere_core)
target_compile_definitions(tst_notification_service PRIVATE
  LUMAVERE_REMINDER_ID_PROBE="$<TARGET_FILE:reminder_id_probe>")
add_dependencies(tst_notification_service reminder_id_probe)
