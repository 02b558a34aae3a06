import QtQuick
import QtTest
import Lumavere

Item {
    id: root
    width: 400
    height: 700

    readonly property var full: fixtures.articleFrom({
        title: "Starship flies again", url: "https://news.example/starship", news_site: "SpaceNews",
        summary: "A summary.", image_url: "http://127.0.0.1:1/none.png", published_at: "2026-01-10T09:00:00Z" })
    readonly property var bare: fixtures.articleFrom({
        title: "No picture, no time", url: "https://news.example/bare", news_site: "Orbital Index", summary: "" })

    Component { id: cardComponent; ArticleCard { width: 360 } }
    Component { id: tileComponent; ArticleTile { width: 360 } }

    function child(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = child(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "ArticleViews"
        when: windowShown

        function init() { testUrlOpener.reset() }

        function test_metaLine_data() {
            return [
                { tag: "published", article: root.full, meta: "SpaceNews • 3 часа назад" },
                { tag: "no time: the site alone, no dot", article: root.bare, meta: "Orbital Index" },
            ]
        }
        function test_metaLine(data) {
            const tile = createTemporaryObject(tileComponent, root, { article: data.article })
            compare(child(tile, "meta").text, data.meta)
        }

        function test_cardWithoutPictureTimeOrSummary() {
            const card = createTemporaryObject(cardComponent, root, { article: root.bare })
            verify(child(card, "fallback").visible)
            verify(!child(card, "published").visible)
            verify(!child(card, "summary").visible)
            compare(child(card, "site").text, "Orbital Index")

            const withAll = createTemporaryObject(cardComponent, root, { article: root.full })
            compare(child(withAll, "published").text, "3 часа назад")
            verify(child(withAll, "summary").visible)
            // The summary and its 6 px gap add to the card's height.
            verify(withAll.implicitHeight >= card.implicitHeight + 6)
        }

        function test_tapOpensTheArticle_data() {
            return [ { tag: "card", component: cardComponent }, { tag: "tile", component: tileComponent } ]
        }
        function test_tapOpensTheArticle(data) {
            const view = createTemporaryObject(data.component, root, { article: root.full })
            waitForRendering(view)
            mouseClick(view)
            compare(testUrlOpener.opened, ["https://news.example/starship"])
        }
    }
}
