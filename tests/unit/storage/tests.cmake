# The preferences store, and the writer process that its durability test kills.
qt_add_executable(prefs_kill_writer unit/storage/prefs_kill_writer.cpp)
target_link_libraries(prefs_kill_writer PRIVATE lumavere_core)

lumavere_add_test(prefs_store_test SOURCES unit/storage/prefs_store_test.cpp)
add_dependencies(prefs_store_test prefs_kill_writer)
target_compile_definitions(prefs_store_test PRIVATE
  PREFS_KILL_WRITER="$<TARGET_FILE:prefs_kill_writer>")
