import QtQuick
import QtTest
import Lumavere

// The geometry of the Launches page and the launch detail page at a phone-like width.
TestCase {
    id: testCase
    name: "LaunchPages"
    width: 400
    height: 860
    visible: true
    when: windowShown

    readonly property var upcoming: fixtures.launches("ll2/upcoming_normal_page1.json")
    readonly property var starlink: fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")

    Component { id: detailComponent; LaunchDetailView { width: 400; height: 860 } }
    Component { id: launchesComponent; LaunchesPageView { width: 400; height: 860 } }

    function rectIn(item, view) {
        return item.mapToItem(view, 0, 0, item.width, item.height);
    }

    // Scrolled by `contentY`, the header stands at `header` px: t = (header − 56) / 304.
    // The toolbar title comes in as 1 − 2.5 t; the picture and its scrim give way to the
    // surface as it does; the buttons turn plain below t = 0.35.
    function test_collapsingHeader_data() {
        return [
            { tag: "open", contentY: 0, header: 360, title: 0, picture: 1, onImage: true },
            { tag: "pulled down: stretched", contentY: -40, header: 400, title: 0, picture: 1, onImage: true },
            { tag: "half way (t = 0.5)", contentY: 152, header: 208, title: 0, picture: 1, onImage: true },
            { tag: "title starts (t = 0.4)", contentY: 182.4, header: 177.6, title: 0, picture: 1, onImage: true },
            { tag: "collapsed look (t = 0.3)", contentY: 212.8, header: 147.2, title: 0.25, picture: 0.75, onImage: false },
            { tag: "toolbar (t = 0)", contentY: 304, header: 56, title: 1, picture: 0, onImage: false },
            { tag: "scrolled past", contentY: 600, header: 56, title: 1, picture: 0, onImage: false },
        ];
    }

    function test_collapsingHeader(data) {
        const view = createTemporaryObject(detailComponent, testCase, { launch: starlink, detailed: true });
        view.flickable.contentY = data.contentY;
        const header = findChild(view, "detailHeader");
        fuzzyCompare(header.height, data.header, 0.01);
        fuzzyCompare(findChild(view, "toolbarTitle").opacity, data.title, 0.001);
        fuzzyCompare(findChild(view, "headerImage").opacity, data.picture, 0.001);
        fuzzyCompare(findChild(view, "headerScrim").opacity, data.picture, 0.001);
        tryCompare(findChild(view, "backButton"), "onImage", data.onImage);
        compare(findChild(view, "shareButton").onImage, data.onImage);
    }

    // At lift-off the open page changes without a new record: no more following, the past look.
    function test_liftOffTurnsTheOpenPageToThePast() {
        testClock.setNow("2026-01-10T12:00:00Z");
        const soon = fixtures.launchFrom({ id: "soon", name: "Falcon 9 | Soon", net: "2026-01-10T12:01:00Z",
                                           status: { id: 1, name: "Go for Launch", abbrev: "Go" } });
        const view = createTemporaryObject(detailComponent, testCase, { launch: soon, detailed: true });
        verify(view.canSubscribe);
        verify(findChild(view, "subscribeCta").visible);
        testClock.setNow("2026-01-10T12:01:00Z");
        verify(!view.canSubscribe);
        verify(!findChild(view, "subscribeCta").visible);
        verify(findChild(view, "pastButton").visible);
        testClock.setNow("2026-01-10T12:00:00Z");
    }

    // The detailed record builds the tab anew: the weather bar grows again to its probability.
    function test_detailedRecordRegrowsTheWeatherBar() {
        const record = { id: "w", name: "Falcon 9 | Weather", net: "2026-01-12T12:00:00Z",
                         status: { id: 1, name: "Go for Launch", abbrev: "Go" }, probability: 40 };
        const view = createTemporaryObject(detailComponent, testCase,
                                           { launch: fixtures.launchFrom(record), detailed: false });
        tryCompare(findChild(view, "weatherFill"), "fraction", 0.4, 3000);
        const listContent = findChild(view, "tabContent").item;
        record.probability = 90;
        view.launch = fixtures.launchFrom(record);
        view.detailed = true;
        tryVerify(() => findChild(view, "tabContent").item !== listContent);
        const fill = findChild(findChild(view, "tabContent").item, "weatherFill");
        verify(fill.fraction < 0.4);
        tryCompare(fill, "fraction", 0.9, 3000);
    }

    // Agency tiles keep only their own 8 px above and below; the provider's description
    // follows its tile directly.
    function test_missionTabSpacing() {
        const record = fixtures.json("ll2/launch_detailed_falcon9_starlink_6-99.json");
        const mission = record.mission;
        mission.agencies = [mission.agencies[0], mission.agencies[0]];
        record.mission = mission;
        const view = createTemporaryObject(detailComponent, testCase,
                                           { launch: fixtures.launchFrom(record), detailed: true });
        view.tab = 3;
        tryVerify(() => findChild(view, "providerDescription") !== null);
        wait(400);
        const customers = [];
        const tab = findChild(view, "tabContent").item;
        for (let i = 0; i < tab.children.length; ++i)
            if (tab.children[i].objectName === "customerTile")
                customers.push(tab.children[i]);
        compare(customers.length, 2);
        compare(customers[1].y, customers[0].y + customers[0].height);
        const provider = findChild(view, "providerTile");
        compare(findChild(view, "providerDescription").y, provider.y + provider.height);
    }

    function test_detailHeaderGeometry() {
        const view = createTemporaryObject(detailComponent, testCase, { launch: starlink, detailed: true });
        const back = rectIn(findChild(view, "backButton"), view);
        const share = rectIn(findChild(view, "shareButton"), view);
        // 40 px circles, 16 px from either edge, centred in the 56 px toolbar.
        compare(Qt.size(back.width, back.height), Qt.size(40, 40));
        compare(back.x, 16);
        compare(back.y + back.height / 2, 28);
        compare(share.x + share.width, 400 - 16);
        compare(share.y, back.y);
        // The title keeps 68 px from either side and 18 px from the toolbar's bottom.
        const title = rectIn(findChild(view, "toolbarTitle"), findChild(view, "detailHeader"));
        compare(title.x, 68);
        compare(title.width, 400 - 136);
        // The content block overlaps the open header by 28 px.
        const content = findChild(view, "contentBlock");
        compare(content.y, 360 - 28);
        compare(content.radius, 28);
    }

    function test_launchesPageGeometry() {
        const view = createTemporaryObject(launchesComponent, testCase,
                                           { launches: fixtures.listModel("launch", upcoming),
                                             agencies: fixtures.listModel("agency", [upcoming[0].provider, upcoming[1].provider]) });
        // Entrances over: the card and the rows stand at their places.
        tryCompare(findChild(view, "heroCard"), "scale", 1);
        wait(1200);
        const bell = rectIn(findChild(view, "bellButton"), view);
        compare(Qt.size(bell.width, bell.height), Qt.size(44, 44));
        compare(bell.x + bell.width, 400 - 12);
        const chips = rectIn(findChild(view, "providerChips"), view);
        compare(chips.height, 40);
        // The section header keeps 20 px left, 8 above, 12 right and 8 below its row.
        const header = findChild(view, "sectionHeader");
        compare([header.leftPadding, header.topPadding, header.rightPadding, header.bottomPadding], [20, 8, 12, 8]);
        // The hero card: 20 px from either side, 12 px below the chips, width : height = 0.92.
        const hero = rectIn(findChild(view, "heroCard"), view);
        compare(hero.x, 20);
        compare(hero.width, 360);
        fuzzyCompare(hero.height, 360 / 0.92, 0.01);
        compare(hero.y, chips.y + chips.height + 12);
        // Six rows 16 px below the card, 20 px from either side, 10 px apart (the layout
        // places them on whole pixels).
        let previous = null;
        for (let i = 0; i < 6; ++i) {
            const row = rectIn(findChild(view, "launchRow" + i), view);
            compare(row.x, 20, "row " + i);
            compare(row.width, 360, "row " + i);
            fuzzyCompare(row.y, previous ? previous.y + previous.height + 10 : hero.y + hero.height + 16, 1, "row " + i);
            previous = row;
        }
        verify(!findChild(view, "launchRow6"));
        const more = rectIn(findChild(view, "showMoreButton"), view);
        fuzzyCompare(more.y, previous.y + previous.height + 14, 1);
        compare(more.x, 20);
        compare(more.width, 360);
        verify(more.height >= 48);
    }

    function test_emptyLaunchesShowTheOutlinedRocket() {
        const view = createTemporaryObject(launchesComponent, testCase, { launches: fixtures.listModel("launch", []) });
        const empty = findChild(view, "emptyView");
        verify(empty.visible);
        compare(empty.iconName, "rocket_launch");
        compare(empty.iconVariant, "Outlined");
    }

    // However long the list, only the rows within a screen of the viewport are built; the
    // others are built as the list scrolls to them.
    function test_rowsFarFromViewAreNotBuilt() {
        const many = upcoming.concat(upcoming, upcoming, upcoming);
        const view = createTemporaryObject(launchesComponent, testCase,
                                           { launches: fixtures.listModel("launch", many), showAll: true });
        const last = "launchRow" + (many.length - 2);
        tryVerify(() => findChild(view, "launchRow0") !== null);
        verify(!findChild(view, last));
        view.flickable.positionViewAtEnd();
        tryVerify(() => findChild(view, last) !== null);
        tryVerify(() => findChild(view, "launchRow0") === null);
    }

    // The list's top lies above zero, under its header: at rest no pull shows, and a drag
    // that scrolls the rows refreshes nothing; pulled down past its top, the list asks for a
    // refresh and the spinner turns until the refresh is over.
    function test_onlyAPullPastTheTopRefreshes() {
        let refreshes = 0;
        const view = createTemporaryObject(launchesComponent, testCase,
                                           { launches: fixtures.listModel("launch", upcoming), showAll: true });
        // As the page does: the list model refreshes, and says so until the answer is in.
        view.refreshRequested.connect(function() { refreshes += 1; view.refreshing = true });
        tryCompare(findChild(view, "heroCard"), "scale", 1);
        const pull = findChild(view, "pullRefresh");
        compare(pull.pull, 0);
        verify(!pull.visible);
        mouseDrag(view, 200, 700, 0, -300);
        tryVerify(() => !view.flickable.moving);
        compare(refreshes, 0);
        verify(view.flickable.contentY > view.flickable.originY);

        view.flickable.positionViewAtBeginning();
        mouseDrag(view, 200, 200, 0, 300);
        tryVerify(() => refreshes === 1, 3000);
        verify(pull.running);
        view.refreshing = false;
        verify(!pull.running);
    }
}
