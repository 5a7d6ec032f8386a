import QtQuick 2.12
import TVDrivers 1.0
import ".."

// A fader bound to its own controller object on the network.
Fader {
    property alias netObjectName: controllerDriver.netObjectName

    driver: QtSignalSlotContinuousControllerDriver { id: controllerDriver }
}
