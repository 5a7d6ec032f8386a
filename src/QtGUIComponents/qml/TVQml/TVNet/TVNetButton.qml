import QtQuick 2.12
import TVDrivers 1.0
import ".."

// A button bound to its own switch object on the network.
Button {
    property alias netObjectName: switchDriver.netObjectName

    driver: QtSignalSlotSwitchDriver { id: switchDriver }
}
