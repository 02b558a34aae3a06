# Launch presentation: record types for QML and the texts of the cards.
list(APPEND LUMAVERE_UI_SOURCES
  features/launches/presentation/launch_qml_types.h
  features/launches/presentation/launch_card_texts.h features/launches/presentation/launch_card_texts.cpp
  features/launches/presentation/launch_cards_qml.h features/launches/presentation/launch_cards_qml.cpp
)
