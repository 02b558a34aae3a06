import QtQuick
import QtQuick.Templates as T
import Lumavere

// Text field: surface fill, radius 16, 1 px hairline, 1.5 px sky-blue border when
// focused; hint in muted body-medium; optional muted prefix icon.
T.TextField {
    id: control

    property string prefixIconName

    implicitWidth: 280
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    leftPadding: prefixIconName ? 16 + 24 + 12 : 16
    rightPadding: 16
    topPadding: 14
    bottomPadding: 14

    font.family: AppPaletteX.text.bodyLarge.font.family
    font.pixelSize: AppPaletteX.text.bodyLarge.font.pixelSize
    color: AppPaletteX.scheme.onSurface
    placeholderTextColor: AppPaletteX.palette.textMuted
    selectionColor: AppPaletteX.scheme.primaryContainer
    selectedTextColor: AppPaletteX.scheme.onSurface
    verticalAlignment: TextInput.AlignVCenter
    // A reader names the field by its hint, which the field draws itself.
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

    AppText {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: control.length === 0 && !control.preeditText
        text: control.placeholderText
        textStyle: AppPaletteX.text.bodyMedium
        color: control.placeholderTextColor
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 52
        radius: 16
        color: AppPaletteX.scheme.surface
        border.width: control.activeFocus ? 1.5 : 1
        border.color: control.activeFocus ? AppPaletteX.scheme.primary : AppPaletteX.palette.border

        AppIcon {
            visible: !!control.prefixIconName
            name: control.prefixIconName
            color: AppPaletteX.palette.textMuted
            x: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
