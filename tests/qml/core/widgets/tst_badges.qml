import QtQuick
import QtTest
import Lumavere

TestCase {
    id: testCase
    name: "Badges"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: tagComponent; Tag { label: "Falcon 9" } }
    Component { id: statusComponent; StatusBadge {} }
    Component { id: avatarComponent; AgencyAvatar { size: 46 } }
    Component { id: toggleComponent; SubscribeToggle {} }
    Component { id: lineComponent; SkeletonLine { width: 100; height: 14 } }

    function init() { AppPaletteX.animated = false; AppPaletteX.dark = false }

    function test_tagColours_data() {
        return [
            { tag: "accent wins over on-image", accent: AppPaletteX.green, onImage: true,
              text: AppPaletteX.green, fill: AppPaletteX.withAlpha(AppPaletteX.green, 0.12) },
            { tag: "on image", accent: undefined, onImage: true,
              text: Qt.color("white"), fill: AppPaletteX.withAlpha("white", 0.18) },
            { tag: "neutral", accent: undefined, onImage: false,
              text: AppPaletteX.scheme.onSurface, fill: AppPaletteX.palette.surfaceMuted },
        ];
    }

    function test_tagColours(data) {
        const tag = createTemporaryObject(tagComponent, testCase, { accentColor: data.accent, onImage: data.onImage });
        compare(tag.textColor, data.text);
        compare(tag.color, data.fill);
    }

    function test_statusBadgeColours_data() {
        // Statuses as the records give them: a kind and a Russian name.
        const launches = fixtures.launches("ll2/upcoming_normal_page1.json");
        return [
            { tag: "go", status: launches[0].status, color: AppPaletteX.green },
            { tag: "tbd", status: launches[2].status, color: AppPaletteX.amber },
            { tag: "tbc", status: launches[3].status, color: AppPaletteX.amber },
        ];
    }

    function test_statusBadgeColours(data) {
        const badge = createTemporaryObject(statusComponent, testCase, { status: data.status });
        compare(badge.statusColor, data.color);
        compare(findChild(badge, "dot").color, data.color);
    }

    function test_avatarAbbreviation_data() {
        return [
            { tag: "nine letters", abbreviation: "SpaceXAAA", shown: "Spac" },
            { tag: "three letters", abbreviation: "ESA", shown: "ESA" },
        ];
    }

    function test_avatarAbbreviation(data) {
        const avatar = createTemporaryObject(avatarComponent, testCase, { abbreviation: data.abbreviation });
        const text = findChild(avatar, "abbreviation");
        verify(text.visible);
        compare(text.text, data.shown);
        verify(!findChild(avatar, "logo").visible);
    }

    function test_avatarWithEmptyLogoShowsFallbackIcon() {
        const avatar = createTemporaryObject(avatarComponent, testCase, { abbreviation: "NASA", logoUrl: "" });
        verify(!findChild(avatar, "abbreviation").visible);
        const logo = findChild(avatar, "logo");
        verify(logo.visible);
        verify(findChild(logo, "fallback").visible);
    }

    function test_toggleDefaultAccessibleLabel() {
        const toggle = createTemporaryObject(toggleComponent, testCase, { subscribed: false });
        compare(toggle.Accessible.name, "Подписаться");
        toggle.subscribed = true;
        compare(toggle.Accessible.name, "Отписаться");
        compare(toggle.Accessible.checked, true);
        toggle.accessibleLabel = "Следить";
        compare(toggle.Accessible.name, "Следить");
    }

    function test_skeletonLineHasRoundEnds() {
        const line = createTemporaryObject(lineComponent, testCase);
        compare(line.radius, 7);
    }
}
