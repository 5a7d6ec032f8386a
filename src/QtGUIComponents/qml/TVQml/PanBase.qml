import QtQuick 2.12
import UISettingsSingleton 1.0
import "UtilMethods.js" as Util

// A pan control turned over 60 degrees either side of centre.
Item {
    id: pan

    property real scaleFactor: 1.0
    property var driver: null
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool havePermission: true
    property Item popupParent: null
    readonly property real halfTravel: Math.PI / 6
    readonly property real value: driver && driver.value !== undefined ? driver.value : 0.5
    readonly property real angle: value * 2 * halfTravel - halfTravel
    readonly property bool displayAsConnected: Util.displayAsConnected(UISettings.enableDisplayAsConnected,
                                                                       enableMouseControl, mouseArea.pressed,
                                                                       tftConnectable, driver)

    width: 50 * scaleFactor
    height: 30 * scaleFactor

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected)
            driver.requestToggleExternalControl()
    }

    Image {
        anchors.fill: parent
        source: Util.skin(width, height, pan.displayAsConnected ? "PAN_ACTIVE" : "PAN_INACTIVE")
        sourceSize: Qt.size(width, height)
    }

    Image {
        anchors.fill: parent
        visible: pan.tftConnectable && pan.displayAsConnected
        source: visible ? Util.graphicsFactoryImage("GLOW_EFFECT_PAN") : ""
        sourceSize: Qt.size(width, height)
    }

    Rectangle {
        objectName: "indicator"
        width: 2 * pan.scaleFactor
        height: parent.height
        x: parent.width / 2 + Math.sin(pan.angle) * parent.width / 2 - width / 2
        color: "white"
    }

    MouseArea {
        id: mouseArea

        property real pressX: 0
        property real pressAngle: 0

        anchors.fill: parent
        enabled: pan.enableMouseControl || pan.tftConnectable
        onClicked: {
            if (!pan.enableMouseControl && pan.tftConnectable && pan.driver)
                pan.driver.requestToggleExternalControl()
        }
        onPressed: {
            pressX = mouse.x
            pressAngle = pan.angle
        }
        onPositionChanged: {
            if (!pan.enableMouseControl || !pan.driver)
                return
            var dx = mouse.x - pressX
            if (Math.abs(dx) <= 1)
                return
            var turned = Math.max(-pan.halfTravel, Math.min(pan.halfTravel, pressAngle + dx * Math.PI / 180))
            pan.driver.SetValue((turned + pan.halfTravel) / (2 * pan.halfTravel))
        }
    }

    PermissionBlocker {
        havePermission: pan.havePermission
        popupParent: pan.popupParent
    }
}
