import QtQuick 2.12

// One of a group sharing a driver: on while the driver holds its index.
Button {
    id: radio

    property int index: 0

    latching: false
    on: driver ? driver.value == index : false

    function setDriverValue(pressedDown) {
        if (pressedDown && driver)
            driver.value = index
    }
}
