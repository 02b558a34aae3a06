import QtQuick
import QtQuick.Controls
import Lumavere

// The Search section: one field searches launches and news at once; short queries show
// popular suggestions. The query and its results stay while other sections are visited.
FocusScope {
    id: page

    // Shows the results for `text` at once, as a chosen suggestion does.
    function search(text) {
        query.apply(text)
    }

    // Puts the keyboard into the field (Ctrl+F and "/" from anywhere in the window).
    function focusField() {
        field.forceActiveFocus()
        field.selectAll()
    }

    // Esc empties the field wherever the keyboard is on the page; with an empty field it is
    // left to the window.
    Keys.onEscapePressed: event => {
        event.accepted = field.length > 0
        if (event.accepted) {
            query.apply("")
            field.forceActiveFocus()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppPaletteX.pageBackground
    }

    SearchQuery {
        id: query
        objectName: "searchQuery"
        onTextApplied: text => field.text = text
    }

    Item {
        id: appBar
        width: parent.width
        height: 60

        AppText {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "Поиск"
            textStyle: AppPaletteX.text.headlineSmall
            font.pixelSize: 24
        }
    }

    AppTextField {
        id: field
        objectName: "searchField"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        focus: true
        prefixIconName: "search"
        placeholderText: "Миссия, ракета, агентство…"
        rightPadding: clearButton.visible ? 16 + 18 + 16 : 16
        inputMethodHints: Qt.ImhNoPredictiveText
        EnterKey.type: Qt.EnterKeySearch

        onTextEdited: query.edit(text)
        Keys.onReturnPressed: query.submit()
        Keys.onEnterPressed: query.submit()
        Keys.onUpPressed: query.moveHighlight(-1)
        Keys.onDownPressed: query.moveHighlight(1)

        Pressable {
            id: clearButton
            objectName: "clearButton"
            visible: field.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            focusRadius: 14
            activeFocusOnTab: false
            onClicked: {
                query.apply("")
                field.forceActiveFocus()
            }
            Accessible.name: "Очистить"
            AppToolTip { text: "Очистить"; visible: clearButton.hovered; delay: 600 }

            AppIcon {
                anchors.centerIn: parent
                name: "close"
                size: 18
                color: AppPaletteX.palette.textMuted
            }
        }
    }

    // The body is keyed by what it shows: every new committed query builds a fresh results
    // view, cross-fading over 260 ms; late answers for an older query land in a view that is gone.
    StackView {
        id: body
        objectName: "searchBody"
        readonly property string key: query.showsResults ? query.committed : ""
        anchors.top: field.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        function show() {
            const properties = query.showsResults ? { query: query.committed } : {}
            const view = query.showsResults ? resultsView : suggestionsView
            if (depth === 0)
                push(view, properties, StackView.Immediate)
            else
                replace(null, view, properties)
        }
        onKeyChanged: show()
        Component.onCompleted: show()

        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 260 }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 260 }
        }
    }

    Component {
        id: suggestionsView
        SearchSuggestions {
            suggestions: query.suggestions
            highlighted: query.highlighted
            onChosen: (text) => {
                query.apply(text)
                field.forceActiveFocus()
            }
        }
    }
    Component {
        id: resultsView
        SearchResults {}
    }
}
