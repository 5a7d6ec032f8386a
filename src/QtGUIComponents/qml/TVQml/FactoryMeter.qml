import QtQuick 2.12
import "UtilMethods.js" as Util

// A skinned meter: the image covers the whole range, dark covers hide what is
// above the peak and between the peak and the level.
Rectangle {
    id: meter

    property real scaleFactor: 1.0
    property var driver: null
    property string style: "METER_STYLE_DEFAULT"
    property bool inverted: false
    property int min: driver ? driver.bottomOfMeter : Util.MINUS_INFINITY
    property int max: driver ? driver.topOfMeter : 10 * 256
    property real peakThickness: 1
    property color backgroundColour: Qt.rgba(0, 0.1, 0, 1)
    property color backgroundPeakColour: Qt.rgba(0, 0.1, 0, 1)
    readonly property string imageId: style + " Min:**" + (min + 4608) + "** Max:**" + (max + 4608) + "**_ACTIVE"
    readonly property bool bound: driver !== null && driver !== undefined && visible
    readonly property real level: bound ? driver.value : 0
    readonly property real peak: bound ? driver.peak : 0

    width: 8 * scaleFactor
    height: 100 * scaleFactor
    color: "transparent"

    Image {
        anchors.fill: parent
        source: Util.skin(width, height, meter.imageId)
        sourceSize: Qt.size(width, height)
    }

    Rectangle {
        id: peakCover
        objectName: "peakCover"
        visible: meter.bound
        width: parent.width
        height: (1 - meter.peak) * meter.height
        y: meter.inverted ? meter.peak * meter.height : 0
        color: meter.backgroundPeakColour
    }

    Rectangle {
        id: mask
        objectName: "mask"
        readonly property real span: (meter.peak - meter.level) * meter.height - meter.peakThickness
        visible: meter.bound && meter.peak !== meter.level && span > 0
        width: parent.width
        height: Math.max(0, span)
        y: meter.inverted ? meter.level * meter.height : (1 - meter.peak) * meter.height + meter.peakThickness
        color: meter.backgroundColour
    }
}
