list(APPEND LUMAVERE_CORE_SOURCES
  features/subscriptions/json_text.cpp
  features/subscriptions/json_text.h
  features/subscriptions/subscribed_launch.cpp
  features/subscriptions/subscribed_launch.h
  features/subscriptions/subscriptions_provider.cpp
  features/subscriptions/subscriptions_provider.h
  features/subscriptions/subscriptions_state.cpp
  features/subscriptions/subscriptions_state.h
)
