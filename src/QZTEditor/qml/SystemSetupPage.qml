import QtQuick 2.15
// Before the Controls, whose Button and TabBar are the ones meant here, not the
// touch screen's of the same names.
import TVQml 1.0
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The editor's own settings: the folder that stands in for the USB drive and
// how the touch screen is shown.
Pane {
    id: page

    objectName: "systemSetupPage"
    padding: 0
    background: null
    // Light text on the window's dark background, for every control here.
    palette.windowText: "#dcdcdc"
    palette.text: "#dcdcdc"

    USBDriveSelector {
        id: usbDrive
    }

    ColumnLayout {
        anchors {
            left: parent.left
            top: parent.top
            margins: 16
        }
        width: Math.min(parent.width - 32, 720)
        spacing: 16

        GroupBox {
            title: "USB Drive"
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent
                spacing: 12

                Label {
                    objectName: "usbDrivePath"
                    Layout.fillWidth: true
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    text: usbDrive.currentDrivePath
                }

                Button {
                    objectName: "selectUSBDriveButton"
                    text: "Select USB Drive"
                    onClicked: usbDrive.chooseUSBLocation()
                }
            }
        }

        GroupBox {
            title: "Touch Screen"
            Layout.fillWidth: true

            ColumnLayout {
                anchors.fill: parent

                CheckBox {
                    objectName: "windowedTouchScreenCheckBox"
                    text: "Show the touch screen in a window of its own"
                    checked: _application ? _application.windowedTouchScreen : false
                    onToggled: if (_application) _application.setTouchscreenSettings(checked, _application.windowedTouchScreenSize)
                }

                RowLayout {
                    Label {
                        textFormat: Text.PlainText
                        text: "Size"
                    }

                    Slider {
                        id: sizeSlider

                        objectName: "touchScreenSizeSlider"
                        Layout.fillWidth: true
                        from: 0
                        to: 1
                        value: _application ? _application.windowedTouchScreenSize : 0
                        // The touch screen is rebuilt at each new size, so only on release.
                        onPressedChanged: if (!pressed && _application) _application.setTouchscreenSettings(_application.windowedTouchScreen, value)
                    }

                    Button {
                        objectName: "resetTouchScreenSizeButton"
                        text: "Reset Size"
                        onClicked: if (_application) _application.resetSizeSlider()
                    }
                }
            }
        }
    }
}
