import QtQuick 2.12
import "UtilMethods.js" as Util

// A driven button drawn from the graphics factory.
Button {
    id: button

    property string styleText: "BUTTON_RED_RECT_BUTTON"

    style: Component {
        Image {
            source: Util.skin(width, height, button.styleText + " " + (button.on ? "*ON*" : "*OFF*")
                                              + (button.pressed ? " *DOWN*" : ""))
            sourceSize: Qt.size(width, height)
        }
    }
}
