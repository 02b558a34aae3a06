import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "LaunchCards"
    width: 600
    height: 800
    visible: true
    when: windowShown

    readonly property var upcoming: fixtures.launches("ll2/upcoming_normal_page1.json")

    Component { id: countdownComponent; CountdownText {} }
    Component { id: rowComponent; LaunchRow { width: 400 } }
    Component { id: heroComponent; HeroLaunchCard { width: 360 } }

    function init() { testClock.setNow("2026-01-10T12:00:00Z") }

    function cellsOf(countdown) {
        const cells = [];
        for (let i = 0; i < countdown.children.length; ++i) {
            if (countdown.children[i].objectName === "cell")
                cells.push(countdown.children[i]);
        }
        return cells;
    }

    // Only the cells whose glyph changes run the switch; the others neither move nor redraw.
    function test_onlyChangedGlyphsSwitch_data() {
        return [
            { tag: "last digit", from: "2026-01-10T11:59:58Z", to: "2026-01-10T11:59:59Z",
              before: "T-00:00:02", after: "T-00:00:01", switching: [9] },
            { tag: "two digits", from: "2026-01-10T11:59:50Z", to: "2026-01-10T11:59:51Z",
              before: "T-00:00:10", after: "T-00:00:09", switching: [8, 9] },
            { tag: "minute boundary", from: "2026-01-10T11:59:00Z", to: "2026-01-10T11:59:01Z",
              before: "T-00:01:00", after: "T-00:00:59", switching: [6, 8, 9] },
            { tag: "across lift-off", from: "2026-01-10T12:00:00Z", to: "2026-01-10T12:00:01Z",
              before: "T-00:00:00", after: "T+00:00:01", switching: [1, 9] },
        ];
    }

    function test_onlyChangedGlyphsSwitch(data) {
        testClock.setNow(data.from);
        const countdown = createTemporaryObject(countdownComponent, testCase,
                                                { target: new Date("2026-01-10T12:00:00Z") });
        compare(countdown.text, data.before);
        const cells = cellsOf(countdown);
        compare(cells.length, data.before.length);
        const xs = cells.map(cell => cell.x);
        testClock.setNow(data.to);
        compare(countdown.text, data.after);
        for (let i = 0; i < cells.length; ++i) {
            const switching = data.switching.indexOf(i) >= 0;
            compare(cells[i].shown, data.after.charAt(i), "cell " + i);
            compare(cells[i].switching, switching, "cell " + i + " switching");
            if (switching)
                compare(cells[i].previous, data.before.charAt(i), "cell " + i + " fades its old glyph");
            compare(cells[i].x, xs[i], "cell " + i + " keeps its place");
        }
        tryVerify(() => cells.every(cell => !cell.switching), 1000);
    }

    function test_countdownDigitsSitInEqualCells() {
        testClock.setNow("2026-01-10T12:00:00Z");
        const countdown = createTemporaryObject(countdownComponent, testCase,
                                                { target: new Date("2026-01-10T12:00:00Z") });
        compare(countdown.text, "T-00:00:00");
        const zeros = countdown.implicitWidth;
        testClock.setNow("2026-01-10T23:11:11Z");
        compare(countdown.text, "T+11:11:11");
        fuzzyCompare(countdown.implicitWidth, zeros, 0.5);
    }

    function test_countdownDoesNotAnimateWithoutChange() {
        const countdown = createTemporaryObject(countdownComponent, testCase,
                                                { target: new Date("2026-01-10T13:00:00Z") });
        testClock.setNow("2026-01-10T12:00:00Z");
        verify(cellsOf(countdown).every(cell => !cell.switching));
    }

    Component { id: timesComponent; TimeTexts {} }
    // How the app writes an instant in local time.
    function localText(instant, name) {
        const times = timesComponent.createObject(testCase, { instant: instant });
        const text = times[name];
        times.destroy();
        return text;
    }

    function test_rowLines_data() {
        const bare = fixtures.launch("cards/launch_bare.json");
        const noLocation = fixtures.launch("cards/launch_pad_without_location.json");
        return [
            { tag: "pad with location", launch: upcoming[1], showStatus: false,
              second: upcoming[1].pad.location.name, third: localText(upcoming[1].net, "dateTimeLine") },
            { tag: "no pad: rocket name", launch: bare, showStatus: false,
              second: bare.rocketName, third: localText(bare.net, "dateTimeLine") },
            { tag: "pad without location", launch: noLocation, showStatus: false,
              second: noLocation.pad.name, third: localText(noLocation.net, "dateTimeLine") },
            { tag: "with status: date only", launch: upcoming[2], showStatus: true,
              second: upcoming[2].pad.location.name, third: localText(upcoming[2].net, "date") },
        ];
    }

    function test_rowLines(data) {
        const row = createTemporaryObject(rowComponent, testCase, { launch: data.launch, showStatus: data.showStatus });
        compare(findChild(row, "title").text, data.launch.displayTitle);
        compare(findChild(row, "secondLine").text, data.second);
        compare(findChild(row, "thirdLine").text, data.third);
        compare(findChild(row, "statusBadge").visible, data.showStatus);
    }

    function test_utcSettingRerendersEveryDateLine() {
        const row = createTemporaryObject(rowComponent, testCase, { launch: upcoming[4] });
        const hero = createTemporaryObject(heroComponent, testCase, { launch: upcoming[1] });
        verify(!findChild(row, "thirdLine").text.endsWith("(UTC)"));
        SettingsStore.setUseUtc(true);
        try {
            verify(findChild(row, "thirdLine").text.endsWith("(UTC)"));
            verify(findChild(hero, "dateLine").text.endsWith("(UTC)"));
        } finally {
            SettingsStore.setUseUtc(false);
        }
        verify(!findChild(hero, "dateLine").text.endsWith("(UTC)"));
    }

    function test_toggleFollowsTheSubscriptionsStore() {
        const launch = upcoming[4];
        const row = createTemporaryObject(rowComponent, testCase, { launch: launch });
        const twin = createTemporaryObject(rowComponent, testCase, { launch: launch, y: 200 });
        // As a list does with its rows' toggles.
        row.subscribeToggled.connect(function(toggled) { SubscriptionsStore.toggleLaunch(toggled) });
        const toggle = findChild(row, "toggle");
        verify(!toggle.subscribed);
        mouseClick(toggle);
        verify(SubscriptionsStore.launchIds.includes(launch.id));
        verify(toggle.subscribed);
        // Every row of the same launch follows the same store.
        verify(findChild(twin, "toggle").subscribed);
        mouseClick(toggle);
        verify(!SubscriptionsStore.launchIds.includes(launch.id));
        verify(!findChild(twin, "toggle").subscribed);
    }

    function test_canSubscribeDecidesToggleOrChevron_data() {
        // Clock 2026-01-10 12:00 UTC.
        return [
            { tag: "TBD in the future: toggle", launch: upcoming[4], toggle: true },
            { tag: "Go in the past: chevron", launch: upcoming[1], toggle: false },
            { tag: "TBC earlier that day: chevron", launch: upcoming[3], toggle: false },
        ];
    }

    function test_canSubscribeDecidesToggleOrChevron(data) {
        const row = createTemporaryObject(rowComponent, testCase, { launch: data.launch });
        compare(findChild(row, "toggle").visible, data.toggle);
        compare(findChild(row, "chevron").visible, !data.toggle);
    }

    function test_toggleAnnouncesTheLaunchAndRowTapDoesNot() {
        const toggled = [];
        const row = createTemporaryObject(rowComponent, testCase, { launch: upcoming[4] });
        row.subscribeToggled.connect(function(launch) { toggled.push(launch.id) });
        mouseClick(findChild(row, "toggle"));
        compare(toggled, [upcoming[4].id]);
        compare(AppRouter.location, "/launches");
    }

    function test_heroCardTexts() {
        const live = fixtures.launch("cards/launch_live.json");
        const hero = createTemporaryObject(heroComponent, testCase, { launch: live });
        verify(!findChild(hero, "badgeShell").visible);
        compare(findChild(hero, "heroImage").heroTag, "launch-image-" + live.id);
        compare(Math.round(hero.height), Math.round(360 / 0.92));

        const bare = createTemporaryObject(heroComponent, testCase, { launch: fixtures.launch("cards/launch_bare.json") });
        verify(findChild(bare, "badgeShell").visible);
        verify(!findChild(bare, "placeLine").visible);
    }

    // Under the mouse a row's frame and the hero card's picture mark themselves; they let go
    // when the mouse leaves.
    function test_hoverMarksRowsAndTheHeroCard() {
        const row = createTemporaryObject(rowComponent, testCase, { launch: upcoming[4] });
        const frame = findChild(row, "rowFrame");
        // A copy: the property itself would follow the frame.
        const plain = String(frame.border.color);
        mouseMove(row, 100, 20);
        tryVerify(function() { return String(frame.border.color) !== plain });
        mouseMove(testCase, 590, 790);
        tryVerify(function() { return String(frame.border.color) === plain });

        const hero = createTemporaryObject(heroComponent, testCase, { launch: upcoming[1], y: 100 });
        const layer = findChild(hero, "hoverLayer");
        compare(layer.opacity, 0);
        mouseMove(hero, 100, 100);
        tryVerify(function() { return layer.opacity > 0 });
    }
}
