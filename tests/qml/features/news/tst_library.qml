import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "Library"
    width: 400
    height: 860
    visible: true
    when: windowShown

    readonly property var recorded: fixtures.articles("snapi/articles_latest.json")
    readonly property var previous: fixtures.launches("ll2/launches_list_normal_oldest_page1.json")
    readonly property var bareArticle: fixtures.articleFrom({
        id: 7, title: "Статья без картинки и даты", url: "https://news.example/7", news_site: "Example News",
        summary: "", image_url: null, published_at: null })

    // A feed in one state, as the list models give it: the records with the model's state
    // properties, counting its refreshes and retries.
    function feed(records, state) {
        const list = records.slice()
        list.loading = state === "loading"
        list.refreshing = false
        list.error = state === "error" ? "Нет соединения с интернетом" : ""
        list.count = list.loading || list.error !== "" ? 0 : list.length
        list.refreshes = 0
        list.retries = 0
        list.refresh = function() { list.refreshes += 1 }
        list.retry = function() { list.retries += 1 }
        return list
    }

    // The feeds go in by binding: handed over as creation properties, the arrays would lose
    // their state properties on the way.
    property var newsFeed: null
    property var previousFeed: null
    Component {
        id: pageComponent
        LibraryPage { width: 400; height: 760; newsRows: testCase.newsFeed; previousRows: testCase.previousFeed }
    }
    Component { id: cardComponent; ArticleCard { width: 360 } }
    Component { id: tileComponent; ArticleTile { width: 360 } }

    function visibleChild(item, name) {
        if (!item || !item.visible)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = visibleChild(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function makePage(tab, records, state) {
        const rows = feed(records, state)
        newsFeed = tab === 0 ? rows : feed([], "data")
        previousFeed = tab === 1 ? rows : feed([], "data")
        const page = createTemporaryObject(pageComponent, testCase, { tab: tab })
        verify(page)
        return { page: page, rows: rows }
    }

    function init() {
        testUrlOpener.reset()
    }

    function test_feedStates_data() {
        return [
            { tag: "news loading", tab: 0, state: "loading", shown: "feedSkeleton", hidden: ["feedList", "feedStates"] },
            { tag: "news failed", tab: 0, state: "error", shown: "feedError", hidden: ["feedSkeleton", "feedList"] },
            { tag: "news empty", tab: 0, state: "data", empty: true, shown: "newsEmpty", hidden: ["feedSkeleton", "feedList"] },
            { tag: "news", tab: 0, state: "data", shown: "articleCard", hidden: ["feedSkeleton", "feedStates"] },
            { tag: "previous loading", tab: 1, state: "loading", shown: "feedSkeleton", hidden: ["feedList", "feedStates"] },
            { tag: "previous failed", tab: 1, state: "error", shown: "feedError", hidden: ["feedSkeleton", "feedList"] },
            { tag: "previous empty: an empty area", tab: 1, state: "data", empty: true, shown: "feedStates",
              hidden: ["feedSkeleton", "feedList", "feedError", "newsEmpty"] },
            { tag: "previous", tab: 1, state: "data", shown: "previousLaunchRow", hidden: ["feedSkeleton", "feedStates"] },
        ]
    }
    function test_feedStates(data) {
        const made = makePage(data.tab, data.empty ? [] : (data.tab === 0 ? recorded : previous), data.state)
        tryVerify(() => visibleChild(made.page, data.shown) !== null, 2000, data.shown)
        for (const name of data.hidden)
            verify(visibleChild(made.page, name) === null, name)
        if (data.state === "error") {
            const error = visibleChild(made.page, "feedError")
            compare(error.message, "Нет соединения с интернетом")
            mouseClick(visibleChild(error, "retryButton"))
            compare(made.rows.retries, 1)
        }
        if (data.shown === "newsEmpty")
            compare(visibleChild(made.page, "newsEmpty").title, "Новостей пока нет")
    }

    // The error and empty views sit in a list, so a pull refreshes them as it does the data.
    function test_stateViewsStillPullToRefresh_data() {
        return [
            { tag: "news failed", tab: 0, state: "error" },
            { tag: "news empty", tab: 0, state: "data" },
            { tag: "previous failed", tab: 1, state: "error" },
            { tag: "previous empty", tab: 1, state: "data" },
        ]
    }
    function test_stateViewsStillPullToRefresh(data) {
        const made = makePage(data.tab, [], data.state)
        const list = visibleChild(made.page, "feedStates")
        verify(list)
        tryCompare(visibleChild(made.page, data.tab === 0 ? "newsFeed" : "previousFeed"), "opacity", 1, 2000) // not mid-entrance
        mousePress(list, list.width / 2, 40)
        for (let y = 60; y <= 300; y += 20)
            mouseMove(list, list.width / 2, y, 16)
        mouseRelease(list, list.width / 2, 300)
        tryCompare(made.rows, "refreshes", 1, 2000)

        // F5 does the same from the keyboard.
        keyClick(Qt.Key_F5)
        tryCompare(made.rows, "refreshes", 2, 2000)
    }

    function test_switchingFeedsKeepsTheTabAndShowsTheListAtOnce() {
        const made = makePage(0, recorded, "data")
        previousFeed = feed(previous, "data")
        tryVerify(() => visibleChild(made.page, "articleCard") !== null, 2000)
        mouseClick(visibleChild(made.page, "segment1"))
        compare(made.page.tab, 1)
        verify(visibleChild(made.page, "feedSkeleton") === null)
        tryVerify(() => visibleChild(made.page, "previousLaunchRow") !== null, 2000)
        mouseClick(visibleChild(made.page, "segment0"))
        compare(made.page.tab, 0)
        verify(visibleChild(made.page, "feedSkeleton") === null)
        tryVerify(() => visibleChild(made.page, "articleCard") !== null, 2000)
    }

    function test_cardShowsSiteTimeTitleAndSummary() {
        testClock.setNow("2025-08-10T23:35:57Z")
        const article = recorded[0]
        const card = createTemporaryObject(cardComponent, testCase, { article: article })
        compare(findChild(card, "site").text, article.newsSite)
        compare(findChild(card, "published").text, "2 часа назад")
        compare(findChild(card, "title").text, article.title)
        verify(findChild(card, "summary").visible)
        verify(!findChild(findChild(card, "articleImage"), "fallback").visible)

        mouseClick(card)
        compare(testUrlOpener.opened, [article.url])
    }

    function test_articleWithoutPictureTimeOrSummary() {
        const card = createTemporaryObject(cardComponent, testCase, { article: bareArticle })
        verify(findChild(findChild(card, "articleImage"), "fallback").visible)
        verify(!findChild(card, "published").visible)
        verify(!findChild(card, "summary").visible)
        compare(findChild(card, "site").text, "Example News")

        const tile = createTemporaryObject(tileComponent, testCase, { article: bareArticle })
        verify(findChild(findChild(tile, "articleImage"), "fallback").visible)
        compare(findChild(tile, "meta").text, "Example News")
    }

    function test_tileMetaLineJoinsSiteAndTime() {
        testClock.setNow("2025-08-10T23:35:57Z")
        const tile = createTemporaryObject(tileComponent, testCase, { article: recorded[0] })
        compare(findChild(tile, "meta").text, recorded[0].newsSite + " • 2 часа назад")
        compare(findChild(tile, "title").text, recorded[0].title)
        mouseClick(tile)
        compare(testUrlOpener.opened, [recorded[0].url])
    }
}
