import QtQuick
import Lumavere

// One section of the results: its title, then by the state of its list the skeletons, the
// error view with its own retry, the empty view, or the rows the caller puts inside.
Column {
    id: root

    property string title
    // A search list model: loading, error, count and retry().
    property var model
    property string emptyTitle
    property string emptyIcon
    property Component skeleton
    property alias rowSpacing: rows.spacing
    default property alias rows: rows.data

    readonly property string shown: model.loading ? "loading"
                                  : model.error ? "error"
                                  : model.count === 0 ? "empty" : "data"

    spacing: 12

    AppText {
        x: 20
        text: root.title
        textStyle: AppPaletteX.text.titleMedium
        Accessible.role: Accessible.Heading
    }

    // State views are built when shown, so their entrance plays then.
    Loader {
        x: 20
        width: root.width - 40
        active: root.shown === "loading"
        visible: active
        sourceComponent: root.skeleton
    }
    Loader {
        width: root.width
        active: root.shown === "error"
        visible: active
        sourceComponent: ErrorView {
            objectName: "errorView"
            compact: true
            message: root.model.error
            onRetryRequested: root.model.retry()
        }
    }
    Loader {
        width: root.width
        active: root.shown === "empty"
        visible: active
        sourceComponent: EmptyView {
            objectName: "emptyView"
            compact: true
            title: root.emptyTitle
            iconName: root.emptyIcon
        }
    }

    Column {
        id: rows
        objectName: "rows"
        visible: root.shown === "data"
        x: 20
        width: root.width - 40
    }
}
