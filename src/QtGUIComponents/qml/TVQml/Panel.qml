import QtQuick 2.12
import "UtilMethods.js" as Util

// A skinned panel with an optional title bar; a blocking panel takes every touch.
Image {
    id: panel

    property real scaleFactor: 1.0
    property string style: "DEFAULT"
    property string title: ""
    property bool blocking: false

    source: Util.skin(width, height, "PANEL_" + style)
    sourceSize: Qt.size(width, height)

    MouseArea {
        anchors.fill: parent
        enabled: panel.blocking
        visible: panel.blocking
    }

    Text {
        visible: panel.title !== ""
        width: parent.width
        height: 32 * _screenScalingFactor * panel.scaleFactor
        text: panel.title
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 14 * _fontScalingFactor
        color: "#d1d3d4"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
