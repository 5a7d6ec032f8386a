import QtQuick 2.12

// A rotating control with the value text and units of its network value below it.
Rectangle {
    id: labelled

    property alias control: rotating
    property alias netObjectName: rotating.netObjectName
    property var tvCCFormat: null
    property real exponent: 1.0

    color: "transparent"
    width: rotating.width
    height: rotating.height + label.height

    RotatingControl { id: rotating }

    Text {
        id: label
        anchors.top: rotating.bottom
        width: parent.width
        height: 20
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 10 * _fontScalingFactor
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        text: labelled.tvCCFormat
              ? labelled.tvCCFormat.interpretValue(rotating.driver.network_value, labelled.exponent) + " "
                + labelled.tvCCFormat.interpretUnits(rotating.driver.network_value, labelled.exponent)
              : ""
    }
}
