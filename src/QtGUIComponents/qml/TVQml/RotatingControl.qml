import QtQuick 2.12
import TVDrivers 1.0

// An image rotary over 300 degrees on its own controller object.
Rectangle {
    id: control

    property alias netObjectName: controllerDriver.netObjectName
    property alias driver: controllerDriver
    property real minRotation: -150
    property real maxRotation: 150
    property url offSource: ""
    property url onSource: ""
    property url disabledSource: ""
    property url dialSource: ""
    property bool on: false

    color: "transparent"
    width: 50
    height: 50

    QtSignalSlotContinuousControllerDriver { id: controllerDriver }

    Image {
        anchors.fill: parent
        source: !control.enabled ? control.disabledSource : (control.on ? control.onSource : control.offSource)
    }

    Image {
        objectName: "dial"
        anchors.fill: parent
        source: control.dialSource
        rotation: controllerDriver.value * (control.maxRotation - control.minRotation) + control.minRotation
    }
}
