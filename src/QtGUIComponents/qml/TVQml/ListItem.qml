import QtQuick 2.12
import "UtilMethods.js" as Util

// One entry of a list box.
Image {
    id: item

    property string itemDescription: ""
    property bool selected: false
    property bool touched: false
    property color textColour: "#d1d3d4"

    height: 30 * _screenScalingFactor
    source: Util.skin(width, height, selected ? "LIST_ITEM_SELECTED" : (touched ? "LIST_ITEM_TOUCHED" : "LIST_ITEM"))
    sourceSize: Qt.size(width, height)

    Text {
        anchors.fill: parent
        anchors.leftMargin: 6 * _screenScalingFactor
        text: item.itemDescription
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 12 * _fontScalingFactor
        color: item.textColour
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
