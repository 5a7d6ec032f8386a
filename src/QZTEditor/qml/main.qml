import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The editor's main window: the overview with the touch screen, and the
// system set-up.
Rectangle {
    id: root

    objectName: "mainWindow"
    color: "#1e1e1e"

    RowLayout {
        id: header

        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
        }
        spacing: 0

        TabBar {
            id: pageBar

            objectName: "pageBar"
            Layout.fillWidth: true

            TabButton {
                objectName: "overviewTab"
                text: "Overview"
            }
            TabButton {
                objectName: "systemSetupTab"
                text: "System Setup"
            }
        }

        Button {
            objectName: "helpButton"
            text: "Help"
            onClicked: if (_application) _application.openHelpManual()
        }

        Button {
            objectName: "aboutButton"
            text: "About"
            onClicked: if (_application) _application.openAboutDialog()
        }
    }

    StackLayout {
        id: pages

        anchors {
            left: parent.left
            right: parent.right
            top: header.bottom
            bottom: parent.bottom
        }
        currentIndex: pageBar.currentIndex

        OverviewPage {
        }

        SystemSetupPage {
        }
    }
}
