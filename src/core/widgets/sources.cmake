# Shared views and the C++ items and rules behind them.
list(APPEND LUMAVERE_UI_SOURCES
  core/widgets/box_blur.h core/widgets/box_blur.cpp
  core/widgets/box_shadow.h core/widgets/box_shadow.cpp
  core/widgets/shadow_drawing.h core/widgets/shadow_drawing.cpp
  core/widgets/corner_radii.h core/widgets/corner_radii.cpp
  core/widgets/rounded_painted_item.h core/widgets/rounded_painted_item.cpp
  core/widgets/gradient_box.h core/widgets/gradient_box.cpp
  core/widgets/image_url_policy.h core/widgets/image_url_policy.cpp
  core/widgets/picture_decoding.h core/widgets/picture_decoding.cpp
  core/widgets/network_image_cache.h core/widgets/network_image_cache.cpp
  core/widgets/network_image.h core/widgets/network_image.cpp
  core/widgets/picture_disk_cache.h core/widgets/picture_disk_cache.cpp
  core/widgets/orbit_mark.h core/widgets/orbit_mark.cpp
  core/widgets/progress_arc.h core/widgets/progress_arc.cpp
  core/widgets/avatar_abbreviation.h core/widgets/avatar_abbreviation.cpp
  core/widgets/screen_column.h core/widgets/screen_column.cpp
  core/widgets/image_address.h core/widgets/image_address.cpp
  core/widgets/avatar_letters.h core/widgets/avatar_letters.cpp
  core/widgets/glyph_cells.h core/widgets/glyph_cells.cpp
)
list(APPEND LUMAVERE_QML_FILES
  core/widgets/Pressable.qml
  core/widgets/AppBackButton.qml
  core/widgets/AppCard.qml
  core/widgets/Tag.qml
  core/widgets/AccentBadge.qml
  core/widgets/FilterPill.qml
  core/widgets/LiveBadge.qml
  core/widgets/SectionHeader.qml
  core/widgets/SubscribeToggle.qml
  core/widgets/SubscribeCta.qml
  core/widgets/AgencyAvatar.qml
  core/widgets/AppImage.qml
  core/widgets/SegmentedTabs.qml
  core/widgets/UnderlineTabs.qml
  core/widgets/SkeletonShimmer.qml
  core/widgets/CrossFadeLoader.qml
  core/widgets/SkeletonBox.qml
  core/widgets/SkeletonLine.qml
  core/widgets/StateViewLayout.qml
  core/widgets/ErrorView.qml
  core/widgets/EmptyView.qml
  core/widgets/LumavereLogo.qml
  core/widgets/TabularText.qml
  core/widgets/SnackBarHost.qml
  core/widgets/PullRefresh.qml
  core/widgets/SnackBars.qml
  core/widgets/RefreshableList.qml
  core/widgets/FocusReveal.qml
)
list(APPEND LUMAVERE_QML_SINGLETONS
  core/widgets/SnackBars.qml
)
