# Launch records read from the launch service, and their Russian labels and derived values.
list(APPEND LUMAVERE_CORE_SOURCES
  features/launches/data/launch_status.h features/launches/data/launch_status.cpp
  features/launches/data/image_ref.h features/launches/data/image_ref.cpp
  features/launches/data/country.h features/launches/data/country.cpp
  features/launches/data/agency.h features/launches/data/agency.cpp
  features/launches/data/pad_location.h features/launches/data/pad_location.cpp
  features/launches/data/pad.h features/launches/data/pad.cpp
  features/launches/data/mission.h features/launches/data/mission.cpp
  features/launches/data/rocket_configuration.h features/launches/data/rocket_configuration.cpp
  features/launches/data/payload_flight.h features/launches/data/payload_flight.cpp
  features/launches/data/launcher_stage.h features/launches/data/launcher_stage.cpp
  features/launches/data/rocket.h features/launches/data/rocket.cpp
  features/launches/data/timeline_event.h features/launches/data/timeline_event.cpp
  features/launches/data/launch_update.h features/launches/data/launch_update.cpp
  features/launches/data/vid_url.h features/launches/data/vid_url.cpp
  features/launches/data/program.h features/launches/data/program.cpp
  features/launches/data/launch.h features/launches/data/launch.cpp
  features/launches/data/record_json.h
  features/launches/data/launch_labels.h
  features/launches/data/launch_labels.cpp
)
list(APPEND LUMAVERE_CORE_SOURCES
  features/launches/data/paged.h
  features/launches/data/launch_api.h
  features/launches/data/launch_api.cpp
)
