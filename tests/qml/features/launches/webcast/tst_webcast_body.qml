import QtQuick
import QtTest
import Lumavere

Item {
    id: root
    width: 400
    height: 1400

    function launchWith(fields) {
        const json = { id: "w-1", name: "Falcon 9 | Test Flight", net: "2026-01-20T12:00:00Z",
                       status: { abbrev: "Success", name: "Launch Successful" } }
        for (const key in fields)
            json[key] = fields[key]
        return fixtures.launchFrom(json)
    }
    function videos(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push({ url: "https://video.example/" + i, title: "Видео " + i })
        return list
    }

    Component {
        id: bodyComponent
        WebcastBody { width: 360 }
    }

    function child(item, name) {
        if (item.objectName === name && item.visible)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = child(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    function all(item, name, found) {
        if (!item.visible)
            return found;
        if (item.objectName === name)
            found.push(item);
        for (let i = 0; i < item.children.length; ++i)
            all(item.children[i], name, found);
        return found;
    }

    TestCase {
        name: "WebcastBody"
        when: windowShown

        function init() { testUrlOpener.reset() }

        function test_linksAndSources_data() {
            return [
                { tag: "no links", count: 0, caption: "источников", others: [] },
                { tag: "one link", count: 1, caption: "источник", others: [] },
                { tag: "two links", count: 2, caption: "источников", others: ["Видео 2"] },
                { tag: "eight links", count: 8, caption: "источников",
                  others: ["Видео 2", "Видео 3", "Видео 4", "Видео 5", "Видео 6"] },
            ]
        }
        function test_linksAndSources(data) {
            const body = createTemporaryObject(bodyComponent, root,
                                               { launch: launchWith({ vid_urls: videos(data.count) }) })
            waitForRendering(body)
            const sources = child(body, "sourcesStat")
            compare(child(sources, "statValue").text, String(data.count))
            compare(child(sources, "statCaption").text, data.caption)
            compare(child(body, "noBroadcast") !== null, data.count === 0)
            compare(child(body, "videoCard") !== null, data.count > 0)
            compare(child(body, "otherVideosTitle") !== null, data.count >= 2)
            compare(all(body, "otherVideoLabel", []).map(label => label.text), data.others)
        }

        function test_cardAndRowsOpenTheirLinks() {
            const body = createTemporaryObject(bodyComponent, root, { launch: launchWith({ vid_urls: videos(3) }) })
            waitForRendering(body)
            mouseClick(child(body, "videoCard"))
            mouseClick(all(body, "otherVideo", [])[1])
            compare(testUrlOpener.opened, ["https://video.example/1", "https://video.example/3"])
        }

        function test_openLabelNamesThePublisher() {
            const body = createTemporaryObject(bodyComponent, root, { launch: launchWith({
                vid_urls: [{ url: "https://video.example/1", source: "youtube.com" }] }) })
            compare(child(body, "openLabel").text, "Открыть трансляцию • youtube.com")
        }

        function test_headerMarker_data() {
            return [
                { tag: "live", fields: { webcast_live: true }, marker: "liveMarker", text: "" },
                { tag: "upcoming", fields: { status: { abbrev: "Go" } }, marker: "countdownMarker", text: "Через 10 дней" },
                { tag: "flown", fields: {}, marker: "recordingMarker", text: "Запись" },
                { tag: "go but past", fields: { status: { abbrev: "Go" }, net: "2026-01-09T12:00:00Z" },
                  marker: "recordingMarker", text: "Запись" },
            ]
        }
        function test_headerMarker(data) {
            const body = createTemporaryObject(bodyComponent, root, { launch: launchWith(data.fields) })
            const markers = ["liveMarker", "countdownMarker", "recordingMarker"]
            for (const name of markers)
                compare(child(body, name) !== null, name === data.marker, name)
            if (data.text)
                compare(child(body, data.marker).label, data.text)
        }

        function test_updatesTabShowsSkeletonUntilDetailsArrive() {
            const body = createTemporaryObject(bodyComponent, root,
                                               { launch: launchWith({}), detailsLoading: true, tab: 0 })
            verify(child(body, "updatesSkeleton") !== null)
            verify(child(body, "playerSkeleton") !== null)
            body.detailsLoading = false
            verify(child(body, "updatesSkeleton") === null)
            verify(child(body, "updatesEmpty") !== null)
        }
    }
}
