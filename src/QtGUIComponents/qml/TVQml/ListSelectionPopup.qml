import QtQuick 2.12
import QtGraphicalEffects 1.0
import ThemeColours 1.0
import "UtilMethods.js" as Util

// The list of a list selection widget over a blocking layer; its appearance
// hands the encoder to the list.
Rectangle {
    id: popup

    property var driver: null
    property real boxWidth: 200 * _screenScalingFactor
    readonly property bool connected: driver !== null && driver.displayAsConnected === true
    property alias listBox: listBox

    signal closeRequested()

    color: Theme.blockingLayerColour
    visible: false

    onVisibleChanged: {
        if (!driver)
            return
        if (visible)
            driver.requestToggleExternalControl()
        else
            driver.requestDisconnectExternalControl()
    }

    MouseArea {
        objectName: "outsideArea"
        anchors.fill: parent
        onClicked: popup.visible = false
    }

    Glow {
        anchors.fill: panel
        source: panel
        radius: 8
        samples: 17
        color: Theme.tftActiveColour
        visible: popup.connected
    }

    Image {
        id: panel
        anchors.centerIn: parent
        width: popup.boxWidth + 20 * _screenScalingFactor
        height: Math.min(popup.height * 0.8, listBox.contentHeight + 20 * _screenScalingFactor)
        source: Util.skin(width, height, "PANEL_LIST_POPUP_PANEL")
        sourceSize: Qt.size(width, height)

        MouseArea { anchors.fill: parent }

        Image {
            anchors.fill: parent
            anchors.margins: 10 * _screenScalingFactor
            source: Util.skin(width, height, popup.connected ? "LIST_BOX_BACKGROUND_TFTACTIVE"
                                                              : "LIST_BOX_BACKGROUND_DEFAULT")
            sourceSize: Qt.size(width, height)

            ListBox {
                id: listBox
                objectName: popup.driver && popup.driver.netObjectName
                            ? "Popup ListBox for " + popup.driver.netObjectName : "Popup ListBox"
                anchors.fill: parent
                model: popup.driver ? popup.driver.descriptions : null
                selectedIndex: popup.driver ? popup.driver.currentIndex : -1
                onSelected: {
                    popup.driver.setCurrentIndex(index)
                    popup.visible = false
                }
            }
        }
    }
}
