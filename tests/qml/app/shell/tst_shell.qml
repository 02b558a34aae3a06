import QtQuick
import QtTest
import Lumavere

Item {
    id: root
    width: 400
    height: 560

    Component { id: page0; Item { objectName: "page0" } }
    Component { id: page1; Item { objectName: "page1" } }
    Component { id: page2; Item { objectName: "page2" } }
    Component { id: page3; Item { objectName: "page3" } }
    Component { id: page4; Item { objectName: "page4" } }

    Component {
        id: shellComponent
        AppShell {
            height: 560
            pages: [page0, page1, page2, page3, page4]
        }
    }

    TestCase {
        name: "Shell"
        when: windowShown

        function init() {
            AppRouter.go("/launches")
        }

        function branchLayer(shell, index) {
            const column = findChild(shell, "shellColumn")
            return column.children[index]
        }

        function test_wideLayoutStartsAbove720_data() {
            return [
                { tag: "720 is narrow", width: 720, column: 720, x: 0 },
                { tag: "721 is wide", width: 721, column: 560, x: 80.5 },
                { tag: "1280 wide", width: 1280, column: 560, x: 360 },
                { tag: "phone", width: 400, column: 400, x: 0 }
            ]
        }
        function test_wideLayoutStartsAbove720(data) {
            const shell = createTemporaryObject(shellComponent, root, { width: data.width })
            const column = findChild(shell, "shellColumn")
            const bar = findChild(shell, "navBar")
            compare(column.width, data.column)
            compare(bar.width, data.column)
            // centred to the pixel
            verify(Math.abs(column.x - data.x) <= 0.5)
            verify(Math.abs(bar.x - data.x) <= 0.5)
        }

        function test_firstSectionShowsWithoutFade() {
            const shell = createTemporaryObject(shellComponent, root, { width: 400 })
            const first = branchLayer(shell, 0)
            compare(first.opacity, 1)
            verify(first.visible)
            verify(!branchLayer(shell, 1).visible)
            verify(!branchLayer(shell, 1).built) // not built before it is shown
        }

        function test_switchingCrossFadesAndKeepsBranchesAlive() {
            const shell = createTemporaryObject(shellComponent, root, { width: 400 })
            AppRouter.selectBranch(3)
            const incoming = branchLayer(shell, 3)
            const outgoing = branchLayer(shell, 0)
            verify(incoming.built)
            verify(incoming.progress < 1)
            verify(!outgoing.enabled) // input leaves the old section at once
            tryCompare(incoming, "progress", 1, 1000)
            tryCompare(outgoing, "visible", false, 1000)

            AppRouter.selectBranch(0)
            verify(outgoing.built)
            tryCompare(outgoing, "progress", 1, 1000)
            verify(incoming.built) // kept alive while hidden
        }

        function test_quickSwitchBackResumesFromTheCurrentValue() {
            const shell = createTemporaryObject(shellComponent, root, { width: 400 })
            AppRouter.selectBranch(1)
            const layer = branchLayer(shell, 1)
            tryVerify(() => layer.progress > 0, 1000)
            const before = layer.progress
            AppRouter.selectBranch(0)
            verify(Math.abs(layer.progress - before) < 1e-9) // reverses from where it was, no jump
            tryCompare(layer, "progress", 0, 1000)
        }

        function test_indicatorSitsUnderTheSelectedItem() {
            const shell = createTemporaryObject(shellComponent, root, { width: 400 })
            const indicator = findChild(shell, "navIndicator")
            compare(indicator.x, 0 * 80 + 40 - 14)
            AppRouter.selectBranch(2)
            tryCompare(indicator, "x", 2 * 80 + 40 - 14, 1000)
            compare(indicator.width, 28)
            compare(indicator.height, 3)
            compare(indicator.y, 64 - 6 - 3)
        }

        function test_tappingAnItemSelectsItsSection() {
            const shell = createTemporaryObject(shellComponent, root, { width: 400 })
            const bar = findChild(shell, "navBar")
            waitForRendering(shell) // the bar's row lays its items out before the first frame
            mouseClick(bar, 4 * 80 + 40, 30)
            compare(AppRouter.currentBranch, 4)
            compare(AppRouter.location, "/profile")
        }
    }
}
