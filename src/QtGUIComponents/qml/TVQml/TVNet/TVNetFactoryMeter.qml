import QtQuick 2.12
import TVDrivers 1.0
import ".."

// A factory meter fed by its own meter object on the network; the host
// document's analogue alignment shifts the range.
FactoryMeter {
    property alias netObjectName: meterDriver.netObjectName
    property int analogueAlignment: typeof _analogueAlignment !== "undefined" ? _analogueAlignment : 0

    driver: QtSignalSlotMeterDriver {
        id: meterDriver
        bottomOfMeter: -30 * 256 - analogueAlignment
        topOfMeter: 18 * 256 - analogueAlignment
        attackStep: 0x7FFF
        decayStep: -384
    }
}
