import QtQuick
import QtQuick.Layouts
import Lumavere

// The large picture card of the next launch. Only its two live texts follow
// the clock; the card itself changes only with the launch or `useUtc`.
Pressable {
    id: root

    property var launch
    property bool useUtc: SettingsStore.useUtc

    LaunchTexts { id: texts; launch: root.launch }
    TimeTexts { id: times; instant: root.launch ? root.launch.net : undefined; useUtc: root.useUtc }

    pressedScale: 0.98
    onClicked: AppRouter.push(AppRouter.launchPath(root.launch.id))
    implicitWidth: 360
    implicitHeight: width / 0.92
    Accessible.name: launch ? launch.displayTitle : ""

    Item {
        anchors.fill: parent

        Item {
            anchors.fill: parent
            BoxShadow {
                z: -1
                color: AppPaletteX.palette.shadow
                radius: 28
                offsetY: 14
                blurRadius: 32
            }
        }

        AppImage {
            id: heroImage
            objectName: "heroImage"
            // The detail screen's header carries the same tag.
            readonly property string heroTag: texts.heroTag
            anchors.fill: parent
            radius: 28
            source: root.launch && root.launch.image ? root.launch.image.imageUrl : ""
            // The card draws its own fallback icon, above the texts.
            fallbackIcon: ""
        }
        AppIcon {
            objectName: "heroFallbackIcon"
            visible: heroImage.status !== NetworkImage.Ready && heroImage.status !== NetworkImage.Loading
            x: (parent.width - width) / 2
            y: parent.height * 0.28 - height / 2
            name: "rocket_launch"
            size: 32
            color: AppPaletteX.withAlpha("white", 0.35)
        }
        // Until the picture is there, the light loading placeholder gets a deeper scrim so
        // that the white texts stay legible on it.
        Rectangle {
            objectName: "loadingScrim"
            anchors.fill: parent
            radius: 28
            visible: heroImage.status !== NetworkImage.Ready
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#000A111D" }
                GradientStop { position: 0.30; color: "#000A111D" }
                GradientStop { position: 0.55; color: "#D90A111D" }
                GradientStop { position: 1.0; color: "#FF0A111D" }
            }
        }

        // Keeps the white texts legible on any picture.
        Rectangle {
            anchors.fill: parent
            radius: 28
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#000A111D" }
                GradientStop { position: 0.35; color: "#000A111D" }
                GradientStop { position: 0.65; color: "#660A111D" }
                GradientStop { position: 1.0; color: "#E60A111D" }
            }
        }

        // Under the mouse the picture lights up a little.
        Rectangle {
            objectName: "hoverLayer"
            anchors.fill: parent
            radius: 28
            color: "white"
            opacity: root.hovered ? 0.08 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                LiveBadge {
                    visible: !!(root.launch && root.launch.webcastLive)
                }
                // The relative time in a sky-blue pill.
                Rectangle {
                    objectName: "badgeShell"
                    visible: !(root.launch && root.launch.webcastLive)
                    color: "#FF1AA9E8"
                    radius: height / 2
                    implicitWidth: relative.implicitWidth + 20
                    implicitHeight: relative.implicitHeight + 12
                    RelativeTimeText {
                        id: relative
                        anchors.centerIn: parent
                        time: root.launch ? root.launch.net : undefined
                        textStyle: AppPaletteX.text.labelSmall
                        color: "white"
                    }
                }
                Item { Layout.fillWidth: true }
                CountdownText {
                    target: root.launch ? root.launch.net : undefined
                    textStyle: AppPaletteX.text.labelMedium
                    color: AppPaletteX.withAlpha("white", 0.9)
                }
            }
            AppText {
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: root.launch ? root.launch.displayTitle : ""
                textStyle: AppPaletteX.text.headlineSmall
                color: "white"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppText {
                objectName: "placeLine"
                Layout.fillWidth: true
                Layout.topMargin: 6
                visible: !!(root.launch && root.launch.pad)
                text: texts.placeLine
                textStyle: AppPaletteX.text.bodyMedium
                color: AppPaletteX.withAlpha("white", 0.85)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            AppText {
                objectName: "dateLine"
                Layout.fillWidth: true
                // Without a place line the date follows the title after both gaps.
                Layout.topMargin: root.launch && root.launch.pad ? 4 : 6 + 4
                text: times.dateTimeLine
                textStyle: AppPaletteX.text.bodySmall
                color: AppPaletteX.withAlpha("white", 0.75)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Flow {
                objectName: "tags"
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 6
                Repeater {
                    model: texts.heroTags
                    delegate: Tag {
                        required property string modelData
                        label: modelData
                        onImage: true
                    }
                }
            }
        }
    }
}
