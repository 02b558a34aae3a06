# Foundations: dates, durations, plurals, the forgiving JSON reader and calendar files.
list(APPEND LUMAVERE_CORE_SOURCES
  core/utils/dates.h
  core/utils/dates.cpp
  core/utils/ics_writer.h
  core/utils/ics_writer.cpp
  core/utils/iso_date_time.h
  core/utils/iso_date_time.cpp
  core/utils/json_reader.h
  core/utils/json_text.h
  core/utils/json_text.cpp
  core/utils/json_reader.cpp
  core/utils/plural.h
  core/utils/plural.cpp
  core/utils/variants.h
)
