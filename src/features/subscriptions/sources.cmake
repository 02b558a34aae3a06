list(APPEND LUMAVERE_CORE_SOURCES
  features/subscriptions/subscribed_launch.cpp
  features/subscriptions/subscribed_launch.h
  features/subscriptions/subscriptions_provider.cpp
  features/subscriptions/subscriptions_provider.h
  features/subscriptions/subscriptions_state.cpp
  features/subscriptions/subscriptions_state.h
)
list(APPEND LUMAVERE_UI_SOURCES
  features/subscriptions/subscriptions_qml.h features/subscriptions/subscriptions_qml.cpp
)
