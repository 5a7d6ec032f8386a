import QtQuick 2.12

// A row of tabs; a press makes that tab the current one.
Item {
    id: bar

    property var tabNameList: []
    property var tabDataList: []
    property var tabBlueDottedList: []
    property bool vertical: false
    property string tabStyle: ""
    property int currentTabId: 0
    property real tabHeight: 40 * _screenScalingFactor

    signal tabPressed(int tabId)

    width: vertical ? tabHeight : row.width
    height: vertical ? row.width : tabHeight

    Row {
        id: row
        spacing: 6 * _screenScalingFactor
        rotation: bar.vertical ? -90 : 0
        transformOrigin: Item.TopLeft
        y: bar.vertical ? width : 0

        Repeater {
            model: bar.tabNameList.length
            Tab {
                objectName: "tab" + index
                tabName: bar.tabNameList[index]
                tabId: bar.tabDataList.length > index ? bar.tabDataList[index] : index
                bluedotted: bar.tabBlueDottedList.length > index ? bar.tabBlueDottedList[index] === true : false
                active: tabId === bar.currentTabId
                style: bar.tabStyle
                resizeToFit: true
                height: bar.tabHeight
                onPressed: {
                    bar.currentTabId = tabId
                    bar.tabPressed(tabId)
                }
            }
        }
    }
}
