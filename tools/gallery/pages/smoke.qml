import QtQuick
import Lumavere

// The page the gallery test renders: a logo, a card with text and a button.
Column {
    padding: 20
    spacing: 16

    LumavereLogo { size: 26 }
    AppCard {
        width: 360
        padding: 16
        elevated: true
        AppText {
            width: 328
            text: "Галерея работает"
            textStyle: AppPaletteX.text.titleLarge
        }
    }
    AppButton { width: 360; text: "Подписаться на запуск" }
}
