import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "DetailViews"
    width: 600
    height: 900
    visible: true
    when: windowShown

    readonly property var windowOnly: fixtures.launch("detail_views/launch_window_only.json")
    readonly property var starlink: fixtures.launch("ll2/launch_detailed_falcon9_starlink_6-99.json")
    readonly property var agencies: windowOnly.mission.agencies
    readonly property var updates: windowOnly.updates

    Component { id: specGridComponent; SpecGrid {} }
    Component { id: specTileComponent; SpecTile { width: 200 } }
    Component { id: infoCellComponent; InfoCell { width: 200; icon: "schedule" } }
    Component { id: subTitleComponent; SubTitle { width: 400 } }
    Component {
        id: subTitleWithTrailingComponent
        SubTitle { width: 400; title: "Ссылки"; Rectangle { implicitWidth: 60; implicitHeight: 40 } }
    }
    Component { id: circleComponent; CircleIconButton { iconName: "arrow_back"; tooltip: "Назад" } }
    Component { id: linkChipComponent; LinkChip { iconName: "language" } }
    Component { id: hostComponent; SnackBarHost { width: 400; height: 300 } }
    Component { id: agencyTileComponent; AgencyTile { width: 400 } }
    Component {
        id: agencyTileWithToggleComponent
        AgencyTile { width: 400; SubscribeToggle { size: 36 } }
    }
    Component { id: updateTileComponent; UpdateTile { width: 400 } }
    Component { id: timelineComponent; LaunchTimeline { width: 400 } }

    function init() {
        testUrlOpener.reset();
    }

    function sceneRect(item) {
        const p = item.mapToItem(testCase, 0, 0);
        return { x: p.x, y: p.y, width: item.width, height: item.height };
    }

    // ---- SpecGrid, SpecTile -------------------------------------------------

    function test_specGridPairsTilesOnLines_data() {
        return [ { tag: "400 wide", width: 400 }, { tag: "331 wide", width: 331 } ];
    }

    function test_specGridPairsTilesOnLines(data) {
        const specs = [
            { label: "Высота", value: "70 м" },
            { label: "Масса", value: "Очень длинное значение, которое займёт две строки в плитке" },
            { label: "Ступени", value: "2" },
        ];
        const grid = createTemporaryObject(specGridComponent, testCase, { width: data.width, specs: specs });
        const tiles = [];
        for (let i = 0; i < grid.children[0].children.length; ++i) {
            const child = grid.children[0].children[i];
            if (child.label !== undefined)
                tiles.push(child);
        }
        compare(tiles.length, 3);
        const w = (data.width - 8) / 2;
        for (const tile of tiles)
            fuzzyCompare(tile.width, w, 0.01);
        compare(tiles[0].x, 0);
        fuzzyCompare(tiles[1].x, w + 8, 0.01);
        // The odd last tile stands alone at the left of the second line, below the taller tile.
        verify(tiles[1].height > tiles[0].height);
        compare(tiles[2].x, 0);
        compare(tiles[2].y, tiles[1].height + 8);
        compare(grid.implicitHeight, tiles[1].height + 8 + tiles[2].height);
        compare(tiles[1].value, specs[1].value);
    }

    function test_specTileBox() {
        const tile = createTemporaryObject(specTileComponent, testCase, { label: "Высота", value: "70 м" });
        compare(tile.radius, 14);
        compare(tile.color, AppPaletteX.palette.surfaceMuted);
        const label = findChild(tile, "label");
        const value = findChild(tile, "value");
        compare(label.mapToItem(tile, 0, 0).x, 12);
        compare(label.mapToItem(tile, 0, 0).y, 10);
        compare(label.width, 200 - 24);
        compare(value.mapToItem(tile, 0, 0).y, 10 + label.height + 4);
        compare(tile.height, 10 + label.height + 4 + value.height + 10);
        compare(label.color, AppPaletteX.palette.textMuted);
        compare(value.maximumLineCount, 2);
    }

    // ---- InfoCell, SubTitle --------------------------------------------------

    function test_infoCellValueColour_data() {
        return [
            { tag: "style colour", properties: {}, color: AppPaletteX.text.labelMedium.color },
            { tag: "given colour", properties: { valueColor: AppPaletteX.green }, color: AppPaletteX.green },
        ];
    }

    function test_infoCellValueColour(data) {
        const props = Object.assign({ caption: "Старт", value: "Подтверждён" }, data.properties);
        const cell = createTemporaryObject(infoCellComponent, testCase, props);
        const icon = findChild(cell, "icon");
        const caption = findChild(cell, "caption");
        const value = findChild(cell, "value");
        compare(icon.size, 18);
        compare(icon.color, AppPaletteX.palette.textMuted);
        compare(caption.mapToItem(cell, 0, 0).x, 18 + 8);
        compare(caption.color, AppPaletteX.palette.textMuted);
        compare(value.mapToItem(cell, 0, 0).y, caption.height + 2);
        compare(value.color, data.color);
        compare(value.maximumLineCount, 2);
        compare(value.elide, Text.ElideRight);
    }

    function test_subTitleSpacing() {
        const plain = createTemporaryObject(subTitleComponent, testCase, { title: "Миссия" });
        const title = findChild(plain, "title");
        compare(title.y, 20);
        compare(title.width, 400);
        compare(plain.implicitHeight, 20 + title.height + 10);

        const withTrailing = createTemporaryObject(subTitleWithTrailingComponent, testCase);
        const trailing = findChild(withTrailing, "trailing");
        compare(trailing.x + trailing.width, 400);
        compare(findChild(withTrailing, "title").width, 400 - 60);
        compare(withTrailing.implicitHeight, 20 + 40 + 10);
    }

    // ---- CircleIconButton ----------------------------------------------------

    function test_circleLooks_data() {
        return [
            { tag: "over the picture", onImage: true, fill: Qt.rgba(0, 0, 0, 0.32), border: 0, icon: "white" },
            { tag: "on the page", onImage: false, fill: AppPaletteX.scheme.surface, border: 1,
              icon: AppPaletteX.scheme.onSurface },
        ];
    }

    function test_circleLooks(data) {
        const button = createTemporaryObject(circleComponent, testCase, { onImage: data.onImage });
        const disc = findChild(button, "disc");
        const icon = findChild(button, "icon");
        compare(button.width, 40);
        compare(button.height, 40);
        compare(disc.radius, 20);
        fuzzyCompare(disc.color.a, data.fill.a, 0.01);
        compare(Qt.rgba(disc.color.r, disc.color.g, disc.color.b, 1), Qt.rgba(data.fill.r, data.fill.g, data.fill.b, 1));
        compare(disc.border.width, data.border);
        if (data.border > 0)
            compare(disc.border.color, AppPaletteX.palette.border);
        compare(icon.size, 20);
        verify(Qt.colorEqual(icon.color, data.icon));
        compare(button.pressedScale, 0.88);
    }

    function test_circleTapsByMouseAndKeyboard() {
        let taps = 0;
        const button = createTemporaryObject(circleComponent, testCase);
        button.clicked.connect(function() { taps += 1 });
        mouseClick(button);
        compare(taps, 1);
        button.forceActiveFocus();
        verify(findChild(button, "focusRing").visible);
        keyClick(Qt.Key_Return);
        keyClick(Qt.Key_Space);
        compare(taps, 3);
    }

    function test_circleTooltipOnHover() {
        const button = createTemporaryObject(circleComponent, testCase);
        const tip = findChild(button, "tooltip");
        verify(!tip.visible);
        mouseMove(button, 20, 20);
        verify(button.hovered);
        tryCompare(tip, "visible", true, 2000);
        compare(tip.text, "Назад");
        mouseMove(testCase, 500, 800);
        tryCompare(tip, "visible", false, 2000);
    }

    function test_circleLongPressShowsTooltipWithoutTap() {
        let taps = 0;
        const button = createTemporaryObject(circleComponent, testCase);
        button.clicked.connect(function() { taps += 1 });
        const tip = findChild(button, "tooltip");
        mousePress(button, 20, 20);
        tryCompare(button, "tooltipHeld", true, 3000);
        mouseRelease(button, 20, 20);
        compare(taps, 0);
        tryCompare(tip, "visible", true, 1000);
    }

    // ---- LinkChip and opening addresses --------------------------------------

    function test_linkChipText_data() {
        return [
            { tag: "host without www", url: "https://www.spacex.com/launches", label: "", text: "spacex.com" },
            { tag: "label", url: "https://www.nasa.gov/", label: "Сайт", text: "Сайт" },
            { tag: "unparsable", url: "http://[::1", label: "", text: "http://[::1" },
            { tag: "relative path", url: "/wiki/Ariane_6", label: "", text: "" },
        ];
    }

    function test_linkChipText(data) {
        const chip = createTemporaryObject(linkChipComponent, testCase, { url: data.url, label: data.label });
        compare(findChild(chip, "text").text, data.text);
    }

    function test_linkChipPill() {
        const chip = createTemporaryObject(linkChipComponent, testCase, { url: "https://www.spacex.com/" });
        const icon = findChild(chip, "icon");
        const text = findChild(chip, "text");
        compare(icon.size, 14);
        compare(icon.mapToItem(chip, 0, 0).x, 12);
        compare(text.mapToItem(chip, 0, 0).x, 12 + 14 + 6);
        compare(chip.implicitWidth, 12 + 14 + 6 + text.implicitWidth + 12);
        compare(chip.implicitHeight, Math.max(14, text.implicitHeight) + 16);
        compare(text.color, AppPaletteX.scheme.onPrimaryContainer);
        compare(icon.color, AppPaletteX.scheme.onPrimaryContainer);
        compare(chip.pressedScale, 0.95);
    }

    function test_linkChipOpens_data() {
        return [
            { tag: "opened", url: "https://www.spacex.com/", succeeds: true,
              opened: ["https://www.spacex.com/"], message: "" },
            { tag: "desktop cannot open", url: "https://www.spacex.com/", succeeds: false,
              opened: ["https://www.spacex.com/"], message: "Не удалось открыть ссылку" },
            // Never handed over, but the user hears that nothing opened.
            { tag: "not a web address", url: "file:///etc/passwd", succeeds: true, opened: [],
              message: "Не удалось открыть ссылку" },
            { tag: "unparsable", url: "http://[::1", succeeds: false, opened: [], message: "" },
        ];
    }

    function test_linkChipOpens(data) {
        testUrlOpener.succeeds = data.succeeds;
        const host = createTemporaryObject(hostComponent, testCase);
        const chip = createTemporaryObject(linkChipComponent, host, { url: data.url });
        mouseClick(chip);
        compare(testUrlOpener.opened, data.opened);
        compare(host.message, data.message);
    }

    // A message waits for the one on show; one that replaces it takes its place at once.
    function test_snackBarsQueueUnlessTheyReplace() {
        const host = createTemporaryObject(hostComponent, testCase);
        host.showSnackBar("first", 300);
        host.showSnackBar("second", 300);
        compare(host.message, "first");
        tryCompare(host, "message", "second", 2000);
        host.showSnackBar("third", 300, true);
        compare(host.message, "third");
        tryCompare(host, "message", "", 2000);
    }

    function test_failureSnackReachesTheWindowsHostFromOutsideThePage() {
        testUrlOpener.succeeds = false;
        const host = createTemporaryObject(hostComponent, testCase);
        // A view that is not inside the host (as in a popup) still reaches it.
        const chip = createTemporaryObject(linkChipComponent, testCase, { url: "https://example.org/", y: 400 });
        compare(Links.openExternal(chip, chip.url), false);
        compare(host.message, "Не удалось открыть ссылку");
    }

    // ---- AgencyTile ----------------------------------------------------------

    function test_agencyTileSubtitle_data() {
        return [
            { tag: "type label without subtitle", agency: 0, props: {}, text: "Государственное агентство" },
            { tag: "unknown type as sent", agency: 2, props: {}, text: "Cooperative" },
            { tag: "subtitle given", agency: 0, props: { subtitle: "Заказчик" }, text: "Заказчик" },
        ];
    }

    function test_agencyTileSubtitle(data) {
        const props = Object.assign({ agency: agencies[data.agency] }, data.props);
        const tile = createTemporaryObject(agencyTileComponent, testCase, props);
        compare(findChild(tile, "subtitle").text, data.text);
        compare(findChild(tile, "name").text, agencies[data.agency].displayName);
    }

    function test_agencyTileAvatarAndSpacing() {
        const withLogo = createTemporaryObject(agencyTileComponent, testCase, { agency: agencies[1] });
        const avatar = findChild(withLogo, "avatar");
        compare(avatar.size, 46);
        // Fixture pictures are served locally; the address still names the file it stands for.
        verify(avatar.logoUrl.endsWith("?for=esa_logo_thumb.png"), avatar.logoUrl);
        compare(findChild(withLogo, "name").mapToItem(withLogo, 0, 0).x, 46 + 12);
        compare(withLogo.implicitHeight, 8 + 46 + 8);

        const withoutLogo = createTemporaryObject(agencyTileComponent, testCase, { agency: agencies[0] });
        compare(findChild(withoutLogo, "avatar").hasLogo, false);
        compare(findChild(withoutLogo, "avatar").abbreviation, "NASA");
    }

    function test_agencyTileToggleAtTheRight() {
        const tile = createTemporaryObject(agencyTileWithToggleComponent, testCase, { agency: agencies[0] });
        const toggle = findChild(tile, "toggle");
        compare(toggle.width, 36);
        compare(toggle.x + toggle.width, 400);
        const name = findChild(tile, "name");
        compare(name.width, 400 - (46 + 12) - 10 - 36);
    }

    function test_agencyTileIsAButtonOnlyWhenInteractive() {
        const still = createTemporaryObject(agencyTileComponent, testCase, { agency: agencies[0] });
        verify(still.Accessible.role !== Accessible.Button);
        verify(!still.activeFocusOnTab);
        mousePress(still, 100, 20);
        verify(!still.pressed);
        mouseRelease(still, 100, 20);

        let taps = 0;
        const tappable = createTemporaryObject(agencyTileComponent, testCase,
                                               { agency: agencies[0], y: 100, interactive: true });
        tappable.clicked.connect(function() { taps += 1 });
        compare(tappable.pressedScale, 0.985);
        mouseClick(tappable, 100, 20);
        compare(taps, 1);
    }

    // ---- UpdateTile ----------------------------------------------------------

    function test_updateTileLines_data() {
        return [
            { tag: "date and source", update: 0, date: "18 января 2026, 09:41", source: true },
            { tag: "no date: the author alone", update: 1, date: "", source: true },
            { tag: "no source chip", update: 2, date: "19 января 2026, 23:05", source: false },
        ];
    }

    function test_updateTileLines(data) {
        const tile = createTemporaryObject(updateTileComponent, testCase,
                                           { update: updates[data.update], useUtc: true });
        const author = findChild(tile, "author");
        const date = findChild(tile, "date");
        const source = findChild(tile, "source");
        compare(author.text, updates[data.update].createdBy);
        compare(date.visible, data.date !== "");
        if (data.date !== "") {
            compare(date.text, data.date);
            compare(date.color, AppPaletteX.palette.textMuted);
        } else {
            // The author takes the whole line.
            compare(author.width, 400 - 2 * 14 - 36 - 12);
        }
        compare(source.visible, data.source);
        if (data.source) {
            compare(source.text, "Источник");
            compare(source.iconName, "open_in_new");
            compare(source.url, updates[data.update].infoUrl);
        }
        compare(findChild(tile, "comment").text, updates[data.update].comment);
    }

    Component { id: timesComponent; TimeTexts {} }

    function test_updateTileFollowsUtcSwitch() {
        const tile = createTemporaryObject(updateTileComponent, testCase, { update: updates[0], useUtc: true });
        compare(findChild(tile, "date").text, "18 января 2026, 09:41");
        tile.useUtc = false;
        const local = createTemporaryObject(timesComponent, testCase, { instant: updates[0].createdOn });
        compare(findChild(tile, "date").text, local.fullDate);
    }

    function test_updateTileGeometry() {
        const tile = createTemporaryObject(updateTileComponent, testCase, { update: updates[0] });
        compare(tile.radius, 18);
        compare(tile.elevated, false);
        const avatar = findChild(tile, "avatar");
        compare(avatar.width, 36);
        compare(avatar.height, 36);
        compare(avatar.radius, 18);
        compare(avatar.fallbackIcon, "person");
        const a = avatar.mapToItem(tile, 0, 0);
        compare(a.x, 14);
        compare(a.y, 14);
        compare(findChild(tile, "author").mapToItem(tile, 0, 0).x, 14 + 36 + 12);
    }

    // ---- LaunchTimeline ------------------------------------------------------

    function rowsOf(timeline) {
        const rows = [];
        for (let i = 0; ; ++i) {
            const row = findChild(timeline, "timelineRow" + i);
            if (!row)
                return rows;
            rows.push(row);
        }
    }

    function test_syntheticTimeline() {
        const timeline = createTemporaryObject(timelineComponent, testCase,
                                               { events: windowOnly.effectiveTimeline, synthetic: windowOnly.timelineIsSynthetic });
        const rows = rowsOf(timeline);
        compare(rows.length, 4);
        compare(rows.map(r => findChild(r, "tLabel").text), ["T-00:30:00", "T-00:10:00", "T+00:00:00", "T+02:00:00"]);
        compare(rows.map(r => findChild(r, "label").text),
                ["Открытие пускового окна", "Финальная проверка систем", "Старт", "Закрытие пускового окна"]);
        compare(rows.map(r => r.isLiftoff), [false, false, true, false]);
        verify(findChild(timeline, "syntheticNote").visible);
        compare(findChild(timeline, "syntheticNoteText").text,
                "Подробный таймлайн полёта появится в Launch Library ближе к старту.");
        verify(!findChild(timeline, "serviceNote").visible);
        tryCompare(findChild(timeline, "syntheticNote"), "opacity", 1, 2000);
    }

    function test_railAndDots() {
        const timeline = createTemporaryObject(timelineComponent, testCase,
                                               { events: windowOnly.effectiveTimeline, synthetic: true });
        const rows = rowsOf(timeline);
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i];
            const dot = findChild(row, "dot");
            const upper = findChild(row, "upperConnector");
            const lower = findChild(row, "lowerConnector");
            const size = row.isLiftoff ? 16 : 12;
            compare(findChild(row, "rail").width, 28);
            compare(dot.width, size);
            compare(dot.border.width, 2);
            compare(dot.border.color, AppPaletteX.scheme.primary);
            compare(dot.color, row.isLiftoff ? AppPaletteX.scheme.primary : AppPaletteX.scheme.surface);
            // The connectors share what the dot leaves; the rail starts at the first dot and ends at the last.
            compare(upper.height, (row.height - size) / 2);
            compare(lower.height, (row.height - size) / 2);
            compare(upper.width, 2);
            verify(Qt.colorEqual(upper.color, i === 0 ? "transparent" : AppPaletteX.palette.border));
            verify(Qt.colorEqual(lower.color, i === rows.length - 1 ? "transparent" : AppPaletteX.palette.border));
            const tLabel = findChild(row, "tLabel");
            compare(tLabel.mapToItem(row, 0, 0).x, 28 + 12);
            compare(tLabel.mapToItem(row, 0, 0).y, 10);
            compare(tLabel.color, row.isLiftoff ? AppPaletteX.scheme.primary : AppPaletteX.scheme.onSurface);
            compare(findChild(row, "label").color,
                    row.isLiftoff ? AppPaletteX.scheme.onSurface : AppPaletteX.text.bodySmall.color);
        }
        // Time labels with the same sign line up: their digits sit in equal cells.
        fuzzyCompare(findChild(rows[0], "tLabel").width, findChild(rows[1], "tLabel").width, 0.01);
    }

    function test_serviceTimeline() {
        const timeline = createTemporaryObject(timelineComponent, testCase,
                                               { events: starlink.effectiveTimeline, synthetic: starlink.timelineIsSynthetic });
        const rows = rowsOf(timeline);
        compare(rows.length, 13);
        verify(rows.every(r => !r.isLiftoff));
        const note = findChild(timeline, "serviceNote");
        verify(note.visible);
        compare(note.text, "T-0 — момент старта. Отрицательные значения — до старта, положительные — после.");
        compare(note.color, AppPaletteX.scheme.onSurfaceVariant);
        compare(note.topPadding, 8);
        verify(!findChild(timeline, "syntheticNote").visible);
    }

    function test_emptyServiceTimelineShowsNothing() {
        const timeline = createTemporaryObject(timelineComponent, testCase, { events: [], synthetic: false });
        compare(rowsOf(timeline).length, 0);
        verify(!findChild(timeline, "serviceNote").visible);
        verify(!findChild(timeline, "syntheticNote").visible);
        compare(timeline.implicitHeight, 0);
    }

    function test_rowsEnterOneAfterAnother() {
        const timeline = createTemporaryObject(timelineComponent, testCase,
                                               { events: windowOnly.effectiveTimeline, synthetic: true });
        const rows = rowsOf(timeline);
        // The last row waits 3 × 70 ms, hidden and 6 % of its width to the right.
        compare(rows[3].enterDelay, 210);
        compare(rows[3].opacity, 0);
        fuzzyCompare(rows[3].transform[0].x, 400 * 0.06, 0.01);
        tryCompare(rows[3], "opacity", 1, 2000);
        compare(rows[3].transform[0].x, 0);
        compare(rows.map(r => r.enterDelay), [0, 70, 140, 210]);
    }
}
