import QtQuick 2.15
import QtQuick.Controls 2.15

// The strip left of the windowed touch screen.
Rectangle {
    objectName: "windowedTouchScreenLeftPanel"
    color: "black"

    Label {
        anchors.centerIn: parent
        rotation: -90
        textFormat: Text.PlainText
        color: "#8c8c8c"
        font.pixelSize: Math.max(10, 18 * _screenScalingFactor)
        text: "Norix Cadenzor"
    }
}
