import QtQuick
import QtQuick.Controls
import Lumavere

// The Subscriptions section: what the user follows and more to follow, in three tabs with
// one search field that filters whichever tab is open.
Rectangle {
    id: root
    SubscriptionsScreen { id: subscriptionsScreen; total: SubscriptionsStore.total }

    property int selectedTab: 0
    readonly property string query: search.text
    readonly property alias agencySheet: agencySheet
    readonly property var openTab: tabBody.item

    color: AppPaletteX.pageBackground

    function selectTab(index) {
        if (index === selectedTab)
            return;
        selectedTab = index;
    }

    // Ctrl+F: into the search field; F5: the open tab's list again.
    Shortcut {
        sequence: StandardKey.Find
        enabled: root.visible && !agencySheet.opened
        onActivated: search.forceActiveFocus()
    }
    Shortcut {
        sequence: StandardKey.Refresh
        enabled: root.visible && !agencySheet.opened && !!root.openTab
        onActivated: root.openTab.refresh()
    }

    Item {
        id: appBar
        objectName: "appBar"
        width: parent.width
        height: 60
        AppText {
            objectName: "appBarTitle"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "Подписки"
            textStyle: AppPaletteX.text.headlineSmall
        }
        Tag {
            objectName: "countTag"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: SubscriptionsStore.total > 0
            label: subscriptionsScreen.countTag
            accentColor: AppPaletteX.scheme.primary
        }
    }

    SegmentedTabs {
        id: tabs
        objectName: "tabs"
        anchors.top: appBar.bottom
        x: 16
        width: parent.width - 32
        labels: ["Миссии", "Агентства", "Площадки"]
        selectedIndex: root.selectedTab
        onTabChosen: (index) => root.selectTab(index)
    }

    AppTextField {
        id: search
        objectName: "searchField"
        anchors.top: tabs.bottom
        anchors.topMargin: 12
        x: 16
        width: parent.width - 32
        prefixIconName: "search"
        placeholderText: "Поиск миссий, агентств, площадок…"
        // The keyboard offers "search" for its action key, as the field searches as one types.
        EnterKey.type: Qt.EnterKeySearch
        inputMethodHints: Qt.ImhNoPredictiveText
        rightPadding: text.length > 0 ? 16 + 18 + 12 : 16
        Keys.onEscapePressed: (event) => {
            if (search.text.length > 0) {
                search.clear();
                event.accepted = true;
            }
        }

        Pressable {
            id: clearSearch
            objectName: "clearSearch"
            visible: search.text.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            focusRadius: 14
            pressedScale: 0.9
            onClicked: { search.clear(); search.forceActiveFocus() }
            Accessible.name: "Очистить"
            AppToolTip { text: "Очистить"; visible: clearSearch.hovered; delay: 500 }
            Item {
                anchors.fill: parent
                AppIcon {
                    anchors.centerIn: parent
                    name: "close"
                    size: 18
                    color: AppPaletteX.palette.textMuted
                }
            }
        }
    }

    Item {
        id: tabArea
        anchors.top: search.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        // The new tab fades in while sliding from 2 % of the width on the right, over the old
        // one fading out.
        CrossFadeLoader {
            id: tabBody
            objectName: "tabBody"
            width: parent.width
            height: parent.height
            fill: true
            sourceComponent: [missionsTab, agenciesTab, padsTab][root.selectedTab]
            shiftX: 0.02
        }
    }

    Component {
        id: missionsTab
        MissionsTab { query: root.query }
    }
    Component {
        id: agenciesTab
        AgenciesTab {
            query: root.query
            onAgencyOpened: (agency) => agencySheet.show(agency)
        }
    }
    Component {
        id: padsTab
        PadsTab { query: root.query }
    }

    AgencySheet { id: agencySheet; objectName: "agencySheet" }
}
