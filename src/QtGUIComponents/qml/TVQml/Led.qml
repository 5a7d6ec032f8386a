import QtQuick 2.12
import TVDrivers 1.0

// A lamp coloured by its switch object's value, dark at 0.
Item {
    id: led

    property alias netObjectName: switchDriver.netObjectName
    readonly property var colours: ["black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"]
    readonly property int level: switchDriver.netObjectName !== "" ? switchDriver.integerValue : 1
    readonly property color lampColour: level >= 0 && level < colours.length ? colours[level] : "black"

    width: 12
    height: 12

    QtIntegerSwitchDriver { id: switchDriver }

    Rectangle {
        objectName: "lamp"
        anchors.fill: parent
        radius: width / 2
        color: led.lampColour
        opacity: led.level > 0 ? 1.0 : 0.3
    }
}
