import QtQuick 2.15
// Before the Controls, whose Button and TabBar are the ones meant here, not the
// touch screen's of the same names.
import TVQml 1.0
import QtQuick.Controls 2.15

Rectangle {
    id: root

    readonly property real majorSpacing: 16 * _screenScalingFactor

    width: column.implicitWidth + 2 * majorSpacing
    height: column.implicitHeight + 2 * majorSpacing
    color: "lightgray"
    border.color: "black"

    OfflineSystemManager {
        id: offlineSystemManager
        onSetupSelected: _parent.accept()
    }

    Column {
        id: column

        x: root.majorSpacing
        y: root.majorSpacing
        spacing: root.majorSpacing

        Image {
            width: componentsRow.width
            height: 80 * _screenScalingFactor
            fillMode: Image.PreserveAspectFit
            source: "image://graphicsfactory/ICON_NORIX_LOGO"
        }

        Text {
            text: "Select the components of your system"
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pixelSize: 14 * _screenScalingFactor
        }

        Row {
            id: componentsRow

            spacing: root.majorSpacing

            GroupBox {
                title: "RurOdaz"

                ComboBox {
                    id: mixRackCombo

                    objectName: "mixRackCombo"
                    model: offlineSystemManager.mixRackTypes
                    textRole: "name"
                    currentIndex: offlineSystemManager.currentMixRackType
                }
            }

            GroupBox {
                title: "Surface"

                ComboBox {
                    id: surfaceCombo

                    objectName: "surfaceCombo"
                    model: offlineSystemManager.surfaceTypes
                    textRole: "name"
                    currentIndex: offlineSystemManager.currentSurfaceType
                }
            }
        }

        Row {
            spacing: root.majorSpacing

            CheckBox {
                id: showOnStartupCheckBox

                objectName: "showOnStartupCheckBox"
                text: "Always show this dialog on startup"
                checked: offlineSystemManager.showInitialSetup
            }

            Button {
                objectName: "okButton"
                text: "OK"
                width: 100 * _screenScalingFactor
                height: 30 * _screenScalingFactor
                // A stored model that is not offered leaves its combo without a choice.
                enabled: mixRackCombo.currentIndex >= 0 && surfaceCombo.currentIndex >= 0
                onClicked: offlineSystemManager.setBasicOfflineSetup(
                               offlineSystemManager.mixRackTypes.get(mixRackCombo.currentIndex).type,
                               offlineSystemManager.surfaceTypes.get(surfaceCombo.currentIndex).type,
                               showOnStartupCheckBox.checked)
            }
        }
    }
}
