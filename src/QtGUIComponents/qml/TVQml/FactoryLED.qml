import QtQuick 2.12
import "UtilMethods.js" as Util

// A skinned LED.
Image {
    property bool on: false
    property string style: "RED"

    width: 12
    height: 12
    source: Util.skin(width, height, "LED " + style + (on ? "*ON*" : "*OFF*"))
    sourceSize: Qt.size(width, height)
}
