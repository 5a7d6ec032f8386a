import QtQuick 2.12
import "UtilMethods.js" as Util

// One tab: its skin says active, inactive (blue-dotted or not) or disabled.
Image {
    id: tab

    property string tabName: ""
    property string subtitle: ""
    property int tabId: 0
    property bool active: false
    property bool bluedotted: false
    property bool resizeToFit: false
    property string style: ""
    property real margin: 13 * _screenScalingFactor
    readonly property real fittedWidth: nameText.implicitWidth + 2 * margin

    signal pressed()

    width: resizeToFit ? fittedWidth : 70 * _screenScalingFactor
    height: 41 * _screenScalingFactor
    source: Util.skin(width, height, !enabled ? "TAB_DISABLED_" + style
                                      : (active ? "TAB_ACTIVE_" + style
                                                : "TAB_INACTIVE_" + (bluedotted ? "BLUEDOT_" : "") + style))
    sourceSize: Qt.size(width, height)

    Column {
        anchors.centerIn: parent
        Text {
            id: nameText
            anchors.horizontalCenter: parent.horizontalCenter
            text: tab.tabName
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pointSize: 12 * _fontScalingFactor
            color: "white"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tab.subtitle !== ""
            text: tab.subtitle
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pointSize: 8 * _fontScalingFactor
            color: "white"
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: tab.pressed()
    }
}
