import QtQuick 2.12
import TVDrivers 1.0
import UISettingsSingleton 1.0
import "UtilMethods.js" as Util

// A skinned box showing the driver's network value as text.
Item {
    id: valueWidget

    property real scaleFactor: 1.0
    property var driver: null
    property string style: ""
    property color textColour: "white"
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool havePermission: true
    property Item popupParent: null
    property var tvCCFormat: TVCCFormat {
        tvCCType: TVCCFormat.DONT_INTERPRET
        decimalPlaces: TVCCFormat.NO_DECIMAL_PLACES
    }
    readonly property int networkValue: driver && driver.network_value !== undefined ? driver.network_value : 0
    readonly property bool displayAsConnected: Util.displayAsConnected(UISettings.enableDisplayAsConnected,
                                                                       enableMouseControl, mouseArea.pressed,
                                                                       tftConnectable, driver)

    width: 80 * scaleFactor
    height: 40 * scaleFactor

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected)
            driver.requestToggleExternalControl()
    }

    Image {
        anchors.fill: parent
        source: Util.skin(width, height, (!valueWidget.enabled ? "VALUE_DISABLED"
                                           : (valueWidget.displayAsConnected ? "VALUE_ACTIVE" : "VALUE_INACTIVE"))
                                          + valueWidget.style)
        sourceSize: Qt.size(width, height)
    }

    Text {
        objectName: "valueText"
        anchors.fill: parent
        text: valueWidget.tvCCFormat ? valueWidget.tvCCFormat.interpretValue(valueWidget.networkValue, 1.0)
                                     : String(valueWidget.networkValue)
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 14 * _fontScalingFactor
        color: valueWidget.textColour
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: mouseArea

        property real pressX: 0
        property real pressY: 0
        property real pressValue: 0

        anchors.fill: parent
        enabled: valueWidget.enableMouseControl || valueWidget.tftConnectable
        onClicked: {
            if (!valueWidget.enableMouseControl && valueWidget.tftConnectable && valueWidget.driver)
                valueWidget.driver.requestToggleExternalControl()
        }
        onPressed: {
            pressX = mouse.x
            pressY = mouse.y
            pressValue = valueWidget.networkValue
        }
        onPositionChanged: {
            if (!valueWidget.enableMouseControl || !valueWidget.driver || !valueWidget.driver.range)
                return
            var dx = mouse.x - pressX
            var dy = mouse.y - pressY
            if (Math.abs(dx) <= 1 && Math.abs(dy) <= 1)
                return
            valueWidget.driver.SetValue((pressValue + dx - dy) / valueWidget.driver.range)
        }
    }

    PermissionBlocker {
        havePermission: valueWidget.havePermission
        popupParent: valueWidget.popupParent
    }
}
