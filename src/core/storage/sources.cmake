# The preferences store (SQLite, written on its own thread).
list(APPEND LUMAVERE_CORE_SOURCES
  core/storage/prefs_store.h
  core/storage/prefs_store.cpp
  core/storage/prefs_writer.h
  core/storage/prefs_writer.cpp
  core/storage/prefs_rows.h
  core/storage/prefs_rows.cpp
  core/storage/prefs_snapshot.h
  core/storage/prefs_snapshot.cpp
  core/storage/store_lock_path.h
)
