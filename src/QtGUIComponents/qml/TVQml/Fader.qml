import QtQuick 2.12
import "UtilMethods.js" as Util

// A fader that follows one finger: the move is damped as the finger drifts
// sideways, and two quick presses without a move are a double click.
Item {
    id: fader

    property real scaleFactor: 1.0
    property QtObject defaultDriver: QtObject {
        property real value: 0
        function setValue(position) { value = position }
    }
    property var driver: defaultDriver
    property bool horizontal: false
    property real faderYThreshold: 0
    property real faderXYThresholdRatio: 1.0
    property bool glowOnTouch: false
    property bool tftConnectable: false
    property bool externalCancel: false
    property bool havePermission: true
    property Item popupParent: null
    property string slotSource: ""
    property string slotOnSource: ""
    property string knobSource: ""
    property real knobLength: 40 * scaleFactor
    readonly property bool touched: touchArea.following
    readonly property bool connected: driver && driver.displayAsConnected === true
    readonly property real travel: (horizontal ? width : height) - knobLength
    readonly property real value: driver && driver.value !== undefined ? driver.value : 0
    property real knobPosition: horizontal ? value * travel : (1 - value) * travel

    signal doubleClicked()

    width: 40 * scaleFactor
    height: 200 * scaleFactor

    Image {
        anchors.fill: parent
        source: fader.connected && fader.slotOnSource !== "" ? fader.slotOnSource : fader.slotSource
        sourceSize: Qt.size(width, height)
    }

    Image {
        id: knob
        objectName: "knob"
        x: fader.horizontal ? fader.knobPosition : 0
        y: fader.horizontal ? 0 : fader.knobPosition
        width: fader.horizontal ? fader.knobLength : fader.width
        height: fader.horizontal ? fader.height : fader.knobLength
        source: fader.knobSource
        sourceSize: Qt.size(width, height)

        Rectangle {
            anchors.fill: parent
            visible: fader.glowOnTouch && fader.touched
            color: "#ffffd000"
            opacity: 0.5
        }
    }

    Timer {
        id: holdTimer
        interval: 250
        onTriggered: touchArea.moved = true
    }

    MouseArea {
        id: touchArea
        objectName: "faderTouchArea"

        property bool following: false
        property bool moved: false
        property real referenceAlong: 0
        property real referenceAcross: 0
        property real pressAcross: 0
        property int pressesWithoutMove: 0
        property double firstPressTime: 0

        anchors.fill: parent

        function along(mouse) {
            return fader.horizontal ? mouse.x : mouse.y
        }
        function across(mouse) {
            return fader.horizontal ? mouse.y : mouse.x
        }
        function takePress(mouse) {
            referenceAlong = along(mouse)
            referenceAcross = across(mouse)
            pressAcross = across(mouse)
            moved = false
        }
        function setKnob(position) {
            var clamped = Math.max(0, Math.min(fader.travel, position))
            var fraction = fader.travel > 0 ? clamped / fader.travel : 0
            if (!fader.horizontal)
                fraction = 1 - fraction
            if (fader.driver.setValue !== undefined)
                fader.driver.setValue(fraction)
            else
                fader.driver.value = fraction
        }

        onPressed: {
            if (fader.tftConnectable) {
                if (fader.driver && fader.driver.requestToggleExternalControl)
                    fader.driver.requestToggleExternalControl()
                return
            }
            following = true
            takePress(mouse)
            if (pressesWithoutMove === 0)
                firstPressTime = Date.now()
            pressesWithoutMove += 1
            holdTimer.restart()
        }
        onPositionChanged: {
            if (fader.tftConnectable || !following)
                return
            if (fader.externalCancel) {
                takePress(mouse)
                fader.externalCancel = false
            }
            var distance = along(mouse) - referenceAlong
            var sideways = Math.abs(across(mouse) - pressAcross)
            if (!moved) {
                if (Math.abs(distance) <= fader.faderYThreshold
                        || Math.abs(distance) <= fader.faderXYThresholdRatio * sideways)
                    return
                moved = true
            }
            pressesWithoutMove = 0
            var damping = Math.exp(-sideways / (fader.horizontal ? fader.height : fader.width))
            var scaled = distance * damping
            if (Math.abs(scaled) > 1) {
                referenceAlong = along(mouse)
                setKnob(fader.knobPosition + scaled)
            }
        }
        onReleased: {
            holdTimer.stop()
            following = false
            if (fader.tftConnectable)
                return
            if (pressesWithoutMove >= 2 && Date.now() - firstPressTime <= 500) {
                pressesWithoutMove = 0
                fader.doubleClicked()
            } else {
                pressesWithoutMove = 1
                firstPressTime = Date.now()
            }
        }
        onCanceled: {
            holdTimer.stop()
            following = false
        }
    }

    PermissionBlocker {
        havePermission: fader.havePermission
        popupParent: fader.popupParent
    }
}
