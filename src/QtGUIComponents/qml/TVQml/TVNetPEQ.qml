import QtQuick 2.15
import TVDrivers 1.0

// A PEQ graph with its own network driver. The band count comes from the band
// list, so set the name once the bands exist.
PEQ {
    id: tvNetPeq

    property alias netObjectName: wrapper.netObjectName
    property alias tvNetDriver: wrapper.driver
    property alias driverWrapper: wrapper

    driver: wrapper.driver

    PEQQmlDriverWrapper {
        id: wrapper

        objectName: "driverWrapper"
        numberOfBands: tvNetPeq.bandList.length
    }
}
