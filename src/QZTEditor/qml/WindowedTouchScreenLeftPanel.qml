import QtQuick 2.15
import QtQuick.Controls 2.15
import TVQml 1.0

// The strip left of the windowed touch screen: the screen-select keys and the
// set-up key that sit beside a surface's touch screen.
Rectangle {
    objectName: "windowedTouchScreenLeftPanel"
    color: "black"

    Column {
        id: keys
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 4
        }
        spacing: 4

        Repeater {
            // The TFT switch state of each key.
            model: [{"text": "Processing", "state": 0}, {"text": "Meters", "state": 1}, {"text": "FX", "state": 2},
                    {"text": "I/O", "state": 3}, {"text": "Scenes", "state": 4}, {"text": "Ganging", "state": 5},
                    {"text": "Mix Rack", "state": 6}, {"text": "Surface", "state": 7}, {"text": "Utility", "state": 8},
                    {"text": "Routing", "state": 9}]
            FactoryButton {
                objectName: "screenSelectKey" + modelData.state
                width: keys.width
                height: 30 * _screenScalingFactor
                fontSize: 10
                text: modelData.text
                onPressedChanged: if (_application) _application.pressScreenSelectKey(modelData.state, pressed)
            }
        }

        FactoryButton {
            objectName: "setupKey"
            width: keys.width
            height: 30 * _screenScalingFactor
            fontSize: 10
            latching: true
            text: "Setup"
            onOnChanged: if (_application) _application.setTouchScreenSetupKey(on)
        }
    }

    Label {
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: parent.width
        }
        rotation: -90
        textFormat: Text.PlainText
        color: "#8c8c8c"
        font.pixelSize: Math.max(10, 18 * _screenScalingFactor)
        text: "Norix Cadenzor"
    }
}
