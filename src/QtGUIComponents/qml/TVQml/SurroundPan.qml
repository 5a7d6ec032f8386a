import QtQuick 2.12
import TVDrivers 1.0

// A dot dragged over a square; its x and y follow two controller objects.
Rectangle {
    id: surround

    property alias xnetObjectName: xDriver.netObjectName
    property alias ynetObjectName: yDriver.netObjectName
    property real dotSize: 12

    width: 100
    height: 100
    color: "#202020"
    border.color: "#606060"

    QtSignalSlotContinuousControllerDriver { id: xDriver }
    QtSignalSlotContinuousControllerDriver { id: yDriver }

    Rectangle {
        objectName: "dot"
        width: surround.dotSize
        height: surround.dotSize
        radius: width / 2
        color: "white"
        x: xDriver.value * (surround.width - width)
        y: (1 - yDriver.value) * (surround.height - height)
    }

    MouseArea {
        anchors.fill: parent
        function place(mouse) {
            xDriver.SetValue(Math.max(0, Math.min(1, mouse.x / surround.width)))
            yDriver.SetValue(Math.max(0, Math.min(1, 1 - mouse.y / surround.height)))
        }
        onPressed: place(mouse)
        onPositionChanged: place(mouse)
    }
}
