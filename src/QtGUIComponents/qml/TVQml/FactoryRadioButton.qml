import QtQuick 2.12
import "UtilMethods.js" as Util

// A radio button drawn from the graphics factory.
RadioButton {
    id: radio

    property string styleText: "BUTTON_RED_RECT_BUTTON"

    style: Component {
        Image {
            source: Util.skin(width, height, radio.styleText + " " + (radio.on ? "*ON*" : "*OFF*")
                                              + (radio.pressed ? " *DOWN*" : ""))
            sourceSize: Qt.size(width, height)
        }
    }
}
