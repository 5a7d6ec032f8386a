import QtQuick 2.12
import TVDrivers 1.0

// A plain bar meter in green, yellow and red up to the level of its meter object.
Rectangle {
    id: meter

    property alias netObjectName: meterDriver.netObjectName
    property real redLevel: 0.7
    property real yellowLevel: 0.5
    property real gradientHeight: 0.05

    function clamp(position) {
        return Math.max(0, Math.min(1, position))
    }

    width: 100
    height: 100
    color: "black"

    QtSignalSlotMeterDriver { id: meterDriver }

    Rectangle {
        objectName: "bar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: meterDriver.value * parent.height
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#ff0000" }
            GradientStop { position: meter.clamp(1 - meter.redLevel - meter.gradientHeight); color: "#ff0000" }
            GradientStop { position: meter.clamp(1 - meter.redLevel + meter.gradientHeight); color: "#ffff00" }
            GradientStop { position: meter.clamp(1 - meter.yellowLevel); color: "#ffff00" }
            GradientStop { position: meter.clamp(1 - meter.yellowLevel + 2 * meter.gradientHeight); color: "#00ff00" }
            GradientStop { position: 1.0; color: "#00ff00" }
        }
    }
}
