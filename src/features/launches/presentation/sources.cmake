# Launch presentation: record types for QML, the texts of the cards, and the launch lists and
# detail that screens create.
list(APPEND LUMAVERE_UI_SOURCES
  features/launches/presentation/launch_qml_types.h
  features/launches/presentation/launch_status_color.h features/launches/presentation/launch_status_color.cpp
  features/launches/presentation/launch_card_texts.h features/launches/presentation/launch_card_texts.cpp
  features/launches/presentation/launch_texts.h features/launches/presentation/launch_texts.cpp
  features/launches/presentation/launch_status_tone.h features/launches/presentation/launch_status_tone.cpp
  features/launches/presentation/launch_list_models.h features/launches/presentation/launch_list_models.cpp
  features/launches/presentation/launch_detail.h features/launches/presentation/launch_detail.cpp
)
# Rules and texts of the launch detail views.
list(APPEND LUMAVERE_UI_SOURCES
  features/launches/presentation/link_chip_text.h features/launches/presentation/link_chip_text.cpp
  features/launches/presentation/launch_timeline_rows.h features/launches/presentation/launch_timeline_rows.cpp
  features/launches/presentation/timeline_rows.h features/launches/presentation/timeline_rows.cpp
  features/launches/presentation/link_chip_label.h features/launches/presentation/link_chip_label.cpp
)
# Rules and texts of the launches screen and the launch detail screen.
list(APPEND LUMAVERE_UI_SOURCES
  features/launches/presentation/launches_page_rules.h features/launches/presentation/launches_page_rules.cpp
  features/launches/presentation/launch_detail_texts.h features/launches/presentation/launch_detail_texts.cpp
  features/launches/presentation/launches_screen.h features/launches/presentation/launches_screen.cpp
  features/launches/presentation/launch_detail_screen.h features/launches/presentation/launch_detail_screen.cpp
)
