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
        const steps = []
        const record = () => steps.push(counter.shown)
        counter.shownChanged.connect(record)
        page.launchCount = 2
        tryCompare(counter, "shown", 2, 1500)
        counter.shownChanged.disconnect(record)
        verify(steps.some(shown => shown < 4 && shown > 2), "steps " + steps.join(" "))
        verify(steps.every((shown, i) => i === 0 || shown <= steps[i - 1]), "steps " + steps.join(" "))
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

        // The card grows or shrinks through the 260 ms rather than jumping: every step of its
        // height is recorded, so a loaded machine that draws few frames still shows a middle one.
        const steps = []
        const record = () => steps.push({ height: card.height,
                                          bottom: card.mapToItem(page, 0, 0).y + card.height })
        card.heightChanged.connect(record)
        page.notificationsEnabled = !data.enabled
        tryVerify(() => block.height > 0)
        const change = data.enabled ? -block.height : block.height
        tryCompare(card, "height", cardHeight + change, 2000)
        card.heightChanged.disconnect(record)
        verify(steps.some(step => Math.abs(step.height - cardHeight) > 1
                                  && Math.abs(step.height - (cardHeight + change)) > 1),
               "heights " + steps.map(step => step.height.toFixed(1)).join(" "))
        // The card below follows its bottom edge, 12 px under it.
        tryVerify(() => Math.abs(belowY() - (belowStart + change)) < 0.5, 2000)
        fuzzyCompare(belowY(), steps[steps.length - 1].bottom + 12, 0.5)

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
