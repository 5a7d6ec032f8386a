import QtQuick 2.12

// A rotary with a centred text label below it.
Item {
    id: labelled

    property real scaleFactor: 1.0
    property real rotaryWidth: rotaryHeight
    property real rotaryHeight: 30
    property real rotaryScaleFactor: scaleFactor
    property real textLabelWidth: 30
    property real textLabelHeight: 20
    property alias rotaryAlias: rotary
    property alias textLabelAlias: label
    property alias driver: rotary.driver
    property alias text: label.text

    width: Math.max(rotaryWidth, textLabelWidth) * scaleFactor
    height: (rotaryHeight + textLabelHeight) * scaleFactor

    Rotary {
        id: rotary
        anchors.horizontalCenter: parent.horizontalCenter
        width: labelled.rotaryWidth * labelled.rotaryScaleFactor
        height: labelled.rotaryHeight * labelled.rotaryScaleFactor
    }

    Text {
        id: label
        anchors.top: rotary.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: labelled.textLabelWidth * labelled.scaleFactor
        height: labelled.textLabelHeight * labelled.scaleFactor
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 10 * _fontScalingFactor
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
