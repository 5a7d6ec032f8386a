import QtQuick 2.12

// The texts of a list, one selectable entry each.
ListView {
    id: list

    property int selectedIndex: -1

    signal selected(int index)

    clip: true
    delegate: ListItem {
        width: list.width
        itemDescription: typeof qtVariant !== "undefined" ? qtVariant : modelData
        selected: index === list.selectedIndex
        touched: itemArea.pressed

        MouseArea {
            id: itemArea
            anchors.fill: parent
            onClicked: list.selected(index)
        }
    }
}
