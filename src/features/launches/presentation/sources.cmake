# Launch presentation: record types for QML and the texts of the cards.
list(APPEND LUMAVERE_UI_SOURCES
  features/launches/presentation/launch_qml_types.h
  features/launches/presentation/launch_card_texts.h features/launches/presentation/launch_card_texts.cpp
  features/launches/presentation/launch_cards_qml.h features/launches/presentation/launch_cards_qml.cpp
)
# Rules and texts of the launch detail views.
list(APPEND LUMAVERE_UI_SOURCES
  features/launches/presentation/link_chip_text.h features/launches/presentation/link_chip_text.cpp
  features/launches/presentation/launch_timeline_rows.h features/launches/presentation/launch_timeline_rows.cpp
  features/launches/presentation/detail_views_qml.h features/launches/presentation/detail_views_qml.cpp
)
