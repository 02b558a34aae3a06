# Theme: the two themes, the palette the motion curves and the styled controls.
list(APPEND LUMAVERE_UI_SOURCES
  core/theme/app_colors.h
  core/theme/color_lerp.h core/theme/color_lerp.cpp
  core/theme/app_palette.h core/theme/app_palette.cpp
  core/theme/app_color_scheme.h core/theme/app_color_scheme.cpp
  core/theme/app_text_style.h
  core/theme/app_text_theme.h core/theme/app_text_theme.cpp
  core/theme/app_theme.h core/theme/app_theme.cpp
  core/theme/app_palette_x.h core/theme/app_palette_x.cpp
  core/theme/app_fonts.h core/theme/app_fonts.cpp
  core/theme/curves.h core/theme/curves.cpp
  core/theme/text_line_box.h core/theme/text_line_box.cpp
)
list(APPEND LUMAVERE_QML_FILES
  core/theme/AppText.qml
  core/theme/AppIcon.qml
  core/theme/AppButton.qml
  core/theme/AppOutlinedButton.qml
  core/theme/AppTextButton.qml
  core/theme/AppTextField.qml
  core/theme/AppSwitch.qml
  core/theme/AppSnackBar.qml
  core/theme/AppToolTip.qml
)
