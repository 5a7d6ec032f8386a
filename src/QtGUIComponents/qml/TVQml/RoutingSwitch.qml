import QtQuick 2.12

// A routing cell: tinted in its back end's colour while the send is on, with
// a latching button whose touch reaches the cell's edges.
Rectangle {
    id: cell

    property var backend: null
    property var grid: null
    property bool showRedLED: false
    readonly property color backendColour: backend ? backend.colour : "grey"
    readonly property bool sendOn: backend ? backend.sendOn === true : false

    width: 46
    height: 46
    radius: 4
    border.color: backendColour
    color: sendOn ? Qt.rgba(backendColour.r, backendColour.g, backendColour.b, 0.4) : "transparent"

    FactoryButton {
        id: button
        objectName: "routingButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: parent.width * 0.6
        height: parent.height * 0.4
        latching: true
        on: cell.sendOn
        style: cell.showRedLED ? "LATCHING_ASSIGNMG_LED" : "LATCHING_ASSIGN_LED"
        extendedMargins: 4
        onClicked: if (cell.backend) cell.backend.setSendOn(!cell.sendOn)
    }

    Text {
        anchors.top: button.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: cell.backend ? cell.backend.shortName : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 8 * _fontScalingFactor
        color: "white"
    }

    Text {
        anchors.bottom: parent.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: cell.backend ? cell.backend.name : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 7 * _fontScalingFactor
        color: "white"
        elide: Text.ElideRight
    }
}
