import QtQuick 2.15
import QtQuick.Controls 2.15

// The strip right of the windowed touch screen.
Rectangle {
    objectName: "windowedTouchScreenRightPanel"
    color: "black"

    Column {
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 4
        }
        spacing: 8

        Button {
            objectName: "helpButton"
            width: parent.width
            text: "Help"
            onClicked: if (_application) _application.openHelpManual()
        }

        Button {
            objectName: "aboutButton"
            width: parent.width
            text: "About"
            onClicked: if (_application) _application.openAboutDialog()
        }
    }
}
