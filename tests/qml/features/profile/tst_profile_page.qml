import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "ProfilePage"
    width: 400
    height: 860
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        ProfilePage {
            width: 400
            height: 860
            remindersAvailable: true
        }
    }

    function texts(page, name) {
        const found = []
        const walk = item => {
            if (item.objectName === name)
                found.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(page)
        return found
    }

    function test_countersCountUpToTheirValues_data() {
        return [
            { tag: "nothing followed", counts: [0, 0, 0], nouns: ["миссий", "агентств", "площадок"] },
            { tag: "1, 2, 5", counts: [1, 2, 5], nouns: ["миссия", "агентства", "площадок"] },
            { tag: "21, 11, 3", counts: [21, 11, 3], nouns: ["миссия", "агентств", "площадки"] },
        ]
    }
    function test_countersCountUpToTheirValues(data) {
        const page = createTemporaryObject(pageComponent, testCase,
            { launchCount: data.counts[0], agencyCount: data.counts[1], padCount: data.counts[2] })
        compare(texts(page, "counterNoun"), data.nouns)
        if (data.counts[0] > 1) {
            wait(100) // on the way up
            verify(Number(texts(page, "counterNumber")[0]) < data.counts[0])
        }
        for (const name of ["launchCounter", "agencyCounter", "padCounter"])
            tryCompare(findChild(page, name), "shown", data.counts[["launchCounter", "agencyCounter", "padCounter"].indexOf(name)], 1500)
        compare(texts(page, "counterNumber"), data.counts.map(String))
    }

    function test_counterRunsFromTheShownValueToTheNewOne() {
        const page = createTemporaryObject(pageComponent, testCase, { launchCount: 4 })
        const counter = findChild(page, "launchCounter")
        tryCompare(counter, "shown", 4, 1500)
        page.launchCount = 2
        wait(100)
        verify(counter.shown < 4 && counter.shown > 2)
        tryCompare(counter, "shown", 2, 1500)
    }

    function test_leadPillSelection_data() {
        return [
            { tag: "an hour", minutes: 60, selected: ["leadPill60"] },
            { tag: "ten minutes", minutes: 10, selected: ["leadPill10"] },
            { tag: "a stored 45", minutes: 45, selected: [] },
        ]
    }
    function test_leadPillSelection(data) {
        const page = createTemporaryObject(pageComponent, testCase, { leadMinutes: data.minutes })
        const selected = []
        const labels = []
        for (const minutes of [5, 10, 30, 60]) {
            const pill = findChild(page, "leadPill" + minutes)
            labels.push(pill.label)
            if (pill.selected)
                selected.push(pill.objectName)
        }
        compare(labels, ["5 мин", "10 мин", "30 мин", "1 ч"])
        compare(selected, data.selected)
    }

    function test_remindersCardFoldsByTheLeadTimeBlock_data() {
        return [
            { tag: "starting on", enabled: true },
            { tag: "starting off", enabled: false },
        ]
    }
    function test_remindersCardFoldsByTheLeadTimeBlock(data) {
        const page = createTemporaryObject(pageComponent, testCase, { notificationsEnabled: data.enabled })
        const card = findChild(page, "remindersCard")
        const below = findChild(page, "sourcesCard")
        const block = findChild(page, "leadTimeBlock")
        const belowY = () => below.mapToItem(page, 0, 0).y
        tryCompare(below.parent.parent, "opacity", 1, 3000) // the list's entrance is over
        const cardHeight = card.height
        const belowStart = belowY()

        page.notificationsEnabled = !data.enabled
        tryVerify(() => block.height > 0)
        const change = data.enabled ? -block.height : block.height
        // Half way through the 260 ms the card stands between both heights, and the card
        // below follows its bottom edge, 12 px under it (laid out a frame behind it).
        wait(110)
        verify(Math.abs(card.height - cardHeight) > 10 && Math.abs(card.height - (cardHeight + change)) > 10,
               "card height " + card.height)
        fuzzyCompare(belowY(), card.mapToItem(page, 0, 0).y + card.height + 12, 8)
        tryCompare(card, "height", cardHeight + change, 2000)
        tryVerify(() => Math.abs(belowY() - (belowStart + change)) < 0.5, 2000)

        page.notificationsEnabled = data.enabled
        tryCompare(card, "height", cardHeight, 2000)
        tryVerify(() => Math.abs(belowY() - belowStart) < 0.5, 2000)
    }

    function test_unavailableRemindersAreNamedUnderTheSwitch() {
        const page = createTemporaryObject(pageComponent, testCase, { remindersAvailable: false })
        const line = findChild(page, "remindersUnavailable")
        wait(50) // laid out
        verify(line.visible)
        verify(line.y > findChild(page, "remindersRow").y)
        page.remindersAvailable = true
        verify(!line.visible)
    }

    function test_sourceRowsOpenTheSourcePages() {
        testUrlOpener.reset()
        const page = createTemporaryObject(pageComponent, testCase)
        wait(1000)
        mouseClick(findChild(page, "launchSourceRow"))
        mouseClick(findChild(page, "newsSourceRow"))
        compare(testUrlOpener.opened.length, 2)
        verify(testUrlOpener.opened[0].startsWith("https://"))
        verify(testUrlOpener.opened[0].endsWith("/llapi"))
    }
}
