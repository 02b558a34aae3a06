import QtQuick
import Lumavere

// The Profile section: follow counts, appearance and reminder settings, the data sources,
// the response cache and the version. It keeps no state: every value comes from the stores
// and every control calls one store operation.
Rectangle {
    id: page

    // The stores' values; the gallery sets them to show chosen states.
    property int launchCount: SubscriptionsStore.launchCount
    property int agencyCount: SubscriptionsStore.agencyCount
    property int padCount: SubscriptionsStore.padCount
    property int themeMode: SettingsStore.themeMode
    property bool useUtc: SettingsStore.useUtc
    property bool notificationsEnabled: SettingsStore.notificationsEnabled
    property int leadMinutes: SettingsStore.leadMinutes
    property bool remindersAvailable: ReminderService.remindersAvailable
    ProfileScreen { id: profileScreen }

    function clearCache() {
        ResponseCache.clear(function() {
            // Only while the screen is still part of the window.
            if (page.visible && page.Window.window)
                SnackBars.show(page, "Кэш очищен, данные обновляются")
        })
    }

    color: AppPaletteX.pageBackground

    Item {
        id: appBar
        objectName: "appBar"
        width: parent.width
        height: 60
        AppText {
            objectName: "appBarTitle"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "Профиль"
            textStyle: AppPaletteX.text.headlineSmall
        }
    }

    // Tab onto a control below the fold scrolls it into view.
    FocusReveal { flickable: list }

    Flickable {
        id: list
        objectName: "profileList"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 4 + 32
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column
            x: 20
            y: 4
            width: list.width - 40

            ProfileEntrance {
                order: 0
                ProfileHeader {
                    objectName: "profileHeader"
                    width: parent.width
                    launchCount: page.launchCount
                    agencyCount: page.agencyCount
                    padCount: page.padCount
                }
            }
            ProfileEntrance { order: 1; implicitHeight: 16 }

            ProfileEntrance {
                order: 2
                AppCard {
                    width: parent.width
                    radius: 24
                    padding: 16
                    Column {
                        width: parent.width
                        AppText {
                            text: "Оформление"
                            textStyle: AppPaletteX.text.titleMedium
                        }
                        Item { width: 1; height: 12 }
                        SegmentedTabs {
                            objectName: "themeSegments"
                            width: parent.width
                            labels: ["Системная", "Светлая", "Тёмная"]
                            selectedIndex: page.themeMode
                            onTabChosen: (index) => SettingsStore.setThemeMode(index)
                        }
                        Item { width: 1; height: 8 }
                        SettingsSwitchRow {
                            objectName: "utcRow"
                            width: parent.width
                            title: "Время в UTC"
                            subtitle: page.useUtc ? "Показываем всемирное время" : "Показываем местное время устройства"
                            checked: page.useUtc
                            onToggleRequested: (value) => SettingsStore.setUseUtc(value)
                        }
                    }
                }
            }
            ProfileEntrance { order: 3; implicitHeight: 12 }

            ProfileEntrance {
                order: 4
                AppCard {
                    id: remindersCard
                    objectName: "remindersCard"
                    width: parent.width
                    height: implicitHeight
                    radius: 24
                    padding: 16
                    clipContent: resize.running
                    Behavior on height { NumberAnimation { id: resize; duration: 260; easing.type: Easing.OutCubic } }

                    Column {
                        width: parent.width
                        AppText {
                            text: "Уведомления"
                            textStyle: AppPaletteX.text.titleMedium
                        }
                        Item { width: 1; height: 4 }
                        SettingsSwitchRow {
                            objectName: "remindersRow"
                            width: parent.width
                            title: "Напоминать о запусках"
                            subtitle: "Для запусков из подписок"
                            checked: page.notificationsEnabled
                            onToggleRequested: (value) => SettingsStore.setNotificationsEnabled(value)
                        }
                        AppText {
                            objectName: "remindersUnavailable"
                            visible: !page.remindersAvailable
                            width: parent.width
                            text: "На этом компьютере напоминания не приходят"
                            textStyle: AppPaletteX.text.bodySmall
                            color: AppPaletteX.palette.textMuted
                            wrapMode: Text.WordWrap
                        }
                        Column {
                            objectName: "leadTimeBlock"
                            visible: page.notificationsEnabled
                            width: parent.width
                            Item { width: 1; height: 8 }
                            AppText {
                                text: "За сколько напомнить"
                                textStyle: AppPaletteX.text.labelMedium
                                color: AppPaletteX.palette.textMuted
                            }
                            Item { width: 1; height: 8 }
                            Flow {
                                id: pills
                                width: parent.width
                                spacing: 8
                                Repeater {
                                    model: profileScreen.leadChoices
                                    delegate: FilterPill {
                                        required property int index
                                        required property var modelData
                                        objectName: "leadPill" + modelData.minutes
                                        label: modelData.label
                                        selected: modelData.minutes === page.leadMinutes
                                        focusRadius: height / 2
                                        onClicked: SettingsStore.setLeadMinutes(modelData.minutes)
                                        // The arrows pick the neighbouring choice and follow it.
                                        function pick(step) {
                                            const next = pills.children[index + step]
                                            if (next && next.interactive) {
                                                next.clicked()
                                                next.forceActiveFocus()
                                            }
                                        }
                                        Keys.onLeftPressed: pick(-1)
                                        Keys.onRightPressed: pick(1)
                                    }
                                }
                            }
                        }
                    }
                }
            }
            ProfileEntrance { order: 5; implicitHeight: 12 }

            ProfileEntrance {
                order: 6
                AppCard {
                    objectName: "sourcesCard"
                    width: parent.width
                    radius: 24
                    padding: 16
                    Column {
                        width: parent.width
                        AppText {
                            text: "Источники данных"
                            textStyle: AppPaletteX.text.titleMedium
                        }
                        Item { width: 1; height: 10 }
                        SourceRow {
                            objectName: "launchSourceRow"
                            width: parent.width
                            iconName: "rocket_launch"
                            title: "Launch Library 2"
                            line: "The Space Devs • запуски, агентства, площадки"
                            address: profileScreen.launchServiceInfoUrl
                        }
                        Item { width: 1; height: 8 }
                        SourceRow {
                            objectName: "newsSourceRow"
                            width: parent.width
                            iconName: "newspaper"
                            title: "Spaceflight News API"
                            line: "новости и связанные материалы"
                            address: profileScreen.newsServiceInfoUrl
                        }
                        Item { width: 1; height: 14 }
                        Item {
                            width: parent.width
                            height: Math.max(cacheLine.implicitHeight, clearButton.implicitHeight)
                            AppText {
                                id: cacheLine
                                objectName: "cacheLine"
                                anchors.left: parent.left
                                anchors.right: clearButton.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: ResponseCache.line
                                textStyle: AppPaletteX.text.bodySmall
                                elide: Text.ElideRight
                            }
                            AppTextButton {
                                id: clearButton
                                objectName: "clearCacheButton"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Очистить"
                                focusPolicy: Qt.StrongFocus
                                leftPadding: 8
                                contentItem: Row {
                                    spacing: 6
                                    AppIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "cleaning_services"
                                        size: 16
                                        color: AppPaletteX.scheme.primary
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: clearButton.text
                                        textStyle: AppPaletteX.text.labelLarge
                                        color: AppPaletteX.scheme.primary
                                    }
                                }
                                onClicked: page.clearCache()
                                Keys.onReturnPressed: page.clearCache()
                                Keys.onEnterPressed: page.clearCache()
                                HoverHandler { cursorShape: Qt.PointingHandCursor }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 20
                                    color: AppPaletteX.scheme.primary
                                    opacity: clearButton.hovered && !clearButton.down ? 0.06 : 0
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    anchors.margins: -2
                                    radius: 22
                                    color: "transparent"
                                    border.width: 2
                                    border.color: AppPaletteX.scheme.primary
                                    visible: clearButton.activeFocus
                                }
                            }
                        }
                    }
                }
            }
            ProfileEntrance { order: 7; implicitHeight: 20 }

            ProfileEntrance {
                order: 8
                AppText {
                    objectName: "versionLine"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: profileScreen.versionLine
                    textStyle: AppPaletteX.text.bodySmall
                }
            }
        }
    }
}
