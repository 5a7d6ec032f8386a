import QtQuick 2.12
import TVQml 1.0

// A lit bar with a dark cover above its level.
Rectangle {
    id: meter

    property var driver: null
    readonly property QtObject internalDriver: QtObject { property real value: 0.5 }
    readonly property var driverInternal: driver ? driver : internalDriver
    property real meterValue: 0
    property alias clipRectangle: clip

    Binding on meterValue {
        when: meter.visible
        value: meter.driverInternal.value
    }

    MeterClipItem {
        id: clip
        objectName: "clipRectangle"
        anchors.fill: parent
        clipHeight: (1 - meter.meterValue) * meter.height
        color: Qt.rgba(0, 0, 0, 0.7)
        radius: meter.radius
    }
}
