import QtQuick
import Lumavere

// The big card of the screen: the main video when there is one, a skeleton
// while the detailed record may still bring one, else a note that no
// broadcast has been announced.
Item {
    id: root

    property var launch
    property bool detailsLoading: false
    // The video card's button.
    property string openVideoLabel
    readonly property var video: launch ? launch.primaryVideo : undefined
    readonly property string launchImage: launch && launch.image ? launch.image.imageUrl : ""

    implicitHeight: Math.round(width * 9 / 16)
    height: implicitHeight

    SkeletonShimmer {
        objectName: "playerSkeleton"
        visible: root.detailsLoading && !root.video
        anchors.fill: parent
        SkeletonBox { width: root.width; height: root.height; radius: 20 }
    }

    AppCard {
        objectName: "noBroadcast"
        visible: !root.detailsLoading && !root.video
        anchors.fill: parent
        radius: 20
        clipContent: true

        Item {
            anchors.fill: parent

            AppImage {
                anchors.fill: parent
                radius: 20
                source: root.launchImage
            }
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: Qt.rgba(0, 0, 0, 0.6)
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 8

                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "videocam_off"
                    size: 36
                    color: "white"
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Трансляция ещё не анонсирована"
                    textStyle: AppPaletteX.text.titleSmall
                    color: "white"
                    wrapMode: Text.Wrap
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Ссылка появится в Launch Library ближе к старту"
                    textStyle: AppPaletteX.text.bodySmall
                    color: Qt.rgba(1, 1, 1, 0.7)
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    ExternalVideoCard {
        objectName: "videoCard"
        visible: !!root.video
        anchors.fill: parent
        video: root.video
        openLabel: root.openVideoLabel
        fallbackImage: root.launchImage
    }
}
