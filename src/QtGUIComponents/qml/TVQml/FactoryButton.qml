import QtQuick 2.12
import "UtilMethods.js" as Util

// A skinned button: its image follows on, pressed and enabled.
Image {
    id: button

    property real scaleFactor: 1.0
    property string style: "LATCHING_GREY_GREEN"
    property string text: ""
    property real fontSize: 12
    property color textColour: "white"
    property bool latching: false
    property bool on: !latching
    property bool pressed: false
    property bool hold: false
    property int holdTimeOut: 1000
    property real extendedMargins: 0
    property bool havePermission: true
    property Item popupParent: null
    readonly property string state_: !enabled ? "Disabled" : (on ? (pressed ? "On+Down" : "On+Up")
                                                                   : (pressed ? "Off+Down" : "Off+Up"))
    readonly property string imageId: "BUTTON_" + style + ({
        "Disabled": "*DISABLED*", "On+Down": "*ON**DOWN*", "Off+Down": "*OFF**DOWN*",
        "On+Up": "*ON**UP*", "Off+Up": "*OFF**UP*" })[state_]

    signal clicked()

    width: 55 * scaleFactor
    height: 30 * scaleFactor
    source: Util.skin(width, height, imageId)
    sourceSize: Qt.size(width, height)

    onHavePermissionChanged: if (havePermission) blocker.hidePermissionPopup()

    function toggleAndClick() {
        if (latching)
            on = !on
        clicked()
    }

    Text {
        anchors.fill: parent
        anchors.topMargin: !button.latching && button.pressed ? 1 * button.scaleFactor : 0
        text: button.text
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: Math.max(1, button.fontSize * _fontScalingFactor)
        color: button.enabled ? button.textColour : Qt.rgba(0.5, 0.5, 0.5, 1)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    Timer {
        id: holdTimer
        interval: button.holdTimeOut
        repeat: false
        onTriggered: button.toggleAndClick()
    }

    MultiPointTouchArea {
        id: touchArea
        objectName: "factoryButtonTouchArea"

        property var first: null
        property int activePoints: 0

        anchors.fill: parent
        anchors.margins: -button.extendedMargins
        maximumTouchPoints: 5
        mouseEnabled: true

        function inside(point) {
            return point.x >= 0 && point.y >= 0 && point.x <= width && point.y <= height
        }

        onPressed: {
            activePoints += touchPoints.length
            if (first !== null)
                return
            first = touchPoints[0]
            button.pressed = true
            if (button.hold)
                holdTimer.restart()
        }
        onUpdated: {
            if (first === null)
                return
            var wasPressed = button.pressed
            var nowInside = inside(first)
            if (wasPressed && !nowInside) {
                button.pressed = false
                holdTimer.stop()
            } else if (!wasPressed && nowInside) {
                button.pressed = true
                if (button.hold)
                    holdTimer.restart()
            }
        }
        onReleased: {
            activePoints = Math.max(0, activePoints - touchPoints.length)
            if (first === null)
                return
            var point = first
            var releasedFirst = false
            for (var i = 0; i < touchPoints.length; ++i)
                releasedFirst = releasedFirst || touchPoints[i] === point
            if (!releasedFirst)
                return
            first = null
            button.pressed = false
            if (button.hold)
                holdTimer.stop()
            else if (activePoints === 0 && inside(point))
                button.toggleAndClick()
        }
        onCanceled: {
            activePoints = 0
            first = null
            button.pressed = false
            holdTimer.stop()
        }
    }

    PermissionBlocker {
        id: blocker
        havePermission: button.havePermission
        popupParent: button.popupParent
    }
}
