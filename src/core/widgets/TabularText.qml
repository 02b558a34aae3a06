import QtQuick
import Lumavere

// One line of text whose digits (and the signs + and -) sit in equal-width cells, as tabular
// figures do, so values such as «T-00:10:00» and «T+11:11:11» are equally wide and line up.
// With `animateChanges` each cell whose glyph changes slides its new glyph down into
// place while the old one slides up and fades; cells that keep their glyph stay still,
// so a ticking value redraws only the glyphs that change and never re-lays out. Out of
// the window (a row scrolled away) glyphs change without animating, costing no frames.
Row {
    id: root

    property string text
    property var textStyle: AppPaletteX.text.labelMedium
    property color color: textStyle.color
    property bool animateChanges: false
    readonly property font font: probe.font

    Text {
        id: probe
        visible: false
        font.family: root.textStyle.font.family
        font.pixelSize: root.textStyle.font.pixelSize
        font.weight: root.textStyle.font.weight
        font.letterSpacing: root.textStyle.font.letterSpacing
    }
    FontMetrics {
        id: metrics
        font: probe.font
    }
    readonly property real digitWidth: {
        let widest = 0;
        for (let d = 0; d < 10; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return widest;
    }
    readonly property real signWidth: Math.max(metrics.advanceWidth("+"), metrics.advanceWidth("-"))

    // Asked once per changed glyph, not bound: a binding would follow every scroll step.
    function showsInWindow() {
        const window = root.Window.window;
        if (!window || !root.visible)
            return false;
        const corner = root.mapToItem(null, 0, 0);
        return corner.x < window.width && corner.x + root.width > 0
            && corner.y < window.height && corner.y + root.height > 0;
    }

    Repeater {
        // A tick touches only the cells whose glyph changes.
        model: GlyphCells { text: root.text }
        delegate: Item {
            id: cell
            objectName: "cell"
            required property int index
            required property string glyph
            property string shown
            property string previous
            readonly property bool switching: switchAnimation.running

            width: shown >= "0" && shown <= "9" ? root.digitWidth
                 : shown === "+" || shown === "-" ? root.signWidth : current.implicitWidth
            height: current.implicitHeight
            Accessible.ignored: true

            Component.onCompleted: shown = glyph
            onGlyphChanged: {
                if (shown === glyph)
                    return;
                previous = shown;
                shown = glyph;
                if (root.animateChanges && previous !== "" && root.showsInWindow())
                    switchAnimation.restart();
                else if (switchAnimation.running)
                    switchAnimation.complete();
            }

            // Animators move and fade the two glyphs without evaluating a binding per frame.
            ParallelAnimation {
                id: switchAnimation
                YAnimator { target: current; from: -0.35 * cell.height; to: 0; duration: 220 }
                OpacityAnimator { target: current; from: 0; to: 1; duration: 220 }
                YAnimator { target: leaving; from: 0; to: -0.35 * cell.height; duration: 220 }
                OpacityAnimator { target: leaving; from: 1; to: 0; duration: 220 }
            }
            Text {
                id: current
                width: parent.width
                text: cell.shown
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: root.color
                font: probe.font
            }
            Text {
                id: leaving
                width: parent.width
                text: cell.previous
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: root.color
                font: probe.font
                visible: cell.switching
            }
        }
    }
}
