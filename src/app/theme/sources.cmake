# Theme: the two themes, the palette and the styled controls.
list(APPEND LUMAVERE_UI_SOURCES
  app/theme/app_colors.h
  app/theme/color_lerp.h app/theme/color_lerp.cpp
  app/theme/app_palette.h app/theme/app_palette.cpp
  app/theme/app_color_scheme.h app/theme/app_color_scheme.cpp
  app/theme/app_text_style.h
  app/theme/app_text_theme.h app/theme/app_text_theme.cpp
  app/theme/app_theme.h app/theme/app_theme.cpp
  app/theme/app_palette_x.h app/theme/app_palette_x.cpp
  app/theme/app_fonts.h app/theme/app_fonts.cpp
)
list(APPEND LUMAVERE_QML_FILES
  app/theme/AppText.qml
  app/theme/AppIcon.qml
  app/theme/AppButton.qml
  app/theme/AppOutlinedButton.qml
  app/theme/AppTextButton.qml
  app/theme/AppTextField.qml
  app/theme/AppSwitch.qml
  app/theme/AppSnackBar.qml
)
