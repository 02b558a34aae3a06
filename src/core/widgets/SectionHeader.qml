import QtQuick
import QtQuick.Layouts
import Lumavere

// A section title with an action link on the right ("Все >").
Item {
    id: root

    property string title
    property string actionLabel
    // The action at the right was pressed.
    signal actionTriggered()
    property real leftPadding: 0
    property real topPadding: 0
    property real rightPadding: 0
    property real bottomPadding: 0

    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.topMargin: root.topPadding
        anchors.rightMargin: root.rightPadding
        anchors.bottomMargin: root.bottomPadding
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: root.title
            textStyle: AppPaletteX.text.titleLarge
            maximumLineCount: 1
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }

        Item {
            id: action
            objectName: "sectionAction"
            activeFocusOnTab: !!root.actionLabel
            Keys.onPressed: (event) => {
                if (!event.isAutoRepeat
                        && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
                    event.accepted = true;
                    root.actionTriggered();
                }
            }
            implicitWidth: actionRow.implicitWidth + 16
            implicitHeight: Math.max(36, actionRow.implicitHeight)
            Accessible.role: Accessible.Button
            Accessible.name: root.actionLabel
            Accessible.onPressAction: root.actionTriggered()

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: AppPaletteX.withAlpha(AppPaletteX.scheme.primary, actionTap.pressed ? 0.12 : actionHover.hovered ? 0.06 : 0)
                border.width: action.activeFocus ? 2 : 0
                border.color: AppPaletteX.scheme.primary
            }
            Row {
                id: actionRow
                anchors.centerIn: parent
                spacing: 2
                AppText {
                    text: root.actionLabel
                    textStyle: AppPaletteX.text.labelMedium
                    color: AppPaletteX.scheme.primary
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppIcon {
                    name: "chevron_right"
                    size: 18
                    color: AppPaletteX.scheme.primary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            HoverHandler { id: actionHover; cursorShape: Qt.PointingHandCursor }
            TapHandler {
                id: actionTap
                onTapped: root.actionTriggered()
            }
        }
    }
}
