# The once-a-second clock the live texts watch.
list(APPEND LUMAVERE_CORE_SOURCES
  core/clock/now_provider.h core/clock/now_provider.cpp
)
