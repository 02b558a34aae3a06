import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "Webcast"
    width: 400
    height: 860
    visible: true
    when: windowShown

    readonly property var starlink: fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")

    // A launch of the test's own with `links` video links (titled "Трансляция 1", ...).
    function launchWith(links, fields) {
        const json = { id: "w-" + links, name: "Electron | Тестовый полёт", net: "2026-01-12T12:00:00Z",
                       status: { abbrev: "Go", name: "Go for Launch" }, vid_urls: [],
                       updates: [{ id: 1, comment: "Ракета на стартовом столе.", created_on: "2026-01-09T10:00:00Z" }] }
        for (let i = 1; i <= links; ++i)
            json.vid_urls.push({ url: "https://video.example/" + i, title: "Трансляция " + i })
        for (const key in fields)
            json[key] = fields[key]
        return fixtures.launchFrom(json)
    }

    Component { id: bodyComponent; WebcastBody { width: 380 } }

    function visibleChildren(item, name, found) {
        if (!item.visible)
            return found
        if (item.objectName === name)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            visibleChildren(item.children[i], name, found)
        return found
    }
    function shown(item, name) {
        return visibleChildren(item, name, []).length > 0
    }

    function init() {
        testUrlOpener.reset()
    }

    function test_linkCounts_data() {
        return [
            { tag: "none", links: 0, value: "0", caption: "источников", others: [] },
            { tag: "one", links: 1, value: "1", caption: "источник", others: [] },
            { tag: "two", links: 2, value: "2", caption: "источников", others: ["Трансляция 2"] },
            { tag: "eight", links: 8, value: "8", caption: "источников",
              others: ["Трансляция 2", "Трансляция 3", "Трансляция 4", "Трансляция 5", "Трансляция 6"] },
        ]
    }
    function test_linkCounts(data) {
        const body = createTemporaryObject(bodyComponent, testCase, { launch: launchWith(data.links, {}), tab: 1 })
        const sources = findChild(body, "sourcesStat")
        compare(findChild(sources, "statValue").text, data.value)
        compare(findChild(sources, "statCaption").text, data.caption)
        compare(visibleChildren(body, "otherVideo", []).map(row => findChild(row, "otherVideoLabel").text), data.others)
        compare(shown(body, "otherVideosTitle"), data.others.length > 0)
        compare(shown(body, "noBroadcast"), data.links === 0)
        compare(shown(body, "videoCard"), data.links > 0)
    }

    function test_cardAndRowsOpenTheirLinks() {
        const body = createTemporaryObject(bodyComponent, testCase, { launch: starlink, tab: 1 })
        const card = findChild(body, "videoCard")
        compare(findChild(card, "openLabel").text, "Открыть трансляцию • NASASpaceflight")
        tryCompare(card.parent, "opacity", 1, 2000)
        mouseClick(card)
        compare(testUrlOpener.opened, ["https://www.youtube.com/watch?v=JD05O8b1kKM"])
        const rows = visibleChildren(body, "otherVideo", [])
        compare(rows.length, 3)
        rows[2].forceActiveFocus() // below the fold of the test window: pressed from the keyboard
        keyClick(Qt.Key_Return)
        compare(testUrlOpener.opened[1], "https://www.youtube.com/watch?v=wqUA1Eg-QlU")
    }

    function test_headerMarker_data() {
        return [
            { tag: "live", fields: { webcast_live: true }, marker: "liveMarker" },
            { tag: "upcoming", fields: {}, marker: "countdownMarker", label: "Через 2 дня" },
            { tag: "flown", fields: { status: { abbrev: "Success", name: "Launch Successful" }, net: "2026-01-02T12:00:00Z" },
              marker: "recordingMarker", label: "Запись" },
            { tag: "go but already past", fields: { net: "2026-01-09T12:00:00Z" }, marker: "recordingMarker", label: "Запись" },
        ]
    }
    function test_headerMarker(data) {
        const body = createTemporaryObject(bodyComponent, testCase, { launch: launchWith(1, data.fields) })
        const markers = ["liveMarker", "countdownMarker", "recordingMarker"]
        compare(markers.filter(name => shown(body, name)), [data.marker])
        if (data.label)
            compare(findChild(body, data.marker).label, data.label)
    }

    function test_updatesTabStates_data() {
        return [
            { tag: "the detail still loading", launch: () => launchWith(1, {}), loading: true, shown: "updatesSkeleton", updates: 0 },
            { tag: "no updates", launch: () => launchWith(1, { updates: [] }), loading: false, shown: "updatesEmpty", updates: 0 },
            { tag: "the recorded eleven", launch: () => starlink, loading: false, shown: "webcastUpdate", updates: 11 },
        ]
    }
    // Thousands of updates: the tiles are built a batch at a time as the reader nears them.
    function test_manyUpdatesAreBuiltAsTheyNearTheView() {
        const updates = []
        for (let i = 0; i < 3000; ++i)
            updates.push({ id: i + 1, comment: "Заметка " + i, created_on: "2026-01-09T10:00:00Z" })
        const body = createTemporaryObject(bodyComponent, testCase,
                                           { launch: launchWith(1, { updates: updates }), tab: 0 })
        wait(400)
        const first = visibleChildren(body, "webcastUpdate", []).length
        verify(first > 0 && first <= 80, "built at first: " + first)
        // Scrolled down to the last tile built: the next batch comes.
        body.y = -body.height + testCase.height
        tryVerify(() => visibleChildren(body, "webcastUpdate", []).length > first, 2000)
        verify(visibleChildren(body, "webcastUpdate", []).length < 3000)
    }

    function test_updatesTabStates(data) {
        const body = createTemporaryObject(bodyComponent, testCase,
                                           { launch: data.launch(), detailsLoading: data.loading, tab: 0 })
        verify(shown(body, data.shown))
        compare(visibleChildren(body, "webcastUpdate", []).length, data.updates)
        for (const other of ["updatesSkeleton", "updatesEmpty"].filter(name => name !== data.shown))
            verify(!shown(body, other), other)
    }

    // The materials come from the local double: the articles linked to the launch, each
    // tile showing its own article.
    function test_materialsShowTheLinkedArticles() {
        const recorded = fixtures.articles("snapi/articles_latest.json")
        const body = createTemporaryObject(bodyComponent, testCase, { launch: starlink, tab: 2 })
        tryCompare(findChild(body, "materialsSkeleton"), "visible", false, 5000)
        const tiles = visibleChildren(body, "materialTile", [])
        compare(tiles.length, recorded.length)
        for (let i = 0; i < tiles.length; ++i)
            compare(findChild(tiles[i], "title").text, recorded[i].title)
        verify(!shown(body, "materialsEmpty") && !shown(body, "materialsError"))
    }

    function test_tabsSwitchTheBody() {
        const body = createTemporaryObject(bodyComponent, testCase, { launch: starlink, tab: 1 })
        body.tabChosen.connect(function(index) { body.tab = index })
        verify(shown(body, "broadcastStats"))
        mouseClick(findChild(findChild(body, "webcastTabs"), "segment0"))
        compare(body.tab, 0)
        // The old body fades out under the new one, then goes.
        tryVerify(() => shown(body, "webcastUpdate") && !shown(body, "broadcastStats"))
    }
}
