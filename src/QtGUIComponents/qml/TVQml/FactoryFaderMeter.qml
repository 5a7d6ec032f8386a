import QtQuick 2.12
import "UtilMethods.js" as Util

// A fader drawn from the graphics factory, with the meter its host gives it.
Fader {
    property string style: "FADER_STYLE_DEFAULT"
    property var meter: null

    knobSource: Util.graphicsFactoryImage(style + " KNOB")
    slotSource: Util.graphicsFactoryImage(style + " BACKGROUND")
}
