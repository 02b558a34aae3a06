# The writer process that the durability test kills.
qt_add_executable(prefs_kill_writer unit/core/storage/prefs_kill_writer.cpp)
target_link_libraries(prefs_kill_writer PRIVATE lumavere_core)
add_dependencies(tst_prefs_store prefs_kill_writer)
target_compile_definitions(tst_prefs_store PRIVATE PREFS_KILL_WRITER="$<TARGET_FILE:prefs_kill_writer>")
