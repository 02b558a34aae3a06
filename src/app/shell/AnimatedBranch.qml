import QtQuick
import QtQuick.Templates as T
import Lumavere

// One section layer of the shell. Built the first time it is shown and kept
// alive afterwards; fades and rises in over 320 ms, fades and sinks out over
// 180 ms, resuming from wherever a previous switch left it.
Item {
    id: branch

    property bool active: false
    // The section's screen: a Component, or the address of its file.
    property var page
    readonly property bool built: loader.status === Loader.Ready
    property real progress: 0

    // The section's own screen (the bottom of its stack), once built.
    function rootPage() {
        return loader.item ? loader.item.get(0, T.StackView.ForceLoad) : null
    }

    function resetToRoot() {
        if (loader.item)
            loader.item.pop(null, T.StackView.Immediate)
    }

    // Pointer input goes only to the section on show, also while another fades out.
    enabled: active
    visible: active || progress > 0
    opacity: Curves.easeOut(progress)
    transform: Translate { y: (1 - Curves.easeOutCubic(branch.progress)) * 0.02 * branch.height }

    NumberAnimation {
        id: controller
        target: branch
        property: "progress"
    }

    onActiveChanged: {
        controller.stop()
        controller.to = active ? 1 : 0
        controller.duration = active ? 320 * (1 - progress) : 180 * progress
        controller.start()
    }
    Component.onCompleted: progress = active ? 1 : 0

    Loader {
        id: loader
        anchors.fill: parent
        active: !!branch.page && (branch.active || status === Loader.Ready)
        sourceComponent: T.StackView {
            initialItem: branch.page
        }
    }
}
