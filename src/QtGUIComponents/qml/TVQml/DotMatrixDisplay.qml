import QtQuick 2.12
import TVDrivers 1.0

// A grid of dots, each lit by one bit of its string object's data, row by row.
Rectangle {
    id: display

    property alias netObjectName: dataDriver.netObjectName
    property int aspectLength: 36
    property int aspectHeight: 24
    property color litColour: "#ffb000"

    function lit(index) {
        var text = dataDriver.value
        var charIndex = Math.floor(index / 8)
        if (charIndex >= text.length)
            return false
        return (text.charCodeAt(charIndex) >> (7 - index % 8)) & 1
    }

    color: "black"
    width: 180
    height: 120

    QtSignalSlotStringDriver { id: dataDriver }

    Grid {
        anchors.fill: parent
        columns: display.aspectLength
        Repeater {
            model: display.aspectLength * display.aspectHeight
            Rectangle {
                width: display.width / display.aspectLength
                height: display.height / display.aspectHeight
                radius: width / 2
                color: display.lit(index) ? display.litColour : "#202020"
            }
        }
    }
}
