import QtQuick 2.12
import TVDrivers 1.0
import ".."

// A rotary bound to its own controller object on the network.
Rotary {
    property alias netObjectName: controllerDriver.netObjectName
    readonly property int currentNetworkValue: controllerDriver.network_value
    property alias driverAlias: controllerDriver

    driver: QtSignalSlotContinuousControllerDriver { id: controllerDriver }
}
