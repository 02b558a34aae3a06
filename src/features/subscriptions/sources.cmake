list(APPEND LUMAVERE_CORE_SOURCES
  features/subscriptions/data/followed_statuses.cpp
  features/subscriptions/data/followed_statuses.h
  features/subscriptions/data/launch_change_notices.cpp
  features/subscriptions/data/launch_change_notices.h
  features/subscriptions/data/refresh_cadence.cpp
  features/subscriptions/data/refresh_cadence.h
  features/subscriptions/data/subscribed_launch.cpp
  features/subscriptions/data/subscribed_launch.h
  features/subscriptions/providers/subscriptions_store.cpp
  features/subscriptions/providers/subscriptions_store.h
  features/subscriptions/data/subscriptions_state.cpp
  features/subscriptions/data/subscriptions_state.h
  features/subscriptions/providers/subscription_search.h features/subscriptions/providers/subscription_search.cpp
  features/subscriptions/providers/subscribed_listing.h features/subscriptions/providers/subscribed_listing.cpp
  features/subscriptions/providers/followed_records.h features/subscriptions/providers/followed_records.cpp
)
list(APPEND LUMAVERE_UI_SOURCES
  features/subscriptions/presentation/subscriptions_qml.h features/subscriptions/presentation/subscriptions_qml.cpp
)
# The subscriptions screen: its lists, texts and views.
list(APPEND LUMAVERE_UI_SOURCES
  features/subscriptions/presentation/subscription_list_models.h features/subscriptions/presentation/subscription_list_models.cpp
  features/subscriptions/presentation/subscription_views.h features/subscriptions/presentation/subscription_views.cpp
  features/subscriptions/presentation/pad_texts.h features/subscriptions/presentation/pad_texts.cpp
  features/subscriptions/presentation/agency_texts.h features/subscriptions/presentation/agency_texts.cpp
  features/subscriptions/presentation/subscriptions_screen.h features/subscriptions/presentation/subscriptions_screen.cpp
)
list(APPEND LUMAVERE_QML_FILES
  features/subscriptions/presentation/SubscriptionsPage.qml
  features/subscriptions/presentation/SubscriptionHeading.qml
  features/subscriptions/presentation/MissionsTab.qml
  features/subscriptions/presentation/SubscribedLaunchTile.qml
  features/subscriptions/presentation/FollowableListTab.qml
  features/subscriptions/presentation/AgenciesTab.qml
  features/subscriptions/presentation/PadsTab.qml
  features/subscriptions/presentation/PadRow.qml
  features/subscriptions/presentation/AgencySheet.qml
  features/subscriptions/presentation/AgencySheetBody.qml
  features/subscriptions/presentation/RisingEntry.qml
)
