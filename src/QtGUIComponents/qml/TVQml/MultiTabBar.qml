import QtQuick 2.12

// A row of tabs of which several may be active together; the model's entries
// carry tabName, tabId and active.
Item {
    id: bar

    property var tabModel: null
    property bool vertical: false
    property bool reverseOrder: false
    property string tabStyle: "FREE"

    signal tabPressed(int tabId, bool active)
    signal tabChange(int tabId, bool active)

    width: vertical ? row.height : row.width
    height: vertical ? row.width : row.height

    Row {
        id: row
        spacing: 6 * _screenScalingFactor
        layoutDirection: bar.reverseOrder ? Qt.RightToLeft : Qt.LeftToRight
        rotation: bar.vertical ? -90 : 0
        transformOrigin: Item.TopLeft
        y: bar.vertical ? width : 0

        Repeater {
            model: bar.tabModel
            Tab {
                tabName: model.tabName
                tabId: model.tabId
                active: model.active
                style: bar.tabStyle
                resizeToFit: true
                onPressed: {
                    bar.tabPressed(tabId, !active)
                    bar.tabChange(tabId, !active)
                }
            }
        }
    }
}
