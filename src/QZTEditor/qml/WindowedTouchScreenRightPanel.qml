import QtQuick 2.15
import TVQml 1.0

// The strip right of the windowed touch screen, in the touch screen's own
// button skins.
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

        FactoryButton {
            objectName: "helpButton"
            width: parent.width
            height: 40 * _screenScalingFactor
            text: "Help"
            onClicked: if (_application) _application.openHelpManual()
        }

        FactoryButton {
            objectName: "aboutButton"
            width: parent.width
            height: 40 * _screenScalingFactor
            text: "About"
            onClicked: if (_application) _application.openAboutDialog()
        }
    }
}
