import QtQuick 2.12

// Not finished: the popup message's real look (icon, buttons and their
// callbacks, close button, blocking layer); it shows its title and text and
// keeps what it was last asked to show.
Item {
    id: popup

    property string title: ""
    property var messageFunction: null
    readonly property string message: messageFunction ? messageFunction() : ""
    property string icon: "WARNING"
    property bool blocking: true
    property var positiveCallback: null
    property var negativeCallback: null
    property string positiveText: "OK"
    property string negativeText: "Cancel"
    property bool showCloseButton: false
    property var lastShowArguments: []
    property int hideCount: 0

    visible: false

    function showMessage(title, message, icon, blocking, positiveCallback, negativeCallback, positiveText,
                         negativeText, showCloseButton) {
        lastShowArguments = [title, message, icon, blocking, positiveCallback, negativeCallback, positiveText,
                             negativeText, showCloseButton]
        popup.title = title
        popup.messageFunction = message
        popup.icon = icon
        popup.blocking = blocking
        popup.positiveCallback = positiveCallback
        popup.negativeCallback = negativeCallback
        popup.positiveText = positiveText
        popup.negativeText = negativeText
        popup.showCloseButton = showCloseButton
        visible = true
    }

    function hideMessage() {
        hideCount += 1
        visible = false
        messageFunction = null
        icon = "WARNING"
        blocking = true
        positiveText = "OK"
        negativeText = "Cancel"
        positiveCallback = null
        negativeCallback = null
    }

    MouseArea {
        anchors.fill: parent
        enabled: popup.blocking
        onClicked: popup.hideMessage()
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, 400)
        height: column.height + 20
        color: "#2d2d30"
        border.color: "#d1d3d4"

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 20
            spacing: 8
            Text {
                width: parent.width
                text: popup.title
                textFormat: Text.PlainText
                font.family: "Arial"
                font.bold: true
                color: "white"
            }
            Text {
                width: parent.width
                text: popup.message
                textFormat: Text.PlainText
                font.family: "Arial"
                color: "white"
                wrapMode: Text.WordWrap
            }
        }
    }
}
