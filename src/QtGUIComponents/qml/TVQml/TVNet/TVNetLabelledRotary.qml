import QtQuick 2.12
import TVDrivers 1.0
import ".."

// A labelled rotary on its own controller object; the label shows the
// network value in the format given.
LabelledRotary {
    id: labelled

    property alias netObjectName: controllerDriver.netObjectName
    property alias rotaryDriver: controllerDriver
    property var tvCCFormat: null
    property real exponent: 1.0

    driver: QtSignalSlotContinuousControllerDriver { id: controllerDriver }
    text: tvCCFormat ? tvCCFormat.interpretValue(controllerDriver.network_value, exponent) + " "
                       + tvCCFormat.interpretUnits(controllerDriver.network_value, exponent)
                     : ""
}
