import QtQuick 2.12
import UISettingsSingleton 1.0
import "UtilMethods.js" as Util

// A skinned knob whose dial turns with the driver's value.
Item {
    id: rotary

    property real scaleFactor: 1.0
    property var driver: null
    property string style: "GREY"
    property bool drawArc: false
    property bool drawTicks: false
    property real minRotation: -135
    property real maxRotation: 135
    property real glowRadius: 10 * scaleFactor
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool havePermission: true
    property Item popupParent: null
    readonly property real travel: maxRotation - minRotation
    readonly property real value: driver && driver.value !== undefined ? driver.value : 0
    readonly property real zeroValue: driver && driver.zeroValue !== undefined ? driver.zeroValue : 0
    readonly property real rotation_: value * travel + minRotation
    readonly property bool displayAsConnected: Util.displayAsConnected(UISettings.enableDisplayAsConnected,
                                                                       enableMouseControl, mouseArea.pressed,
                                                                       tftConnectable, driver)
    readonly property string knobState: !enabled ? "*DISABLED*" : (displayAsConnected ? "*ON*" : "*OFF*")

    width: 50 * scaleFactor
    height: 50 * scaleFactor

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected)
            driver.requestToggleExternalControl()
    }

    Image {
        id: knob
        anchors.fill: parent
        source: Util.skin(width, height, "ROTARY*GLOW*" + rotary.style + rotary.knobState)
        sourceSize: Qt.size(width, height)
    }

    Image {
        id: dial
        objectName: "dial"
        anchors.fill: parent
        source: Util.skin(width, height, "ROTARY_DIAL*DEFAULT")
        sourceSize: Qt.size(width, height)
        rotation: rotary.rotation_
    }

    Canvas {
        id: decoration
        anchors.fill: parent
        anchors.margins: -8 * rotary.scaleFactor
        visible: rotary.drawTicks || rotary.drawArc
        property real shownRotation: rotary.rotation_
        onShownRotationChanged: requestPaint()

        function radians(degrees) {
            return (degrees - 90) * Math.PI / 180
        }

        onPaint: {
            var context = getContext("2d")
            context.reset()
            var centreX = width / 2
            var centreY = height / 2
            var edge = Math.min(rotary.width, rotary.height) / 2
            if (rotary.drawTicks) {
                context.strokeStyle = "#303030"
                context.lineWidth = 2
                var ticks = [rotary.minRotation, rotary.zeroValue * rotary.travel + rotary.minRotation,
                             rotary.maxRotation]
                for (var i = 0; i < ticks.length; ++i) {
                    var angle = radians(ticks[i])
                    context.beginPath()
                    context.moveTo(centreX + (edge + 2 * rotary.scaleFactor) * Math.cos(angle),
                                   centreY + (edge + 2 * rotary.scaleFactor) * Math.sin(angle))
                    context.lineTo(centreX + (edge + 8 * rotary.scaleFactor) * Math.cos(angle),
                                   centreY + (edge + 8 * rotary.scaleFactor) * Math.sin(angle))
                    context.stroke()
                }
            }
            if (rotary.drawArc) {
                context.strokeStyle = rotary.enabled ? "red" : "#C0C0C0"
                context.lineWidth = 3 * rotary.scaleFactor
                context.beginPath()
                context.arc(centreX, centreY, edge + 1.5 * rotary.scaleFactor, radians(rotary.minRotation),
                            radians(rotary.rotation_), false)
                context.stroke()
            }
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "rotaryMouseArea"

        property real pressX: 0
        property real pressY: 0
        property real pressRotation: 0

        anchors.fill: parent
        enabled: rotary.enableMouseControl || rotary.tftConnectable

        onClicked: {
            if (!rotary.enableMouseControl && rotary.tftConnectable && rotary.driver)
                rotary.driver.requestToggleExternalControl()
        }
        onPressed: {
            if (!rotary.enableMouseControl)
                return
            pressX = mouse.x
            pressY = mouse.y
            pressRotation = rotary.rotation_
            if (rotary.driver && rotary.driver.requstDisplayAsConnectedToExternalControl)
                rotary.driver.requstDisplayAsConnectedToExternalControl()
        }
        onReleased: {
            if (rotary.enableMouseControl && rotary.driver
                    && rotary.driver.requstDisplayAsDisconnectedFromExternalControl)
                rotary.driver.requstDisplayAsDisconnectedFromExternalControl()
        }
        onPositionChanged: {
            if (!rotary.enableMouseControl || !rotary.driver)
                return
            var dx = mouse.x - pressX
            var dy = mouse.y - pressY
            if (Math.abs(dx) <= 1 && Math.abs(dy) <= 1)
                return
            var turned = Math.max(rotary.minRotation, Math.min(rotary.maxRotation, pressRotation + dx - dy))
            rotary.driver.SetValue((turned - rotary.minRotation) / rotary.travel)
        }
    }

    PermissionBlocker {
        havePermission: rotary.havePermission
        popupParent: rotary.popupParent
    }
}
