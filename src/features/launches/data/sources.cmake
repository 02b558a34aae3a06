# Launch records read from the launch service, and their Russian labels and derived values.
list(APPEND LUMAVERE_CORE_SOURCES
  features/launches/data/launch_models.h
  features/launches/data/launch_models.cpp
  features/launches/data/launch_labels.h
  features/launches/data/launch_labels.cpp
)
list(APPEND LUMAVERE_CORE_SOURCES
  features/launches/data/paged.h
  features/launches/data/launch_api.h
  features/launches/data/launch_api.cpp
)
